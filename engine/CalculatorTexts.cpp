// The calculator's number texts: the entry and values in the current radix,
// with the regional separator.
#include "engine/Calculator.h"

#include "engine/NumberText.h"

void TCalculator::SetSeparator(const std::string& separator)
{
    Separator_ = separator.empty() ? std::string(".") : separator;
}

// Stores and shows the text in one step, so the display cannot differ from EntryText.
void TCalculator::SetEntryText(const std::string& text)
{
    EntryText = text;
    Display_.ShowEntry(EntryText);
}

std::string TCalculator::ValueToDisplayText(double x) const
{
    return ValueToRadixText(x, CurrentRadix(), Separator_);
}

double TCalculator::DisplayTextToValue(const std::string& text)
{
    // The test looks at the member, not at the argument. EntryValue passes EntryText itself by
    // reference, so an empty entry has become "0" by the time text is read.
    if (EntryText.empty())
        EntryText.assign(1, '0');
    return RadixTextToValue(text, CurrentRadix());
}

double TCalculator::EntryValue()
{
    return DisplayTextToValue(EntryText);
}

std::string TCalculator::DecimalText(double x) const
{
    // The leading :: picks the free function; without it the name would find this one-argument
    // member.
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

