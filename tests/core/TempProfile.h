// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/Profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <stdlib.h>

// Gives each test a fresh profile directory of its own, removed afterwards, so
// no test ever sees the user's real files or another test's.
class TempProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zerkel-test-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        root_ = buffer.data();
        SetProfileDirectory(root_);
    }

    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    const std::filesystem::path& Root() const { return root_; }

    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
        ASSERT_TRUE(out.good()) << path;
    }

    static std::string ReadBytes(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Names in the directory, to see that no temporary file was left behind.
    static std::vector<std::string> Entries(const std::filesystem::path& directory)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A profile in which the file cannot be written, made in an empty profile
    // directory by arrange.
    struct Unwritable {
        const char* name;
        std::function<void(const std::filesystem::path& root)> arrange;
    };

    // The ways the file can be kept from being written: the profile directory
    // below a regular file, a directory in place of the file, and (withLinkLoop)
    // the file a loop of symbolic links.
    static std::vector<Unwritable> UnwritableProfiles(const std::string& fileName, bool withLinkLoop = true)
    {
        namespace fs = std::filesystem;
        std::vector<Unwritable> cases = {
            {"profile directory below a regular file",
             [](const fs::path& root) {
                 WriteBytes(root / "plain", "not a directory");
                 SetProfileDirectory(root / "plain" / "Zerkel");
             }},
            {"directory in place of the file",
             [fileName](const fs::path& root) { fs::create_directories(root / fileName / "inside"); }},
        };
        if (withLinkLoop)
            cases.push_back({"loop of symbolic links", [fileName](const fs::path& root) {
                                 fs::create_symlink("Loop-" + fileName, root / fileName);
                                 fs::create_symlink(fileName, root / ("Loop-" + fileName));
                             }});
        return cases;
    }

    // Empties the profile directory and makes it the profile again.
    void ResetRoot() const
    {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directory(root_);
        SetProfileDirectory(root_);
    }

private:
    std::filesystem::path root_;
};
