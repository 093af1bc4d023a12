// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/Registry.h"
#include "platform/files/FileText.h"
#include "platform/files/Profile.h"

#include "core/EncodedText.h"
#include "core/TempProfile.h"

#include "common/ErrorOf.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <set>
#include <string_view>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Checks TRegistry against a real Registry.reg in a temporary profile directory. A test typically
// puts bytes into the file, opens a key, reads or writes values and compares the whole file byte
// for byte. ReadInteger and WriteInteger act on the key opened last and fault when there is none,
// so OpenKey comes first, while WriteIntegers carries a key with each value. Three rules run
// through the tests: reading leaves the file untouched, writing keeps the lines it does not
// understand, and a write that fails leaves the directory entries as they were.
const std::string kShowing = "SOFTWARE\\Velk\\Zerkel\\Showing";
const std::string kPosition = "SOFTWARE\\Velk\\Zerkel\\Position";
// In the file the key carries the root name in front, which callers of OpenKey leave out.
const std::string kShowingLine = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Showing]";
const std::string kPositionLine = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Position]";

// The lines of a text, split at CR LF, LF and a lone CR.
std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // CR LF is one break: "a\r\n\nb" gives "a", "" and "b", not two empty lines.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.push_back(std::move(line));
            // A moved-from string has an unspecified content, so it is emptied before the next
            // line is collected.
            line.clear();
        } else {
            line += text[i];
        }
    }
    // Text after the last break is a line of its own, but a break at the very end adds no empty
    // line.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// The kinds of line break a text holds: "CR LF", "LF", "CR".
std::set<std::string> LineBreaksUsed(std::string_view text)
{
    std::set<std::string> used;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The pair has to be tested before the lone CR, and its LF skipped, or one CR LF would
        // count as "CR" and "LF" as well.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            used.insert("CR LF"), ++i;
        else if (text[i] == '\r')
            used.insert("CR");
        else if (text[i] == '\n')
            used.insert("LF");
    }
    return used;
}

// Gives the tests raw access to the settings file beside TRegistry. Bytes go in and out
// unconverted, so line breaks, byte order marks and non-ASCII bytes are part of each comparison.
class Registry : public TempProfileTest {
protected:
    fs::path File() const { return Root() / "Registry.reg"; }
    void Put(const std::string& bytes) const { WriteBytes(File(), bytes); }
    std::string Bytes() const { return ReadBytes(File()); }
};

