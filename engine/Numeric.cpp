// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Numeric.h"

#include "engine/Faults.h"

#include <cfloat>
#include <cmath>

namespace numeric {

namespace {

constexpr Ext kTwo63 = 9223372036854775808.0L;
constexpr Ext kLog2E = 1.44269504088896340735992468100189214L;

// An extended result that left the extended range, or is undefined, is a fault.
Ext Check(Ext r)
{
    if (std::isnan(r))
        RaiseInvalidOp();
    if (std::isinf(r))
        RaiseOverflow();
    return r;
}

} // namespace

double ToDouble(Ext v)
{
    if (std::isnan(v))
        RaiseInvalidOp();
    // A finite extended value can still turn infinite in this conversion, so the overflow test has
    // to follow it.
    const double d = static_cast<double>(v);
    if (std::isinf(d))
        RaiseOverflow();
    return d;
}

Ext Add(Ext a, Ext b)
{
    return Check(a + b);
}
Ext Sub(Ext a, Ext b)
{
    return Check(a - b);
}
Ext Mul(Ext a, Ext b)
{
    return Check(a * b);
}

Ext Div(Ext a, Ext b)
{
    // Must come before the division: a nonzero value over zero gives infinity, which Check would
    // report as an overflow instead of a division by zero.
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            RaiseInvalidOp();
        RaiseZeroDivide();
    }
    return Check(a / b);
}

Ext Sqrt(Ext x)
{
    if (x < 0 || std::isnan(x))
        RaiseInvalidOp();
    return sqrtl(x);
}

Ext Ln(Ext x)
{
    // Zero is sorted out first because logl would return minus infinity and Check would call that
    // an overflow.
    if (x == 0)
        RaiseZeroDivide();
    if (x < 0 || std::isnan(x))
        RaiseInvalidOp();
    return Check(logl(x));
}

Ext Lg(Ext x)
{
    return Div(Ln(x), logl(10.0L));
}

Ext Exp(Ext x)
{
    return Check(exp2l(Mul(x, kLog2E)));
}

Ext Sin(Ext x)
{
    if (fabsl(x) >= kTwo63)
        return 0;
    return sinl(x);
}

Ext Cos(Ext x)
{
    if (fabsl(x) >= kTwo63)
        return 0;
    return cosl(x);
}

Ext Tan(Ext x)
{
    if (!(fabsl(x) < kTwo63))
        RaiseInvalidOp();
    return Check(tanl(x));
}

Ext ArcTan(Ext x)
{
    return atanl(x);
}

Ext ArcSin(Ext x)
{
    // Beyond magnitude 1 the difference is negative and Sqrt raises. At exactly 1 the root is 0,
    // which atan2l accepts without a division.
    return atan2l(x, Sqrt(Sub(1, Mul(x, x))));
}

Ext ArcCos(Ext x)
{
    return atan2l(Sqrt(Sub(1, Mul(x, x))), x);
}

Ext ArcCot(Ext x)
{
    // Exactly half of kPiExt, so arcct of 0 converts to 90 degrees, apart from rounding.
    constexpr Ext kHalfPi = 1.570796326795L;
    return Sub(kHalfPi, ArcTan(x));
}

Ext Sinh(Ext x)
{
    const Ext h = Div(Exp(x), 2);
    // With h = e^x / 2, the quotient 0.25 / h equals e^-x / 2, which saves a second exponential.
    return Sub(h, Div(0.25L, h));
}

Ext Cosh(Ext x)
{
    const Ext h = Div(Exp(x), 2);
    return Add(h, Div(0.25L, h));
}

Ext Tanh(Ext x)
{
    constexpr Ext kLimit = 5678.22249441322L;
    // Past the limit the result is taken as 1 or -1, which keeps the squaring below from
    // overflowing for large x.
    if (x > kLimit)
        return 1;
    if (x < -kLimit)
        return -1;
    Ext t = Exp(x);
    t = Mul(t, t);
    return Div(Sub(t, 1), Add(t, 1));
}

Ext Power(Ext base, Ext exponent)
{
    // Tested before the base, so 0^0 is 1. The next test keeps zero to a positive fraction away
    // from Ln, which would raise.
    if (exponent == 0)
        return 1;
    if (base == 0 && exponent > 0)
        return 0;
    if (truncl(exponent) == exponent && fabsl(exponent) <= 2147483647.0L) {
        // Binary powering: the bits of the exponent from the lowest, squaring
        // the running power only while higher bits remain.
        auto bits = static_cast<unsigned long long>(fabsl(exponent));
        Ext result = 1;
        Ext running = base;
        for (;;) {
            if (bits & 1U)
                result = Mul(result, running);
            bits >>= 1U;
            // Leaves before an unneeded squaring, since Mul could raise an overflow although the
            // result fits. For 3^5, running goes 3, 9, 81 and result goes 3, 243.
            if (bits == 0)
                break;
            running = Mul(running, running);
        }
        // Zero to a negative power arrives here as 1/0, so Div raises the zero divide.
        if (exponent < 0)
            result = Div(1, result);
        return result;
    }
    // A negative base with a fractional exponent raises in Ln.
    return Exp(Mul(exponent, Ln(base)));
}

std::int64_t RoundToInt64(Ext x)
{
    if (!(fabsl(x) < kTwo63))
        RaiseInvalidOp();
    const Ext r = nearbyintl(x);
    // Rounding can reach the bound itself: where long double holds 2^63 - 0.5, that tie goes to
    // 2^63. The value -2^63 is refused as well, so ModInt64 never gets it from OnIntegers.
    if (!(fabsl(r) < kTwo63))
        RaiseInvalidOp();
    return static_cast<std::int64_t>(r);
}

std::int64_t ModInt64(std::int64_t a, std::int64_t b)
{
    if (b == 0)
        throw CalcError(msg::kIntZeroDivide);
    return a % b;
}

double Factorial(double x)
{
    const std::int64_t n = RoundToInt64(fabsl(x));
    double result = 1;
    for (std::int64_t k = 1; k <= n; ++k)
        result = ToDouble(Mul(result, static_cast<Ext>(k)));
    return result;
}

} // namespace numeric
