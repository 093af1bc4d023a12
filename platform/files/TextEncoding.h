// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whether text is well-formed UTF-8: no overlong forms, no surrogates, nothing
// above U+10FFFF, no sequence cut short.
bool IsUtf8(std::string_view text);

// Each byte as the Windows-1252 character it stands for, in UTF-8. The five
// bytes that code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become
// the control characters of the same number, so every byte maps to a
// character of its own and none is ever lost or replaced.
std::string Windows1252ToUtf8(std::string_view text);

// Text that is UTF-8 stays as it is; anything else was written by an older
// version of the program, which wrote Windows-1252, and is read as that.
std::string ToUtf8(std::string_view text);

// Text that starts with a UTF-16 byte order mark, little- or big-endian (as
// editors on Windows save it), in UTF-8 without the mark; nullopt for any
// other text. A lone surrogate, or an odd byte at the end, becomes U+FFFD.
std::optional<std::string> Utf16ToUtf8(std::string_view text);

// Appends the UTF-8 bytes of one character.
void AppendUtf8(std::string& out, char32_t c);
