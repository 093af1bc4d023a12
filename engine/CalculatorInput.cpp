// SPDX-License-Identifier: GPL-3.0-or-later
// The entry set from outside the keypad: the regional separator, the radix,
// the clipboard, and what a typed expression or a custom button computed.
#include "engine/Calculator.h"

#include "engine/Faults.h"
#include "engine/NumberText.h"
#include "engine/TextUnits.h"

void TCalculator::SetSeparator(const std::string& separator)
{
    separator_ = separator.empty() ? std::string(".") : separator;
}

void TCalculator::SelectRadix(int item)
{
    // Both conversions run before the assignment to radixItem_, so a throw from either leaves the
    // radix still matching the digits in EntryText. The entry is read in the old radix and written
    // in the new one.
    const double v = RadixTextToValue(EntryText, CurrentRadix());
    const std::string converted = numeric::ValueToRadixText(v, radix::kOfItem[item], separator_);
    radixItem_ = item;
    SetEntryText(converted);
}

double TCalculator::EntryValue()
{
    return DisplayTextToValue(EntryText);
}

std::string TCalculator::CutEntry()
{
    std::string cut = EntryText;
    SetEntryText("0");
    EntryInProgress = true;
    return cut;
}

void TCalculator::Paste(const std::string& text)
{
    const std::string_view trimmed = TrimSpaces(text);
    // The limit counts UTF-16 units after trimming, so surrounding spaces do not use it up.
    if (Utf16Length(trimmed) > kLongestPaste)
        throw CalcError(msg::NotAFloat(Utf16Left(trimmed, kLongestPaste)));
    // Pasted text is read as decimal whatever the current radix, and only then written in that
    // radix. A throw here leaves the entry unchanged.
    const double value = ParseDecimal(std::string(trimmed));
    SetEntryText(ValueToDisplayText(value));
}

void TCalculator::TakeExpressionResult(const std::string& result, const std::string& expression)
{
    SetEntryText(result);
    HistoryText = expression;
    display_.ShowStatus(HistoryText);
    // The next digit key then starts a new number instead of extending this result.
    EntryInProgress = false;
}

void TCalculator::TakeFormulaResult(const std::string& result)
{
    SetEntryText(result);
    EntryInProgress = false;
}
