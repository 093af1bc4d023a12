// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/TextEncoding.h"

#include <array>
#include <cstddef>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
// The surrogate ranges are half-open, so this is the first code point after them: a unit is a low
// surrogate when it is at least kLowSurrogates and below this.
constexpr char32_t kPastSurrogates = 0xE000;
constexpr char32_t kSupplementaryPlanes = 0x10000;

} // namespace

bool IsUtf8(std::string_view text)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The range of the second byte excludes overlong forms, surrogates
        // and code points above U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they fall through to the
        // refusal at the end, as do stray continuation bytes and leads above 0xF4.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 80 80 would spell U+0000 in three bytes, so after E0 the second byte starts at
            // A0. ED A0 80 would be the surrogate U+D800, so after ED it ends at 9F.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // Must come before the bytes after the lead are read. i is below size here, so the
        // subtraction cannot wrap.
        if (size - i < length)
            return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high)
            return false;
        for (std::size_t k = 2; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // From 0xA0 up the byte is its own code point: 0xE9 becomes U+00E9, written C3 A9. Only
        // 0x80 to 0x9F may index the table, which has 32 entries.
        AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte);
    }
    return out;
}

std::string ToUtf8(std::string_view text)
{
    return IsUtf8(text) ? std::string(text) : Windows1252ToUtf8(text);
}

std::optional<std::string> Utf16ToUtf8(std::string_view text)
{
    bool bigEndian = false;
    if (text.starts_with("\xFE\xFF"))
        bigEndian = true;
    else if (!text.starts_with("\xFF\xFE"))
        return std::nullopt;
    // Reads two bytes, so callers must make sure that i + 1 is inside the text.
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(text[i]);
        const auto second = static_cast<unsigned char>(text[i + 1]);
        return bigEndian ? char32_t(first << 8 | second) : char32_t(second << 8 | first);
    };
    std::string out;
    out.reserve(text.size());
    std::size_t i = 2;
    for (; i + 1 < text.size(); i += 2) {
        const char32_t c = unit(i);
        if (c < kHighSurrogates || c >= kPastSurrogates) {
            AppendUtf8(out, c);
        } else if (c < kLowSurrogates && i + 3 < text.size() && unit(i + 2) >= kLowSurrogates &&
                   unit(i + 2) < kPastSurrogates) {
            // Each half carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            AppendUtf8(out, kSupplementaryPlanes + ((c - kHighSurrogates) << 10) + (unit(i + 2) - kLowSurrogates));
            i += 2;
        } else {
            // Only this unit is replaced. The one after it is looked at afresh in the next round,
            // so an ordinary character behind a lone high surrogate survives.
            AppendUtf8(out, kReplacementCharacter);
        }
    }
    if (i < text.size())
        AppendUtf8(out, kReplacementCharacter);
    return out;
}

// Does not check c: a surrogate or a value above U+10FFFF would come out as ill-formed UTF-8, so
// callers must filter those first. For three bytes, U+20AC splits into 2, 02 and 2C and gives E2
// 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < kSupplementaryPlanes) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
