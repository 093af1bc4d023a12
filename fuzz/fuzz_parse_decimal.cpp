// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to ParseDecimal with the separators the regional
// settings give most ("," and "."). Raising CalcError is its answer to a text
// that is no number; for a text it accepts, the value's DecimalText must read
// back: to the same value once shown (the display keeps 15 digits, so the
// first reading may lose digits past them, never more), and from then on to
// itself exactly.
#include "engine/Faults.h"
#include "engine/NumberText.h"
#include "fuzz/FuzzInput.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

using fuzzinput::Require;

namespace {

// Half a unit in the 15th significant digit, relative to the value.
constexpr double kFifteenDigits = 1e-14;

void Run(const std::string& text, const std::string& separator)
{
    double value = 0;
    try {
        value = numeric::ParseDecimal(text, separator);
    } catch (const CalcError& e) {
        Require(std::strcmp(e.what(), msg::kOverflow.text) == 0 ||
                std::strcmp(e.what(), msg::NotAFloat(text).English().c_str()) == 0);
        return;
    }
    Require(std::isfinite(value));
    const std::string shown = numeric::DecimalText(value, separator);
    double again = 0;
    try {
        again = numeric::ParseDecimal(shown, separator);
    } catch (const CalcError& e) {
        // Rounding to 15 digits may take a value just past the largest double.
        Require(std::strcmp(e.what(), msg::kOverflow.text) == 0 && std::fabs(value) > DBL_MAX / (1 + kFifteenDigits));
        return;
    }
    Require(std::fabs(again - value) <= std::fabs(value) * kFifteenDigits || std::fabs(value) < DBL_MIN);
    Require(std::signbit(again) == std::signbit(value) || value == 0);
    Require(numeric::DecimalText(again, separator) == shown);
    Require(numeric::ParseDecimal(shown, separator) == again);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Run(text, ",");
    Run(text, ".");
    return 0;
}
