// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/FileText.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One value that TRegistry::WriteIntegers sets.
struct RegistryWrite {
    std::string key; // below HKEY_LOCAL_MACHINE, as OpenKey takes it
    std::string name;
    std::int32_t value = 0;
};

// The settings store: keys below HKEY_LOCAL_MACHINE holding 32-bit integer
// (REG_DWORD) values, kept per user in a text file in the profile directory in
// the REGEDIT4 export format:
//
//   REGEDIT4
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Velk\Zerkel\Showing]
//   "ShowIcon"=dword:00000002
//
// Reading: lines end in CR LF, LF or CR; a leading UTF-8 byte order mark is
// skipped, and a file in UTF-16 (with its byte order mark, as editors on
// Windows save it) is read as its text; key and value names match
// case-insensitively (ASCII; other bytes, UTF-8 or not, must be equal); white
// space around lines and around "=" is ignored. When a key or a value occurs more than once, they merge as an import
// of the file would: the last occurrence of a value counts. A value's data of
// the form dword:<1 to 8 hex digits> is a REG_DWORD; any other data (a
// "string", hex:..., -) makes it a value of another type. Reading tolerates
// any bytes and any size without crashing.
//
// Writing: every call reads the file afresh and every write replaces it at once
// (ReplaceFile), so the file on disk is always the whole truth. A write changes
// only its own value's lines (or adds a line at the end of its key, or the key
// at the end of the file); other keys, values, comments and lines we do not
// understand keep every byte, except that a file is written back whole in one
// form: UTF-8 with one line break throughout, LF in a file of bare LF line
// breaks and otherwise CR LF (see regtext::InOneForm). Numbers are written as 8
// lower-case hex digits (a negative number as its 32-bit two's complement),
// and a new file starts with "REGEDIT4" and a blank line, with a blank line
// after each key.
class TRegistry {
public:
    static constexpr const char* DefaultFileName = "Registry.reg";

    // A name without a directory lives in the profile directory.
    explicit TRegistry(std::string fileName = DefaultFileName);

    const std::filesystem::path& Path() const { return path_; }

    // Makes key (below HKEY_LOCAL_MACHINE, "SOFTWARE\Velk\Zerkel\Showing") the
    // current key. A missing key is created when canCreate is set, which
    // writes it to the file at once. Returns false, leaving no current key,
    // when the key is missing and may not be created, when creating it cannot
    // be written, or when the file cannot be read. Never raises.
    bool OpenKey(const std::string& key, bool canCreate);

    // Creates those of the keys the file lacks, all in one write, so that
    // opening them after it writes nothing. Returns whether every key is
    // there afterwards. Leaves the current key as it was. Never raises.
    bool CreateKeys(const std::vector<std::string>& keys);
    void CloseKey()
    {
        currentKey_.clear();
        hasKey_ = false;
        text_.Clear();
    }
    bool HasCurrentKey() const { return hasKey_; }

    // Whether the current key holds a value of that name, of any type. False
    // without a current key. Never raises. The reads take the file as
    // OpenKey (or our own last write) found it, so reading a key's values
    // reads a big file once, not once per value.
    bool ValueExists(const std::string& name) const;

    // The REG_DWORD value of the current key, as a signed 32-bit number.
    // Raises "Invalid data type for '<name>'" when the value is of another
    // type, and "Failed to get data for '<name>'" when it cannot be read: no
    // current key, no such value, a dword whose digits are not 1 to 8 hex
    // digits, or a file that cannot be read.
    std::int32_t ReadInteger(const std::string& name) const;

    // Sets the value in the current key as a REG_DWORD, whatever type it had.
    // Raises "Failed to set data for '<name>'" without a current key or when
    // the file cannot be read or written; the file then stays as it was.
    void WriteInteger(const std::string& name, std::int32_t value);

    // The same file as OpenKey(key, true) and WriteInteger of each write in
    // order, made in one atomic write, so that a crash midway can never leave
    // some of the values saved and the rest not. Needs no current key and
    // leaves the current key as it was. Raises "Failed to set data for
    // '<name>'", the first write's name, when the file cannot be read or
    // written; the file then stays as it was.
    void WriteIntegers(const std::vector<RegistryWrite>& writes);

private:
    std::filesystem::path path_;
    // The current key as the file's key lines name it.
    std::string currentKey_;
    bool hasKey_ = false;
    // The file's text as of opening the current key or our last write to it.
    FileText text_;
};
