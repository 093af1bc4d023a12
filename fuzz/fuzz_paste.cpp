// The toolkit-free part of pasting a text into the entry: the pasted text,
// trimmed of white space, at most 255 characters, read by ParseDecimal and
// shown in the current radix. The trimming and the length check are Qt's
// (QString::trimmed, UTF-16 length) and stay in the window; here they are
// modelled on ASCII white space and bytes, which is what the core sees for
// such texts.
//
// Input: one byte choosing the separator and radix, then the pasted text.
#include "engine/NumberText.h"
#include "fuzz/FuzzInput.h"
#include "platform/CalcError.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using fuzzinput::Require;

namespace {

constexpr std::size_t kLongestPaste = 255;
constexpr int kRadices[] = {10, 16, 8, 2};

std::string Trimmed(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string separator = (data[0] & 1U) != 0 ? "." : ",";
    const int radix = kRadices[(data[0] >> 1U) % std::size(kRadices)];
    const std::string text = Trimmed(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (text.size() > kLongestPaste)
        return 0; // refused before it is read

    double value = 0;
    try {
        value = ParseDecimal(text, separator);
    } catch (const CalcError& e) {
        Require(std::strcmp(e.what(), msg::kOverflow) == 0 || std::strcmp(e.what(), msg::NotAFloat(text).c_str()) == 0);
        return 0;
    }
    // The entry shows it, and reading the entry back in its radix gives what
    // is shown again: the display never holds a text it cannot read.
    std::string shown;
    try {
        shown = ValueToRadixText(value, radix, separator);
    } catch (const CalcError& e) {
        // Beyond 64-bit integers there is no hexadecimal, octal or binary text.
        Require(radix != 10 && std::strcmp(e.what(), msg::kInvalidOp) == 0 && std::fabs(value) >= 0x1p63);
        return 0;
    }
    Require(!shown.empty());
    double again = 0;
    try {
        again = RadixTextToValue(shown, radix, separator);
    } catch (const CalcError& e) {
        // Only decimal can round to 15 digits past the largest double.
        Require(radix == 10 && std::strcmp(e.what(), msg::kOverflow) == 0);
        return 0;
    }
    Require(ValueToRadixText(again, radix, separator) == shown);
    return 0;
}
