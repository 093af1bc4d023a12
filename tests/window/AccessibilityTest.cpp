// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology is told about each window, read through Qt's
// accessibility interfaces, and the order in which Tab walks the controls.
// The same is checked over the real accessibility bus by tests/desktop/a11y-atspi/; this
// catches a regression without a desktop.
#include "common/GuiTest.h"

#include "analyzer/EnterExp.h"
#include "buttons/FillCust.h"
#include "buttons/ListButt.h"
#include "platform/ui/FitLabel.h"
#include "platform/ui/HelpWindow.h"
#include "settings/Preferen.h"
#include "window/AbUnit.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace {

// Roles of controls a person meets one by one and which say nothing unnamed.
bool NeedsName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::MenuItem:
    case QAccessible::PopupMenu:
    case QAccessible::StatusBar:
    case QAccessible::ColumnHeader:
    case QAccessible::Graphic:
    case QAccessible::Dialog:
        return true;
    default:
        return false;
    }
}

// A name that reads like an identifier: an inner capital or a number glued
// to a word (StatusBar1, BitBtn16, RadioGroupGrad).
bool LooksLikeIdentifier(const QString& name)
{
    static const QRegularExpression identifier(QStringLiteral("^(?:[A-Za-z]+\\d+|[A-Za-z]*[a-z][A-Z]\\w*)$"));
    return identifier.match(name).hasMatch();
}

// The controls of a window a screen reader would announce badly: shown, of a
// role that needs a name, and unnamed or named like an object.
QStringList BadlyNamed(QAccessibleInterface* node, const QString& path = {})
{
    QStringList bad;
    if (!node || node->state().invisible)
        return bad;
    const QString name = node->text(QAccessible::Name);
    QString where = path;
    if (QObject* object = node->object())
        where += u'/' + object->objectName();
    const bool data = node->role() == QAccessible::Cell || node->role() == QAccessible::TreeItem ||
                      node->role() == QAccessible::EditableText;
    if (NeedsName(node->role()) && name.trimmed().isEmpty())
        bad << where + QStringLiteral(" has no name");
    if (!data && LooksLikeIdentifier(name))
        bad << where + QStringLiteral(" is named ") + name;
    for (int i = 0; i < node->childCount(); ++i)
        bad << BadlyNamed(node->child(i), where);
    return bad;
}

QStringList BadlyNamed(QWidget* window)
{
    return BadlyNamed(QAccessible::queryAccessibleInterface(window));
}

// The accessible names of the controls the focus visits, pressing Tab from
// the first until the focus comes round to it (at most `limit` presses).
QStringList TabWalk(QWidget* window, QWidget* first, int limit = 120)
{
    QApplication::setActiveWindow(window);
    first->setFocus(Qt::TabFocusReason);
    QStringList names;
    QWidget* current = first;
    for (int i = 0; i < limit; ++i) {
        names << QAccessible::queryAccessibleInterface(current)->text(QAccessible::Name);
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
        if (!current || current == first || current->window() != window)
            break;
    }
    return names;
}

QString NameOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString DescriptionOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

using Accessibility = GuiTest;

} // namespace

TEST_F(Accessibility, MainWindowControlsAndMenusAreNamed)
{
    EXPECT_EQ(BadlyNamed(form.get()), QStringList());
    // Closed menus are hidden, yet a screen reader reads them when they open.
    for (const char* name : {"File1", "Edit1", "Option1", "Help1", "MainPopupMenu", "PopupForSysTray"}) {
        SCOPED_TRACE(name);
        auto* menu = form->findChild<QMenu*>(name);
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(NameOf(menu).isEmpty());
        for (QAction* item : menu->actions())
            EXPECT_TRUE(item->isSeparator() || !item->text().isEmpty());
    }
    // Cryptic captions are named in words and described with the caption.
    EXPECT_EQ(NameOf(Key(21)), "Memory store");
    EXPECT_TRUE(DescriptionOf(Key(21)).startsWith("MS:"));
    EXPECT_EQ(NameOf(Key(60)), "Complex expression");
    EXPECT_EQ(NameOf(Key(24)), "Clear");
    EXPECT_EQ(NameOf(Key(52)), "C");
    EXPECT_EQ(DescriptionOf(Key(52)), "Hexadecimal digit C");
    // Keys read as words keep the caption people say.
    EXPECT_EQ(NameOf(Key(7)), "7");
    EXPECT_EQ(NameOf(Key(25)), "Mod");
    // The captions and object names the program itself uses stay as they are.
    EXPECT_EQ(Key(21)->text(), "MS");
    EXPECT_EQ(Key(24)->text(), "C");
}

