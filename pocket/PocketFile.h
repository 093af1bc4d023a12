// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The pocket's file, Pocket.ini in the profile folder: each row's value and
// comment under "Value Item<n>" and "Comment Item<n>" of section [Pocket],
// row 0 first.
struct PocketRow {
    std::string Value;
    std::string Comment;
};

class TPocketFile {
public:
    static constexpr const char* kFileName = "Pocket.ini";

    // The rows, up to the first missing value key. A row without its comment
    // key reads "non exists" as its comment.
    static std::vector<PocketRow> Load();
    // Replaces the section with the rows; raises the file's write error.
    static void Save(const std::vector<PocketRow>& rows);
};
