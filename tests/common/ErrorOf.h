// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CalcError.h"

#include <functional>
#include <string>

// The message of the CalcError that f raises, or "no error".
inline std::string ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const CalcError& e) {
        return e.Message();
    }
    return "no error";
}
