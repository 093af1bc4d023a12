#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// A small INI file: "[Section]" header lines, each followed by "Key=Value"
// lines. Section and key names match case-insensitively (ASCII); the first "="
// of a line separates key and value, and white space around both is trimmed.
// Lines starting with ";" are comments. Lines end in LF or CR LF when read and
// are written with CR LF.
//
// Every call reads the file afresh and every write replaces it at once, so the
// file on disk is always the whole truth and a crash never leaves half of it.
// A write touches only its own line (or adds one); comments, other sections
// and lines this class does not understand keep every byte.
class TIniFile {
public:
    // A read value holds at most this many characters (bytes); the rest of a
    // longer stored value is cut off.
    static constexpr std::size_t MaxValueLength = 2047;

    // A name without a directory lives in the profile directory.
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

    // Every key of the section with its value (cut like ReadString), in file
    // order, read in one pass; a key that occurs twice is listed twice and the
    // first one is the one ReadString gives. Empty when the file or the
    // section is missing. Never fails.
    std::vector<std::pair<std::string, std::string>> ReadSection(const std::string& section) const;

    // Sets key in section: its line is rewritten in place, or added at the end
    // of the section, or the section is added at the end of the file. The
    // value is written as given, so a value ending in CR LF leaves an empty
    // line after the key. Raises "Unable to write to <FileName()>".
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

    // Removes the section whole: its header and every line up to the next
    // header. Raises "Unable to write to <FileName()>".
    void EraseSection(const std::string& section);

    // The same file as EraseSection followed by WriteString of each entry in
    // order (keys distinct), made in one atomic write: either all of it reaches
    // the disk or the file stays as it was. Raises "Unable to write to <FileName()>".
    void ReplaceSection(const std::string& section, const std::vector<std::pair<std::string, std::string>>& entries);

private:
    std::string fileName_;
    std::filesystem::path path_;
};
