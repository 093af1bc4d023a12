// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts as files of other editors hold them, for the tests of the readers.

// The UTF-16 bytes of a UTF-8 text, with the byte order mark, as editors on
// Windows save a file.
inline std::string Utf16(std::string_view utf8, bool bigEndian)
{
    std::u32string code;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        code += c;
        i += static_cast<std::size_t>(length);
    }
    std::string out;
    const auto unit = [&](char32_t u) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    unit(0xFEFF);
    for (const char32_t c : code) {
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}

// The lines joined, each followed by the line break.
inline std::string Joined(const std::vector<std::string>& lines, const std::string& lineBreak)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + lineBreak;
    return text;
}

// The line breaks a hand-written file comes with, each a form of the same lines.
struct LineBreakForm {
    const char* name;
    std::string prefix; // before the first line: a byte order mark, or nothing
    std::string lineBreak;
    bool finalBreak; // whether the last line ends with a line break too

    // The lines as a file of this form holds them.
    std::string Text(const std::vector<std::string>& lines) const
    {
        std::string text = prefix;
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += lines[i] + (i + 1 < lines.size() || finalBreak ? lineBreak : "");
        return text;
    }
};

inline const LineBreakForm kLineBreakForms[] = {
    {"CR LF", "", "\r\n", true},
    {"LF", "", "\n", true},
    {"LF, unterminated last line", "", "\n", false},
    {"CR LF, byte order mark", "\xEF\xBB\xBF", "\r\n", false},
};
