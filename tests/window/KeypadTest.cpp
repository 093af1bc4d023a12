// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator driven through its real keypad buttons.
#include "common/GuiTest.h"
#include "common/KeypadRows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QLocale>
#include <QRadioButton>

#include <string>
#include <vector>

namespace {

using namespace keypad;

// The rows of common/KeypadRows.h through the window: the buttons' labels,
// the radio groups and the message boxes.
class Keypad : public GuiTest, public ::testing::WithParamInterface<KeyCase> {
public:
    // Play gets the fixture as an argument, so these wrappers are public. SelectRadix and
    // SelectAngle need the GuiTest:: qualifier, as without it each would call itself without end.
    void SelectRadix(int item) { GuiTest::SelectRadix(item); }
    void SelectAngle(int item) { GuiTest::SelectAngle(item); }
    void PressCommand(const std::string& name) { GuiTest::PressCommand(QString::fromStdString(name)); }
};

TEST_P(Keypad, ShowsTheResult)
{
    const KeyCase& c = GetParam();
    Play(*this, c);
    EXPECT_EQ(display().toStdString(), c.display);
    // A row with a null status leaves the status bar unchecked. A null message is still a check:
    // it demands that no box was shown.
    if (c.status) {
        EXPECT_EQ(status().toStdString(), c.status);
    }
    const QStringList shown = TakeMessages();
    if (c.message)
        EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.message)});
    else
        EXPECT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
}

// The three prefixes keep the tests of the row tables apart, so one table can be run alone with a
// filter on its prefix.
INSTANTIATE_TEST_SUITE_P(Entry, Keypad, ::testing::ValuesIn(kEntryRows));
INSTANTIATE_TEST_SUITE_P(Operators, Keypad, ::testing::ValuesIn(kOperatorRows));
INSTANTIATE_TEST_SUITE_P(Functions, Keypad, ::testing::ValuesIn(kFunctionRows));

TEST_F(GuiTest, StartsEmpty)
{
    EXPECT_EQ(display(), "0");
    EXPECT_EQ(stack(), "0");
    EXPECT_EQ(memory(), "M: 0");
    EXPECT_EQ(curOperator(), "");
    EXPECT_EQ(status(), "");
    // The first button of this group is the decimal radix; FailedRadixSwitchPutsTheSelectionBack
    // relies on the same button.
    EXPECT_EQ(form->findChild<QRadioButton*>("RadioGroupIschisl1")->isChecked(), true);
    EXPECT_EQ(form->findChild<QRadioButton*>("RadioGroupGrad1")->isChecked(), true);
    EXPECT_TRUE(pocket().isEmpty());
}

TEST_F(GuiTest, PictureKeysSayWhatTheyDo)
{
    // Assistive technology hears what the key does, not the command's name.
    EXPECT_EQ(Key(60)->accessibleName(), "Complex expression");
    EXPECT_EQ(Key(60)->toolTip(), "Complex expression");
    EXPECT_EQ(Key(62)->toolTip(), "Backspace");
    EXPECT_EQ(Key(61)->toolTip(), "Logarithm of x to the base y");
    for (int n : {19, 60, 61, 62})
        EXPECT_FALSE(Key(n)->icon().isNull()) << n;
}

TEST_F(GuiTest, PendingOperatorAndHistoryAreShown)
{
    Press({"2", "+"});
    EXPECT_EQ(display(), "2");
    EXPECT_EQ(stack(), "2");
    EXPECT_EQ(curOperator(), "+");
    EXPECT_EQ(status(), "2");
    // The display still shows the left operand, but the entry behind it is already back at "0", so
    // the 3 typed next starts a new number instead of making 23.
    EXPECT_EQ(calc().EntryText, "0");
    Press({"3", "="});
    EXPECT_EQ(display(), "5");
    EXPECT_EQ(curOperator(), "=");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(pocket(), QStringList{"5|2+3"});
    Press({"="});
    EXPECT_EQ(pocket(), QStringList{"5|2+3"}) << "a second = adds no row";
    // Operators are applied in the order they are typed, without precedence: 2 + 3 = 5, then 5 * 4
    // = 20. The history brackets the part already calculated, and the newest row stands first.
    Press({"2", "+", "3", "*", "4", "="});
    EXPECT_EQ(pocket(), (QStringList{"20|(2+3)*4", "5|2+3"}));
}

