// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Numeric.h"
#include "engine/NumberText.h"
#include "platform/CalcError.h"

#include "common/ErrorOf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace numeric;

namespace {

std::string Text(Ext v)
{
    return DecimalText(ToDouble(v), ",");
}

TEST(Numeric, PowerByRepeatedSquaringAndItsFaults)
{
    EXPECT_EQ(Text(Power(2, 10)), "1024");
    EXPECT_EQ(Text(Power(0, 0)), "1");
    EXPECT_EQ(Text(Power(0, 3)), "0");
    EXPECT_EQ(Text(Power(-2, 3)), "-8");
    EXPECT_EQ(Text(Power(2, -2)), "0,25");
    EXPECT_EQ(Text(Power(4, 0.5)), "2");
    // A negative base with a fractional exponent has no real result, unlike (-2)^3 above.
    EXPECT_EQ(ErrorOf([] { Power(-8, 1.0 / 3); }), "Invalid floating point operation");
    EXPECT_EQ(ErrorOf([] { Power(0, -1); }), "Floating point division by zero");
    EXPECT_EQ(ErrorOf([] { ToDouble(Power(10, 400)); }), "Floating point overflow");
    EXPECT_EQ(ErrorOf([] { Power(10, 5000); }), "Floating point overflow");
    // A result too small for a double becomes zero, while one too large is a fault.
    EXPECT_EQ(Text(Power(10, -400)), "0");
}

TEST(Numeric, RoundingToIntegers)
{
    EXPECT_EQ(RoundToInt64(2.5), 2);
    EXPECT_EQ(RoundToInt64(3.5), 4);
    // Halves go to the even neighbour on the negative side too.
    EXPECT_EQ(RoundToInt64(-2.5), -2);
    EXPECT_EQ(ErrorOf([] { RoundToInt64(9223372036854775808.0); }), "Invalid floating point operation");
    // -2^63 would fit a 64-bit integer but is refused just like +2^63.
    EXPECT_EQ(ErrorOf([] { RoundToInt64(-9223372036854775808.0); }), "Invalid floating point operation");
    // The remainder takes the sign of the dividend: -7 = 3 * -2 - 1, and 7 = -3 * -2 + 1.
    EXPECT_EQ(ModInt64(-7, 3), -1);
    EXPECT_EQ(ModInt64(7, -3), 1);
    EXPECT_EQ(ErrorOf([] { ModInt64(7, 0); }), "Division by zero");
}

TEST(Numeric, FunctionsAndTheirFaults)
{
    // This differs from ArcSin(1) in the next line, which carries one more decimal of pi / 2.
    EXPECT_EQ(Text(ArcCot(0)), "1,570796326795");
    EXPECT_EQ(Text(ArcSin(1)), "1,5707963267949");
    // At 2^63 the sine gives 0, whereas the tangent of the same argument faults further down.
    EXPECT_EQ(Text(Sin(9223372036854775808.0L)), "0");
    EXPECT_EQ(Text(Tanh(6000)), "1");
    EXPECT_EQ(Text(Tanh(-6000)), "-1");
    EXPECT_EQ(Text(Sinh(0)), "0");
    EXPECT_EQ(Text(Cosh(0)), "1");
    EXPECT_EQ(Text(Lg(1000)), "3");
    EXPECT_EQ(Text(Factorial(170)), "7,25741561530799E306");
    // The sign is dropped, so this is 3! = 6, and 0.4 counts as 0.
    EXPECT_EQ(Text(Factorial(-3)), "6");
    EXPECT_EQ(Text(Factorial(0.4)), "1");
    // 171! is about 1.2E309, past the largest double; 170! is the last to fit.
    EXPECT_EQ(ErrorOf([] { Factorial(171); }), "Floating point overflow");
    EXPECT_EQ(ErrorOf([] { ArcSin(1.5); }), "Invalid floating point operation");
    EXPECT_EQ(ErrorOf([] { Tan(9223372036854775808.0L); }), "Invalid floating point operation");
    EXPECT_EQ(ErrorOf([] { Ln(0); }), "Floating point division by zero");
    EXPECT_EQ(ErrorOf([] { Ln(-1); }), "Invalid floating point operation");
    EXPECT_EQ(ErrorOf([] { Sqrt(-4); }), "Invalid floating point operation");
    // Zero by zero is an invalid operation; a nonzero dividend makes it a division by zero.
    EXPECT_EQ(ErrorOf([] { Div(0, 0); }), "Invalid floating point operation");
    EXPECT_EQ(ErrorOf([] { Div(1, 0); }), "Floating point division by zero");
    EXPECT_EQ(ErrorOf([] { ToDouble(Exp(710)); }), "Floating point overflow");
    EXPECT_EQ(ErrorOf([] { ToDouble(Sinh(1000)); }), "Floating point overflow");
    EXPECT_EQ(ErrorOf([] { ToDouble(Cosh(-1000)); }), "Floating point overflow");
    // No special value is ever formatted; asking for one is a fault, not garbage.
    EXPECT_EQ(ErrorOf([] { DecimalText(HUGE_VAL, ","); }), "Invalid floating point operation");
    EXPECT_EQ(ErrorOf([] { DecimalText(std::nan(""), ","); }), "Invalid floating point operation");
}

} // namespace
