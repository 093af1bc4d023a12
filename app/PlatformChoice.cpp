// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlatformChoice.h"

#include <cstdlib>

namespace platform_choice {

namespace {

// X first; should its display not answer, the native Wayland platform.
constexpr std::string_view kThroughX = "xcb;wayland";

bool IsSet(const char* value)
{
    return value != nullptr && *value != '\0';
}

} // namespace

std::optional<std::string_view> PlatformFor(const char* userPlatform, const char* xDisplay)
{
    if (IsSet(userPlatform) || !IsSet(xDisplay))
        return std::nullopt;
    return kThroughX;
}

PlatformRequest::PlatformRequest()
{
    const std::optional<std::string_view> platform =
        PlatformFor(std::getenv(kPlatformVariable), std::getenv("DISPLAY"));
    if (!platform)
        return;
    // kThroughX is a literal: its data ends in a terminating null.
    requested_ = setenv(kPlatformVariable, platform->data(), 1) == 0;
}

void PlatformRequest::Withdraw()
{
    if (requested_)
        unsetenv(kPlatformVariable);
    requested_ = false;
}

} // namespace platform_choice