TEST_F(Registry, ReadsGoodFilesWithAnyLineBreaks)
{
    // One key appears twice in different case with another key in between, so its values have to
    // be gathered from both sections. Odd blanks, short numbers, escaped quotes and data continued
    // on a second line are all valid here.
    const std::vector<std::string> lines = {
        "REGEDIT4",
        "",
        "; kept by hand",
        kShowingLine,
        "\"ShowFullWindow\"=dword:00000000",
        "  \"showicon\" =  DWORD:0000000A  ",
        "\"AlwaysOnTop\"=dword:1",
        "\"Spaced Name\"=dword:ffffffff",
        "\"Quote\\\"And\\\\Slash\"=dword:80000000",
        "\"Dup\"=dword:00000001",
        "\"Dup\"=dword:00000002",
        "\"Binary\"=hex:01,02,\\",
        "  03,04",
        "",
        kPositionLine,
        "\"LeftCorner\"=dword:fffffff6",
        "\"ShowIcon\"=dword:00000005",
        "",
        "[hkey_local_machine\\software\\velk\\zerkel\\SHOWING]",
        "\"Dup\"=dword:00000003",
        "\"Later\"=dword:7fffffff",
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]",
        "\"TopCorner\"=dword:00000009",
    };
    // The key is held by reference, which works because the constants it refers to outlive the
    // table.
    struct Case {
        const std::string& key;
        const char* name;
        bool exists;
        std::int32_t value;
    };
    // A dword is read as a signed 32-bit number: ffffffff gives -1, fffffff6 gives -10 and
    // 80000000 gives INT32_MIN. The entry "  03,04" makes sure a continuation line is not taken
    // for a value name.
    const Case cases[] = {
        {kShowing, "ShowFullWindow", true, 0},
        {kShowing, "SHOWICON", true, 10},
        {kShowing, "AlwaysOnTop", true, 1},
        {kShowing, "Spaced Name", true, -1},
        {kShowing, "Quote\"And\\Slash", true, INT32_MIN},
        {kShowing, "Dup", true, 3}, // the last occurrence counts, as when the file is imported
        {kShowing, "Later", true, INT32_MAX},
        {kShowing, "LeftCorner", false, 0},
        {kShowing, "  03,04", false, 0},
        {kPosition, "LeftCorner", true, -10},
        {kPosition, "ShowIcon", true, 5},
        {kPosition, "TopCorner", false, 0},
    };
    for (const LineBreakForm& variant : kLineBreakForms) {
        const std::string text = variant.Text(lines);
        Put(text);
        TRegistry registry;
        for (const Case& c : cases) {
            // The table switches between keys on the same object, so each case opens its own key
            // first.
            ASSERT_TRUE(registry.OpenKey(c.key, false)) << variant.name;
            EXPECT_EQ(registry.ValueExists(c.name), c.exists) << variant.name << ": " << c.name;
            if (c.exists)
                EXPECT_EQ(registry.ReadInteger(c.name), c.value) << variant.name << ": " << c.name;
            else
                EXPECT_EQ(ErrorOf([&] { registry.ReadInteger(c.name); }), "Failed to get data for '"s + c.name + "'")
                    << variant.name;
        }
        // Letter case and the backslashes at both ends make no difference to the key found.
        ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\OTHER\\", false)) << variant.name;
        EXPECT_EQ(registry.ReadInteger("TopCorner"), 9) << variant.name;
        // This path is just the beginning of other keys and has no section of its own, so it
        // doesn't open. The failed call also drops the key opened before, as the next two checks
        // show.
        EXPECT_FALSE(registry.OpenKey("SOFTWARE\\Velk", false)) << variant.name;
        EXPECT_FALSE(registry.HasCurrentKey());
        EXPECT_FALSE(registry.ValueExists("ShowIcon"));
        EXPECT_EQ(Bytes(), text) << "reading never writes";
    }
}

TEST_F(Registry, RoundTripWritesTheExactFile)
{
    TRegistry registry;
    EXPECT_EQ(registry.Path(), File());
    ASSERT_TRUE(registry.OpenKey(kShowing, true));
    // Opening with the create flag writes at once: the header and an empty section exist before
    // any value is written.
    EXPECT_EQ(Bytes(), "REGEDIT4\r\n\r\n" + kShowingLine + "\r\n\r\n");

    const std::string expected = "REGEDIT4\r\n"
                                 "\r\n" +
                                 kShowingLine +
                                 "\r\n"
                                 "\"ShowFullWindow\"=dword:00000001\r\n"
                                 "\"AlwaysOnTop\"=dword:00000000\r\n"
                                 "\"ShowIcon\"=dword:00000002\r\n"
                                 "\r\n" +
                                 kPositionLine +
                                 "\r\n"
                                 "\"LeftCorner\"=dword:fffffffb\r\n"
                                 "\"TopCorner\"=dword:7fffffff\r\n"
                                 "\r\n";
    // The second round finds the values in place and has to overwrite them; if it appended, the
    // file would differ from the first round's.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(registry.OpenKey(kShowing, true));
        registry.WriteInteger("ShowFullWindow", 1);
        registry.WriteInteger("AlwaysOnTop", 0);
        registry.WriteInteger("ShowIcon", 2);
        ASSERT_TRUE(registry.OpenKey(kPosition, true));
        registry.WriteInteger("LeftCorner", -5);
        registry.WriteInteger("TopCorner", INT32_MAX);
        EXPECT_EQ(Bytes(), expected) << "round " << round;
    }
    EXPECT_EQ(registry.ReadInteger("LeftCorner"), -5);
    ASSERT_TRUE(registry.OpenKey(kShowing, false));
    EXPECT_EQ(registry.ReadInteger("ShowIcon"), 2);

    // The name matches without regard to case, but the line takes over the spelling given by the
    // writer.
    registry.WriteInteger("showicon", INT32_MIN);
    std::string changed = expected;
    // 25 is the length of the old line without its break: 10 for the quoted name, 1 for the equals
    // sign, 6 for "dword:" and 8 digits.
    changed.replace(changed.find("\"ShowIcon\"=dword:00000002"), 25, "\"showicon\"=dword:80000000");
    EXPECT_EQ(Bytes(), changed);
    // No temporary or backup file may stay behind after the writes.
    EXPECT_EQ(Entries(Root()), std::vector<std::string>{"Registry.reg"});
}

