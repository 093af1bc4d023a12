// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

// Every fault the calculator reports travels as a CalcError carrying the exact
// text the user sees. Only the event guard (and the protected "/" and "log"
// branches of the keypad) catch it.
class CalcError : public std::runtime_error {
public:
    explicit CalcError(const std::string& message)
        : std::runtime_error(message), message_(std::make_shared<const std::string>(message))
    {
    }

    // The whole message. what() is a C string and ends at the first NUL, which
    // a quoted text (a pasted one, say) may hold; show this one instead.
    const std::string& Message() const noexcept { return *message_; }

private:
    // Shared, so copying the error never throws.
    std::shared_ptr<const std::string> message_;
};

namespace msg {
inline constexpr const char* kInvalidOp = "Invalid floating point operation";
inline constexpr const char* kZeroDivide = "Floating point division by zero";
inline constexpr const char* kOverflow = "Floating point overflow";
inline constexpr const char* kIntZeroDivide = "Division by zero";

inline std::string NotAFloat(const std::string& text)
{
    return "'" + text + "' is not a valid floating point value";
}
} // namespace msg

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
