// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the windowing platform lets a program do with its own window. An X
// client may place itself, read its place back, ask to stay above the others
// and keep out of the taskbar; on Wayland the compositor alone decides these
// and tells a client none of them.
namespace desktop {

struct Capabilities {
    bool ReportsWindowPosition = true; // where the window stands on the screen
    bool KeepsWindowOnTop = true;      // the window manager's "above" state
    bool HidesTaskbarButton = true;    // the window left out of the taskbar
};

// By the toolkit's name for the platform (xcb, wayland, offscreen ...).
Capabilities CapabilitiesOf(const QString& platformName);

// Of the platform this program runs on.
Capabilities CurrentCapabilities();

// Why something the current platform cannot do is not offered, as the user
// reads it beside the control.
QString UnavailableReason(const QString& what);

} // namespace desktop
