// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the expression analyzer. A CalcError is one of its
// ordinary outcomes; a crash, a hang, a sanitizer report, any other exception
// or a broken promise below is a finding.
#include "analyzer/TAnalyzer.h"
#include "engine/Faults.h"
#include "engine/NumberText.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void Run(const std::string& text, const std::string& separator, bool xDefined, double x)
{
    TAnalyzerClass a(separator);
    a.Expression = text;
    a.XDefined = xDefined;
    a.XValue = x;
    try {
        if (a.Evaluate()) {
            Require(!a.ResultText.empty() && a.ErrorText != "This is not expression");
            // The result text reads back, unless rounding to 15 digits took
            // it just past the largest double.
            try {
                numeric::ParseDecimal(a.ResultText, separator);
            } catch (const CalcError& e) {
                Require(std::strcmp(e.what(), msg::kOverflow.text) == 0);
            }
        } else {
            Require(a.ErrorText == "This is not expression" && a.ResultText.empty());
        }
    } catch (const CalcError&) {
        Require(a.ResultText.empty());
    }
    Require(a.Position >= 1 && a.Position <= static_cast<std::int64_t>(a.Expression.size()) + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Run(text, ",", false, 0);

    // With X defined, the first 8 bytes are its value and the rest is the
    // text. X stands for a displayed value, which is always finite.
    if (size >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        if (std::isnan(x))
            x = 0;
        else if (std::isinf(x))
            x = std::copysign(DBL_MAX, x);
        const std::string rest = text.substr(sizeof x);
        Run(rest, ",", true, x);
        Run(rest, ".", true, x);
    }
    return 0;
}
