// SPDX-License-Identifier: GPL-3.0-or-later
#include "pocket/PocketFile.h"

#include "platform/files/IniFile.h"

#include <string_view>

namespace {

const char* const kSection = "Pocket";
const char* const kMissing = "non exists";

const std::string_view kValuePrefix = "value item";
const std::string_view kCommentPrefix = "comment item";

bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix)
{
    if (text.size() < lowerPrefix.size())
        return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerPrefix[i])
            return false;
    }
    return true;
}

// The row index of a key spelt as the prefix followed by the index in
// decimal, the way the file is written ("Value Item12"; "Value Item012" is
// another key); -1 for any other key and for indexes of limit or more.
long RowIndexOf(std::string_view key, std::string_view lowerPrefix, std::size_t limit)
{
    if (!StartsWithNoCase(key, lowerPrefix))
        return -1;
    const std::string_view digits = key.substr(lowerPrefix.size());
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0'))
        return -1;
    long n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return static_cast<std::size_t>(n) < limit ? n : -1;
}

} // namespace

std::vector<PocketRow> TPocketFile::Load()
{
    const TIniFile ini(kFileName);
    // One pass over the section, each key placed at its row by its number:
    // a pocket can hold many thousands of rows. The first spelling of a key
    // wins, as a single-key read would find it. No row can lie beyond the
    // number of keys, since the list ends at the first missing value key.
    const IniSectionEntries entries = ini.ReadSection(kSection);
    const std::size_t limit = entries.size();
    std::vector<const std::string*> values(limit, nullptr);
    std::vector<const std::string*> comments(limit, nullptr);
    for (const auto& [key, value] : entries) {
        if (const long n = RowIndexOf(key, kValuePrefix, limit); n >= 0) {
            if (!values[static_cast<std::size_t>(n)])
                values[static_cast<std::size_t>(n)] = &value;
        } else if (const long m = RowIndexOf(key, kCommentPrefix, limit); m >= 0) {
            if (!comments[static_cast<std::size_t>(m)])
                comments[static_cast<std::size_t>(m)] = &value;
        }
    }

    // The list ends at the first missing value key. A stored value that
    // happens to read "non exists" is an ordinary row.
    std::vector<PocketRow> rows;
    rows.reserve(limit / 2);
    for (std::size_t n = 0; n < limit && values[n]; ++n)
        rows.push_back({*values[n], comments[n] ? *comments[n] : std::string(kMissing)});
    return rows;
}

void TPocketFile::Save(const std::vector<PocketRow>& rows)
{
    // Each comment is followed by an empty line, the layout the file has
    // always had; a line break inside a text becomes a space (see TIniFile).
    std::vector<IniEntry> entries;
    entries.reserve(2 * rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        entries.push_back({"Value Item" + std::to_string(i), rows[i].Value});
        entries.push_back({"Comment Item" + std::to_string(i), rows[i].Comment, true});
    }
    TIniFile ini(kFileName);
    ini.ReplaceSection(kSection, entries);
}
