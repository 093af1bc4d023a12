// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary file bytes to the INI reader, and checks that what a write
// puts into such a file reads back: WithValue and WithSection are what
// TIniFile::WriteString and ReplaceSection store, worked on the text in memory.
//
// Input: section NUL key NUL value NUL section2 NUL key2 NUL file text.
#include "fuzz/FuzzInput.h"
#include "platform/files/IniFile.h"
#include "platform/files/IniText.h"
#include "platform/files/TextEncoding.h"
#include "platform/files/TextLines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using fuzzinput::Require;

namespace {

// The value ReadString would give: the stored text decoded, or nothing.
std::optional<std::string> Read(const std::string& text, const std::string& section, const std::string& key)
{
    const auto raw = initext::FindValue(text, section, key);
    if (!raw)
        return std::nullopt;
    return ToUtf8(*raw);
}

// Names and values that read back as they were written: a value keeps no
// blanks at its ends, a section name no "]" and a key nothing a line would
// read as a comment, a header or its "=". Other texts are written safely but
// read back changed, which is how the format is.
bool ReadsBackAsValue(const std::string& value)
{
    return textlines::Trim(value) == value;
}

bool ReadsBackAsSection(const std::string& section)
{
    return textlines::Trim(section) == section && section.find(']') == std::string::npos;
}

bool ReadsBackAsKey(const std::string& key)
{
    return textlines::Trim(key) == key && key.find('=') == std::string::npos &&
           (key.empty() || (key.front() != ';' && key.front() != '['));
}

void CheckReading(const std::string& text, const std::string& section, const std::string& key)
{
    const std::vector<IniSectionEntries> entries = initext::SectionEntries(text, {section, section});
    Require(entries.size() == 2 && entries[0] == entries[1]);
    const bool hasSection = initext::HasSection(text, section);
    Require(hasSection || entries[0].empty());
    // ReadString and ReadSection agree on every key.
    const std::optional<std::string> value = Read(text, section, key);
    Require(!value || hasSection);
    Require(IniValue(entries[0], key, "\x01missing") == value.value_or("\x01missing"));
    for (const auto& [name, entryValue] : entries[0])
        Require(IsUtf8(name) && IsUtf8(entryValue));
}

void CheckWriteString(const std::string& text, const std::string& section, const std::string& key,
                      const std::string& value, const std::string& section2, const std::string& key2)
{
    const std::string written = initext::WithValue(text, section, key, value);
    if (ReadsBackAsSection(section) && ReadsBackAsKey(key)) {
        if (ReadsBackAsValue(value))
            Require(Read(written, section, key) == value);
        // Every other key keeps its value.
        if (!initext::SameName(section, section2) || !initext::SameName(key, key2))
            Require(Read(written, section2, key2) == Read(text, section2, key2));
        // Writing the same again changes nothing.
        Require(initext::WithValue(written, section, key, value) == written);
    }

    // A batch is the same as its writes one after the other.
    const std::vector<IniWrite> writes = {{section, key, value}, {section2, key2, value}, {section, key2, key}};
    std::string oneByOne = text;
    for (const IniWrite& w : writes)
        oneByOne = initext::WithValue(oneByOne, w.section, w.key, w.value);
    Require(initext::WithValues(text, writes) == oneByOne);
}

void CheckReplaceSection(const std::string& text, const std::string& section, const std::string& key,
                         const std::string& value, const std::string& section2, const std::string& key2)
{
    std::vector<IniEntry> entries = {{key, value, true}};
    if (!initext::SameName(key, key2))
        entries.push_back({key2, key, false});
    const std::string written = initext::WithSection(text, section, entries);
    const bool sameSection = initext::SameName(section, section2);
    const std::vector<IniSectionEntries> before = initext::SectionEntries(text, {section2});
    const std::vector<IniSectionEntries> after = initext::SectionEntries(written, {section, section2});
    if (ReadsBackAsSection(section) && ReadsBackAsKey(key) && ReadsBackAsKey(key2) && ReadsBackAsValue(value) &&
        ReadsBackAsValue(key)) {
        IniSectionEntries expected;
        for (const IniEntry& e : entries)
            expected.emplace_back(e.key, e.value);
        Require(after[0] == expected);
    }
    // Every other section keeps its entries, unless a name that does not read
    // back as itself makes the new lines read as part of it.
    if (!sameSection && ReadsBackAsSection(section) && ReadsBackAsKey(key) && ReadsBackAsKey(key2))
        Require(after[1] == before[0]);
    // EraseSection leaves no trace of the section.
    Require(!initext::HasSection(initext::WithoutSection(written, section), section));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzinput::Fields fields(data, size);
    // What the program passes in goes through WritableText first, as TIniFile does.
    const std::string section = initext::WritableText(fields.Next());
    const std::string key = initext::WritableText(fields.Next());
    const std::string value = initext::WritableText(fields.Next());
    const std::string section2 = initext::WritableText(fields.Next());
    const std::string key2 = initext::WritableText(fields.Next());
    const std::string text = fields.Rest();

    CheckReading(text, section, key);
    CheckReading(text, section2, key2);
    CheckWriteString(text, section, key, value, section2, key2);
    CheckReplaceSection(text, section, key, value, section2, key2);
    return 0;
}
