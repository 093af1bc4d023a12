// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// Which windowing platform the toolkit is asked for. Where an X display is at
// hand the program runs as an X client, through Xwayland on a Wayland desktop:
// there it can place itself, stay on top and keep out of the taskbar, which a
// Wayland client cannot. A platform the user names always wins; with neither,
// the toolkit chooses (natively on Wayland).
namespace platform_choice {

// The environment variable through which the toolkit takes the platform.
inline constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";

// The platforms to ask for, in order (the toolkit tries the next when one
// cannot start, so a stale X display still lets a Wayland session start), or
// nothing to leave the choice to the user or the toolkit. The arguments are
// the user's platform variable and the X display variable, null when unset;
// an empty one counts as unset, as the toolkit counts it.
std::optional<std::string_view> PlatformFor(const char* userPlatform, const char* xDisplay);

// Asks the toolkit for the platform PlatformFor chooses from the environment,
// until Withdraw, which takes the request back out of the environment so that
// programs started later choose for themselves. Create it before the
// application object and withdraw once that exists.
class PlatformRequest {
public:
    PlatformRequest();
    ~PlatformRequest() { Withdraw(); }
    PlatformRequest(const PlatformRequest&) = delete;
    PlatformRequest& operator=(const PlatformRequest&) = delete;

    void Withdraw();

private:
    bool requested_ = false;
};

} // namespace platform_choice
