// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CalcError.h"

#include <string>

// The faults of the arithmetic, each with the message the user is shown.
namespace msg {

inline constexpr Source kInvalidOp = ZERKEL_MARK("CalcError", "Invalid floating point operation");
inline constexpr Source kZeroDivide = ZERKEL_MARK("CalcError", "Floating point division by zero");
inline constexpr Source kOverflow = ZERKEL_MARK("CalcError", "Floating point overflow");
inline constexpr Source kIntZeroDivide = ZERKEL_MARK("CalcError", "Division by zero");

// A function rather than a constant because the message quotes the rejected text, which takes the
// place of %1.
inline Text NotAFloat(const std::string& text)
{
    return Text(ZERKEL_MARK("CalcError", "'%1' is not a valid floating point value"), {text});
}

} // namespace msg

// [[noreturn]] tells the compiler that control does not come back, so a function returning a value
// may end with this call and needs no return after it. The same holds for the two below.
[[noreturn]] inline void RaiseInvalidOp()
{
    throw CalcError(msg::kInvalidOp);
}
[[noreturn]] inline void RaiseZeroDivide()
{
    throw CalcError(msg::kZeroDivide);
}
[[noreturn]] inline void RaiseOverflow()
{
    throw CalcError(msg::kOverflow);
}
