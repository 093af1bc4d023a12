// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/RegistryText.h"

#include "platform/files/TextEncoding.h"
#include "platform/files/TextLines.h"

#include <cstdio>
#include <utility>

using namespace textlines;

namespace {

// Reads and edits REGEDIT4 text held in memory; nothing here touches a disk. A line reader feeds
// ItemReader, which groups lines into keys, values and others, and Locate walks those items to
// find a value or the place for a new one. WithKey and WithValue search the text again on each
// call and return the changed text, so no offsets outlive an edit. The editing functions look for
// LF at line ends, so text that fails InOneForm goes through ToOneForm first.
constexpr std::string_view kFileHeader = "REGEDIT4";
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::string_view kRootKey = "HKEY_LOCAL_MACHINE";
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kUnixLineBreak = "\n";
constexpr std::string_view kDwordPrefix = "dword:";
constexpr std::size_t kDwordDigits = 8;
// The value name "@" stands for a key's unnamed value.
constexpr char kUnnamedValue = '@';

// ---- reading the file ----------------------------------------------------------

enum class ItemKind { Other, Key, Value };

// One key line, one value (its continuation lines included) or one other line.
struct Item {
    ItemKind kind = ItemKind::Other;
    std::size_t start = 0;
    // Offset just past the item's last line, line break included, so start to next is what a
    // rewrite of the item replaces.
    std::size_t next = 0;
    bool blank = false;     // an other line of white space only
    std::string name;       // the key's path, or the value's name unescaped
    // Points into the text being read, so it is good only while that text stays unchanged.
    std::string_view data;  // a value's data on its first line, trimmed
    bool openEnded = false; // binary data whose last line still asks for one more
};

// `"Name"=data` (with \" and \\ escaped in the name) or `@=data`.
bool ParseValueLine(std::string_view s, std::string& name, std::string_view& data)
{
    // Starts past the opening quote or the "@"; for "@" the name stays empty, which is how
    // ValueLine knows to write "@" again.
    std::size_t i = 1;
    name.clear();
    if (s.empty() || (s.front() != '"' && s.front() != kUnnamedValue))
        return false;
    if (s.front() == '"') {
        for (;; ++i) {
            if (i >= s.size())
                return false;
            if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) {
                name += s[++i];
                continue;
            }
            if (s[i] == '"') {
                ++i;
                break;
            }
            name += s[i];
        }
    }
    const std::string_view rest = Trim(s.substr(i));
    if (rest.empty() || rest.front() != '=')
        return false;
    data = Trim(rest.substr(1));
    return true;
}

class ItemReader {
public:
    explicit ItemReader(std::string_view text) : lines_(text) {}

    bool Next(Item& item)
    {
        Line line;
        if (!lines_.Next(line))
            return false;
        const std::string_view s = Trim(line.content);
        item.start = line.start;
        item.next = line.next;
        item.blank = s.empty();
        item.data = {};
        item.openEnded = false;
        if (s.starts_with('[')) {
            item.kind = ItemKind::Key;
            // The name runs to the last "]"; a line without one is read to its end.
            const std::size_t close = s.rfind(']');
            // The bracket at index 0 is left out, so the length is close - 1: in "[ab]" close is 3
            // and two characters are taken. With no "]", npos as the length takes the rest of the
            // line.
            item.name = Trim(s.substr(1, close == std::string_view::npos ? close : close - 1));
        } else if (ParseValueLine(s, item.name, item.data)) {
            item.kind = ItemKind::Value;
            // Binary data goes on over lines ending in a backslash.
            if (!item.data.starts_with('"')) {
                std::string_view last = s;
                // Continuation lines are consumed here, so one that looks like a key or a value is
                // not taken for one, and replacing the value removes them too.
                while (last.ends_with('\\') && lines_.Next(line)) {
                    item.next = line.next;
                    last = Trim(line.content);
                }
                // True only when the text ran out after a backslash; otherwise the loop would have
                // read on.
                item.openEnded = last.ends_with('\\');
            }
        } else {
            item.kind = ItemKind::Other;
        }
        return true;
    }

private:
    LineReader lines_;
};

