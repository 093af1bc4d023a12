// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/IniFile.h"

#include "platform/CalcError.h"
#include "platform/files/Profile.h"
#include "platform/files/ReplaceFile.h"
#include "platform/files/TextEncoding.h"

#include <utility>

namespace fs = std::filesystem;

using initext::WritableText;

namespace {

// Turns each read or write of an INI file into a pass over its whole text, read afresh from disk.
// Reads search that text through initext and fall back to the default, or to empty entries, when
// the file cannot be read. Writes let initext work out the changed text and store it only if it
// differs; a file that cannot be read or replaced raises the same error. Names go through
// WritableText on both paths, so a lookup uses the form in which a name was written.
[[noreturn]] void FailToWrite(const std::string& fileName)
{
    throw CalcError(msg::Text(ZERKEL_MARK("CalcError", "Unable to write to %1"), {fileName}));
}

// The text of the file before a write; a missing file is empty. A file we
// cannot read must not be replaced by one that lacks its contents.
std::string TextToChange(const fs::path& path, const std::string& fileName)
{
    std::string text;
    if (ReadWholeFile(path, text) == FileState::Unreadable)
        FailToWrite(fileName);
    return text;
}

// Replaces the file's contents unless they are already what they should be,
// which spares the disk a rewrite when nothing changed.
void Store(const fs::path& path, const std::string& fileName, const std::string& oldText, const std::string& newText)
{
    if (newText == oldText)
        return;
    bool written = false;
    // An exception counts as a failed replacement, so the caller gets the one error that names the
    // file.
    try {
        written = ReplaceFile(path, newText);
    } catch (const std::exception&) {
        written = false;
    }
    if (!written)
        FailToWrite(fileName);
}

} // namespace

// The path is made from the member, as the parameter has been moved from by then; this relies on
// fileName_ being declared before path_.
TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)), path_(ProfileFile(fileName_))
{
    RemoveStaleTemporaries(path_);
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const
{
    try {
        std::string text;
        if (ReadWholeFile(path_, text) != FileState::Read)
            return defaultValue;
        const auto value = initext::FindValue(text, WritableText(section), WritableText(key));
        // The value is a view into the local text, so it becomes a string of its own before that
        // text goes.
        return value ? ToUtf8(*value) : defaultValue;
    } catch (const std::exception&) {
        // Out of memory on an absurd file: it reads as if it were missing.
        return defaultValue;
    }
}

bool TIniFile::SectionExists(const std::string& section) const
{
    try {
        std::string text;
        return ReadWholeFile(path_, text) == FileState::Read && initext::HasSection(text, WritableText(section));
    } catch (const std::exception&) {
        return false;
    }
}

IniSectionEntries TIniFile::ReadSection(const std::string& section) const
{
    // There is an element for front() to give: ReadSections returns one result for each section
    // asked for, even when the file cannot be read.
    return ReadSections({section}).front();
}

std::vector<IniSectionEntries> TIniFile::ReadSections(const std::vector<std::string>& sections) const
{
    try {
        std::string text;
        if (ReadWholeFile(path_, text) == FileState::Read) {
            std::vector<std::string> names;
            names.reserve(sections.size());
            for (const std::string& section : sections)
                names.push_back(WritableText(section));
            return initext::SectionEntries(text, names);
        }
    } catch (const std::exception&) {
        // As if the file were missing.
    }
    return std::vector<IniSectionEntries>(sections.size());
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string text = TextToChange(path_, fileName_);
    Store(path_, fileName_, text,
          initext::WithValue(text, WritableText(section), WritableText(key), WritableText(value)));
}

void TIniFile::WriteStrings(const std::vector<IniWrite>& writes)
{
    // Cleaned before the text is worked on, because WithValues compares and writes names and
    // values just as they are given.
    std::vector<IniWrite> clean;
    clean.reserve(writes.size());
    for (const IniWrite& w : writes)
        clean.push_back({WritableText(w.section), WritableText(w.key), WritableText(w.value)});
    const std::string text = TextToChange(path_, fileName_);
    Store(path_, fileName_, text, initext::WithValues(text, clean));
}

void TIniFile::EraseSection(const std::string& section)
{
    const std::string text = TextToChange(path_, fileName_);
    // When no such section exists the text comes back unchanged and Store writes nothing, so
    // erasing from a missing file does not create it.
    Store(path_, fileName_, text, initext::WithoutSection(text, WritableText(section)));
}

void TIniFile::ReplaceSection(const std::string& section, const std::vector<IniEntry>& entries)
{
    std::vector<IniEntry> clean;
    clean.reserve(entries.size());
    for (const IniEntry& entry : entries)
        clean.push_back({WritableText(entry.key), WritableText(entry.value), entry.blankLineAfter});
    const std::string text = TextToChange(path_, fileName_);
    Store(path_, fileName_, text, initext::WithSection(text, WritableText(section), clean));
}

std::string IniValue(const IniSectionEntries& entries, std::string_view key, const std::string& defaultValue)
{
    // Brings the key to the form in which it would have been written, UTF-8 without line breaks,
    // as the entries' names are UTF-8 too.
    const std::string wanted = WritableText(key);
    for (const auto& [name, value] : entries)
        if (initext::SameName(name, wanted))
            return value;
    return defaultValue;
}
