// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says for each control of the main window, and the
// order in which Tab walks them.
#include "window/MainUnit.h"

#include "platform/ui/AccessibleText.h"

#include <iterator>

namespace {

// Keys whose caption is a word or a number people say keep it as their name
// and get a description only where the caption does not tell what they do;
// keys with a symbol or an abbreviation for a caption are named in words,
// and their description starts with the caption, so that what is heard and
// what is seen can be matched.
// clang-format off
constexpr AccessibleText kKeyTexts[] = {
    {"BitBtn0", nullptr, nullptr},
    {"BitBtn1", nullptr, nullptr},
    {"BitBtn2", nullptr, nullptr},
    {"BitBtn3", nullptr, nullptr},
    {"BitBtn4", nullptr, nullptr},
    {"BitBtn5", nullptr, nullptr},
    {"BitBtn6", nullptr, nullptr},
    {"BitBtn7", nullptr, nullptr},
    {"BitBtn8", nullptr, nullptr},
    {"BitBtn9", nullptr, nullptr},
    {"BitBtn10", "Change sign", "+/-: changes the sign of the number on the display"},
    {"BitBtn11", "Decimal separator", "Starts the fraction of the number being typed"},
    {"BitBtn12", "Plus", "+: adds the next number"},
    {"BitBtn13", "Minus", "-: subtracts the next number"},
    {"BitBtn14", "Times", "*: multiplies by the next number"},
    {"BitBtn15", "Divided by", "/: divides by the next number"},
    {"BitBtn16", "Equals", "=: completes the calculation and files the result in the pocket"},
    {"BitBtn17", "Reciprocal", "1/X: one divided by the number on the display"},
    {"BitBtn18", "Percent", "%: the next number as a percentage of this one"},
    {"BitBtn19", "Square root", "Square root of the number on the display"},
    {"BitBtn20", "Memory add", "M+: adds the number on the display to the memory"},
    {"BitBtn21", "Memory store", "MS: puts the number on the display into the memory"},
    {"BitBtn22", "Memory recall", "MR: shows the number in the memory"},
    {"BitBtn23", "Memory clear", "MC: sets the memory to 0"},
    {"BitBtn24", "Clear", "C: clears the number and the operation under way"},
    {"BitBtn25", "Mod", "Remainder of the division by the next number, both rounded to integers"},
    {"BitBtn26", "OR", "Bitwise OR with the next number"},
    {"BitBtn27", "AND", "Bitwise AND with the next number"},
    {"BitBtn28", "XOR", "Bitwise exclusive OR with the next number"},
    {"BitBtn29", "Round", "Rounds the number on the display to the nearest integer"},
    {"BitBtn30", "Factorial", "!: factorial of the number on the display"},
    {"BitBtn31", "Sine", "sin: in the angle unit chosen below"},
    {"BitBtn32", "Cosine", "cos: in the angle unit chosen below"},
    {"BitBtn33", "Tangent", "tan: in the angle unit chosen below"},
    {"BitBtn34", "Common logarithm", "lg: logarithm to the base 10"},
    {"BitBtn35", "Natural logarithm", "ln: logarithm to the base e"},
    {"BitBtn36", "e to the power x", "e^x: e raised to the number on the display"},
    {"BitBtn37", "x to the power y", "x^y: this number raised to the power of the next number"},
    {"BitBtn38", "y to the power x", "y^x: the next number raised to the power of this one"},
    {"BitBtn39", "Square", "x^2: the number on the display squared"},
    {"BitBtn40", "Cube", "x^3: the number on the display cubed"},
    {"BitBtn41", "Open parenthesis", "(: starts a part that is calculated first"},
    {"BitBtn42", "Arc cotangent", "arcct: angle in the unit chosen below"},
    {"BitBtn43", "Arc sine", "arcsin: angle in the unit chosen below"},
    {"BitBtn44", "Arc cosine", "arccos: angle in the unit chosen below"},
    {"BitBtn45", "Arc tangent", "arctan: angle in the unit chosen below"},
    {"BitBtn46", "Hyperbolic sine", "sinh"},
    {"BitBtn47", "Hyperbolic cosine", "cosh"},
    {"BitBtn48", "Hyperbolic tangent", "tanh"},
    {"BitBtn49", "Cotangent", "ctan: in the angle unit chosen below"},
    {"BitBtn50", "A", "Hexadecimal digit A"},
    {"BitBtn51", "B", "Hexadecimal digit B"},
    {"BitBtn52", "C", "Hexadecimal digit C"},
    {"BitBtn53", "D", "Hexadecimal digit D"},
    {"BitBtn54", "E", "Hexadecimal digit E"},
    {"BitBtn55", "F", "Hexadecimal digit F"},
    {"BitBtn56", "Close parenthesis", "): ends the part begun by the open parenthesis"},
    {"BitBtn57", "Hyperbolic cotangent", "ctanh"},
    {"BitBtn58", "Pi", "PI: puts 3,14159265359 on the display"},
    {"BitBtn59", "Absolute value", "abs"},
    {"BitBtn60", "Complex expression", "Opens a dialog to type a whole expression and calculate it"},
    {"BitBtn61", "Logarithm to a base", "log: logarithm of the next number to the base of this one"},
    {"BitBtn62", "Backspace", "Removes the last digit typed"},
};
// clang-format on
static_assert(std::size(kKeyTexts) == TFormMain::kCommandCount);

// The labels are read with their current text; the description tells which
// field it is.
constexpr AccessibleText kFieldTexts[] = {
    {"DisplayPanel", "Display panel", nullptr},
    {"Display", nullptr, "Display: the number being typed or the last result"},
    {"Memory", nullptr, "Memory: the number in the memory"},
    {"Stack", nullptr, "The first number of the operation under way"},
    {"CurOperatorST", nullptr, "The operation under way"},
    {"StatusBar1", "Status bar", nullptr},
    {"StatusPanel0", nullptr, "History: the calculation so far"},
    {"ListViewPocket", "Pocket", "Results filed by equals, newest first, each with the calculation that gave it"},
    {"RadioGroupIschisl", "Number base", nullptr},
    {"RadioGroupIschisl0", nullptr, "Hexadecimal"},
    {"RadioGroupIschisl1", nullptr, "Decimal"},
    {"RadioGroupIschisl2", nullptr, "Octal"},
    {"RadioGroupIschisl3", nullptr, "Binary"},
    {"RadioGroupGrad", "Angle unit", nullptr},
    {"RadioGroupGrad0", nullptr, "Degrees"},
    {"RadioGroupGrad1", nullptr, "Radians"},
    {"RadioGroupGrad2", nullptr, "Grads"},
};

} // namespace

