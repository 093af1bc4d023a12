// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Numeric.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The one table of the calculator's functions of one operand and the one table
// of its operators of two, shared by the keypad and the expression evaluator,
// so that both compute every operation the same way, to the last bit, and the
// evaluator's scanner reads its names from the same rows.
namespace numeric {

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

struct BinaryOperator {
    const char* keyName;  // the keypad command's name, or nullptr
    const char* wordName; // the evaluator's symbol or operator word, or nullptr
    // The keypad's history once the operator is applied: {H} stands for the
    // history so far, {X} for the right operand as a decimal text and {E} for
    // the entry as shown.
    const char* history;
    Ext (*compute)(Ext left, Ext right);

    // The history form with H, X and E filled in.
    std::string History(std::string_view H, std::string_view X, std::string_view E) const;
};

// The rows. Those with an evaluator name come first, in the order in which
// the evaluator's scanner keeps its function names and its operator words.
std::span<const UnaryFunction> UnaryFunctions();
std::span<const BinaryOperator> BinaryOperators();

// How many function names and operator words the evaluator knows.
inline constexpr std::size_t kFunctionNameCount = 19;
inline constexpr std::size_t kOperatorWordCount = 4;

// True for an evaluator name that is a word rather than a symbol.
constexpr bool IsWord(const char* name)
{
    return name && name[0] >= 'A' && name[0] <= 'Z';
}

// The function a keypad command computes, or nullptr.
const UnaryFunction* KeypadFunction(std::string_view keyName);
// The function an evaluator's function name computes, or nullptr.
const UnaryFunction* WordFunction(std::string_view wordName);
// The operator of a keypad command, or nullptr.
const BinaryOperator* KeypadOperator(std::string_view keyName);
// The operator of an evaluator's symbol or operator word, or nullptr.
const BinaryOperator* WordOperator(std::string_view wordName);

// Angles in the unit of the angle group (angle::k...) to radians and back.
double AngleToRadians(double x, int unit);
double RadiansToAngle(double r, int unit);

} // namespace numeric