TEST_F(Registry, WritesKeepWhatTheProgramDoesNotKnow)
{
    // LF line breaks, Windows-1252 bytes, comments, binary data over two lines,
    // a key of its own and the unnamed value.
    const std::string original = "REGEDIT4\n"
                                 "\n"
                                 "; caf\xE9 notes\n" +
                                 kShowingLine +
                                 "\n"
                                 "\"Caf\xE9\"=\"cr\xE8me\"\n"
                                 "\"ShowIcon\"=hex:02,00,\\\n"
                                 "  00,00\n"
                                 "\"Unknown\"=dword:00000007\n"
                                 "\n"
                                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other\xFF]\n"
                                 "@=\"default\"\n"
                                 "\"ShowIcon\"=dword:00000001\n";
    Put(original);
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kShowing, false));
    // The old value is binary data on two lines; both have to go, or the second would be left as a
    // stray line.
    registry.WriteInteger("ShowIcon", 2);
    // A new value goes after the last one of its key and before the blank line that ends the
    // section.
    registry.WriteInteger("AlwaysOnTop", 1);
    ASSERT_TRUE(registry.OpenKey(kPosition, true));
    registry.WriteInteger("LeftCorner", 10);
    // The file's own LF line breaks go on in the lines added.
    EXPECT_EQ(Bytes(), "REGEDIT4\n"
                       "\n"
                       "; caf\xE9 notes\n" +
                           kShowingLine +
                           "\n"
                           "\"Caf\xE9\"=\"cr\xE8me\"\n"
                           "\"ShowIcon\"=dword:00000002\n"
                           "\"Unknown\"=dword:00000007\n"
                           "\"AlwaysOnTop\"=dword:00000001\n"
                           "\n"
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other\xFF]\n"
                           "@=\"default\"\n"
                           "\"ShowIcon\"=dword:00000001\n"
                           "\n" +
                           kPositionLine +
                           "\n"
                           "\"LeftCorner\"=dword:0000000a\n"
                           "\n");
    // The byte FF is not valid in UTF-8, so this finds the key only if names are kept as plain
    // bytes.
    ASSERT_TRUE(registry.OpenKey("SOFTWARE\\Other\xFF", false));
    EXPECT_EQ(registry.ReadInteger("ShowIcon"), 1);
    // The empty name stands for the unnamed value, written as @ in the file.
    EXPECT_TRUE(registry.ValueExists(""));
    ASSERT_TRUE(registry.OpenKey(kShowing, false));
    // C, A and F match in either case and the byte E9 matches itself; C9, its capital in
    // Windows-1252, is a different name.
    EXPECT_TRUE(registry.ValueExists("CAF\xE9"));
    EXPECT_FALSE(registry.ValueExists("caf\xC9")) << "only ASCII letters fold";
    EXPECT_FALSE(registry.ValueExists("  00,00"));
}

