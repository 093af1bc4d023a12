// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator driven through its real keypad buttons.
#include "common/GuiTest.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QLocale>
#include <QRadioButton>

#include <string>
#include <vector>

namespace {

constexpr int kHex = 0, kDec = 1, kOct = 2, kBin = 3;
constexpr int kDeg = 0, kRad = 1, kGrad = 2;

struct KeyCase {
    std::vector<const char*> keys;
    const char* display;
    const char* status = nullptr;  // status bar panel, when checked
    const char* message = nullptr; // the one message shown, when any
    int radix = kDec;
    int angle = kRad;
};

std::ostream& operator<<(std::ostream& os, const KeyCase& c)
{
    for (const char* k : c.keys)
        os << k << ' ';
    return os << "-> " << c.display;
}

class Keypad : public GuiTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keypad, ShowsTheResult)
{
    const KeyCase& c = GetParam();
    if (c.radix != kDec)
        SelectRadix(c.radix);
    if (c.angle != kRad)
        SelectAngle(c.angle);
    for (const char* k : c.keys)
        Press({k});
    EXPECT_EQ(display().toStdString(), c.display);
    if (c.status) {
        EXPECT_EQ(status().toStdString(), c.status);
    }
    const QStringList shown = TakeMessages();
    if (c.message)
        EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.message)});
    else
        EXPECT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Entry, Keypad,
    ::testing::Values(
        KeyCase{{"5"}, "5"}, KeyCase{{"0", "0"}, "0"}, KeyCase{{","}, ","}, KeyCase{{",", "5", "="}, ",5"},
        KeyCase{{",", "5", "+", "="}, "0,5"}, KeyCase{{"1234567890123456789012345"}, "1234567890123456789012"},
        KeyCase{{"1", ",", "5", ","}, "1,5"}, KeyCase{{"2", "+", "1", ",", "5", ","}, "3,5"},
        KeyCase{{"5", "/", "2", "=", "7"}, "7"}, KeyCase{{"5", "/", "2", "=", ","}, "2,5"},
        KeyCase{{"2", "+", "3", "A"}, "5"}, KeyCase{{"F", "F"}, "FF", nullptr, nullptr, kHex},
        KeyCase{{"1", "2", "+/-", "3"}, "-123"}, KeyCase{{"+/-"}, "0"}, KeyCase{{"0", ",", "5", "0", "+/-"}, "-0,5"},
        KeyCase{{"5", "Back"}, "0"}, KeyCase{{"25", "/", "2", "=", "Back"}, "12,"}, KeyCase{{"5", "+/-", "Back"}, "-"},
        KeyCase{{"5", "+/-", "Back", "+"}, "-", nullptr, "'-' is not a valid floating point value."},
        KeyCase{{"5", "+/-"}, "FFFFFFFB", nullptr, nullptr, kHex},
        KeyCase{{"5", "+/-", "+/-"}, "5", nullptr, nullptr, kHex},
        KeyCase{{"12345678901234567", "+"}, "12345678901234567", nullptr, "Invalid floating point operation.", kHex}));

