// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The keypad's 63 commands: command n is keypad button n. Each has a name (the
// digits are their own names) and the keys that type it, separated by spaces
// ("ESC" stands for the Escape character).
namespace commands {

inline constexpr int kCount = 63;

const std::string& Name(int n);
const std::string& KeyHint(int n);

// The command of the given name, or -1.
int IndexOf(std::string_view name);
// The command a typed character presses, or -1.
int IndexOfKey(char32_t ch);

} // namespace commands
