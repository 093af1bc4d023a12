// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers of the keypad commands the code refers to by number; keypad button
// BitBtn<n> is command n. The others are known by their names (CommandTable.h).
namespace commands {

inline constexpr int kCount = 63;

inline constexpr int kDecimalSeparator = 11;
inline constexpr int kEquals = 16;
inline constexpr int kSqrt = 19;
inline constexpr int kComplexExpression = 60;
inline constexpr int kLogXY = 61;
inline constexpr int kBack = 62;

// The custom buttons BitBtn100 to BitBtn110.
inline constexpr int kFirstCustomButton = 100;
inline constexpr int kCustomButtonCount = 11;

} // namespace commands

// Items of the radix group and the radix each one stands for.
namespace radix {
inline constexpr int kHexItem = 0;
inline constexpr int kDecItem = 1;
inline constexpr int kOctItem = 2;
inline constexpr int kBinItem = 3;
inline constexpr int kOfItem[] = {16, 10, 8, 2};
} // namespace radix

// Items of the angle group.
namespace angle {
inline constexpr int kDegrees = 0;
inline constexpr int kRadians = 1;
inline constexpr int kGrads = 2;
} // namespace angle
