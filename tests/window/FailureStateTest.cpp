// SPDX-License-Identifier: GPL-3.0-or-later
// Keys that fail: each shows its message once and leaves the calculation as
// it was, apart from what the command had done before it failed.
#include "common/GuiTest.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kHex = 0, kDec = 1;
constexpr int kDeg = 0;

// What a failing key may change and what it must leave alone.
struct Snapshot {
    QString display;
    QString entry;
    QString history;
    QString status;
    QString pending;
    QString memory;
    double memoryValue;
    bool entryInProgress;
    QStringList pocket;
};

struct FailureCase {
    const char* name;
    std::vector<const char*> before; // keys that set the scene
    std::vector<const char*> failing;
    const char* message; // as the box shows it
    const char* history; // HistoryText afterwards
    const char* pending; // the operator still waiting afterwards
};

std::ostream& operator<<(std::ostream& os, const FailureCase& c)
{
    return os << c.name;
}

class FailingKey : public GuiTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    // Command names, numbers typed digit by digit, and "[Hex]" or "[Deg]"
    // for the radix and angle groups.
    void Keys(const std::vector<const char*>& keys)
    {
        for (const char* k : keys) {
            const QString key = QString::fromUtf8(k);
            if (key == "[Hex]")
                SelectRadix(kHex);
            else if (key == "[Deg]")
                SelectAngle(kDeg);
            else if (commands::IndexOf(key.toStdString()) >= 0)
                PressCommand(key);
            else
                for (QChar c : key)
                    PressCommand(QString(c));
        }
    }

    Snapshot Take() const
    {
        const TCalculator& c = calc();
        return {display(),
                QString::fromStdString(c.EntryText),
                QString::fromStdString(c.HistoryText),
                status(),
                QString::fromStdString(c.PendingOperator),
                memory(),
                c.MemoryValue,
                c.EntryInProgress,
                pocket()};
    }
};

TEST_P(FailingKey, ShowsItsMessageAndKeepsTheEntry)
{
    const FailureCase& c = GetParam();
    Keys(c.before);
    ASSERT_EQ(TakeMessages(), QStringList{}) << "the scene itself fails";
    const Snapshot was = Take();

    Keys(c.failing);

    EXPECT_EQ(TakeMessages(), QStringList{c.message});
    const Snapshot now = Take();
    EXPECT_EQ(now.display, was.display);
    EXPECT_EQ(now.entry, was.entry);
    EXPECT_EQ(now.entryInProgress, was.entryInProgress);
    EXPECT_EQ(now.memory, was.memory);
    EXPECT_EQ(now.memoryValue, was.memoryValue);
    EXPECT_EQ(now.pocket, was.pocket) << "a failed \"=\" files no row";
    EXPECT_EQ(now.status, was.status) << "the status bar waits for a command that completes";
    EXPECT_EQ(now.history, c.history);
    EXPECT_EQ(now.pending, c.pending);

    // Clear gets the user out, whatever failed: an entry that cannot be read,
    // or an operator that can never be applied to its left operand.
    Press({"Clear"});
    SelectRadix(kDec);
    Press({"2", "+", "3", "="});
    EXPECT_EQ(display(), "5");
    EXPECT_EQ(TakeMessages(), QStringList{});
}

const char* const kInvalid = "Invalid floating point operation.";
const char* const kByZero = "Floating point division by zero.";
const char* const kOverflow = "Floating point overflow.";
const char* const kLoneMinus = "'-' is not a valid floating point value.";

std::string NameOf(const ::testing::TestParamInfo<FailureCase>& info)
{
    return info.param.name;
}

// Values beyond what can be typed (1E20, 1E200) are made with x^y.
INSTANTIATE_TEST_SUITE_P(
    Entry, FailingKey,
    ::testing::Values(FailureCase{"SignChangeOfALoneMinus", {"5", "+/-", "Back"}, {"+/-"}, kLoneMinus, "", ""},
                      FailureCase{"EqualsWithALoneMinus", {"2", "+", "5", "+/-", "Back"}, {"="}, kLoneMinus, "2", "+"},
                      FailureCase{"FunctionWithALoneMinus", {"5", "+/-", "Back"}, {"sqrt"}, kLoneMinus, "", ""},
                      FailureCase{"MemoryStoreOfSeventeenHexDigits",
                                  {"10", "MS", "Clear", "[Hex]", "FFFFFFFFFFFFFFFFF"},
                                  {"MS"},
                                  kInvalid,
                                  "",
                                  ""}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(Radix, FailingKey,
                         ::testing::Values(
                             // 2^63 has no 64-bit text: the addition is made, its text is not.
                             FailureCase{"HexResultBeyond64Bits",
                                         {"[Hex]", "7FFFFFFFFFFFFFFF", "+", "1"},
                                         {"="},
                                         kInvalid,
                                         "9,22337203685478E18+1",
                                         "+"},
                             FailureCase{"MemoryRecallBeyond64BitsInHex",
                                         {"10", "x^y", "20", "=", "MS", "Clear", "[Hex]"},
                                         {"MR"},
                                         kInvalid,
                                         "0",
                                         ""}),
                         NameOf);

INSTANTIATE_TEST_SUITE_P(Operators, FailingKey,
                         ::testing::Values(FailureCase{"AndOfAnOperandBeyond64Bits",
                                                       {"10", "x^y", "20", "=", "AND", "1"},
                                                       {"="},
                                                       kInvalid,
                                                       "(1E20)AND1",
                                                       "AND"},
                                           FailureCase{"ProductBeyondTheDoubleRange",
                                                       {"10", "x^y", "300", "=", "*", "9999999999999999999999"},
                                                       {"="},
                                                       kOverflow,
                                                       "(1E300)*1E22",
                                                       "*"}),
                         NameOf);

INSTANTIATE_TEST_SUITE_P(
    Functions, FailingKey,
    ::testing::Values(
        FailureCase{"LnOfANegative", {"1", "+/-"}, {"ln"}, kInvalid, "ln(-1)", ""},
        FailureCase{"LgOfANegative", {"1", "+/-"}, {"lg"}, kInvalid, "lg(-1)", ""},
        FailureCase{"LgOfZero", {}, {"lg"}, kByZero, "0", ""},
        FailureCase{"ArccosBeyondOne", {"2"}, {"arccos"}, kInvalid, "arccos(2)", ""},
        FailureCase{"ArcsinBeyondOneInDegrees", {"[Deg]", "2", "+/-"}, {"arcsin"}, kInvalid, "arcsin(-2)", ""},
        FailureCase{"FactorialBeyond64Bits", {"10", "x^y", "20", "="}, {"!"}, kInvalid, "(1E20)!", ""},
        FailureCase{"SquareBeyondTheDoubleRange", {"10", "x^y", "200", "="}, {"x^2"}, kOverflow, "(1E200)^2", ""},
        FailureCase{"CubeBeyondTheDoubleRange", {"10", "x^y", "200", "="}, {"x^3"}, kOverflow, "(1E200)^3", ""},
        FailureCase{"SinhBeyondTheDoubleRange", {"1000"}, {"sinh"}, kOverflow, "sinh(1000)", ""},
        FailureCase{"CoshBeyondTheDoubleRange", {"1000"}, {"cosh"}, kOverflow, "cosh(1000)", ""},
        FailureCase{"TangentBeyond64Bits", {"10", "x^y", "20", "="}, {"tan"}, kInvalid, "tan(1E20)", ""},
        FailureCase{"MemoryRecallThenReciprocalOfZero", {"MR"}, {"1/X"}, kByZero, "0", ""}),
    NameOf);

} // namespace
