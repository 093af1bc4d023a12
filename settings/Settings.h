// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

// The main window's settings as the registry store keeps them: the size mode,
// stay-on-top and where the program shows itself under the key Showing, the
// window's top-left corner under the key Position.
namespace settings {

inline constexpr const char* kShowingKey = "SOFTWARE\\Velk\\Zerkel\\Showing";
inline constexpr const char* kPositionKey = "SOFTWARE\\Velk\\Zerkel\\Position";

inline constexpr const char* kShowFullWindow = "ShowFullWindow";
inline constexpr const char* kShowIcon = "ShowIcon";
inline constexpr const char* kAlwaysOnTop = "AlwaysOnTop";
inline constexpr const char* kLeftCorner = "LeftCorner";
inline constexpr const char* kTopCorner = "TopCorner";

// The two Booleans are 32-bit integers: 0 is false, any other value true, and
// the program itself sets -1 for true. The store holds them as 1 and 0.
inline constexpr std::int32_t kTrue = -1;
inline constexpr std::int32_t kFalse = 0;

// Where the program shows itself: the values of ShowIcon.
inline constexpr std::int32_t kTaskbarOnly = 0;
inline constexpr std::int32_t kTrayOnly = 1;
inline constexpr std::int32_t kTaskbarAndTray = 2;
inline constexpr std::int32_t kNowhere = 3;

inline constexpr std::int32_t kDefaultLeft = 10;
inline constexpr std::int32_t kDefaultTop = 10;

} // namespace settings

// The three settings fields, with the values they have before anything is read.
struct WindowSettings {
    std::int32_t ShowFullWindow = settings::kTrue;
    std::int32_t AlwaysOnTop = settings::kFalse;
    std::int32_t ShowIcon = settings::kTaskbarOnly;

    bool operator==(const WindowSettings&) const = default;
};

// The main window's left and top edge in screen pixels.
struct WindowPosition {
    std::int32_t Left = settings::kDefaultLeft;
    std::int32_t Top = settings::kDefaultTop;

    bool operator==(const WindowPosition&) const = default;
};

// Sets both to their defaults, then reads the store: each of ShowFullWindow,
// ShowIcon, AlwaysOnTop (Showing) and LeftCorner, TopCorner (Position) that
// exists replaces its default, in that order; the Booleans read as kTrue or
// kFalse. Each key is opened (and created in the store) first; a key that
// cannot be opened or created leaves its defaults, silently.
// Raises "Invalid data type for '<name>'" for a value of another type than a
// 32-bit integer and "Failed to get data for '<name>'" for a value that exists
// but cannot be read. Reading stops there: what was read before it stays in
// fields and position, the rest keeps its default.
void ReadWindowSettings(WindowSettings& fields, WindowPosition& position);

// Writes ShowFullWindow (1 or 0), AlwaysOnTop (1 or 0), ShowIcon (as is) to
// Showing, then LeftCorner and TopCorner to Position, in that order, every
// time; each key is created when missing. Without a position (the platform
// cannot tell where the window stands) the stored corner stays as it is. All
// reach the store in one atomic write. Raises "Failed to set data for
// 'ShowFullWindow'", the first value, when the store cannot be written; then
// none of them is written.
void WriteWindowSettings(const WindowSettings& fields, const std::optional<WindowPosition>& position);

// Whether a window at the stored position would start past the screen's
// right or bottom edge: only then does its outer size decide where it goes.
bool PastTheScreen(WindowPosition stored, std::int32_t screenWidth, std::int32_t screenHeight);

// Keeps a stored position reachable: a left edge beyond the screen's width
// becomes the screen's width less the window's outer width, a top edge beyond
// the screen's height the screen's height less the window's outer height. An
// edge equal to the screen's size, a negative one, or one that leaves only part
// of the window off the screen stays as it is.
WindowPosition ReachablePosition(WindowPosition stored, std::int32_t outerWidth, std::int32_t outerHeight,
                                 std::int32_t screenWidth, std::int32_t screenHeight);