TEST_F(Accessibility, FieldsAreReadWithTheirCurrentWholeText)
{
    auto* display = form->findChild<QLabel*>("Display");
    auto* status = form->findChild<QLabel*>("StatusPanel0");
    auto* memory = form->findChild<TFitLabel*>("Memory");
    ASSERT_TRUE(display && status && memory);
    EXPECT_EQ(NameOf(display), "0");
    EXPECT_FALSE(DescriptionOf(display).isEmpty());
    EXPECT_FALSE(DescriptionOf(status).isEmpty());

    Press({"1", "+", "2"});
    EXPECT_EQ(NameOf(status), "1");
    EXPECT_EQ(NameOf(display), "2");
    Press({"="});
    EXPECT_EQ(NameOf(display), "3");
    EXPECT_EQ(NameOf(status), "");

    // The pocket's new row is read cell by cell.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->findChild<QWidget*>("ListViewPocket"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), "Pocket");
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    QTest::qWait(0); // the list lays out its new row
    ASSERT_GE(table->rowCount(), 1);
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "3");
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name), "1+2");

    // A number too long for the memory field is drawn squeezed, read whole.
    Press({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2", "3", "4", "5", "6", "MS"});
    EXPECT_LT(memory->TextScale(), 1) << "the case needs a squeezed text";
    EXPECT_EQ(NameOf(memory), "1234567890123456");
}

TEST_F(Accessibility, TabWalksTheMainWindowInReadingOrder)
{
    const QStringList keypad = {"Complex expression",
                                "Backspace",
                                "Clear",
                                "Memory clear",
                                "7",
                                "8",
                                "9",
                                "Divided by",
                                "Square root",
                                "Memory recall",
                                "4",
                                "5",
                                "6",
                                "Times",
                                "Percent",
                                "Memory store",
                                "1",
                                "2",
                                "3",
                                "Minus",
                                "Reciprocal",
                                "Memory add",
                                "0",
                                "Change sign",
                                "Decimal separator",
                                "Plus",
                                "Equals"};
    const QStringList lower = {"A",
                               "B",
                               "C",
                               "D",
                               "E",
                               "F",
                               "Mod",
                               "OR",
                               "AND",
                               "XOR",
                               "Round",
                               "Factorial",
                               "Sine",
                               "Cosine",
                               "Tangent",
                               "Cotangent",
                               "Common logarithm",
                               "Natural logarithm",
                               "e to the power x",
                               "x to the power y",
                               "y to the power x",
                               "Square",
                               "Cube",
                               "Open parenthesis",
                               "Arc sine",
                               "Arc cosine",
                               "Arc tangent",
                               "Arc cotangent",
                               "Logarithm to a base",
                               "Absolute value",
                               "Hyperbolic sine",
                               "Hyperbolic cosine",
                               "Hyperbolic tangent",
                               "Hyperbolic cotangent",
                               "Pi",
                               "Close parenthesis"};
    QStringList expected = keypad;
    expected << "Pocket";
    for (int i = 0; i < 11; ++i)
        expected << "Empty";
    // One stop in each radio group; the arrow keys move within it.
    expected << "Hex"
             << "Deg" << lower;
    EXPECT_EQ(TabWalk(form.get(), Key(60)), expected);
}

TEST_F(Accessibility, ExpressionDialog)
{
    auto* dialog = form->findChild<TFormForEnterExpression*>();
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(BadlyNamed(dialog), QStringList());
    EXPECT_FALSE(DescriptionOf(dialog->EditExpression).isEmpty());
    EXPECT_EQ(TabWalk(dialog, dialog->EditExpression),
              QStringList({"Enter complex expression", "OK", "Cancel", "Help"}));
    dialog->hide();
}

TEST_F(Accessibility, FillDialog)
{
    TFormForFillCustomButton dialog(1, form.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(BadlyNamed(&dialog), QStringList());
    EXPECT_FALSE(DescriptionOf(dialog.EditFormula).isEmpty());
    EXPECT_EQ(TabWalk(&dialog, dialog.EditCaption),
              QStringList({"Caption", "Formula", "Hint", "OK", "Cancel", "Help"}));
}

TEST_F(Accessibility, PreferencesBothPages)
{
    std::int32_t full = -1, onTop = 0, icon = 0;
    TListOfButtons buttons;
    TFormForPreferences dialog({full, onTop, icon, buttons, [] {}}, form.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    EXPECT_EQ(BadlyNamed(&dialog), QStringList()) << "Options page";
    // "Apply" is disabled until something changes; the page tabs are read by
    // the page in front.
    EXPECT_EQ(TabWalk(&dialog, dialog.ButtonOk2),
              QStringList({"Ok", "Cancel", "Help", "Options", "Show simple window", "Taskbar only", "Always on top"}));

    dialog.PageControl1->setCurrentIndex(1);
    EXPECT_EQ(BadlyNamed(&dialog), QStringList()) << "Customizing buttons page";
    EXPECT_EQ(TabWalk(&dialog, dialog.ButtonOk2),
              QStringList({"Ok", "Cancel", "Help", "Customizing buttons", "Custom buttons", "Empty", "Edit"}));
    EXPECT_FALSE(DescriptionOf(dialog.ButtonEmpty).isEmpty());
    // The hidden button keeps its designed caption and is never met.
    EXPECT_EQ(dialog.ButtonOk->text(), "ButtonOk");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(dialog.ButtonOk)->state().invisible);
}

TEST_F(Accessibility, AboutBoxAndHelpWindow)
{
    TAboutDlg about(form.get());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(BadlyNamed(&about), QStringList());
    EXPECT_EQ(NameOf(about.ProgramIcon), "Zerkel");

    help::HelpWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(BadlyNamed(&window), QStringList());
    EXPECT_FALSE(NameOf(window.browser()).isEmpty());
}
