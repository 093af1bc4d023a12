// SPDX-License-Identifier: GPL-3.0-or-later
// Upper case for the evaluator's UTF-8 texts, with the C library's Unicode
// tables: they know every script's capitals, which a table of our own would
// have to copy and keep up to date.
#include "analyzer/UpperCase.h"

#include "platform/files/TextEncoding.h"

#include <algorithm>
#include <iterator>

#include <locale.h>
#include <wctype.h>

namespace {

constexpr char32_t kLastAscii = 0x7F;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

// The C library's case mapping for the whole of Unicode, the same in every
// language (no Turkish dotless I). Null when the C.UTF-8 locale is missing;
// then only the ASCII letters are upper-cased.
locale_t UnicodeCaseLocale()
{
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The code point of the UTF-8 sequence at text[at], and its length in bytes;
// length 0 where the bytes are not well-formed UTF-8 (overlong forms,
// surrogates and values past U+10FFFF included).
char32_t DecodeUtf8(const std::string& text, std::size_t at, std::size_t& length)
{
    // Lead bytes of the sequences of two, three and four bytes: the bits of
    // the code point they carry, and the smallest code point of that length.
    struct Form {
        unsigned char firstLead, lastLead, payload;
        std::size_t size;
        char32_t smallest;
    };
    static constexpr Form kForms[] = {
        {0xC2, 0xDF, 0x1F, 2, 0x80}, {0xE0, 0xEF, 0x0F, 3, 0x800}, {0xF0, 0xF4, 0x07, 4, 0x10000}};

    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    length = 0;
    const unsigned char lead = byte(0);
    const auto form = std::find_if(std::begin(kForms), std::end(kForms),
                                   [lead](const Form& f) { return lead >= f.firstLead && lead <= f.lastLead; });
    if (form == std::end(kForms) || text.size() - at < form->size)
        return 0;
    char32_t c = lead & form->payload;
    for (std::size_t i = 1; i < form->size; ++i) {
        if (!IsContinuation(byte(i)))
            return 0;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    if (c < form->smallest || c > kLastCodePoint || (c >= kFirstSurrogate && c <= kLastSurrogate))
        return 0;
    length = form->size;
    return c;
}

} // namespace

std::string UpperCaseLetters(const std::string& text)
{
    const locale_t locale = UnicodeCaseLocale();
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char byte = text[at];
        if (static_cast<unsigned char>(byte) <= kLastAscii) {
            out += byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte;
            ++at;
            continue;
        }
        std::size_t length = 0;
        const char32_t c = DecodeUtf8(text, at, length);
        if (length == 0 || !locale) {
            out += byte;
            ++at;
            continue;
        }
        const auto upper = static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale));
        if (upper <= kLastAscii || upper > kLastCodePoint)
            out.append(text, at, length);
        else
            AppendUtf8(out, upper);
        at += length;
    }
    return out;
}
