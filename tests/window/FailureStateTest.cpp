// SPDX-License-Identifier: GPL-3.0-or-later
// Keys that fail: each shows its message once and leaves the calculation as
// it was, apart from what the command had done before it failed.
#include "common/GuiTest.h"
#include "common/KeypadRows.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace keypad;

using Snapshot = FailureSnapshot<QString, QStringList>;

class FailingKey : public GuiTest, public ::testing::WithParamInterface<FailureCase> {
public:
    void SelectRadix(int item) { GuiTest::SelectRadix(item); }
    void SelectAngle(int item) { GuiTest::SelectAngle(item); }
    void PressCommand(const std::string& name) { GuiTest::PressCommand(QString::fromStdString(name)); }

protected:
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
    Play(*this, c.before);
    ASSERT_EQ(TakeMessages(), QStringList{}) << "the scene itself fails";
    const Snapshot was = Take();

    Play(*this, c.failing);

    EXPECT_EQ(TakeMessages(), QStringList{c.message});
    const Snapshot now = Take();
    ExpectOnlyTheFailureChanged(was, now, c);

    // Clear gets the user out, whatever failed: an entry that cannot be read,
    // or an operator that can never be applied to its left operand.
    Press({"Clear"});
    SelectRadix(kDec);
    Press({"2", "+", "3", "="});
    EXPECT_EQ(display(), "5");
    EXPECT_EQ(TakeMessages(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Entry, FailingKey, ::testing::ValuesIn(kFailingEntryRows), NameOf);
INSTANTIATE_TEST_SUITE_P(Radix, FailingKey, ::testing::ValuesIn(kFailingRadixRows), NameOf);
INSTANTIATE_TEST_SUITE_P(Operators, FailingKey, ::testing::ValuesIn(kFailingOperatorRows), NameOf);
INSTANTIATE_TEST_SUITE_P(Functions, FailingKey, ::testing::ValuesIn(kFailingFunctionRows), NameOf);

} // namespace
