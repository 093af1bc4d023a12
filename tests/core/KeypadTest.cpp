// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's rows (common/KeypadRows.h) on the calculator alone, without a
// window: what each key sequence shows and reports.
#include "common/KeypadRows.h"
#include "engine/Calculator.h"
#include "engine/RecordedDisplay.h"
#include "platform/CalcError.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace keypad;

std::vector<std::string> Rows(const TRecordedDisplay& shown)
{
    std::vector<std::string> rows;
    for (const TRecordedDisplay::Row& row : shown.PocketRows)
        rows.push_back(row.Value + '|' + row.Comment);
    return rows;
}

// The calculator as the window drives it, with "," as the regional separator:
// each key is one command, and a fault ends only that command (the window's
// error guard shows it, and the next key works on).
class CalculatorAlone : public ::testing::Test {
public:
    CalculatorAlone() { calc_.SetSeparator(","); }

    void PressCommand(const std::string& name)
    {
        const int n = commands::IndexOf(name);
        ASSERT_GE(n, 0) << name;
        Guarded([&] { calc_.Press(n); });
    }
    void SelectRadix(int item)
    {
        Guarded([&] { calc_.SelectRadix(item); });
    }
    void SelectAngle(int unit) { calc_.SetAngleUnit(unit); }

protected:
    // The messages the window would have shown since the last call: the
    // report of a division by zero, and each fault's message as its error box
    // ends it, with a full stop.
    std::vector<std::string> TakeMessages() { return std::exchange(messages_, {}); }

    TRecordedDisplay shown_;
    TCalculator calc_{shown_};

private:
    void Guarded(const std::function<void()>& command)
    {
        const int reportsBefore = shown_.DivideByZeroReports;
        std::string fault;
        try {
            command();
        } catch (const CalcError& error) {
            fault = error.Message();
            if (fault.empty() || fault.back() != '.')
                fault += '.';
        }
        for (int n = reportsBefore; n < shown_.DivideByZeroReports; ++n)
            messages_.push_back(kDivideByZero);
        if (!fault.empty())
            messages_.push_back(fault);
    }

    std::vector<std::string> messages_;
};

class CalculatorKeys : public CalculatorAlone, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CalculatorKeys, ShowsTheResult)
{
    const KeyCase& c = GetParam();
    Play(*this, c);
    EXPECT_EQ(shown_.Entry, c.display);
    if (c.status) {
        EXPECT_EQ(shown_.Status, c.status);
    }
    const std::vector<std::string> reported = TakeMessages();
    if (c.message)
        EXPECT_EQ(reported, std::vector<std::string>{c.message});
    else
        EXPECT_TRUE(reported.empty()) << reported.front();
}

INSTANTIATE_TEST_SUITE_P(Entry, CalculatorKeys, ::testing::ValuesIn(kEntryRows));
INSTANTIATE_TEST_SUITE_P(Operators, CalculatorKeys, ::testing::ValuesIn(kOperatorRows));
INSTANTIATE_TEST_SUITE_P(Functions, CalculatorKeys, ::testing::ValuesIn(kFunctionRows));

using Snapshot = FailureSnapshot<std::string, std::vector<std::string>>;

class CalculatorFailingKey : public CalculatorAlone, public ::testing::WithParamInterface<FailureCase> {
protected:
    Snapshot Take() const
    {
        return {shown_.Entry,  calc_.EntryText,   calc_.HistoryText,     shown_.Status, calc_.PendingOperator,
                shown_.Memory, calc_.MemoryValue, calc_.EntryInProgress, Rows(shown_)};
    }
};

TEST_P(CalculatorFailingKey, ShowsItsMessageAndKeepsTheEntry)
{
    const FailureCase& c = GetParam();
    Play(*this, c.before);
    ASSERT_EQ(TakeMessages(), std::vector<std::string>{}) << "the scene itself fails";
    const Snapshot was = Take();

    Play(*this, c.failing);

    EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
    const Snapshot now = Take();
    ExpectOnlyTheFailureChanged(was, now, c);

    // Clear gets the user out, whatever failed.
    Play(*this, {"Clear"});
    SelectRadix(kDec);
    Play(*this, {"2", "+", "3", "="});
    EXPECT_EQ(shown_.Entry, "5");
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Entry, CalculatorFailingKey, ::testing::ValuesIn(kFailingEntryRows), NameOf);
INSTANTIATE_TEST_SUITE_P(Radix, CalculatorFailingKey, ::testing::ValuesIn(kFailingRadixRows), NameOf);
INSTANTIATE_TEST_SUITE_P(Operators, CalculatorFailingKey, ::testing::ValuesIn(kFailingOperatorRows), NameOf);
INSTANTIATE_TEST_SUITE_P(Functions, CalculatorFailingKey, ::testing::ValuesIn(kFailingFunctionRows), NameOf);

} // namespace
