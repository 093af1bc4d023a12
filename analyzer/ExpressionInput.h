// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class TCalculator;

// Expressions that set the calculator's entry: one the user types whole, and a
// custom button's formula, with X standing for the value on display.

// The expression's value becomes the entry and the expression the history.
// False, with the message in error, when the text holds no expression.
bool EnterExpression(TCalculator& calculator, const std::string& text, std::string& error);
// The formula's value becomes the entry; a text that holds no expression changes nothing.
void ApplyFormula(TCalculator& calculator, const std::string& formula);