// ---- the file's form -----------------------------------------------------------

struct LineBreaks {
    std::size_t crlf = 0;
    std::size_t lf = 0; // bare
    std::size_t cr = 0; // lone
};

LineBreaks CountLineBreaks(std::string_view text)
{
    LineBreaks n;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++n.lf;
        } else if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++n.crlf;
                ++i;
            } else {
                ++n.cr;
            }
        }
    }
    return n;
}

// LF needs at least one bare LF and no other kind of break. Mixed breaks, lone CRs and text with
// no break at all give CR LF.
std::string_view LineBreakFor(const LineBreaks& n)
{
    return n.lf > 0 && n.crlf == 0 && n.cr == 0 ? kUnixLineBreak : kLineBreak;
}

bool IsUtf16(std::string_view text)
{
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

// ---- writing the file ----------------------------------------------------------

std::string ValueLine(const std::string& name, std::int32_t value, std::string_view lineBreak)
{
    std::string line;
    if (name.empty()) {
        line += kUnnamedValue;
    } else {
        line += '"';
        for (const char c : name) {
            if (c == '"' || c == '\\')
                line += '\\';
            line += c;
        }
        line += '"';
    }
    char digits[kDwordDigits + 1];
    // The cast to unsigned gives two's complement: -1 becomes ffffffff and 2 becomes 00000002.
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(static_cast<std::uint32_t>(value)));
    return line.append("=").append(kDwordPrefix).append(digits).append(lineBreak);
}

// The text's last line, without its line break.
std::string_view LastLine(std::string_view text)
{
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    const std::size_t lf = text.rfind('\n');
    return lf == std::string_view::npos ? text : text.substr(lf + 1);
}

} // namespace

namespace regtext {

std::string_view LineBreakOf(std::string_view text)
{
    return LineBreakFor(CountLineBreaks(text));
}

bool InOneForm(std::string_view text)
{
    if (IsUtf16(text))
        return false;
    const LineBreaks n = CountLineBreaks(text);
    // Text with no line break passes as well, since both counts are zero. One bare LF among CR LF
    // breaks fails both tests.
    return LineBreakFor(n) == kUnixLineBreak || (n.lf == 0 && n.cr == 0);
}

std::string ToOneForm(std::string_view text)
{
    const std::optional<std::string> decoded = Utf16ToUtf8(text);
    // A view into decoded when the text was UTF-16, so decoded has to live until the loop is done.
    const std::string_view in = decoded ? std::string_view(*decoded) : text;
    const std::string_view lineBreak = LineBreakOf(in);
    std::string out;
    out.reserve(in.size() + in.size() / 16);
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '\r') {
            if (i + 1 < in.size() && in[i + 1] == '\n')
                ++i;
            out.append(lineBreak);
        } else if (in[i] == '\n') {
            out.append(lineBreak);
        } else {
            out += in[i];
        }
    }
    return out;
}

// Runs to the end of the text instead of stopping at the first match, so later occurrences of the
// key or value overwrite what earlier ones set. The data returned is a view into text.
Location Locate(std::string_view text, std::string_view keyPath, const std::string* valueName)
{
    Location at;
    ItemReader items(text);
    Item item;
    bool inKey = false;
    while (items.Next(item)) {
        if (item.kind == ItemKind::Key) {
            inKey = SameName(item.name, keyPath);
            if (inKey) {
                at.keyFound = true;
                // A key with no lines of its own takes a new value directly below its header.
                at.insertAt = item.next;
                at.insertAfterOpenEnd = false;
            }
            continue;
        }
        // Blank lines do not move insertAt, so a new value lands above the blank line that
        // separates the key from the next one.
        if (!inKey || item.blank)
            continue;
        at.insertAt = item.next;
        at.insertAfterOpenEnd = item.openEnded;
        if (item.kind == ItemKind::Value && valueName && SameName(item.name, *valueName)) {
            at.valueFound = true;
            at.valueStart = item.start;
            at.valueNext = item.next;
            at.data = item.data;
        }
    }
    return at;
}