TEST_F(Registry, WhereNewKeysAndValuesGo)
{
    const std::string value = "\"ShowIcon\"=dword:00000000\r\n";
    const std::string lfValue = "\"ShowIcon\"=dword:00000000\n";
    // What an empty file turns into, used for the cases where the old content counts as nothing.
    const std::string fresh = "REGEDIT4\r\n\r\n" + kShowingLine + "\r\n" + value + "\r\n";
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    // New lines follow the break the file uses; a file without breaks gets CR LF, and one that
    // mixes LF and CR LF is changed to CR LF throughout. Where binary data ends in an open
    // backslash, a blank line goes in first, since the new value would otherwise read as the
    // continuation of that data.
    const Case cases[] = {
        {"no file", "", fresh},
        {"byte order mark only", "\xEF\xBB\xBF", fresh},
        {"white space only", " \r\n\t\n\r\n", fresh},
        {"header without line break", "REGEDIT4", "REGEDIT4\r\n\r\n" + kShowingLine + "\r\n" + value + "\r\n"},
        {"no header", "; notes\n", "; notes\n\n" + kShowingLine + "\n" + lfValue + "\n"},
        {"no header, CR LF", "; notes\r\n", "; notes\r\n\r\n" + kShowingLine + "\r\n" + value + "\r\n"},
        {"unterminated last value", kShowingLine + "\r\n\"A\"=dword:1", kShowingLine + "\r\n\"A\"=dword:1\r\n" + value},
        {"before the blank lines of the key", kShowingLine + "\n\"A\"=dword:1\n\n\n[Other]\n",
         kShowingLine + "\n\"A\"=dword:1\n" + lfValue + "\n\n[Other]\n"},
        {"into the key's last occurrence",
         kShowingLine + "\n\"A\"=dword:1\n[Other]\n[hkey_local_machine\\SOFTWARE\\VELK\\Zerkel\\Showing]\n",
         kShowingLine + "\n\"A\"=dword:1\n[Other]\n[hkey_local_machine\\SOFTWARE\\VELK\\Zerkel\\Showing]\n" + lfValue},
        {"after binary data left open at the end", kShowingLine + "\n\"B\"=hex:01,\\\n",
         kShowingLine + "\n\"B\"=hex:01,\\\n\n" + lfValue},
        {"after binary data left open at the end, CR LF", kShowingLine + "\r\n\"B\"=hex:01,\\\r\n",
         kShowingLine + "\r\n\"B\"=hex:01,\\\r\n\r\n" + value},
        {"over a string of the same name", kShowingLine + "\r\n\"showicon\"=\"2\"\r\n\"Z\"=dword:1\r\n",
         kShowingLine + "\r\n" + value + "\"Z\"=dword:1\r\n"},
        {"over binary data on two lines", kShowingLine + "\n\"ShowIcon\"=hex:01,\\\n 02\n\"Z\"=dword:1",
         kShowingLine + "\n" + lfValue + "\"Z\"=dword:1"},
        {"a file of LF and CR LF", kShowingLine + "\n\"A\"=dword:1\r\n",
         kShowingLine + "\r\n\"A\"=dword:1\r\n" + value},
    };
    for (const Case& c : cases) {
        // An empty "before" stands for no file at all, so the file of the previous case has to go.
        fs::remove(File());
        if (!c.before.empty())
            Put(c.before);
        TRegistry registry;
        // Some cases start without the key, so it has to be opened with the create flag.
        ASSERT_TRUE(registry.OpenKey(kShowing, true)) << c.name;
        registry.WriteInteger("ShowIcon", 0);
        EXPECT_EQ(Bytes(), c.after) << c.name;
        // Correct bytes are not enough: the same object must also find the value it has just
        // written.
        EXPECT_EQ(registry.ReadInteger("ShowIcon"), 0) << c.name;
    }
}

TEST_F(Registry, ValuesOfAnotherTypeOrUnreadableData)
{
    const std::string invalidType = "Invalid data type for 'ShowIcon'";
    const std::string failedToGet = "Failed to get data for 'ShowIcon'";
    // The message refers to one of the two strings above, which therefore have to outlive the
    // table.
    struct Case {
        const char* data;
        const std::string& message;
    };
    // The prefix decides the message. Data that does not start with "dword:" is of another type,
    // while data with the prefix but no digits, nine digits or a character that is no hexadecimal
    // digit could not be read.
    const Case cases[] = {
        {"\"2\"", invalidType},
        {"\"\"", invalidType},
        {"hex:02,00,00,00", invalidType},
        {"hex(4):02,00,00,00", invalidType},
        {"hex(2):32,00,00,00", invalidType},
        {"-", invalidType},
        {"", invalidType},
        {"2", invalidType},
        {"dword:", failedToGet},
        {"dword:000000001", failedToGet},
        {"dword:0000000g", failedToGet},
        {"dword:1 2", failedToGet},
        {"dword:-1", failedToGet},
        {"dword:0x1", failedToGet},
    };
    for (const Case& c : cases) {
        Put("REGEDIT4\r\n\r\n" + kShowingLine + "\r\n\"ShowIcon\"=" + c.data + "\r\n\r\n");
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(kShowing, false)) << c.data;
        // Existence depends on the name alone, so a value with unreadable data still exists.
        EXPECT_TRUE(registry.ValueExists("ShowIcon")) << c.data;
        EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("ShowIcon"); }), c.message) << c.data;
        // Writing gives the value its proper type again.
        registry.WriteInteger("ShowIcon", 3);
        EXPECT_EQ(registry.ReadInteger("ShowIcon"), 3) << c.data;
    }

    // An object on which no key was opened faults on reading and writing alike, but asking whether
    // a value exists is allowed and gives false.
    TRegistry closed;
    EXPECT_EQ(ErrorOf([&] { closed.ReadInteger("ShowIcon"); }), failedToGet);
    EXPECT_EQ(ErrorOf([&] { closed.WriteInteger("ShowIcon", 1); }), "Failed to set data for 'ShowIcon'");
    EXPECT_FALSE(closed.ValueExists("ShowIcon"));
}

