// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace numeric {

// Number texts of the calculator. Strings are UTF-8; the decimal separator is
// whatever the regional settings give (usually "," or "."), passed in by the
// caller, never read from a global here.

// Decimal general format, at most 15 significant digits: fixed notation for
// decimal exponents -3..15, otherwise scientific such as 1,5E-5.
std::string DecimalText(double x, const std::string& separator);

// Reads a decimal number text; raises "'%s' is not a valid floating point
// value" for a malformed text and "Floating point overflow" for a value beyond
// the double range.
double ParseDecimal(const std::string& text, const std::string& separator);

// Digits of n in radix 16, 8 or 2, most significant first, "0" for zero.
std::string IntToRadixText(std::uint32_t n, int radix);

// Digit value of ch ("0"-"9", "A"-"F"); any other character counts 0.
int DigitValue(char32_t ch);

// The text of x in radix 10, 16, 8 or 2. Outside decimal, x is rounded to a
// 64-bit integer and its low 32 bits are shown (negative ones as their 32-bit
// two's complement).
std::string ValueToRadixText(double x, int radix, const std::string& separator);

// Reads text in radix 10, 16, 8 or 2. Outside decimal each character counts
// its face value with the weight radix^i from the right; no sign, separator or
// exponent is recognised.
double RadixTextToValue(const std::string& text, int radix, const std::string& separator);

} // namespace numeric
