// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// The part of the main window below the menu bar, status bar included, in
// each size mode. The window manager draws frame and caption around it.
inline constexpr QSize kFullClient(599, 391);
inline constexpr QSize kSimpleClient(205, 242);
inline constexpr int kStatusBarHeight = 19;
