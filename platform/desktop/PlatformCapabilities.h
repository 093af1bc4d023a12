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

// Where the platform lets a program place itself, what an X window manager
// under Xwayland tells it. There the compositor shows the X windows, and the
// X server's idea of a window's place is the screen's only when its window
// manager keeps them in step. One that announces the frames it draws
// (_NET_FRAME_EXTENTS), as the large desktops' do, keeps them; one that does
// not may place every window itself and tell the window a different place
// each time it is shown or hidden, so the place it reports is none to keep.
Capabilities UnderXwayland(Capabilities platform, bool windowManagerAnnouncesFrames);

// Of the platform this program runs on: an X client in a Wayland session
// (WAYLAND_DISPLAY set) runs under Xwayland.
Capabilities CurrentCapabilities();

} // namespace desktop
