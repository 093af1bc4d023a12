// SPDX-License-Identifier: GPL-3.0-or-later
// Cut, Copy and Paste through the real clipboard of the platform.
#include "common/GuiTest.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QTreeWidget>

namespace {

// The clipboard is shared by the whole process and this class does not reset it, so each test
// places or copies a text before it relies on one. Item() and List() search by object name and
// give null when nothing matches; most callers use the result unchecked.
class Clipboard : public GuiTest {
protected:
    QClipboard* Board() { return QGuiApplication::clipboard(); }
    QAction* Item(const char* name) { return form->findChild<QAction*>(name); }
    QTreeWidget* List() { return form->findChild<QTreeWidget*>("ListViewPocket"); }
};

TEST_F(Clipboard, EditMenuItemsAndShortcuts)
{
    auto* edit = form->findChild<QMenu*>("Edit1");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->title(), "&Edit");
    EXPECT_EQ(Item("Cut1")->text(), "Cut");
    EXPECT_EQ(Item("Cut1")->shortcut(), QKeySequence("Ctrl+X"));
    EXPECT_EQ(Item("Copy1")->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(Item("Paste1")->shortcut(), QKeySequence("Ctrl+V"));

    // The shortcuts work from the keyboard while a keypad button has the focus.
    Press({"123"});
    PressKey(form.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Board()->text(), "123");
    // A text other than the copied 123 shows that the paste reads the clipboard and replaces the
    // entry: 42, neither 123 nor 12342.
    Board()->setText("42");
    PressKey(form.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(display(), "42");
    PressKey(form.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(display(), "0");
    EXPECT_EQ(Board()->text(), "42");
}

// Copy takes the entry, which can differ from the display: after "5 +" the display still shows 5
// while the copied text is 0.
TEST_F(Clipboard, CopyAndCutTakeTheEntry)
{
    Press({"5", "+"});
    Item("Copy1")->trigger();
    EXPECT_EQ(Board()->text(), "0") << "the entry after an operator is the new, empty one";
    EXPECT_EQ(display(), "5");

    Press({"Clear", "123"});
    Item("Cut1")->trigger();
    EXPECT_EQ(Board()->text(), "123");
    EXPECT_EQ(display(), "0");
    Press({"7"});
    EXPECT_EQ(display(), "7") << "the next digit replaces the 0";

    // A long text is placed whole.
    SelectRadix(3);
    Press({"Clear", "2147483647", "+/-"});
    Item("Copy1")->trigger();
    // The first check compares the copy with the display, the second catches a display that is
    // itself cut short.
    EXPECT_EQ(Board()->text(), display());
    EXPECT_EQ(Board()->text().size(), 32);
}

// The row is made in radix 0, where FF + 1 gives 100, and the radix is then changed, so the
// display reads 256. The two texts tell which source was copied: 100 is the row, 256 the entry.
TEST_F(Clipboard, WithThePocketFocusedTheSelectedValueIsTaken)
{
    SelectRadix(0);
    Press({"F", "F", "+", "1", "="});
    SelectRadix(1);
    List()->setFocus();
    Board()->setText("unchanged");
    Item("Copy1")->trigger();
    EXPECT_EQ(Board()->text(), "unchanged") << "no row selected: nothing is placed";

    List()->setCurrentItem(List()->topLevelItem(0));
    // With the list focused, Cut only copies: neither the row nor the entry is removed.
    Item("Cut1")->trigger();
    EXPECT_EQ(Board()->text(), "100");
    EXPECT_EQ(pocket(), QStringList{"100|255+1"}) << "the row stays";
    EXPECT_EQ(display(), "256") << "the entry is untouched";

    // A selection in a list without the focus is not used.
    Key(16)->setFocus();
    Item("Copy1")->trigger();
    EXPECT_EQ(Board()->text(), "256");
}

TEST_F(Clipboard, PasteReadsADecimalNumberIntoTheCurrentRadix)
{
    struct Case {
        QString text;
        int radix;
        QString display;
        QString message;
    };
    // Longer than the 255 characters the message quotes, so the cut in the message is tested too.
    const QString longText(300, u'7');
    const Case cases[] = {
        {"255", 0, "FF", ""},
        {"FF", 0, "0", "'FF' is not a valid floating point value."},
        {"3,14159265358979", 1, "3,14159265358979", ""},
        {"12345678901234", 1, "12345678901234", ""},
        {"  -2,5e3 \n", 1, "-2500", ""},
        {"1.5", 1, "0", "'1.5' is not a valid floating point value."},
        {"1E400", 1, "0", "Floating point overflow."},
        {"", 1, "0", "'' is not a valid floating point value."},
        {longText, 1, "0", "'" + longText.left(255) + "' is not a valid floating point value."},
        {"1E20", 0, "0", "Invalid floating point operation."},
    };
    for (const Case& c : cases) {
        SelectRadix(c.radix);
        Press({"Clear"});
        if (c.text.isEmpty())
            Board()->clear();
        else
            Board()->setText(c.text);
        Item("Paste1")->trigger();
        EXPECT_EQ(display(), c.display) << c.text.toStdString();
        // Taking the messages empties the list, so each round sees only its own.
        const QStringList shown = TakeMessages();
        EXPECT_EQ(shown, c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.text.toStdString();
    }
}

// A paste that fails leaves the number being typed, the waiting operator,
// the history, the memory and the pocket as they were.
TEST_F(Clipboard, FailedPasteLeavesTheCalculationAlone)
{
    struct Case {
        QString text;
        int radix;
        QString message;
    };
    // 1E400 is above the largest double, about 1.8E308, and is an overflow, while 1E5000 is
    // refused as no valid number. 1E20 and -1E19 lie outside the signed 64-bit range, which ends
    // near 9.2E18.
    const Case cases[] = {
        {"FF", 1, "'FF' is not a valid floating point value."},
        {"-", 1, "'-' is not a valid floating point value."},
        {"1,5,5", 1, "'1,5,5' is not a valid floating point value."},
        {"1E5000", 1, "'1E5000' is not a valid floating point value."},
        {"1E400", 1, "Floating point overflow."},
        {"-1E400", 2, "Floating point overflow."},
        {"1E20", 0, "Invalid floating point operation."},
        {"-1E19", 3, "Invalid floating point operation."},
    };
    // Stored once, before the loop: Clear and the failed pastes must leave the 5 in memory through
    // every round.
    Press({"5", "MS"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        SelectRadix(1);
        Press({"Clear", "2", "+", "7"});
        SelectRadix(c.radix);
        // Taken after the radix change, which may alter how the 7 is shown, and anew in each
        // round, since the "=" that ends a round can add a row.
        const QStringList rows = pocket();
        const QString shown = display();
        Board()->setText(c.text);
        Item("Paste1")->trigger();
        EXPECT_EQ(TakeMessages(), QStringList{c.message});
        EXPECT_EQ(display(), shown);
        EXPECT_EQ(QString::fromStdString(calc().EntryText), shown);
        EXPECT_EQ(calc().PendingOperator, "+");
        EXPECT_EQ(calc().HistoryText, "2");
        EXPECT_EQ(status(), "2");
        EXPECT_EQ(memory(), "5");
        EXPECT_EQ(pocket(), rows);
        // The entry is still being typed: 7 becomes 71, and 2 + 71 is 73.
        SelectRadix(1);
        // Had the failed paste ended the entry, the 1 would start a new number and the sum would
        // be 2 + 1 = 3.
        Press({"1", "="});
        EXPECT_EQ(display(), "73");
    }
}

// A pasted number stays open for typing like a typed one: 12 and then 3 give 123, not a new entry
// of 3.
TEST_F(Clipboard, PastedNumberIsExtendedByFurtherDigits)
{
    Board()->setText("12");
    Item("Paste1")->trigger();
    Press({"3"});
    EXPECT_EQ(display(), "123");
}

} // namespace
