// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QWidget>

#include <optional>

// The few window-manager conversations Qt does not offer, spoken directly to
// the X server over Qt's own connection. On any other platform (offscreen,
// Wayland) or in a build without xcb, Available() is false and every request
// does nothing.
namespace x11 {

bool Available();

// Whether the window manager of the default screen lists the feature (an atom
// such as "_NET_FRAME_EXTENTS") among those it supports; false while none runs.
bool WindowManagerSupports(const char* feature);

// The window's native id, or 0 while it has none. Never creates one.
WId NativeId(const QWidget* window);

// Asks the window manager to add or remove one _NET_WM_STATE atom of a mapped
// (managed) window, such as "_NET_WM_STATE_SKIP_TASKBAR".
void RequestNetWmState(WId window, const char* state, bool on);

// Adds or removes one atom in the _NET_WM_STATE property of a window the
// window manager does not manage yet; it reads the property when it does.
void WriteNetWmState(WId window, const char* state, bool on);

// Whether the window's _NET_WM_STATE property holds the atom.
bool HasNetWmState(WId window, const char* state);

// Whether a window manager manages the window (it has a WM_STATE, normal or
// iconic); a window never shown or hidden again is not managed.
bool IsManaged(WId window);

// The frame the window manager draws around a window it manages, as it
// announces it (_NET_FRAME_EXTENTS); nothing when it has not.
std::optional<QMargins> FrameExtents(WId window);

// The frame the window manager draws or will draw around the window. For a
// window shown (mapped, or asked to be) it is read once the window manager has
// taken the window on; for one not shown, the window manager is asked what it
// would be (_NET_REQUEST_FRAME_EXTENTS). Waits briefly for the answer; nothing
// when none comes or no window manager announces frames.
std::optional<QMargins> AwaitFrameExtents(WId window, bool shown);

// Whether the window asks the window manager to take its position as that of
// the frame's corner (north-west gravity, the default) rather than that of its
// own inside (static gravity).
bool PositionsFrame(WId window);

// Where the X server has the window's inside (its top-left pixel) on the screen.
std::optional<QPoint> InsideTopLeft(WId window);

} // namespace x11
