// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting a text into the entry.
#include "engine/Calculator.h"

#include "engine/TextUnits.h"
#include "platform/CalcError.h"

// Reads pasted text as decimal whatever the radix. An overlong or unreadable text throws before
// SetEntryText is reached, so the entry stays as it was.
void TCalculator::Paste(const std::string& text)
{
    const std::string_view trimmed = TrimSpaces(text);
    if (Utf16Length(trimmed) > kLongestPaste)
        throw CalcError(msg::NotAFloat(Utf16Left(trimmed, kLongestPaste)));
    const double value = ParseDecimal(std::string(trimmed));
    SetEntryText(ValueToDisplayText(value));
}
