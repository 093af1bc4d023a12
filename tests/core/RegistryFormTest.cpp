// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as editors other than ours leave it: in UTF-16, with CR
// line breaks, or with line breaks of several kinds.
#include "platform/files/Registry.h"

#include "core/EncodedText.h"
#include "core/TempProfile.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const std::string kShowing = "SOFTWARE\\Velk\\Zerkel\\Showing";
const std::string kPosition = "SOFTWARE\\Velk\\Zerkel\\Position";
const std::string kShowingLine = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Showing]";
const std::string kPositionLine = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Position]";

class RegistryForm : public TempProfileTest {
protected:
    fs::path File() const { return Root() / "Registry.reg"; }
    void Put(const std::string& bytes) const { WriteBytes(File(), bytes); }
    std::string Bytes() const { return ReadBytes(File()); }
};

// A file saved by another editor, in UTF-16 or with CR line breaks, reads as
// what it holds, and is written back whole as UTF-8 in one line break style,
// every key and value of its own kept; the next run finds its values where
// they are rather than adding them once more.
TEST_F(RegistryForm, FilesOfOtherEditorsReadAsTheyAreAndAreWrittenBackInOneForm)
{
    const std::vector<std::string> before = {
        "REGEDIT4",
        "",
        "; Gr\xC3\xBC\xC3\x9F"
        "e \xE2\x82\xAC \xF0\x9F\x98\x80",
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]",
        "\"Name\"=\"Wert \xC3\xA4\"",
        "\"Bin\"=hex:01,02,\\",
        "  03,04",
        "",
        kShowingLine,
        "\"ShowFullWindow\"=dword:00000000",
        "\"ShowIcon\"=dword:00000002",
        "",
        kPositionLine,
        "\"LeftCorner\"=dword:00000064",
        "",
    };
    std::vector<std::string> after = before;
    after[9] = "\"ShowFullWindow\"=dword:00000001";
    after[10] = "\"ShowIcon\"=dword:00000002";
    after.insert(after.begin() + 11, "\"AlwaysOnTop\"=dword:00000001");
    after[14] = "\"LeftCorner\"=dword:0000000a";
    after.insert(after.begin() + 15, "\"TopCorner\"=dword:00000014");
    const std::vector<RegistryWrite> save = {
        {kShowing, "ShowFullWindow", 1}, {kShowing, "AlwaysOnTop", 1}, {kShowing, "ShowIcon", 2},
        {kPosition, "LeftCorner", 10},   {kPosition, "TopCorner", 20},
    };
    struct Case {
        const char* name;
        std::string bytes;
        std::string lineBreak; // of the file written back
    };
    const Case cases[] = {
        {"UTF-16 little-endian, CR LF", Utf16(Joined(before, "\r\n"), false), "\r\n"},
        {"UTF-16 big-endian, CR LF", Utf16(Joined(before, "\r\n"), true), "\r\n"},
        {"UTF-16 little-endian, LF", Utf16(Joined(before, "\n"), false), "\n"},
        {"CR", Joined(before, "\r"), "\r\n"},
        {"UTF-16 little-endian, CR", Utf16(Joined(before, "\r"), false), "\r\n"},
        {"CR LF, LF and CR mixed",
         Joined({before.begin(), before.begin() + 5}, "\n") + Joined({before.begin() + 5, before.begin() + 10}, "\r") +
             Joined({before.begin() + 10, before.end()}, "\r\n"),
         "\r\n"},
    };
    for (const Case& c : cases) {
        Put(c.bytes);
        {
            TRegistry registry;
            ASSERT_TRUE(registry.OpenKey(kShowing, false)) << c.name;
            EXPECT_EQ(registry.ReadInteger("ShowFullWindow"), 0) << c.name;
            EXPECT_EQ(registry.ReadInteger("ShowIcon"), 2) << c.name;
            EXPECT_FALSE(registry.ValueExists("AlwaysOnTop")) << c.name;
            ASSERT_TRUE(registry.OpenKey(kPosition, true)) << c.name;
            EXPECT_EQ(registry.ReadInteger("LeftCorner"), 100) << c.name;
            ASSERT_TRUE(registry.OpenKey("SOFTWARE\\Other", false)) << c.name;
            EXPECT_TRUE(registry.ValueExists("Name")) << c.name;
            EXPECT_EQ(Bytes(), c.bytes) << c.name << ": reading never writes";
        }
        // Two runs: the second finds the first one's values in place.
        for (int run = 1; run <= 2; ++run) {
            TRegistry registry;
            registry.WriteIntegers(save);
            EXPECT_EQ(Bytes(), Joined(after, c.lineBreak)) << c.name << ", run " << run;
            ASSERT_TRUE(registry.OpenKey(kPosition, false)) << c.name;
            EXPECT_EQ(registry.ReadInteger("TopCorner"), 20) << c.name;
        }
        // A single value written by itself keeps the form too.
        Put(c.bytes);
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(kShowing, false)) << c.name;
        registry.WriteInteger("ShowIcon", 3);
        std::vector<std::string> single = before;
        single[10] = "\"ShowIcon\"=dword:00000003";
        EXPECT_EQ(Bytes(), Joined(single, c.lineBreak)) << c.name;
    }
}

} // namespace