INSTANTIATE_TEST_SUITE_P(
    Operators, Keypad,
    ::testing::Values(
        KeyCase{{"2", "+", "3", "*", "4", "="}, "20", ""},
        KeyCase{{"2", "*", "(", "3", "+", "4", ")"}, "14", "(2+4)*7"},
        KeyCase{{"2", "*", "(", "3", "+", "4", ")", "="}, "14", ""},
        KeyCase{{"6", "/", "(", "1", "+", "2", ")", "="}, "2"},
        KeyCase{{"2", "*", "(", "3", "+", "(", "4", "*", "5", ")", ")", "="}, "46"},
        KeyCase{{"(", "3", "+", "4", ")", "="}, "7"}, KeyCase{{"5", "(", "3"}, "53"},
        KeyCase{{"5", "/", "0", "="}, "0", "", "Divide by zero"}, KeyCase{{"2", "x^y", "10", "="}, "1024"},
        KeyCase{{"2", "y^x", "10", "="}, "100"}, KeyCase{{"200", "%", "10", "="}, "20"},
        KeyCase{{"2", "log", "8", "="}, "3"}, KeyCase{{"1", "log", "5", "="}, "5"},
        KeyCase{{"0", "log", "5", "="}, "5"}, KeyCase{{"7", "Mod", "3", "="}, "1"},
        KeyCase{{"7,6", "Mod", "2", "="}, "0"}, KeyCase{{"7", "Mod", "0,4", "="}, ",4", nullptr, "Division by zero."},
        KeyCase{{"7", "+/-", "Mod", "3", "="}, "-1"}, KeyCase{{"12", "AND", "10", "="}, "8"},
        KeyCase{{"12", "OR", "3", "="}, "15"}, KeyCase{{"12", "XOR", "10", "="}, "6"},
        KeyCase{{"C", "XOR", "A", "="}, "6", nullptr, nullptr, kHex}, KeyCase{{"PI"}, "3,14159265359"},
        KeyCase{{"PI", "5"}, "5"}, KeyCase{{"PI"}, "3", nullptr, nullptr, kHex},
        KeyCase{{"2", "+", "3", "sin"}, "-0,958924274663138", "sin(2+3)"}, KeyCase{{"2", "+", "*", "3", "="}, "6"},
        KeyCase{{"2", "*", "+", "3", "="}, "3"}, KeyCase{{"2", "*", "="}, "0"}, KeyCase{{"2", "+", "="}, "2"},
        KeyCase{{"1", "/", "3", "="}, "0,333333333333333"}, KeyCase{{"0,1", "+", "0,2", "="}, "0,3"},
        KeyCase{{"10", "x^y", "15", "="}, "1E15"}, KeyCase{{"1", "/", "100000", "="}, "1E-5"},
        KeyCase{{"2", ")"}, "2", "2"}, KeyCase{{"2", "+", "3", ")"}, "5", "2+3"},
        KeyCase{{"10", "x^y", "400", "="}, "400", nullptr, "Floating point overflow."},
        KeyCase{{"0", "x^y", "1", "+/-", "="}, "-1", nullptr, "Floating point division by zero."},
        KeyCase{{"2", "+/-", "x^y", "0,5", "="}, ",5", nullptr, "Invalid floating point operation."},
        KeyCase{{"1", "0", "0", "x^y", "1", "0", "=", "Round"}, "1E20", nullptr, "Invalid floating point operation."},
        KeyCase{{"2", "OR", "1", "="}, "11", nullptr, nullptr, kBin}));

INSTANTIATE_TEST_SUITE_P(
    Functions, Keypad,
    ::testing::Values(
        KeyCase{{"sqrt"}, "0", "0"}, KeyCase{{"2", "+", "7", "sqrt"}, "3", "sqrt(2+7)"},
        KeyCase{{"3", "x^2"}, "9", "(3)^2"}, KeyCase{{"5", "!"}, "120", "(5)!"}, KeyCase{{"5", "!", "7"}, "7"},
        KeyCase{{"2", "x^3"}, "8", "(2)^3"}, KeyCase{{"2,5", "Round"}, "2"}, KeyCase{{"3,5", "Round"}, "4"},
        KeyCase{{"2,5", "+/-", "Round"}, "-2"}, KeyCase{{"0", "!"}, "1"}, KeyCase{{"0,4", "!"}, "1"},
        KeyCase{{"3", "+/-", "!"}, "6"}, KeyCase{{"2,5", "!"}, "2"}, KeyCase{{"170", "!"}, "7,25741561530799E306"},
        KeyCase{{"171", "!"}, "171", nullptr, "Floating point overflow."},
        KeyCase{{"30", "sin"}, "0,50000000000003", nullptr, nullptr, kDec, kDeg},
        KeyCase{{"45", "tan"}, "1,0000000000001", nullptr, nullptr, kDec, kDeg},
        KeyCase{{"1", "arcsin"}, "89,9999999999941", nullptr, nullptr, kDec, kDeg},
        KeyCase{{"1", "arctan"}, "44,999999999997", nullptr, nullptr, kDec, kDeg},
        KeyCase{{"arcct"}, "90", nullptr, nullptr, kDec, kDeg},
        KeyCase{{"1", "sinh"}, "0,0174541786295963", nullptr, nullptr, kDec, kDeg},
        KeyCase{{"1", "arcsin"}, "99,9999999999934", nullptr, nullptr, kDec, kGrad},
        KeyCase{{"arccos"}, "99,9999999999934", nullptr, nullptr, kDec, kGrad},
        KeyCase{{"arcct"}, "100", nullptr, nullptr, kDec, kGrad}, KeyCase{{"1", "arcsin"}, "1,5707963267949"},
        KeyCase{{"arcct"}, "1,570796326795"}, KeyCase{{"2", "sqrt"}, "1", nullptr, nullptr, kHex},
        KeyCase{{"4", "+/-", "sqrt"}, "-4", nullptr, "Invalid floating point operation."},
        KeyCase{{"1/X"}, "0", nullptr, "Floating point division by zero."},
        KeyCase{{"ln"}, "0", nullptr, "Floating point division by zero."},
        KeyCase{{"2", "arcsin"}, "2", nullptr, "Invalid floating point operation."},
        KeyCase{{"ctan"}, "0", nullptr, "Floating point division by zero."},
        KeyCase{{"ctanh"}, "0", nullptr, "Floating point division by zero."},
        KeyCase{{"710", "e^x"}, "710", nullptr, "Floating point overflow."}, KeyCase{{"1", "e^x"}, "2,71828182845905"},
        KeyCase{{"100", "lg"}, "2"}, KeyCase{{"4", "1/X"}, "0,25"}, KeyCase{{"3", "+/-", "abs"}, "3"},
        KeyCase{{"1", "ctanh"}, "1,31303528549933"}, KeyCase{{"1", "tanh"}, "0,761594155955765"},
        KeyCase{{"1", "cosh"}, "1,54308063481524"}));