TEST_F(GuiTest, HistoryOfPowersAndLogarithms)
{
    // x^y raises the first operand, 2^10 = 1024, and y^x raises the second, 10^2 = 100. For log
    // the first operand is the base, so 2 log 8 is 3. The rows are expected in reverse order of
    // entry.
    Press({"2", "x^y", "10", "="});
    Press({"2", "y^x", "10", "="});
    Press({"2", "log", "8", "="});
    EXPECT_EQ(pocket(), (QStringList{"3|log(2),8)", "100|10^(2)", "1024|(2)^10"}));
}

TEST_F(GuiTest, StackShowsThirteenCharacters)
{
    // The last + makes the quotient a waiting left operand, which is what the stack label shows: a
    // zero, a comma and eleven threes.
    Press({"1", "/", "3", "=", "+"});
    EXPECT_EQ(stack(), "0,33333333333");
}

TEST_F(GuiTest, GuardedDivisionResetsTheLeftOperandAndFilesNothing)
{
    Press({"5", "/", "0", "="});
    EXPECT_EQ(TakeMessages(), QStringList{"Divide by zero"});
    // TakeMessages empties the list it returns, so later checks in a test see only boxes shown
    // after it.
    EXPECT_EQ(messages.size(), 0u);
    EXPECT_EQ(calc().Accumulator, 0);
    EXPECT_EQ(stack(), "0");
    EXPECT_EQ(display(), "0");
    EXPECT_TRUE(pocket().isEmpty());

    // The silent logarithm: no message, no row, the right operand stays.
    Press({"1", "log", "5", "="});
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_EQ(stack(), "0");
    EXPECT_EQ(display(), "5");
    EXPECT_TRUE(pocket().isEmpty());

    // A division that overflows is caught too, silently, since x is not 0.
    Press({"Clear", "10", "x^y", "300", "=", "/"});
    const QStringList rows = pocket();
    Press({",00000000000000000001", "="}); // 1E300 / 1E-20 leaves the double range
    EXPECT_EQ(TakeMessages(), QStringList{});
    EXPECT_EQ(calc().Accumulator, 0);
    EXPECT_EQ(display(), ",00000000000000000001");
    EXPECT_EQ(pocket(), rows);
}

TEST_F(GuiTest, DivideByZeroUsesTheErrorBox)
{
    Press({"5", "/", "0", "="});
    // It must be an ASSERT, as going on with an empty list would make messages[0] read past its
    // end.
    ASSERT_TRUE(messages.empty() == false);
    EXPECT_EQ(messages[0].kind, dialogs::Kind::Error);
    EXPECT_EQ(messages[0].caption, "Error");
}

TEST_F(GuiTest, FailedOperatorStaysWaiting)
{
    Press({"7", "Mod", "0", "="});
    EXPECT_EQ(TakeMessages(), QStringList{"Division by zero."});
    EXPECT_EQ(calc().PendingOperator, "Mod");
    EXPECT_FALSE(calc().PendingApplied);
    EXPECT_EQ(status(), "7") << "the status bar keeps its text";
    // The waiting Mod still has 7 on its left, so typing 2 replaces only the right operand: 7 Mod
    // 2 = 1.
    Press({"2", "="});
    EXPECT_EQ(display(), "1");
    EXPECT_EQ(pocket(), QStringList{"1|(7)Mod2"});
}

TEST_F(GuiTest, FailedFunctionKeepsEntryButWrapsHistory)
{
    Press({"4", "+/-", "sqrt"});
    EXPECT_EQ(TakeMessages(), QStringList{"Invalid floating point operation."});
    EXPECT_EQ(display(), "-4");
    // The history takes the function's name although the root failed, while the display and the
    // open entry keep -4.
    EXPECT_EQ(calc().HistoryText, "sqrt(-4)");
    EXPECT_TRUE(calc().EntryInProgress);
}

TEST_F(GuiTest, MemoryKeys)
{
    SelectRadix(kHex);
    Press({"F", "F", "MS"});
    // MS shows the entry as typed in hexadecimal, while M+ shows the sum in decimal: 255 + 1 =
    // 256. MR then writes the same value in the current radix, 100.
    EXPECT_EQ(memory(), "FF");
    Press({"1", "M+"});
    EXPECT_EQ(memory(), "M: 256");
    Press({"MR"});
    EXPECT_EQ(display(), "100");
    Press({"MC"});
    EXPECT_EQ(memory(), "M: 0");
    EXPECT_EQ(calc().MemoryValue, 0);

    SelectRadix(kDec);
    // 1E308 still fits a double, but M+ would make it 2E308, above the limit of about 1.8E308.
    Press({"10", "x^y", "308", "=", "MS", "M+"});
    EXPECT_EQ(TakeMessages(), QStringList{"Floating point overflow."});
    EXPECT_EQ(calc().MemoryValue, 1e308) << "an overflowing M+ leaves the memory alone";
}

