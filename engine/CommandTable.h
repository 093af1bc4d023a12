// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Commands.h"
#include "engine/Operations.h"

#include <string>
#include <string_view>

// The keypad's 63 commands: command n is keypad button n. Each has a name (the
// digits are their own names) and the keys that type it, separated by spaces
// ("ESC" stands for the Escape character).
namespace commands {

// One command, with what it computes looked up once.
struct Command {
    int n = 0;
    std::string name;
    std::string keyHint;
    const numeric::UnaryFunction* function = nullptr; // a function key's function, or nullptr
    const numeric::BinaryOperator* binary = nullptr;  // an operator key's operator, or nullptr
};

// Command n, 0 <= n < kCount.
const Command& Row(int n);

const std::string& Name(int n);
const std::string& KeyHint(int n);

// The command of the given name, or -1.
int IndexOf(std::string_view name);
// The command a typed character presses, or -1.
int IndexOfKey(char32_t ch);

} // namespace commands
