// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Operations.h"

#include "engine/Commands.h"

#include <cmath>

namespace {

Ext Reciprocal(Ext x)
{
    return Div(1, x);
}
Ext RoundValue(Ext x)
{
    return static_cast<Ext>(RoundToInt64(x));
}
Ext Square(Ext x)
{
    return Mul(x, x);
}
Ext Cube(Ext x)
{
    return Mul(Mul(x, x), x);
}
Ext Abs(Ext x)
{
    return fabsl(x);
}
Ext Cotangent(Ext x)
{
    return Div(1, Tan(x));
}
Ext HyperbolicCotangent(Ext x)
{
    return Div(1, Tanh(x));
}
Ext FactorialOf(Ext x)
{
    return Factorial(static_cast<double>(x));
}

constexpr UnaryFunction kFunctions[] = {
    {"sqrt", "SQRT", Sqrt, AngleUse::None, "sqrt(", ")"},
    {"1/X", nullptr, Reciprocal, AngleUse::None, "1/(", ")"},
    {"Round", "ROUND", RoundValue, AngleUse::None, "Round(", ")"},
    {"e^x", "EXP", Exp, AngleUse::None, "e^(", ")"},
    {"x^2", nullptr, Square, AngleUse::None, "(", ")^2"},
    {"x^3", nullptr, Cube, AngleUse::None, "(", ")^3"},
    {"abs", "ABS", Abs, AngleUse::None, "abs(", ")"},
    {"sin", "SIN", Sin, AngleUse::Argument, "sin(", ")"},
    {"cos", "COS", Cos, AngleUse::Argument, "cos(", ")"},
    {"tan", "TAN", Tan, AngleUse::Argument, "tan(", ")"},
    {"ctan", "CTAN", Cotangent, AngleUse::Argument, "ctan(", ")"},
    {"lg", "LG", Lg, AngleUse::None, "lg(", ")"},
    // On the keypad "log" is the logarithm to a base, an operator; in an
    // expression LOG is the decimal logarithm.
    {nullptr, "LOG", Lg, AngleUse::None, "", ""},
    {"ln", "LN", Ln, AngleUse::None, "ln(", ")"},
    {"sinh", "SINH", Sinh, AngleUse::Argument, "sinh(", ")"},
    {"cosh", "COSH", Cosh, AngleUse::Argument, "cosh(", ")"},
    {"tanh", "TANH", Tanh, AngleUse::Argument, "tanh(", ")"},
    {"ctanh", "CTANH", HyperbolicCotangent, AngleUse::Argument, "ctanh(", ")"},
    {"arcsin", "ARCSIN", ArcSin, AngleUse::Result, "arcsin(", ")"},
    {"arccos", "ARCCOS", ArcCos, AngleUse::Result, "arccos(", ")"},
    {"arctan", "ARCTAN", ArcTan, AngleUse::Result, "arctan(", ")"},
    {"arcct", "ARCCT", ArcCot, AngleUse::Result, "arcct(", ")"},
    {"!", nullptr, FactorialOf, AngleUse::None, "(", ")!"},
};

template <const char* UnaryFunction::*name> const UnaryFunction* Find(std::string_view wanted)
{
    for (const UnaryFunction& f : kFunctions)
        if (f.*name && wanted == f.*name)
            return &f;
    return nullptr;
}

} // namespace

const UnaryFunction* KeypadFunction(std::string_view keyName)
{
    return Find<&UnaryFunction::keyName>(keyName);
}

const UnaryFunction* WordFunction(std::string_view wordName)
{
    return Find<&UnaryFunction::wordName>(wordName);
}

std::int64_t ApplyBitOperator(BitOperator op, std::int64_t a, std::int64_t b)
{
    switch (op) {
    case BitOperator::Or:
        return a | b;
    case BitOperator::Xor:
        return a ^ b;
    case BitOperator::And:
        return a & b;
    case BitOperator::Mod:
        return ModInt64(a, b);
    }
    return 0;
}

double ApplyBitOperator(BitOperator op, Ext a, Ext b)
{
    return static_cast<double>(ApplyBitOperator(op, RoundToInt64(a), RoundToInt64(b)));
}

// Degrees and grads convert through the program's pi, multiplying first.
double AngleToRadians(double x, int unit)
{
    if (unit == angle::kDegrees)
        return ToDouble(Div(Mul(kPiExt, x), 180));
    if (unit == angle::kGrads)
        return ToDouble(Div(Mul(kPiExt, x), 200));
    return x;
}

double RadiansToAngle(double r, int unit)
{
    if (unit == angle::kDegrees)
        return ToDouble(Div(Mul(r, 180), kPiExt));
    if (unit == angle::kGrads)
        return ToDouble(Div(Mul(r, 200), kPiExt));
    return r;
}
