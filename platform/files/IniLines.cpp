// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/IniLines.h"

#include "platform/files/TextEncoding.h"

#include <algorithm>

namespace inilines {

using textlines::kBom;
using textlines::Line;
using textlines::LineReader;
using textlines::SameName;
using textlines::Trim;

// Reads an INI text as typed lines and builds new ones. Parse classifies a line and trims its
// parts; Locate walks the text with it to find a key or the place for a new one, comparing names
// through NameIs. Parsed names and values are views, so they last only as long as the text they
// came from.
std::string LowerAscii(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return textlines::LowerAscii(c); });
    return s;
}

bool NameIs(std::string_view raw, std::string_view wanted)
{
    if (SameName(raw, wanted))
        return true;
    return !IsUtf8(raw) && SameName(Windows1252ToUtf8(raw), wanted);
}

std::string LookupKey(std::string_view raw)
{
    return LowerAscii(ToUtf8(raw));
}

ParsedLine Parse(std::string_view content)
{
    std::string_view s = Trim(content);
    if (s.empty() || s.front() == ';')
        return {};
    if (s.front() == '[') {
        s.remove_prefix(1);
        // Without a closing bracket the rest of the line is the name, and text after the bracket
        // is dropped: "[Main" and "[ Main ] x" both name Main.
        return {LineKind::Header, Trim(s.substr(0, s.find(']'))), {}};
    }
    const std::size_t eq = s.find('=');
    if (eq == std::string_view::npos)
        return {};
    return {LineKind::Entry, Trim(s.substr(0, eq)), Trim(s.substr(eq + 1))};
}

Location Locate(std::string_view text, std::string_view section, std::optional<std::string_view> key)
{
    Location at;
    LineReader lines(text);
    Line line;
    bool inSection = false;
    bool inFirstSection = false;
    while (lines.Next(line)) {
        const ParsedLine parsed = Parse(line.content);
        if (parsed.kind == LineKind::Header) {
            if (inFirstSection)
                at.sectionEnd = line.start;
            inSection = NameIs(parsed.name, section);
            // True only within the first occurrence, so a later one cannot move sectionEnd, though
            // its keys are still searched.
            inFirstSection = inSection && !at.sectionFound;
            at.sectionFound = at.sectionFound || inSection;
        } else if (parsed.kind == LineKind::Entry && inSection && key && NameIs(parsed.name, *key)) {
            at.keyFound = true;
            at.keyLine = line;
            at.value = parsed.value;
            // The section's end may not have been reached yet, so sectionEnd means nothing once
            // keyFound is set.
            return at;
        }
    }
    // No header followed to mark the end.
    if (inFirstSection)
        at.sectionEnd = text.size();
    return at;
}

void EndLastLine(std::string& text)
{
    if (!text.empty() && text.back() != '\n' && text != kBom)
        text += kLineBreak;
}

std::string EntryLine(std::string_view key, std::string_view value)
{
    std::string line;
    // The three extra bytes are the "=" and the CR LF.
    line.reserve(key.size() + value.size() + 3);
    line.append(key).append("=").append(value).append(kLineBreak);
    return line;
}

std::string HeaderLine(std::string_view section)
{
    return std::string("[").append(section).append("]").append(kLineBreak);
}

bool IsPlainSection(std::string_view section)
{
    return Trim(section) == section && section.find(']') == std::string_view::npos;
}

bool IsPlainKey(std::string_view key)
{
    return Trim(key) == key && key.find('=') == std::string_view::npos &&
           (key.empty() || (key.front() != ';' && key.front() != '['));
}

} // namespace inilines