TEST_F(GuiTest, ClearKeepsOpenParentheses)
{
    Press({"(", "5", "+", "Clear"});
    EXPECT_EQ(calc().PendingOperator, "");
    EXPECT_EQ(calc().HistoryText, "");
    EXPECT_EQ(display(), "0");
    // ParenDepth is -1 when nothing is open, so 0 means one open level. The ")" below can still
    // close it, and adds nothing to the 3 because Clear dropped the 5 and its operator.
    EXPECT_EQ(calc().ParenDepth, 0);
    Press({"3", ")"});
    EXPECT_EQ(calc().ParenDepth, -1);
    EXPECT_EQ(display(), "3");
}

TEST_F(GuiTest, TwentyOneParenthesisLevels)
{
    Press({"2", "+"});
    for (int i = 0; i < 21; ++i)
        Press({"("});
    // Counting starts at -1, so 21 open levels give 20.
    EXPECT_EQ(calc().ParenDepth, 20);
    const std::string history = calc().HistoryText;
    Press({"("});
    EXPECT_EQ(calc().ParenDepth, 20) << "a 22nd level does nothing";
    EXPECT_EQ(calc().HistoryText, history);
    // The innermost operand is 3 and 21 brackets each add 2: 3 + 42 = 45. No = is needed, as each
    // ")" applies its own operator.
    Press({"3"});
    for (int i = 0; i < 21; ++i)
        Press({")"});
    EXPECT_EQ(calc().ParenDepth, -1);
    // Each level saved the waiting "+" with its left operand 2, so each
    // closing bracket adds 2 once more.
    EXPECT_EQ(display(), "45");
}

TEST_F(GuiTest, RadixSwitching)
{
    Press({"255"});
    SelectRadix(kHex);
    EXPECT_EQ(display(), "FF");
    SelectRadix(kBin);
    EXPECT_EQ(display(), "11111111");
    SelectRadix(kDec);
    EXPECT_EQ(display(), "255");

    // Leaving decimal cuts the entry's fraction for good: 2,5 becomes 2, and switching back does
    // not restore the half.
    Press({"Clear", "2,5"});
    SelectRadix(kHex);
    EXPECT_EQ(display(), "2");
    SelectRadix(kDec);
    EXPECT_EQ(display(), "2");

    SelectRadix(kOct);
    // The 9 is taken in octal as well and counts at its face value: 1 * 8 + 9 = 17.
    Press({"Clear", "1", "9"});
    SelectRadix(kDec);
    EXPECT_EQ(display(), "17");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(GuiTest, FailedRadixSwitchPutsTheSelectionBack)
{
    // 1E20 is more than a 64-bit integer can hold. The refused switch must leave value, radix and
    // radio button agreeing with each other.
    Press({"10", "x^y", "20", "="});
    ASSERT_EQ(display(), "1E20");
    SelectRadix(kHex);
    EXPECT_EQ(TakeMessages(), QStringList{"Invalid floating point operation."});
    EXPECT_EQ(display(), "1E20");
    EXPECT_EQ(calc().RadixItem(), kDec);
    EXPECT_TRUE(form->findChild<QRadioButton*>("RadioGroupIschisl1")->isChecked());
    // Neighbouring doubles near 1E20 lie 16384 apart, so adding 1 changes nothing and the sum
    // still shows 1E20.
    Press({"+", "1", "="});
    EXPECT_EQ(display(), "1E20");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(GuiTest, AccumulatorKeepsItsFractionAcrossASwitch)
{
    // Only the entry loses its fraction in a switch; the waiting left operand stays 2,5, so adding
    // the 1 typed in hexadecimal gives 3,5.
    Press({"2,5", "+"});
    SelectRadix(kHex);
    Press({"1"});
    SelectRadix(kDec);
    Press({"="});
    EXPECT_EQ(display(), "3,5");
}

TEST_F(GuiTest, RegionalSeparatorIsReadAgainWhenItChanges)
{
    QLocale::setDefault(QLocale::c());
    // The window reads the separator again on this event, so it has to follow the change of the
    // default locale.
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(form.get(), &change);
    EXPECT_EQ(Key(11)->text(), ".");
    Press({"1", ",", "5", "+", "1", "="});
    EXPECT_EQ(display(), "2.5");
    Press({"1", "/", "3", "="});
    EXPECT_EQ(display(), "0.333333333333333");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

} // namespace
