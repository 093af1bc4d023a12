// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's state, number entry, the radix and the entry set from outside the keypad.
#include "engine/Calculator.h"

#include "engine/NumberText.h"
#include "engine/TextUnits.h"

TCalculator::TCalculator(TCalcDisplay& display) : Display_(display)
{
    Reset();
}

void TCalculator::Reset()
{
    ClearParenStack();
    PendingOperator.clear();
    HistoryText.clear();
    PendingApplied = true;
    EntryInProgress = true;
    SetEntryText("0");
}

void TCalculator::ClearParenStack()
{
    for (ParenLevel& level : ParenStack)
        level.SavedOperator.clear();
    ParenDepth = -1;
}

void TCalculator::SetSeparator(const std::string& separator)
{
    Separator_ = separator.empty() ? std::string(".") : separator;
}

void TCalculator::SetEntryText(const std::string& text)
{
    EntryText = text;
    Display_.ShowEntry(EntryText);
}

void TCalculator::Press(int n)
{
    if (n < 0 || n >= kCommandCount)
        return;
    const std::string& name = commands::Name(n);

    if (name == "Back" && !EntryText.empty()) {
        BackspaceEntry();
    } else if (IsDigitCommand(name) || (name == "," && EntryText.find(Separator_) == std::string::npos)) {
        if (!EntryInProgress) {
            EntryText = "0";
            EntryInProgress = true;
        }
        // The decimal key types the regional separator.
        AppendDigit(name == "," ? Separator_ : name);
    } else if (name == "+/-") {
        SetEntryText(ValueToDisplayText(-DisplayTextToValue(EntryText)));
    } else {
        // With all parenthesis levels open there is no room for another one.
        if (name == "(" && ParenDepth >= kParenLevels - 1)
            return;
        // "Clear" throws the calculation away, so it reads nothing: an entry
        // that cannot be read must not stand in the way of clearing it.
        ExecuteCommand(n, name == "Clear" ? 0 : DisplayTextToValue(EntryText));
    }
}

void TCalculator::AppendDigit(const std::string& ch)
{
    if (EntryText == "0")
        EntryText.clear();
    if (Utf16Length(EntryText) < kLongestEntry)
        EntryText += ch;
    Display_.ShowEntry(EntryText);
}

bool TCalculator::IsDigitCommand(const std::string& name) const
{
    if (name.size() != 1)
        return false;
    const char c = name[0];
    if (c >= '0' && c <= '9')
        return true;
    return RadixItem_ == radix::kHexItem && c >= 'A' && c <= 'F';
}

void TCalculator::BackspaceEntry()
{
    if (Utf16Length(EntryText) == 1)
        EntryText = "0";
    else
        DropLastCharacter(EntryText);
    Display_.ShowEntry(EntryText);
}

std::string TCalculator::ValueToDisplayText(double x) const
{
    return ValueToRadixText(x, CurrentRadix(), Separator_);
}

double TCalculator::DisplayTextToValue(const std::string& text)
{
    if (EntryText.empty())
        EntryText = "0";
    return RadixTextToValue(text, CurrentRadix());
}

std::string TCalculator::DecimalText(double x) const
{
    return ::DecimalText(x, Separator_);
}

double TCalculator::ParseDecimal(const std::string& text) const
{
    return ::ParseDecimal(text, Separator_);
}

double TCalculator::RadixTextToValue(const std::string& text, int radix) const
{
    return ::RadixTextToValue(text, radix, Separator_);
}

void TCalculator::SelectRadix(int item)
{
    const double v = RadixTextToValue(EntryText, CurrentRadix());
    const std::string converted = ValueToRadixText(v, radix::kOfItem[item], Separator_);
    RadixItem_ = item;
    SetEntryText(converted);
}

std::string TCalculator::CutEntry()
{
    std::string cut = EntryText;
    SetEntryText("0");
    EntryInProgress = true;
    return cut;
}

void TCalculator::TakeExpressionResult(const std::string& result, const std::string& expression)
{
    SetEntryText(result);
    HistoryText = expression;
    Display_.ShowStatus(HistoryText);
    EntryInProgress = false;
}

void TCalculator::TakeFormulaResult(const std::string& result)
{
    SetEntryText(result);
    EntryInProgress = false;
}
