// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Settings.h"

// The window settings file with one bad value, read by the settings alone
// (core/) and by the window that starts from it (window/): the same rows.

// What the file holds before one value is spoiled, as the numbers stored: the
// simple desk (ShowFullWindow 0), on top (AlwaysOnTop 1), in the tray and the
// taskbar (ShowIcon 2), at 100,50.
inline constexpr WindowSettings kStoredSettings{0, 1, 2};
inline constexpr WindowPosition kStoredPosition{100, 50};

// One value of the wrong type or with unreadable data stops the reading
// there, with its message: what was read before it counts, the rest keeps its
// default.
struct SpoiledValue {
    const char* name;
    const char* data; // as the file writes it
    const char* message;
    WindowSettings fields; // as read
    WindowPosition at;     // as read
};

inline constexpr SpoiledValue kSpoiledValues[] = {
    {"ShowFullWindow", "\"0\"", "Invalid data type for 'ShowFullWindow'", {-1, 0, 0}, {10, 10}},
    {"ShowIcon", "hex:02,00,00,00", "Invalid data type for 'ShowIcon'", {0, 0, 0}, {10, 10}},
    {"AlwaysOnTop", "\"1\"", "Invalid data type for 'AlwaysOnTop'", {0, 0, 2}, {10, 10}},
    {"AlwaysOnTop", "hex:01,00,00,00", "Invalid data type for 'AlwaysOnTop'", {0, 0, 2}, {10, 10}},
    {"LeftCorner", "dword:xyz", "Failed to get data for 'LeftCorner'", {0, -1, 2}, {10, 10}},
    {"TopCorner", "\"60\"", "Invalid data type for 'TopCorner'", {0, -1, 2}, {100, 10}},
};
