// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/IniText.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A small INI file: "[Section]" header lines, each followed by "Key=Value"
// lines. Section and key names match case-insensitively (ASCII); the first "="
// of a line separates key and value, and white space around both is trimmed.
// Lines starting with ";" are comments. Lines end in LF or CR LF when read and
// are written with CR LF.
//
// Values are read whole, however long. Text comes back as UTF-8: a value (or
// name) that is UTF-8 is taken as it is, anything else is read as Windows-1252,
// which older versions wrote, so no byte is ever lost. The decision is made
// for each value on its own, so a file that mixes old and new values reads
// right. What is written is UTF-8, and a CR or LF inside a name or a value is
// written as a space: no text can ever add a line, a key or a section. So
// whatever was saved loads back the same, and saving that again changes
// nothing.
//
// Every call reads the file afresh and every write replaces it at once, so the
// file on disk is always the whole truth and a crash never leaves half of it.
// A write touches only its own line (or adds one); comments, other sections
// and lines this class does not understand keep every byte.
class TIniFile {
public:
    // A name without a directory lives in the profile directory. Temporaries
    // of the file that killed writes left behind go (RemoveStaleTemporaries).
    explicit TIniFile(std::string fileName);

    // The name as it was given ("Pocket.ini"); it is the name error messages show.
    const std::string& FileName() const { return fileName_; }
    // Where the file lives.
    const std::filesystem::path& Path() const { return path_; }

    // The value of key in section, or defaultValue when the file, the section
    // or the key is missing. A key present with an empty value reads as the
    // empty text. Never fails.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const;
    bool SectionExists(const std::string& section) const;

    // Every key of the section with its value, in file order, read in one
    // pass; a key that occurs twice is listed twice and the first one is the
    // one ReadString gives (see IniValue). Empty when the file or the section
    // is missing. Never fails.
    IniSectionEntries ReadSection(const std::string& section) const;

    // ReadSection of each of the sections, all in one pass over the file.
    std::vector<IniSectionEntries> ReadSections(const std::vector<std::string>& sections) const;

    // Sets key in section: its line is rewritten in place, or added at the end
    // of the section, or the section is added at the end of the file.
    // Raises "Unable to write to <FileName()>".
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

    // The same file as WriteString of each in order, made in one atomic write:
    // either all of it reaches the disk or the file stays as it was.
    // Raises "Unable to write to <FileName()>".
    void WriteStrings(const std::vector<IniWrite>& writes);

    // Removes the section whole: its header and every line up to the next
    // header. Raises "Unable to write to <FileName()>".
    void EraseSection(const std::string& section);

    // The same file as EraseSection followed by WriteString of each entry in
    // order (keys distinct), with an empty line after each entry that asks for
    // one, made in one atomic write. Raises "Unable to write to <FileName()>".
    void ReplaceSection(const std::string& section, const std::vector<IniEntry>& entries);

private:
    std::string fileName_;
    std::filesystem::path path_;
};

// The value ReadString gives for key, picked from the entries ReadSection gave
// for its section: the first entry of that name, case-insensitively.
std::string IniValue(const IniSectionEntries& entries, std::string_view key, const std::string& defaultValue);