DwordData ParseDword(std::string_view data, std::uint32_t& value)
{
    if (data.size() < kDwordPrefix.size() || !SameName(data.substr(0, kDwordPrefix.size()), kDwordPrefix))
        return DwordData::OtherType;
    const std::string_view digits = data.substr(kDwordPrefix.size());
    if (digits.empty() || digits.size() > kDwordDigits)
        return DwordData::Malformed;
    // From here on a bad digit leaves value partly filled, so it counts only when Read is
    // returned.
    value = 0;
    for (const char c : digits) {
        const char lower = LowerAscii(c);
        std::uint32_t digit = 0;
        if (lower >= '0' && lower <= '9')
            digit = static_cast<std::uint32_t>(lower - '0');
        else if (lower >= 'a' && lower <= 'f')
            digit = static_cast<std::uint32_t>(lower - 'a' + 10);
        else
            return DwordData::Malformed;
        // Each digit adds four bits, so eight fill the 32 bits without overflow: "1f" gives 1,
        // then 1 * 16 + 15 = 31.
        value = value << 4 | digit;
    }
    return DwordData::Read;
}

// Backslashes at either end are dropped, so "\SOFTWARE\" and "SOFTWARE" name the same key; an
// empty key gives the root itself.
std::string KeyPath(std::string_view key)
{
    while (key.starts_with('\\'))
        key.remove_prefix(1);
    while (key.ends_with('\\'))
        key.remove_suffix(1);
    std::string path(kRootKey);
    if (!key.empty())
        path.append("\\").append(key);
    return path;
}

KeyAddition AddedKey(std::string_view text, const std::string& keyPath)
{
    std::string_view body(text);
    if (body.starts_with(kBom))
        body.remove_prefix(kBom.size());
    KeyAddition added;
    std::string_view lineBreak = kLineBreak;
    // Text of nothing but white space, with or without a byte order mark, is replaced by the
    // addition, not extended.
    if (body.find_first_not_of(kWhiteSpace) == std::string_view::npos) {
        added.afresh = true;
        added.text.assign(kFileHeader).append(lineBreak).append(lineBreak);
    } else {
        lineBreak = LineBreakOf(text);
        // The key goes after a blank line, on a line of its own.
        if (!text.ends_with('\n'))
            added.text.append(lineBreak);
        // Looks at the old text, not at what was just added. After "x" two breaks go in, after
        // "x\n" one, and after "x\n\n" none.
        if (!Trim(LastLine(text)).empty())
            added.text.append(lineBreak);
    }
    added.text.append("[").append(keyPath).append("]").append(lineBreak).append(lineBreak);
    return added;
}

std::string WithKey(std::string text, const std::string& keyPath)
{
    if (Locate(text, keyPath, nullptr).keyFound)
        return text;
    KeyAddition added = AddedKey(text, keyPath);
    if (added.afresh)
        return std::move(added.text);
    text.append(added.text);
    return text; // moved out; returning the reference append gives would copy it
}

// Expects the key to be in the text already, which callers ensure by passing the result of
// WithKey.
std::string WithValue(std::string text, const std::string& keyPath, const std::string& name, std::int32_t value)
{
    const Location at = Locate(text, keyPath, &name);
    const std::string_view lineBreak = LineBreakOf(text);
    const std::string line = ValueLine(name, value, lineBreak);
    if (at.valueFound) {
        // Replaces the last occurrence, the one that reading uses, whatever its type; earlier
        // duplicates stay.
        text.replace(at.valueStart, at.valueNext - at.valueStart, line);
        return text;
    }
    std::string added;
    // A line added after an unterminated last line must not run on from it,
    // nor become the next line of binary data left open at the end.
    if (at.insertAt == text.size() && !text.empty() && !text.ends_with('\n'))
        added.append(lineBreak);
    // The empty line takes the place of the continuation the backslash asks for. If that last line
    // also lacks its break, both breaks are needed: one ends it, the other makes the empty line.
    if (at.insertAfterOpenEnd)
        added.append(lineBreak);
    text.insert(at.insertAt, added.append(line));
    return text;
}

} // namespace regtext
