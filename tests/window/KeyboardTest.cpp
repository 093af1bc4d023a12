// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard drives the keypad: real key events at the focused control.
#include "common/GuiTest.h"

#include "platform/ui/Help.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

class Keyboard : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        for (int n = 0; n < TFormMain::kCommandCount; ++n)
            QObject::connect(Key(n), &QPushButton::clicked, [this, n] { clicked_.push_back(n); });
    }
    std::vector<int> clicked_;
};

struct KeyRow {
    char typed;
    int command; // -1: nothing
};

TEST_F(Keyboard, TypedCharactersPressTheirButtons)
{
    // Hexadecimal, so that the letters are digits and every press shows on the display.
    SelectRadix(0);
    const KeyRow table[] = {
        {'0', 0},  {'5', 5},  {'9', 9},  {'.', 11}, {',', 11}, {'+', 12}, {'-', 13}, {'*', 14}, {'/', 15},
        {'=', 16}, {'%', 18}, {'M', 20}, {'|', 26}, {'&', 27}, {'!', 30}, {'(', 41}, {'A', 50}, {'a', 50},
        {'B', 51}, {'b', 51}, {'C', 52}, {'c', 52}, {'D', 53}, {'d', 53}, {'E', 54}, {'e', 54}, {'F', 55},
        {'f', 55}, {')', 56}, {'m', -1}, {'P', -1}, {'V', -1}, {'_', -1}, {'x', -1}, {' ', -1},
    };
    for (const KeyRow& row : table) {
        clicked_.clear();
        TypeKeys(form.get(), QString(QChar::fromLatin1(row.typed)));
        if (row.command < 0)
            EXPECT_TRUE(clicked_.empty()) << row.typed;
        else
            EXPECT_EQ(clicked_, std::vector<int>{row.command}) << row.typed;
    }
    TakeMessages();
    clicked_.clear();
    QTest::keyClick(QApplication::focusWidget(), 'e', Qt::AltModifier);
    EXPECT_TRUE(clicked_.empty()) << "Alt+E types no digit";
    PressKey(form.get(), Qt::Key_Escape);
    EXPECT_EQ(clicked_, std::vector<int>{24});
    EXPECT_EQ(display(), "0");
}

TEST_F(Keyboard, TypingCalculatesLikeTheMouse)
{
    QWidget* focusBefore = QApplication::focusWidget();
    TypeKeys(form.get(), "12+3=");
    EXPECT_EQ(display(), "15");
    EXPECT_EQ(pocket(), QStringList{"15|12+3"});
    EXPECT_EQ(QApplication::focusWidget(), focusBefore) << "typing does not move the focus";
    TypeKeys(form.get(), "1.5");
    EXPECT_EQ(display(), "1,5");
    PressKey(form.get(), Qt::Key_Backspace);
    EXPECT_EQ(display(), "1,");
    PressKey(form.get(), Qt::Key_Backspace, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(display(), "1");
}

TEST_F(Keyboard, EnterPressesEqualsExactlyOnce)
{
    // Right after start-up "=" has the focus.
    EXPECT_EQ(QApplication::focusWidget(), Key(16));
    TypeKeys(form.get(), "2+3");
    clicked_.clear();
    PressKey(form.get(), Qt::Key_Return);
    EXPECT_EQ(clicked_, std::vector<int>{16});
    EXPECT_EQ(display(), "5");

    // After a mouse click on any button the focus is back on "=".
    QTest::mouseClick(Key(7), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Key(16));

    // In the pocket list, Enter presses "=" once, on release.
    auto* list = form->findChild<QTreeWidget*>("ListViewPocket");
    list->setFocus();
    clicked_.clear();
    PressKey(form.get(), Qt::Key_Enter);
    EXPECT_EQ(clicked_, std::vector<int>{16});
    // Typed digits still reach the keypad while the list has the focus.
    clicked_.clear();
    TypeKeys(form.get(), "4");
    EXPECT_EQ(clicked_, std::vector<int>{4});
}

TEST_F(Keyboard, EditingAPocketValueKeepsTheKeysToItself)
{
    TypeKeys(form.get(), "2+3=");
    auto* list = form->findChild<QTreeWidget*>("ListViewPocket");
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0));
    list->editItem(list->topLevelItem(0), 0);
    auto* editor = list->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    clicked_.clear();
    TypeKeys(form.get(), "9+1");
    PressKey(form.get(), Qt::Key_Backspace);
    EXPECT_TRUE(clicked_.empty());
    EXPECT_EQ(display(), "5");
    PressKey(form.get(), Qt::Key_Return); // ends the edit; "=" is not pressed
    QApplication::processEvents();        // the list closes its editor through the event loop
    EXPECT_TRUE(clicked_.empty());
    EXPECT_EQ(pocket(), QStringList{"9+|2+3"});
    // Once the edit has ended the keys reach the keypad again.
    TypeKeys(form.get(), "7");
    EXPECT_EQ(clicked_, std::vector<int>{7});
}

TEST_F(Keyboard, EscapeCancelsAPocketEditWithoutClearing)
{
    TypeKeys(form.get(), "2+3=4");
    auto* list = form->findChild<QTreeWidget*>("ListViewPocket");
    list->setFocus();
    list->editItem(list->topLevelItem(0), 0);
    list->findChild<QLineEdit*>()->setFocus();
    TypeKeys(form.get(), "1");
    PressKey(form.get(), Qt::Key_Escape);
    EXPECT_EQ(display(), "4");
    EXPECT_EQ(pocket(), QStringList{"5|2+3"});
}

TEST_F(Keyboard, F1AsksForTheHelpAtItsKeyword)
{
    PressKey(form.get(), Qt::Key_F1, Qt::AltModifier);
    EXPECT_EQ(TakeMessages(), QStringList{"Unable to activate help"});
    ASSERT_FALSE(messages.size());

    QString anchor;
    help::SetViewer([&](const QString&, const QString& a) {
        anchor = a;
        return true;
    });
    PressKey(form.get(), Qt::Key_F1);
    help::SetViewer({});
    EXPECT_EQ(anchor, "zerkel");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

} // namespace

namespace {

TEST_F(Keyboard, KeysWorkBeforeAnyWindowIsActive)
{
    // Without a window manager nothing activates the window; the keys then go
    // to the window's focus control, which is "=" from the start.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(form->focusWidget(), Key(16));
    for (char c : std::string("2+3"))
        QTest::keyClick(form->focusWidget(), c);
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(display(), "5");
    EXPECT_EQ(pocket(), QStringList{"5|2+3"});
}

} // namespace
