// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TextUnits.h"

namespace {

// Measures, cuts and trims UTF-8 text one character at a time. DecodeAt yields a code point and
// its byte count, and the forward loops advance by that count, which is at least 1, so they end
// even on malformed bytes. Walking backwards instead skips continuation bytes (10xxxxxx) to find
// where a character starts.
bool IsContinuation(unsigned char c)
{
    return (c & 0xC0U) == 0x80U;
}

// The length in bytes of the character that starts with c (1 for a stray byte).
std::size_t CharacterBytes(unsigned char c)
{
    if (c >= 0xF0U)
        return 4;
    if (c >= 0xE0U)
        return 3;
    if (c >= 0xC0U)
        return 2;
    return 1;
}

constexpr std::size_t kSupplementaryBytes = 4; // outside the BMP: two UTF-16 units

char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t& bytes)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    bytes = CharacterBytes(lead);
    // A sequence cut off by the end of the text counts as one stray byte, so nothing past the end
    // is read.
    if (at + bytes > text.size()) {
        bytes = 1;
        return lead;
    }
    if (bytes == 1)
        return lead;
    // The mask keeps the lead byte's payload bits: for 3 bytes it is 0x0F, so E2 80 83 gives
    // 0x2003.
    char32_t c = lead & (0xFFU >> (bytes + 1));
    for (std::size_t i = 1; i < bytes; ++i)
        c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
    return c;
}

bool IsSpace(char32_t c)
{
    switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

} // namespace

std::size_t Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t bytes = 0;
        DecodeAt(text, at, bytes);
        units += bytes == kSupplementaryBytes ? 2 : 1;
        at += bytes;
    }
    return units;
}

std::string Utf16Left(std::string_view text, std::size_t n)
{
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < text.size() && units < n) {
        std::size_t bytes = 0;
        DecodeAt(text, at, bytes);
        const std::size_t width = bytes == kSupplementaryBytes ? 2 : 1;
        // With n = 1 and a 4-byte character first, only half its pair fits, so U+FFFD takes that
        // unit.
        if (units + width > n)
            return std::string(text.substr(0, at)) + "\xEF\xBF\xBD";
        units += width;
        at += bytes;
    }
    return std::string(text.substr(0, at));
}

void DropLastCharacter(std::string& text)
{
    // Continuation bytes go first, then the byte that leads them.
    while (!text.empty() && IsContinuation(static_cast<unsigned char>(text.back())))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

std::string_view TrimSpaces(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size()) {
        std::size_t bytes = 0;
        if (!IsSpace(DecodeAt(text, first, bytes)))
            break;
        first += bytes;
    }
    std::size_t end = text.size();
    while (end > first) {
        std::size_t start = end - 1;
        while (start > first && IsContinuation(static_cast<unsigned char>(text[start])))
            --start;
        std::size_t bytes = 0;
        // The space must end exactly at end: in 20 80 the stray 80 is not part of it, so both
        // bytes stay.
        if (!IsSpace(DecodeAt(text, start, bytes)) || start + bytes != end)
            break;
        end = start;
    }
    return text.substr(first, end - first);
}
