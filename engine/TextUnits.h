// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The window counts and cuts texts in UTF-16 units, as its controls do; the
// calculator keeps its texts in UTF-8. These give the same lengths and cuts.

// Length of a UTF-8 text in UTF-16 units.
std::size_t Utf16Length(std::string_view text);
// The first n UTF-16 units of a UTF-8 text. A character cut in half (a
// surrogate pair) becomes U+FFFD, as converting the cut text back would give.
std::string Utf16Left(std::string_view text, std::size_t n);
// The text without its last character.
void DropLastCharacter(std::string& text);
// The text without white space at either end (Unicode's spaces, line and
// paragraph separators, and the ASCII control spaces).
std::string_view TrimSpaces(std::string_view text);
