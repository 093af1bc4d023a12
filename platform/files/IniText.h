// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The keys of one section in file order, each with its value.
using IniSectionEntries = std::vector<std::pair<std::string, std::string>>;

// One line of a section that ReplaceSection writes.
struct IniEntry {
    std::string key;
    std::string value;
    // An empty line follows the entry; the pocket sets its rows apart so.
    bool blankLineAfter = false;
};

// One key that WriteStrings sets.
struct IniWrite {
    std::string section;
    std::string key;
    std::string value;
};

// The INI format on the text of a whole file in memory; TIniFile puts the file
// around it. Names given here are matched case-insensitively (ASCII) against
// the file's names, which are read as ToUtf8 reads text. Names and values
// given here must already be what may be written: UTF-8 without CR or LF
// (see WritableText).
namespace initext {

// Text as it may be written inside a line: UTF-8 (see ToUtf8), each CR or LF
// a space, so that no value or name can start a line of its own.
std::string WritableText(std::string_view text);

// Whether two names are the same to the file: equal but for the case of ASCII letters.
bool SameName(std::string_view a, std::string_view b);

// The value of key in section as it stands in the file (not decoded), or
// nothing. Where a section or key occurs twice, the first key counts.
std::optional<std::string_view> FindValue(std::string_view text, std::string_view section, std::string_view key);

bool HasSection(std::string_view text, std::string_view section);

// The entries of each of the sections, in one pass, names and values decoded;
// a key that occurs twice is listed twice, the first one first.
std::vector<IniSectionEntries> SectionEntries(std::string_view text, const std::vector<std::string>& sections);

// The text after setting key in section: its line is rewritten in place, or
// added at the end of the first occurrence of the section, or the section is
// added at the end of the text.
std::string WithValue(const std::string& text, const std::string& section, const std::string& key,
                      const std::string& value);

// The text after WithValue of each write in order, worked out in one pass.
std::string WithValues(const std::string& text, const std::vector<IniWrite>& writes);

// The text without any occurrence of the section, headers and lines.
std::string WithoutSection(const std::string& text, std::string_view section);

// The text without the section and with it written anew at the end (nothing
// when there are no entries).
std::string WithSection(const std::string& text, const std::string& section, const std::vector<IniEntry>& entries);

} // namespace initext
