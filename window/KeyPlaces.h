// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keypad of the main window: one row per button, with everything the
// window shows of it. The rows stand in reading order, row by row; Tab walks
// them in this order.

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <iterator>

// Where the lower panel of the window begins: the radix and angle groups and
// the keys below them.
inline constexpr int kLowerPanelTop = 226;

// Caption colours of the keypad: the digits and what makes a number blue,
// operators and memory red, percent and reciprocal navy, functions maroon,
// parentheses olive.
enum class Caption { Blue, Red, Navy, Maroon, Olive, Black };

// Texts are English, marked for translation in the context "Keypad"; the
// window shows their translation. Keys whose caption is a word or a number
// people say keep it as their spoken name and get a description only where
// the caption does not tell what they do; keys with a symbol or an
// abbreviation for a caption are named in words, and their description starts
// with the caption, so that what is heard and what is seen can be matched.
struct KeyPlace {
    // The number, not the row's position, ties a key to everything else: it is the index in
    // KeypadButtons, the tail of the object name (BitBtn60 for the first row) and the argument of
    // CalcClickTotal. Rows can therefore move, which changes the Tab order, while n stays. The 63
    // rows use 0 to 62 once each. The static_assert counts rows only, so a repeated n would
    // compile, overwrite one slot of KeypadButtons and leave another unfilled.
    int n;               // the command the button runs
    // Must be "" and not nullptr for a picture key, because CreateKeypad reads its first character
    // and takes its length. That length is counted on the English text, before translation: five
    // or more characters start at 10 pixels instead of 11, so "Round" and "arcsin" are set smaller
    // while "ctan" is not. A translation that runs longer is left to ShrinkCaptionToFit. Digits
    // and signs carry no translation mark, yet they pass through KeypadText as well.
    const char* caption; // empty: a picture button
    // Pixels inside the client area, handed to setGeometry in this order. Rows step by 32, which
    // leaves 7 between keys 25 high; a key 25 wide is likewise followed 32 further on, one 33 wide
    // 40 further on. The upper block ends at 192 + 25 = 217, above kLowerPanelTop, and the next
    // row starts at 272 to clear the radio groups, which fill 232 to 265. Upper keys must end left
    // of 208, where the pocket list begins: the last column ends at 176 + 25 = 201.
    int left, top, width, height;
    // ColourOf turns this into RGB, for example Navy into 0, 0, 128, and TCaptionColours receives
    // the result. A key with a caption is registered for its text and a key with a picture for its
    // picture; as no row has both, each button is registered once. A new enumerator needs its own
    // case in ColourOf, or it falls through to black, the colour that only the "C" key of command
    // 24 asks for.
    Caption colour;                    // of the caption, or of the picture
    // Tested as a pointer, so a key without a picture needs nullptr; an empty string would count
    // as a picture. There is no default, hence the explicit nullptr in the digit rows. The picture
    // is drawn at 19 by 19, except for the key whose n equals commands::kComplexExpression, which
    // gets 57 by 19. That width fits the 65 pixel key of the first row but none of the other
    // picture keys, which are 25 or 33 wide.
    const char* picture;               // the picture's resource, or nullptr
    // The rows are filled by position, so a description can only be given after a spoken name.
    // That is why "Mod", "OR" and the hexadecimal digits repeat their caption here, while the rows
    // for 0 to 9 stop early and take the nullptr defaults. A picture key has an empty caption to
    // fall back on, so it has to be named here; the same text then serves as its tooltip when it
    // has none of its own.
    const char* spokenName = nullptr;  // nullptr: the caption
    // Where the spoken name already tells everything but the caption is an abbreviation, the
    // description is the caption alone, as in "sinh" beside "Hyperbolic sine". Picture keys have
    // no caption to start with; the one for command 61 starts with "log" all the same.
    // CreateKeypad does not use this text for tooltips.
    const char* description = nullptr; // nullptr: the name says it all
    // Read only when picture is set; on a key with a caption it would have no effect. Command 61
    // is the one row that fills it, so that key shows "Logarithm of x to the base y" while its
    // spoken name stays "Logarithm to a base". Command 62 leaves it out and shows "Backspace".
    const char* tooltip = nullptr;     // a picture key's; nullptr: its spoken name
};