void TFormMain::DescribeControls()
{
    ApplyAccessibleTexts(this, kKeyTexts);
    ApplyAccessibleTexts(this, kFieldTexts);

    // Reading order: the keypad row by row, the pocket beside it, the custom
    // buttons at the right, then the lower panel row by row.
    // clang-format off
    SetTabOrder(this, {
        "BitBtn60", "BitBtn62", "BitBtn24",
        "BitBtn23", "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn15", "BitBtn19",
        "BitBtn22", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn14", "BitBtn18",
        "BitBtn21", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn13", "BitBtn17",
        "BitBtn20", "BitBtn0", "BitBtn10", "BitBtn11", "BitBtn12", "BitBtn16",
        "ListViewPocket",
        "BitBtn100", "BitBtn101", "BitBtn102", "BitBtn103", "BitBtn104", "BitBtn105",
        "BitBtn106", "BitBtn107", "BitBtn108", "BitBtn109", "BitBtn110",
        "RadioGroupIschisl0", "RadioGroupIschisl1", "RadioGroupIschisl2", "RadioGroupIschisl3",
        "RadioGroupGrad0", "RadioGroupGrad1", "RadioGroupGrad2",
        "BitBtn50", "BitBtn51", "BitBtn52", "BitBtn53", "BitBtn54", "BitBtn55",
        "BitBtn25", "BitBtn26", "BitBtn27", "BitBtn28", "BitBtn29", "BitBtn30",
        "BitBtn31", "BitBtn32", "BitBtn33", "BitBtn49", "BitBtn34", "BitBtn35",
        "BitBtn36", "BitBtn37", "BitBtn38", "BitBtn39", "BitBtn40", "BitBtn41",
        "BitBtn43", "BitBtn44", "BitBtn45", "BitBtn42", "BitBtn61", "BitBtn59",
        "BitBtn46", "BitBtn47", "BitBtn48", "BitBtn57", "BitBtn58", "BitBtn56",
    });
    // clang-format on
}