TEST_F(GuiTest, StartsEmpty)
{
    EXPECT_EQ(display(), "0");
    EXPECT_EQ(stack(), "0");
    EXPECT_EQ(memory(), "M: 0");
    EXPECT_EQ(curOperator(), "");
    EXPECT_EQ(status(), "");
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
    EXPECT_EQ(calc().EntryText, "0");
    Press({"3", "="});
    EXPECT_EQ(display(), "5");
    EXPECT_EQ(curOperator(), "=");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(pocket(), QStringList{"5|2+3"});
    Press({"="});
    EXPECT_EQ(pocket(), QStringList{"5|2+3"}) << "a second = adds no row";
    Press({"2", "+", "3", "*", "4", "="});
    EXPECT_EQ(pocket(), (QStringList{"20|(2+3)*4", "5|2+3"}));
}

TEST_F(GuiTest, HistoryOfPowersAndLogarithms)
{
    Press({"2", "x^y", "10", "="});
    Press({"2", "y^x", "10", "="});
    Press({"2", "log", "8", "="});
    EXPECT_EQ(pocket(), (QStringList{"3|log(2),8)", "100|10^(2)", "1024|(2)^10"}));
}

TEST_F(GuiTest, StackShowsThirteenCharacters)
{
    Press({"1", "/", "3", "=", "+"});
    EXPECT_EQ(stack(), "0,33333333333");
}

TEST_F(GuiTest, GuardedDivisionResetsTheLeftOperandAndFilesNothing)
{
    Press({"5", "/", "0", "="});
    EXPECT_EQ(TakeMessages(), QStringList{"Divide by zero"});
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
    Press({"2", "="});
    EXPECT_EQ(display(), "1");
    EXPECT_EQ(pocket(), QStringList{"1|(7)Mod2"});
}

TEST_F(GuiTest, FailedFunctionKeepsEntryButWrapsHistory)
{
    Press({"4", "+/-", "sqrt"});
    EXPECT_EQ(TakeMessages(), QStringList{"Invalid floating point operation."});
    EXPECT_EQ(display(), "-4");
    EXPECT_EQ(calc().HistoryText, "sqrt(-4)");
    EXPECT_TRUE(calc().EntryInProgress);
}

TEST_F(GuiTest, MemoryKeys)
{
    SelectRadix(kHex);
    Press({"F", "F", "MS"});
    EXPECT_EQ(memory(), "FF");
    Press({"1", "M+"});
    EXPECT_EQ(memory(), "M: 256");
    Press({"MR"});
    EXPECT_EQ(display(), "100");
    Press({"MC"});
    EXPECT_EQ(memory(), "M: 0");
    EXPECT_EQ(calc().MemoryValue, 0);

    SelectRadix(kDec);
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
    EXPECT_EQ(calc().ParenDepth, 20);
    const std::string history = calc().HistoryText;
    Press({"("});
    EXPECT_EQ(calc().ParenDepth, 20) << "a 22nd level does nothing";
    EXPECT_EQ(calc().HistoryText, history);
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

    Press({"Clear", "2,5"});
    SelectRadix(kHex);
    EXPECT_EQ(display(), "2");
    SelectRadix(kDec);
    EXPECT_EQ(display(), "2");

    SelectRadix(kOct);
    Press({"Clear", "1", "9"});
    SelectRadix(kDec);
    EXPECT_EQ(display(), "17");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(GuiTest, FailedRadixSwitchPutsTheSelectionBack)
{
    Press({"10", "x^y", "20", "="});
    ASSERT_EQ(display(), "1E20");
    SelectRadix(kHex);
    EXPECT_EQ(TakeMessages(), QStringList{"Invalid floating point operation."});
    EXPECT_EQ(display(), "1E20");
    EXPECT_EQ(calc().RadixItem(), kDec);
    EXPECT_TRUE(form->findChild<QRadioButton*>("RadioGroupIschisl1")->isChecked());
    Press({"+", "1", "="});
    EXPECT_EQ(display(), "1E20");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(GuiTest, AccumulatorKeepsItsFractionAcrossASwitch)
{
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
