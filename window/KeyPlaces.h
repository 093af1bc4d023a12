// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keypad of the main window: where each of the 63 buttons stands.

#include <iterator>

// Caption colours of the keypad: the digits and what makes a number blue,
// operators and memory red, percent and reciprocal navy, functions maroon,
// parentheses olive.
enum class Caption { Blue, Red, Navy, Maroon, Olive, Black };

// Where the form places each keypad button, its caption and its colour.
struct KeyPlace {
    int n;
    const char* caption; // empty: a picture button
    int left, top, width, height;
    Caption colour;
};

// clang-format off
inline constexpr KeyPlace kKeys[] = {
    {60, "", 8, 64, 65, 25, Caption::Black},
    {62, "", 144, 64, 25, 25, Caption::Black},
    {24, "C", 176, 64, 25, 25, Caption::Black},
    {23, "MC", 8, 96, 33, 25, Caption::Red},
    {7, "7", 48, 96, 25, 25, Caption::Blue},
    {8, "8", 80, 96, 25, 25, Caption::Blue},
    {9, "9", 112, 96, 25, 25, Caption::Blue},
    {15, "/", 144, 96, 25, 25, Caption::Red},
    {19, "", 176, 96, 25, 25, Caption::Black},
    {22, "MR", 8, 128, 33, 25, Caption::Red},
    {4, "4", 48, 128, 25, 25, Caption::Blue},
    {5, "5", 80, 128, 25, 25, Caption::Blue},
    {6, "6", 112, 128, 25, 25, Caption::Blue},
    {14, "*", 144, 128, 25, 25, Caption::Red},
    {18, "%", 176, 128, 25, 25, Caption::Navy},
    {21, "MS", 8, 160, 33, 25, Caption::Red},
    {1, "1", 48, 160, 25, 25, Caption::Blue},
    {2, "2", 80, 160, 25, 25, Caption::Blue},
    {3, "3", 112, 160, 25, 25, Caption::Blue},
    {13, "-", 144, 160, 25, 25, Caption::Red},
    {17, "1/X", 176, 160, 25, 25, Caption::Navy},
    {20, "M+", 8, 192, 33, 25, Caption::Red},
    {0, "0", 48, 192, 25, 25, Caption::Blue},
    {10, "+/-", 80, 192, 25, 25, Caption::Blue},
    {11, ",", 112, 192, 25, 25, Caption::Blue},
    {12, "+", 144, 192, 25, 25, Caption::Red},
    {16, "=", 176, 192, 25, 25, Caption::Red},
    {50, "A", 8, 272, 25, 25, Caption::Blue},
    {51, "B", 40, 272, 25, 25, Caption::Blue},
    {52, "C", 72, 272, 25, 25, Caption::Blue},
    {53, "D", 104, 272, 25, 25, Caption::Blue},
    {54, "E", 136, 272, 25, 25, Caption::Blue},
    {55, "F", 168, 272, 25, 25, Caption::Blue},
    {25, "Mod", 240, 272, 33, 25, Caption::Red},
    {26, "OR", 280, 272, 33, 25, Caption::Red},
    {27, "AND", 320, 272, 33, 25, Caption::Red},
    {28, "XOR", 360, 272, 33, 25, Caption::Red},
    {29, "Round", 400, 272, 33, 25, Caption::Red},
    {30, "!", 440, 272, 33, 25, Caption::Red},
    {31, "sin", 8, 304, 33, 25, Caption::Maroon},
    {32, "cos", 48, 304, 33, 25, Caption::Maroon},
    {33, "tan", 88, 304, 33, 25, Caption::Maroon},
    {49, "ctan", 128, 304, 33, 25, Caption::Maroon},
    {34, "lg", 168, 304, 33, 25, Caption::Maroon},
    {35, "ln", 208, 304, 33, 25, Caption::Maroon},
    {36, "e^x", 248, 304, 33, 25, Caption::Maroon},
    {37, "x^y", 288, 304, 33, 25, Caption::Maroon},
    {38, "y^x", 328, 304, 33, 25, Caption::Maroon},
    {39, "x^2", 368, 304, 33, 25, Caption::Maroon},
    {40, "x^3", 408, 304, 33, 25, Caption::Maroon},
    {41, "(", 445, 304, 28, 25, Caption::Olive},
    {43, "arcsin", 8, 336, 33, 25, Caption::Maroon},
    {44, "arccos", 48, 336, 33, 25, Caption::Maroon},
    {45, "arctan", 88, 336, 33, 25, Caption::Maroon},
    {42, "arcct", 128, 336, 33, 25, Caption::Maroon},
    {61, "", 168, 336, 33, 25, Caption::Black},
    {59, "abs", 208, 336, 33, 25, Caption::Maroon},
    {46, "sinh", 248, 336, 33, 25, Caption::Maroon},
    {47, "cosh", 288, 336, 33, 25, Caption::Maroon},
    {48, "tanh", 328, 336, 33, 25, Caption::Maroon},
    {57, "ctanh", 368, 336, 33, 25, Caption::Maroon},
    {58, "PI", 408, 336, 33, 25, Caption::Blue},
    {56, ")", 445, 336, 28, 25, Caption::Olive},
};
// clang-format on
static_assert(std::size(kKeys) == 63);