// clang-format off
inline constexpr KeyPlace kKeys[] = {
    {60, "", 8, 64, 65, 25, Caption::Maroon, ":/icons/expression.svg",
     QT_TRANSLATE_NOOP("Keypad", "Complex expression"),
     QT_TRANSLATE_NOOP("Keypad", "Opens a dialog to type a whole expression and calculate it")},
    {62, "", 144, 64, 25, 25, Caption::Navy, ":/icons/back.svg",
     QT_TRANSLATE_NOOP("Keypad", "Backspace"),
     QT_TRANSLATE_NOOP("Keypad", "Removes the last digit typed")},
    {24, "C", 176, 64, 25, 25, Caption::Black, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Clear"),
     QT_TRANSLATE_NOOP("Keypad", "C: clears the number and the operation under way")},
    {23, QT_TRANSLATE_NOOP("Keypad", "MC"), 8, 96, 33, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Memory clear"),
     QT_TRANSLATE_NOOP("Keypad", "MC: sets the memory to 0")},
    {7, "7", 48, 96, 25, 25, Caption::Blue, nullptr},
    {8, "8", 80, 96, 25, 25, Caption::Blue, nullptr},
    {9, "9", 112, 96, 25, 25, Caption::Blue, nullptr},
    {15, "/", 144, 96, 25, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Divided by"),
     QT_TRANSLATE_NOOP("Keypad", "/: divides by the next number")},
    {19, "", 176, 96, 25, 25, Caption::Maroon, ":/icons/sqrt.svg",
     QT_TRANSLATE_NOOP("Keypad", "Square root"),
     QT_TRANSLATE_NOOP("Keypad", "Square root of the number on the display")},
    {22, QT_TRANSLATE_NOOP("Keypad", "MR"), 8, 128, 33, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Memory recall"),
     QT_TRANSLATE_NOOP("Keypad", "MR: shows the number in the memory")},
    {4, "4", 48, 128, 25, 25, Caption::Blue, nullptr},
    {5, "5", 80, 128, 25, 25, Caption::Blue, nullptr},
    {6, "6", 112, 128, 25, 25, Caption::Blue, nullptr},
    {14, "*", 144, 128, 25, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Times"),
     QT_TRANSLATE_NOOP("Keypad", "*: multiplies by the next number")},
    {18, "%", 176, 128, 25, 25, Caption::Navy, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Percent"),
     QT_TRANSLATE_NOOP("Keypad", "%: the next number as a percentage of this one")},
    {21, QT_TRANSLATE_NOOP("Keypad", "MS"), 8, 160, 33, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Memory store"),
     QT_TRANSLATE_NOOP("Keypad", "MS: puts the number on the display into the memory")},
    {1, "1", 48, 160, 25, 25, Caption::Blue, nullptr},
    {2, "2", 80, 160, 25, 25, Caption::Blue, nullptr},
    {3, "3", 112, 160, 25, 25, Caption::Blue, nullptr},
    {13, "-", 144, 160, 25, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Minus"),
     QT_TRANSLATE_NOOP("Keypad", "-: subtracts the next number")},
    {17, QT_TRANSLATE_NOOP("Keypad", "1/X"), 176, 160, 25, 25, Caption::Navy, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Reciprocal"),
     QT_TRANSLATE_NOOP("Keypad", "1/X: one divided by the number on the display")},
    {20, QT_TRANSLATE_NOOP("Keypad", "M+"), 8, 192, 33, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Memory add"),
     QT_TRANSLATE_NOOP("Keypad", "M+: adds the number on the display to the memory")},
    {0, "0", 48, 192, 25, 25, Caption::Blue, nullptr},
    {10, "+/-", 80, 192, 25, 25, Caption::Blue, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Change sign"),
     QT_TRANSLATE_NOOP("Keypad", "+/-: changes the sign of the number on the display")},
    {11, ",", 112, 192, 25, 25, Caption::Blue, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Decimal separator"),
     QT_TRANSLATE_NOOP("Keypad", "Starts the fraction of the number being typed")},
    {12, "+", 144, 192, 25, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Plus"),
     QT_TRANSLATE_NOOP("Keypad", "+: adds the next number")},
    {16, "=", 176, 192, 25, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Equals"),
     QT_TRANSLATE_NOOP("Keypad", "=: completes the calculation and files the result in the pocket")},
    {50, "A", 8, 272, 25, 25, Caption::Blue, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "A"),
     QT_TRANSLATE_NOOP("Keypad", "Hexadecimal digit A")},
    {51, "B", 40, 272, 25, 25, Caption::Blue, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "B"),
     QT_TRANSLATE_NOOP("Keypad", "Hexadecimal digit B")},
    {52, "C", 72, 272, 25, 25, Caption::Blue, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "C"),
     QT_TRANSLATE_NOOP("Keypad", "Hexadecimal digit C")},
    {53, "D", 104, 272, 25, 25, Caption::Blue, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "D"),
     QT_TRANSLATE_NOOP("Keypad", "Hexadecimal digit D")},
    {54, "E", 136, 272, 25, 25, Caption::Blue, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "E"),
     QT_TRANSLATE_NOOP("Keypad", "Hexadecimal digit E")},
    {55, "F", 168, 272, 25, 25, Caption::Blue, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "F"),
     QT_TRANSLATE_NOOP("Keypad", "Hexadecimal digit F")},
    {25, QT_TRANSLATE_NOOP("Keypad", "Mod"), 240, 272, 33, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Mod"),
     QT_TRANSLATE_NOOP("Keypad", "Remainder of the division by the next number, both rounded to integers")},
    {26, QT_TRANSLATE_NOOP("Keypad", "OR"), 280, 272, 33, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "OR"),
     QT_TRANSLATE_NOOP("Keypad", "Bitwise OR with the next number")},
    {27, QT_TRANSLATE_NOOP("Keypad", "AND"), 320, 272, 33, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "AND"),
     QT_TRANSLATE_NOOP("Keypad", "Bitwise AND with the next number")},
    {28, QT_TRANSLATE_NOOP("Keypad", "XOR"), 360, 272, 33, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "XOR"),
     QT_TRANSLATE_NOOP("Keypad", "Bitwise exclusive OR with the next number")},
    {29, QT_TRANSLATE_NOOP("Keypad", "Round"), 400, 272, 33, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Round"),
     QT_TRANSLATE_NOOP("Keypad", "Rounds the number on the display to the nearest integer")},
    {30, "!", 440, 272, 33, 25, Caption::Red, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Factorial"),
     QT_TRANSLATE_NOOP("Keypad", "!: factorial of the number on the display")},
    {31, QT_TRANSLATE_NOOP("Keypad", "sin"), 8, 304, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Sine"),
     QT_TRANSLATE_NOOP("Keypad", "sin: in the angle unit chosen below")},
    {32, QT_TRANSLATE_NOOP("Keypad", "cos"), 48, 304, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Cosine"),
     QT_TRANSLATE_NOOP("Keypad", "cos: in the angle unit chosen below")},
    {33, QT_TRANSLATE_NOOP("Keypad", "tan"), 88, 304, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Tangent"),
     QT_TRANSLATE_NOOP("Keypad", "tan: in the angle unit chosen below")},
    {49, QT_TRANSLATE_NOOP("Keypad", "ctan"), 128, 304, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Cotangent"),
     QT_TRANSLATE_NOOP("Keypad", "ctan: in the angle unit chosen below")},
    {34, QT_TRANSLATE_NOOP("Keypad", "lg"), 168, 304, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Common logarithm"),
     QT_TRANSLATE_NOOP("Keypad", "lg: logarithm to the base 10")},
    {35, QT_TRANSLATE_NOOP("Keypad", "ln"), 208, 304, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Natural logarithm"),
     QT_TRANSLATE_NOOP("Keypad", "ln: logarithm to the base e")},
    {36, QT_TRANSLATE_NOOP("Keypad", "e^x"), 248, 304, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "e to the power x"),
     QT_TRANSLATE_NOOP("Keypad", "e^x: e raised to the number on the display")},
    {37, QT_TRANSLATE_NOOP("Keypad", "x^y"), 288, 304, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "x to the power y"),
     QT_TRANSLATE_NOOP("Keypad", "x^y: this number raised to the power of the next number")},
    {38, QT_TRANSLATE_NOOP("Keypad", "y^x"), 328, 304, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "y to the power x"),
     QT_TRANSLATE_NOOP("Keypad", "y^x: the next number raised to the power of this one")},
    {39, QT_TRANSLATE_NOOP("Keypad", "x^2"), 368, 304, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Square"),
     QT_TRANSLATE_NOOP("Keypad", "x^2: the number on the display squared")},
    {40, QT_TRANSLATE_NOOP("Keypad", "x^3"), 408, 304, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Cube"),
     QT_TRANSLATE_NOOP("Keypad", "x^3: the number on the display cubed")},
    {41, "(", 445, 304, 28, 25, Caption::Olive, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Open parenthesis"),
     QT_TRANSLATE_NOOP("Keypad", "(: starts a part that is calculated first")},
    {43, QT_TRANSLATE_NOOP("Keypad", "arcsin"), 8, 336, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Arc sine"),
     QT_TRANSLATE_NOOP("Keypad", "arcsin: angle in the unit chosen below")},
    {44, QT_TRANSLATE_NOOP("Keypad", "arccos"), 48, 336, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Arc cosine"),
     QT_TRANSLATE_NOOP("Keypad", "arccos: angle in the unit chosen below")},
    {45, QT_TRANSLATE_NOOP("Keypad", "arctan"), 88, 336, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Arc tangent"),
     QT_TRANSLATE_NOOP("Keypad", "arctan: angle in the unit chosen below")},
    {42, QT_TRANSLATE_NOOP("Keypad", "arcct"), 128, 336, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Arc cotangent"),
     QT_TRANSLATE_NOOP("Keypad", "arcct: angle in the unit chosen below")},
    {61, "", 168, 336, 33, 25, Caption::Maroon, ":/icons/log.svg",
     QT_TRANSLATE_NOOP("Keypad", "Logarithm to a base"),
     QT_TRANSLATE_NOOP("Keypad", "log: logarithm of the next number to the base of this one"),
     QT_TRANSLATE_NOOP("Keypad", "Logarithm of x to the base y")},
    {59, QT_TRANSLATE_NOOP("Keypad", "abs"), 208, 336, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Absolute value"),
     QT_TRANSLATE_NOOP("Keypad", "abs")},
    {46, QT_TRANSLATE_NOOP("Keypad", "sinh"), 248, 336, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Hyperbolic sine"),
     QT_TRANSLATE_NOOP("Keypad", "sinh")},
    {47, QT_TRANSLATE_NOOP("Keypad", "cosh"), 288, 336, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Hyperbolic cosine"),
     QT_TRANSLATE_NOOP("Keypad", "cosh")},
    {48, QT_TRANSLATE_NOOP("Keypad", "tanh"), 328, 336, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Hyperbolic tangent"),
     QT_TRANSLATE_NOOP("Keypad", "tanh")},
    {57, QT_TRANSLATE_NOOP("Keypad", "ctanh"), 368, 336, 33, 25, Caption::Maroon, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Hyperbolic cotangent"),
     QT_TRANSLATE_NOOP("Keypad", "ctanh")},
    {58, QT_TRANSLATE_NOOP("Keypad", "PI"), 408, 336, 33, 25, Caption::Blue, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Pi"),
     QT_TRANSLATE_NOOP("Keypad", "PI: puts 3,14159265359 on the display")},
    {56, ")", 445, 336, 28, 25, Caption::Olive, nullptr,
     QT_TRANSLATE_NOOP("Keypad", "Close parenthesis"),
     QT_TRANSLATE_NOOP("Keypad", "): ends the part begun by the open parenthesis")},
};
// clang-format on
static_assert(std::size(kKeys) == 63);

// A text of the table as the window shows it.
inline QString KeypadText(const char* text)
{
    // The table holds plain literals fixed at compile time, and QT_TRANSLATE_NOOP only marks them
    // for extraction, so the lookup has to happen here, at run time. The context must match the
    // one in the marks; a text without a translation comes back unchanged, so "7" stays "7". Equal
    // texts share one translation: "C" is the caption of both command 24 and command 52, and the
    // two cannot be translated differently. Buttons keep the text they were built with, so a
    // translator installed afterwards does not change them by itself.
    return QCoreApplication::translate("Keypad", text);
}
