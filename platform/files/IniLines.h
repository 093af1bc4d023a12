// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/TextLines.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The lines of an INI text, one at a time: what a line is, where a section or
// key stands, and the lines written. initext works on whole texts with them.
namespace inilines {

inline constexpr std::string_view kLineBreak = "\r\n";

std::string LowerAscii(std::string s);

// Whether a name as it stands in the file is the wanted one (which is UTF-8).
// A name that matches byte for byte is UTF-8 itself, so only a name that did
// not match can be one an older version wrote in Windows-1252.
bool NameIs(std::string_view raw, std::string_view wanted);

// The form under which a name of the file is looked up in a table of wanted
// names: NameIs(raw, wanted) holds exactly when both keys are equal.
std::string LookupKey(std::string_view raw);

enum class LineKind { Other, Header, Entry };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name; // section of a header, key of an entry
    std::string_view value;
};

ParsedLine Parse(std::string_view content);

// Where a key is, or where it would go. When a section appears more than once
// the first occurrence of the key counts, and a new key goes into the first
// occurrence of the section.
struct Location {
    bool sectionFound = false;
    std::size_t sectionEnd = 0; // start of the line after the first matching section
    bool keyFound = false;
    textlines::Line keyLine;
    std::string_view value;
};

Location Locate(std::string_view text, std::string_view section, std::optional<std::string_view> key);

// A line added at the very end must not run on from an unterminated last line.
void EndLastLine(std::string& text);

std::string EntryLine(std::string_view key, std::string_view value);
std::string HeaderLine(std::string_view section);

// Names that read back as themselves once written: a header or an entry line
// made of them is found again under the same name. Only for such names can
// a batch of writes be worked out in one pass.
bool IsPlainSection(std::string_view section);
bool IsPlainKey(std::string_view key);

} // namespace inilines
