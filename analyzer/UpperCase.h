// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The text with every letter in upper case. Bytes that are not UTF-8 are kept
// as they are. A letter whose capital is an ASCII letter (dotless i, long s)
// keeps its form: names and numbers are ASCII, so a character that began no
// token must not begin one after the upper-casing.
std::string UpperCaseLetters(const std::string& text);
