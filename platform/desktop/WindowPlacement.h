// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

#include <optional>

class QWidget;

// Where a top-level window stands and how it stacks, as the window manager
// sees it. The position is that of the frame the window manager draws around
// the window (its outer top-left corner), the way a user sees the window's
// place on the screen.
namespace placement {

// Puts the frame's top-left corner at the point, whether the window is shown,
// hidden, minimised or not created yet.
void MoveFrameTo(QWidget* window, QPoint topLeft);

// The frame's top-left corner where the window is now (as the X server has
// it, when there is one); for a window minimised, where it will come back.
QPoint FrameTopLeft(const QWidget* window);

// The window's size with the frame the window manager draws around it, or
// will draw once it is shown, as the window manager tells it; nothing where
// no window manager answers. Creates the native window if there is none yet,
// so that the window manager can judge the frame by the window's own hints.
std::optional<QSize> OuterSize(QWidget* window);

// The frame the window manager will draw around the window once it maps it,
// asked while the window is being shown and not mapped yet (its native window
// exists); nothing where no window manager answers.
std::optional<QMargins> FrameToCome(const QWidget* window);

// Keeps the window above the windows of other programs (the window manager's
// "above" state), or lets it stack normally. A shown window stays shown.
void SetStayOnTop(QWidget* window, bool onTop);
bool StaysOnTop(const QWidget* window);

// Minimises the window the way the window manager does (iconic), and brings it
// back to its normal state, raised and active.
void Iconify(QWidget* window);
void Restore(QWidget* window);
bool IsIconic(const QWidget* window);

} // namespace placement
