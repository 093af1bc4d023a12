// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The settings file's format (see TRegistry) on the text of a whole file in
// memory; TRegistry puts the file around it. Key paths are as the file's key
// lines name them, "HKEY_LOCAL_MACHINE\\SOFTWARE\\...".
namespace regtext {

// Where a key and one of its values are, or where a new value of the key goes.
struct Location {
    bool keyFound = false;
    std::size_t insertAt = 0;        // after the last line that is not blank in the key's last occurrence
    bool insertAfterOpenEnd = false; // that line is binary data going on at the end of the file
    bool valueFound = false;
    std::size_t valueStart = 0;
    std::size_t valueNext = 0;
    std::string_view data;
};

// A file is kept in one form: UTF-8 (or the bytes it holds, which are never
// guessed at), with one line break throughout. That line break is LF in a
// file whose every line break is a bare LF, as editors on Linux write it, and
// otherwise CR LF, the format's own.
std::string_view LineBreakOf(std::string_view text);

// Whether the text is in that form: not UTF-16, and no line break but the one
// LineBreakOf gives.
bool InOneForm(std::string_view text);

// The text in that form: UTF-16 (with its byte order mark) as UTF-8, and every
// line break, be it CR LF, LF or a lone CR, made the one of the result. Every
// line stays as it was in all else.
std::string ToOneForm(std::string_view text);

// Finds the key and, when one is named, its value; of a value given more than
// once the last counts, as an import of the file would take it.
Location Locate(std::string_view text, std::string_view keyPath, const std::string* valueName);

enum class DwordData { Read, Malformed, OtherType };

// Reads data of the form dword:<1 to 8 hex digits>.
DwordData ParseDword(std::string_view data, std::uint32_t& value);

// A key below HKEY_LOCAL_MACHINE ("SOFTWARE\\Velk\\Zerkel\\Showing") as key lines name it.
std::string KeyPath(std::string_view key);

// What adding a key to a text that lacks it writes.
struct KeyAddition {
    bool afresh = false; // the text holds nothing but white space: the new text replaces it
    std::string text;    // else what goes at its end
};

KeyAddition AddedKey(std::string_view text, const std::string& keyPath);

// The text with the key added at its end when it lacks it.
std::string WithKey(std::string text, const std::string& keyPath);

// The text with the value set in the key, which it holds already.
std::string WithValue(std::string text, const std::string& keyPath, const std::string& name, std::int32_t value);

} // namespace regtext
