// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Operations.h"

#include "engine/Commands.h"

#include <cmath>
#include <cstdint>
#include <iterator>

namespace numeric {
namespace {

Ext Reciprocal(Ext x)
{
    // Going through Div makes a zero argument raise the zero divide; both cotangents below rely on
    // the same.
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

// Each row holds the keypad name, the expression word, the function, where an angle is involved,
// and the text before and after the argument. A null name hides the row from lookups by that name.
// Rows with a word must come first, as the static_assert below enforces.
constexpr UnaryFunction kFunctions[] = {
    {"Round", "ROUND", RoundValue, AngleUse::None, "Round(", ")"},
    {"sin", "SIN", Sin, AngleUse::Argument, "sin(", ")"},
    {"cos", "COS", Cos, AngleUse::Argument, "cos(", ")"},
    {"tan", "TAN", Tan, AngleUse::Argument, "tan(", ")"},
    {"ctan", "CTAN", Cotangent, AngleUse::Argument, "ctan(", ")"},
    {"lg", "LG", Lg, AngleUse::None, "lg(", ")"},
    {"ln", "LN", Ln, AngleUse::None, "ln(", ")"},
    {"e^x", "EXP", Exp, AngleUse::None, "e^(", ")"},
    {"arcsin", "ARCSIN", ArcSin, AngleUse::Result, "arcsin(", ")"},
    {"arccos", "ARCCOS", ArcCos, AngleUse::Result, "arccos(", ")"},
    {"arctan", "ARCTAN", ArcTan, AngleUse::Result, "arctan(", ")"},
    {"arcct", "ARCCT", ArcCot, AngleUse::Result, "arcct(", ")"},
    // On the keypad "log" is the logarithm to a base, an operator; in an
    // expression LOG is the decimal logarithm.
    {nullptr, "LOG", Lg, AngleUse::None, "", ""},
    {"abs", "ABS", Abs, AngleUse::None, "abs(", ")"},
    {"sinh", "SINH", Sinh, AngleUse::Argument, "sinh(", ")"},
    {"cosh", "COSH", Cosh, AngleUse::Argument, "cosh(", ")"},
    {"tanh", "TANH", Tanh, AngleUse::Argument, "tanh(", ")"},
    {"ctanh", "CTANH", HyperbolicCotangent, AngleUse::Argument, "ctanh(", ")"},
    {"sqrt", "SQRT", Sqrt, AngleUse::None, "sqrt(", ")"},
    // The keypad's own.
    {"1/X", nullptr, Reciprocal, AngleUse::None, "1/(", ")"},
    {"x^2", nullptr, Square, AngleUse::None, "(", ")^2"},
    {"x^3", nullptr, Cube, AngleUse::None, "(", ")^3"},
    {"!", nullptr, FactorialOf, AngleUse::None, "(", ")!"},
};

// The integer operators: both operands rounded to 64-bit integers first, the
// integer result converted back.
template <std::int64_t (*combine)(std::int64_t, std::int64_t)> Ext OnIntegers(Ext a, Ext b)
{
    // RoundToInt64 raises for operands outside its range before combine runs. The function is a
    // template parameter, so each instance is an ordinary two-operand function that fits the
    // table.
    const std::int64_t left = RoundToInt64(a);
    const std::int64_t right = RoundToInt64(b);
    // The step through double rounds results above 2^53 to the nearest double.
    return static_cast<Ext>(static_cast<double>(combine(left, right)));
}
std::int64_t Or(std::int64_t a, std::int64_t b)
{
    return a | b;
}
std::int64_t Xor(std::int64_t a, std::int64_t b)
{
    return a ^ b;
}
std::int64_t And(std::int64_t a, std::int64_t b)
{
    return a & b;
}

Ext Percent(Ext a, Ext x)
{
    // Takes x percent of a, or the reverse, as the product is the same: 200 and 15 give 30.
    return Div(Mul(x, a), 100);
}
Ext PowerOfRight(Ext a, Ext x)
{
    // The operands swap roles, with the left one as the exponent: a = 2 and x = 3 give 9.
    return Power(x, a);
}
Ext LogToBase(Ext a, Ext x)
{
    // The left operand is the base: a = 2 and x = 8 give 3, apart from rounding. Base 1 has
    // logarithm 0, so Div raises the zero divide.
    return Div(Ln(x), Ln(a));
}

// Each row holds the keypad name, the expression word, the history pattern and the function. The
// pattern's placeholders are filled in by BinaryOperator::History, and the function receives the
// left operand first.
constexpr BinaryOperator kOperators[] = {
    {"OR", "OR", "({H})OR{X}", OnIntegers<Or>},
    {"XOR", "XOR", "({H})XOR{X}", OnIntegers<Xor>},
    {"AND", "AND", "({H})AND{X}", OnIntegers<And>},
    {"Mod", "MOD", "({H})Mod{X}", OnIntegers<ModInt64>},
    {"+", "+", "{H}+{X}", Add},
    {"-", "-", "{H}-{X}", Sub},
    {"*", "*", "({H})*{X}", Mul},
    {"/", "/", "({H})/{X}", Div},
    {"x^y", "^", "({H})^{X}", Power},
    // The keypad's own.
    {"y^x", nullptr, "{E}^({H})", PowerOfRight},
    {"%", nullptr, "({H})%{X}", Percent},
    {"log", nullptr, "log({H}),{X})", LogToBase},
};

// The evaluator's scanner takes its names from the first rows: exactly that
// many rows have a word for a name, and they lead.
template <typename Row, std::size_t N> constexpr bool WordsLead(const Row (&rows)[N], std::size_t words)
{
    std::size_t i = 0;
    for (const Row& row : rows)
        if (IsWord(row.wordName) != (i++ < words))
            return false;
    return true;
}
// Adding, removing or moving a word row stops the build until the table and its count agree again.
static_assert(WordsLead(kFunctions, kFunctionNameCount));
static_assert(WordsLead(kOperators, kOperatorWordCount));

template <typename Row, std::size_t N>
const Row* Find(const Row (&rows)[N], const char* Row::*name, std::string_view wanted)
{
    for (const Row& row : rows)
        if (row.*name && wanted == row.*name)
            return &row;
    return nullptr;
}

} // namespace

// (Chains of operator+ on strings trip a false overlap warning of GCC 12.)
std::string BinaryOperator::History(std::string_view H, std::string_view X, std::string_view E) const
{
    std::string text;
    for (const char* p = history; *p; ++p) {
        // p[1] is checked before p[2] so that the test never reads past the terminator. Any letter
        // other than H or X selects E. With H "2+3" and X "4", "({H})*{X}" becomes "(2+3)*4".
        if (p[0] == '{' && p[1] && p[2] == '}') {
            text += p[1] == 'H' ? H : p[1] == 'X' ? X : E;
            // Skips two of the placeholder's three characters; the loop's own step takes the
            // third.
            p += 2;
        } else {
            text += *p;
        }
    }
    return text;
}

std::span<const UnaryFunction> UnaryFunctions()
{
    // The span refers to the constant table, so it and the pointers returned by the lookups below
    // stay valid for the whole run.
    return kFunctions;
}

std::span<const BinaryOperator> BinaryOperators()
{
    return kOperators;
}

const UnaryFunction* KeypadFunction(std::string_view keyName)
{
    // The result is null when no row has this name, so callers have to test it before use.
    return Find(kFunctions, &UnaryFunction::keyName, keyName);
}

const UnaryFunction* WordFunction(std::string_view wordName)
{
    return Find(kFunctions, &UnaryFunction::wordName, wordName);
}

const BinaryOperator* KeypadOperator(std::string_view keyName)
{
    return Find(kOperators, &BinaryOperator::keyName, keyName);
}

const BinaryOperator* WordOperator(std::string_view wordName)
{
    return Find(kOperators, &BinaryOperator::wordName, wordName);
}

// Degrees and grads convert through the program's pi, multiplying first.
double AngleToRadians(double x, int unit)
{
    // 180 degrees or 200 grads give the program's pi rounded to a double. Any other unit value is
    // treated as radians and returned unchanged.
    if (unit == angle::kDegrees)
        return ToDouble(Div(Mul(kPiExt, x), 180));
    if (unit == angle::kGrads)
        return ToDouble(Div(Mul(kPiExt, x), 200));
    return x;
}

double RadiansToAngle(double r, int unit)
{
    // Uses the same pi as AngleToRadians, so its inexact value cancels in a round trip and only
    // rounding remains.
    if (unit == angle::kDegrees)
        return ToDouble(Div(Mul(r, 180), kPiExt));
    if (unit == angle::kGrads)
        return ToDouble(Div(Mul(r, 200), kPiExt));
    return r;
}

} // namespace numeric
