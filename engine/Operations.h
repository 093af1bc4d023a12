// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Numeric.h"

#include <cstdint>
#include <string_view>

// The one table of the calculator's functions of one operand and its bit
// operators, shared by the keypad and the expression evaluator, so that both
// compute every function the same way, to the last bit.

// How the keypad treats angles for a function; the evaluator works in radians.
enum class AngleUse {
    None,     // not an angle
    Argument, // the operand is an angle in the chosen unit
    Result,   // the result is an angle in the chosen unit
};

struct UnaryFunction {
    const char* keyName;  // the keypad command's name, or nullptr
    const char* wordName; // the evaluator's function name (upper case), or nullptr
    Ext (*compute)(Ext);
    AngleUse angle;
    // How the keypad wraps the history around the operand: prefix + history + suffix.
    const char* historyPrefix;
    const char* historySuffix;
};

// The function a keypad command computes, or nullptr.
const UnaryFunction* KeypadFunction(std::string_view keyName);
// The function an evaluator's function name computes, or nullptr.
const UnaryFunction* WordFunction(std::string_view wordName);

// The integer operators: both operands rounded to 64-bit integers first.
enum class BitOperator { Or, Xor, And, Mod };
std::int64_t ApplyBitOperator(BitOperator op, std::int64_t a, std::int64_t b);
// Rounds both operands, combines them and gives the result as a double.
double ApplyBitOperator(BitOperator op, Ext a, Ext b);

// Angles in the unit of the angle group (angle::k...) to radians and back.
double AngleToRadians(double x, int unit);
double RadiansToAngle(double r, int unit);