TEST_F(Registry, WhatIsNotAFileHasNoKeys)
{
    // A directory stands where the file should be, with something inside so that replacing it
    // would be noticed.
    fs::create_directories(File() / "inside");
    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey(kShowing, false));
    // Even the create flag gives false here instead of a fault; the fault comes with the write
    // below, which can name the value.
    EXPECT_FALSE(registry.OpenKey(kShowing, true));
    EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("ShowIcon", 1); }), "Failed to set data for 'ShowIcon'");
    EXPECT_TRUE(fs::is_directory(File() / "inside"));
    // mkfifo fails on a path that exists, so the directory has to go first.
    fs::remove_all(File());

    // A pipe must not block the reader.
    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
    // Opening a pipe for reading normally waits for a writer, and there is none, so a plain open
    // would hang the test here.
    EXPECT_FALSE(registry.OpenKey(kShowing, true));
    EXPECT_TRUE(fs::is_fifo(File()));
}

TEST_F(Registry, BinaryJunkNeverBreaksReadingOrWriting)
{
    // The characters that give the format its structure, plus NUL and FF. Purely random bytes
    // would seldom form brackets, quotes or continued lines.
    const char alphabet[] = {'\0', '\r', '\n', '[', ']', '"', '=', '\\', '@', ' ', ':', 'd', 'w', 'o', 'r', '\xFF'};
    // Each seed yields the same junk in each run, so the seed in a failure message is enough to
    // repeat it.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        std::string junk(random() % 4000, '\0');
        // About half of the bytes come from the alphabet, the rest from the whole byte range.
        for (char& c : junk)
            c = random() % 2 ? alphabet[random() % sizeof alphabet] : static_cast<char>(random());
        // Half the files hold the key amid the junk, so the values go in among it.
        const bool keyInside = seed % 2 == 0;
        // The line break in front makes the key start a line of its own, wherever in the junk it
        // lands.
        if (keyInside)
            junk.insert(junk.size() / 2, "\n" + kShowingLine + "\n");
        Put(junk);
        TRegistry registry;
        // Besides the proper key, an empty one, one of structural characters and a piece of the
        // junk itself are tried. Which of them open is left free; a fault while reading is
        // accepted too, as ErrorOf catches it.
        for (const std::string& key : {kShowing, std::string(), std::string("\"]\\\\"), junk.substr(0, 50)})
            if (registry.OpenKey(key, false))
                for (const std::string& name : {std::string("ShowIcon"), std::string(), junk.substr(0, 20)})
                    if (registry.ValueExists(name))
                        ErrorOf([&] { registry.ReadInteger(name); });
        ASSERT_TRUE(registry.OpenKey(kShowing, true)) << "seed " << seed;
        registry.WriteInteger("ShowIcon", 7);
        registry.WriteInteger("AlwaysOnTop", -7);
        EXPECT_EQ(registry.ReadInteger("ShowIcon"), 7) << "seed " << seed;
        EXPECT_EQ(registry.ReadInteger("AlwaysOnTop"), -7) << "seed " << seed;
        // The file is written back with one line break throughout; the junk's
        // lines stay as they were (junk that starts as UTF-16 would not).
        const std::string written = Bytes();
        EXPECT_LE(LineBreaksUsed(written).size(), 1u) << "seed " << seed;
        // Without the key inside, everything new goes to the end, so the old lines must form the
        // beginning of the new file. With the key inside, the values are inserted in the middle
        // and this comparison would not hold.
        if (!keyInside && !junk.starts_with("\xFF\xFE") && !junk.starts_with("\xFE\xFF")) {
            const std::vector<std::string> old = Lines(junk);
            const std::vector<std::string> now = Lines(written);
            // std::equal takes its length from the old lines and would run past the end of a
            // shorter new list, so this check has to stop the test first.
            ASSERT_GE(now.size(), old.size()) << "seed " << seed;
            EXPECT_TRUE(std::equal(old.begin(), old.end(), now.begin())) << "seed " << seed;
        }
    }
}

