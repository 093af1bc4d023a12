// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace numeric {

// Extended-precision arithmetic with the calculator's fault rules: every
// operation that would produce an infinity or a NaN raises the matching
// CalcError instead, so no special value ever reaches a stored double.
using Ext = long double;

// The program's pi: the double nearest to 3.14159265359 (what the "PI" key shows).
inline constexpr double kPiDouble = 3.14159265359;
// The same constant held in extended precision (the angle conversions use it).
inline constexpr Ext kPiExt = 3.14159265359L;

// Rounds an extended result to a double; beyond the double range is an overflow.
double ToDouble(Ext v);

Ext Add(Ext a, Ext b);
Ext Sub(Ext a, Ext b);
Ext Mul(Ext a, Ext b);
Ext Div(Ext a, Ext b);

Ext Sqrt(Ext x);
Ext Ln(Ext x);
Ext Lg(Ext x);  // ln x / ln 10
Ext Exp(Ext x); // 2 raised to (x * log2 e)
Ext Sin(Ext x); // 0 for a magnitude of 2^63 or more
Ext Cos(Ext x);
Ext Tan(Ext x); // invalid for a magnitude of 2^63 or more
Ext ArcTan(Ext x);
Ext ArcSin(Ext x);
Ext ArcCos(Ext x);
// Arc-cotangent with the program's own half-pi (1.570796326795), not pi/2.
Ext ArcCot(Ext x);
Ext Sinh(Ext x);
Ext Cosh(Ext x);
Ext Tanh(Ext x);
Ext Power(Ext base, Ext exponent);

// Nearest integer, ties to even; a magnitude of 2^63 or more is invalid.
std::int64_t RoundToInt64(Ext x);
// Remainder of the truncating division, sign of the left operand.
std::int64_t ModInt64(std::int64_t a, std::int64_t b);
// Factorial of the rounded magnitude of x, each product rounded to a double.
double Factorial(double x);

} // namespace numeric
