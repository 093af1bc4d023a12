// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting a text into the calculator's entry, as the Edit menu does: the real
// paste of the calculator, in each radix and with each separator.
//
// Input: one byte choosing the separator and radix, then the pasted text.
#include "engine/Calculator.h"
#include "engine/Faults.h"
#include "engine/NumberText.h"
#include "engine/RecordedDisplay.h"
#include "fuzz/FuzzInput.h"

#include <cmath>
#include <cstdint>
#include <string>

using fuzzinput::Require;

namespace {

constexpr int kRadixItems[] = {radix::kDecItem, radix::kHexItem, radix::kOctItem, radix::kBinItem};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string separator = (data[0] & 1U) != 0 ? "." : ",";
    const int item = kRadixItems[(data[0] >> 1U) % std::size(kRadixItems)];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    TRecordedDisplay display;
    TCalculator calculator(display);
    calculator.SetSeparator(separator);
    calculator.SelectRadix(item);
    try {
        calculator.Paste(text);
    } catch (const CalcError& e) {
        // A refused paste leaves the entry as it was.
        Require(calculator.EntryText == "0" && display.Entry == "0");
        const std::string message = e.Message();
        const bool notANumber = message.size() > 1 && message.front() == '\'' &&
                                message.find("' is not a valid floating point value") != std::string::npos;
        // Beyond 64-bit integers there is no hexadecimal, octal or binary text.
        Require(notANumber || message == msg::kOverflow.text ||
                (item != radix::kDecItem && message == msg::kInvalidOp.text));
        return 0;
    }
    // The entry shows what was pasted, and reading the entry back in its
    // radix gives what is shown again: the display never holds a text it cannot read.
    Require(!calculator.EntryText.empty() && display.Entry == calculator.EntryText);
    const int radix = calculator.CurrentRadix();
    double again = 0;
    try {
        again = numeric::RadixTextToValue(calculator.EntryText, radix, separator);
    } catch (const CalcError& e) {
        // Only decimal can round to 15 digits past the largest double.
        Require(radix == 10 && e.Message() == msg::kOverflow.text);
        return 0;
    }
    Require(numeric::ValueToRadixText(again, radix, separator) == calculator.EntryText);
    return 0;
}