TEST_F(Registry, HugeFilesAreReadAndKeptByWrites)
{
    // 8 << 20 is 8 MiB. It is used twice, once as a line that is no value and once as string data,
    // so the file exceeds 16 MiB.
    const std::string huge(8 << 20, 'x');
    const std::string before = "REGEDIT4\r\n\r\n[Junk]\r\n" + huge + "\r\n\"Key\"=\"" + huge + "\"\r\n\r\n";
    Put(before + kShowingLine + "\r\n\"ShowIcon\"=dword:00000001\r\n\r\n");
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kShowing, false));
    EXPECT_EQ(registry.ReadInteger("ShowIcon"), 1);
    registry.WriteInteger("ShowIcon", 2);
    EXPECT_EQ(Bytes(), before + kShowingLine + "\r\n\"ShowIcon\"=dword:00000002\r\n\r\n");
}

// A big file is read mapped and a key is added to it by writing the old text
// and the addition: it must give the bytes a copied file gives.
TEST_F(Registry, KeysAreAddedToBigFilesAsToSmallOnes)
{
    std::string filler;
    // The loop ends with the filler above the limit, so whatever a case appends, its file is over
    // it too.
    while (filler.size() <= FileText::kMapFrom)
        filler += "; a line of notes\r\n";
    // A new key is its section line followed by one blank line.
    const std::string key = kShowingLine + "\r\n\r\n";
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    // One blank line separates the new key from what stands before it. A last line holding just a
    // space already counts as blank, so none is added there, and a file of white space alone is
    // replaced by a fresh one.
    const Case cases[] = {
        {"without a last line break", filler + "x", filler + "x\r\n\r\n" + key},
        // A file of both line breaks is written back with CR LF alone.
        {"with a last line break", filler + "x\n", filler + "x\r\n\r\n" + key},
        {"ending in a blank line", filler + "x\n \n", filler + "x\r\n \r\n" + key},
        {"white space only", std::string(FileText::kMapFrom, ' ') + "\n", "REGEDIT4\r\n\r\n" + key},
    };
    for (const Case& c : cases) {
        Put(c.before);
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(kShowing, true)) << c.name;
        EXPECT_EQ(Bytes(), c.after) << c.name;
        // The key has just been created, so it must be found empty rather than show anything of
        // the old text.
        EXPECT_FALSE(registry.ValueExists("ShowIcon")) << c.name;
        EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("ShowIcon"); }), "Failed to get data for 'ShowIcon'") << c.name;
        registry.WriteInteger("ShowIcon", 5);
        // Dropping two characters removes the CR LF of the key's blank line; the value goes in at
        // that place and the blank line follows it again.
        EXPECT_EQ(Bytes(), c.after.substr(0, c.after.size() - 2) + "\"ShowIcon\"=dword:00000005\r\n\r\n") << c.name;
        // A second object has to take the value from the file, so it cannot rely on anything the
        // first one holds.
        TRegistry again;
        ASSERT_TRUE(again.OpenKey(kShowing, false)) << c.name;
        EXPECT_EQ(again.ReadInteger("ShowIcon"), 5) << c.name;
    }
}

TEST_F(Registry, FailedWritesNameTheValue)
{
    for (const Unwritable& c : UnwritableProfiles("Registry.reg")) {
        // Each case builds its own obstacle, so what the previous one left behind is cleared
        // first.
        ResetRoot();
        c.arrange(Root());
        // Taken after the obstacle is set up, so its own entries are part of the comparison.
        const auto before = Entries(Root());
        TRegistry registry;
        // Creating the key fails quietly with false; the fault comes from the write, which has a
        // value to name.
        EXPECT_FALSE(registry.OpenKey(kShowing, true)) << c.name;
        EXPECT_FALSE(registry.ValueExists("ShowIcon")) << c.name;
        EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("ShowIcon", 1); }), "Failed to set data for 'ShowIcon'")
            << c.name;
        // A failed write must not leave a half-written or temporary file behind.
        EXPECT_EQ(Entries(Root()), before) << c.name;
    }
}

