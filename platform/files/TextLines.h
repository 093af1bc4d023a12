// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// Small helpers for the line-based text files the program keeps in the profile
// directory. They work on bytes: text that is not UTF-8 passes through untouched.
namespace textlines {

inline constexpr std::string_view kBom = "\xEF\xBB\xBF";
inline constexpr std::string_view kBlanks = " \t\r\v\f";

struct Line {
    std::size_t start = 0; // first byte of the line
    std::size_t next = 0;  // first byte after its line break
    std::string_view content;
};

// Splits at LF; a CR before the LF belongs to the line break. A leading UTF-8
// byte order mark (some editors add one) is not part of the first line.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text), pos_(text.starts_with(kBom) ? kBom.size() : 0) {}

    bool Next(Line& line)
    {
        if (pos_ >= text_.size())
            return false;
        const std::size_t lf = text_.find('\n', pos_);
        std::size_t end = lf == std::string_view::npos ? text_.size() : lf;
        line.start = pos_;
        line.next = lf == std::string_view::npos ? text_.size() : lf + 1;
        if (end > pos_ && text_[end - 1] == '\r')
            --end;
        line.content = text_.substr(pos_, end - pos_);
        pos_ = line.next;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_;
};

inline std::string_view Trim(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

inline char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names match case-insensitively in ASCII; any other byte must be equal.
inline bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

} // namespace textlines