TEST_F(Registry, WriteRefusedAfterTheKeyWasOpened)
{
    // A directory below the root can be deleted and replaced by a file while the fixture's root
    // stays in place.
    const fs::path profile = Root() / "config";
    SetProfileDirectory(profile);
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kShowing, true));
    registry.WriteInteger("ShowIcon", 1);
    // The profile directory disappears under the running program, and a file takes its place.
    fs::remove_all(profile);
    // With a plain file in place of the directory, no path below it can be opened or created.
    WriteBytes(profile, "in the way");
    // Reads answer from the file as the key was opened (and as we last wrote it) ...
    EXPECT_TRUE(registry.ValueExists("ShowIcon"));
    // Compare with the write that follows: the value comes from what the object holds, although
    // its file is gone.
    EXPECT_EQ(registry.ReadInteger("ShowIcon"), 1);
    // ... but a write never replaces what it could not read.
    EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("AlwaysOnTop", 1); }), "Failed to set data for 'AlwaysOnTop'");
    // The file in the way must survive with its content, not be removed to make room for the
    // directory.
    EXPECT_EQ(ReadBytes(profile), "in the way");
}

// Several values in one atomic write give the very file that opening each key
// and writing each value one by one gives, whatever the file held before.
TEST_F(Registry, WritingSeveralValuesAtOnceGivesTheFileOfSingleWrites)
{
    // The same list drives both ways of writing. Its order matters, since new values are added to
    // their key in the order they are written.
    const std::vector<RegistryWrite> writes = {
        {kShowing, "ShowFullWindow", 1}, {kShowing, "AlwaysOnTop", 0}, {kShowing, "ShowIcon", -2},
        {kPosition, "LeftCorner", 417},  {kPosition, "TopCorner", 10},
    };
    // Starting points that need different handling: no content, a value of the wrong type, binary
    // data left open before a key line, a byte order mark, big-endian UTF-16 and lone CR breaks.
    const std::string files[] = {
        "",
        "REGEDIT4\r\n\r\n" + kShowingLine + "\r\n\"ShowIcon\"=\"text\"\r\n\"Extra\"=dword:00000001\r\n",
        "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\n\"A\"=hex:01,\\\n" + kPositionLine +
            "\n\"TopCorner\"=dword:5\n; note",
        "\xEF\xBB\xBF"
        "REGEDIT4\r\n\r\n" +
            kPositionLine + "\r\n\r\n" + kShowingLine + "\r\n@=dword:00000001",
        Utf16("REGEDIT4\r\n\r\n" + kShowingLine + "\r\n\"ShowIcon\"=dword:1\r\n", true),
        "REGEDIT4\r\r" + kPositionLine + "\r\"TopCorner\"=dword:5\r",
    };
    for (const std::string& before : files) {
        Put(before);
        TRegistry single;
        for (const RegistryWrite& w : writes) {
            // Opening the key again before each value, even if it is the same one, is the long way
            // that the single batch has to match.
            ASSERT_TRUE(single.OpenKey(w.key, true));
            single.WriteInteger(w.name, w.value);
        }
        // The expected bytes come from the single writes, so this test compares the two ways with
        // each other; the exact form is fixed by the tests above.
        const std::string expected = Bytes();
        // The single writes have changed the file, so the batch needs the starting bytes put back.
        Put(before);
        TRegistry batch;
        batch.WriteIntegers(writes);
        EXPECT_EQ(Bytes(), expected) << before;
        // Keys named in a batch are not opened as the current key, so a single read or write
        // afterwards still needs OpenKey.
        EXPECT_FALSE(batch.HasCurrentKey());
    }
}

TEST_F(Registry, WritingSeveralValuesAtOnceFailsWhole)
{
    for (const Unwritable& c : UnwritableProfiles("Registry.reg")) {
        ResetRoot();
        c.arrange(Root());
        const auto before = Entries(Root());
        TRegistry registry;
        // The message names the first value of the batch, although the second belongs to another
        // key and was not written either.
        EXPECT_EQ(ErrorOf([&] {
                      registry.WriteIntegers({{kShowing, "AlwaysOnTop", 1}, {kPosition, "TopCorner", 2}});
                  }),
                  "Failed to set data for 'AlwaysOnTop'")
            << c.name;
        // The entries are the same as before the call, so the failed batch has left no new file
        // behind.
        EXPECT_EQ(Entries(Root()), before) << c.name;
    }
}

} // namespace
