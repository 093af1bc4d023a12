/*
 * Pins down how TIniFile reads and edits INI files, mostly by comparing the whole file byte for
 * byte. A typical test writes raw bytes with Put, reads or edits through a TIniFile, then checks
 * the outcome with Bytes or ReadString. Section and key names match without regard to case, and an
 * edit leaves the bytes it does not concern as they were. A TIniFile follows the file on disk, so
 * the tests replace or remove the file under a living object and expect the next call to see it.
 * The later tests cover the file system side: permissions, links, missing directories and failed
 * writes.
 */
#include "platform/IniFile.h"
#include "platform/CalcError.h"
#include "platform/Profile.h"

#include "platform/TempProfile.h"

#include "common/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class IniFile : public TempProfileTest {
protected:
    // Root() is the profile directory until a test calls SetProfileDirectory, so the bare name
    // Test.ini leads to this path.
    fs::path File() const { return Root() / "Test.ini"; }
    void Put(const std::string& bytes) const { WriteBytes(File(), bytes); }
    std::string Bytes() const { return ReadBytes(File()); }
};

TEST_F(IniFile, NameWithoutDirectoryLivesInProfileDirectory)
{
    TIniFile ini("Test.ini");
    EXPECT_EQ(ini.FileName(), "Test.ini");
    EXPECT_EQ(ini.Path(), File());
    ini.WriteString("S", "k", "v");
    EXPECT_EQ(Bytes(), "[S]\r\nk=v\r\n");
}

TEST_F(IniFile, ReadsHandWrittenFilesWithAnyLineBreaks)
{
    // The lines carry the parsing rules. Blanks around names and values are dropped, also inside
    // the brackets, and text after the closing bracket is ignored. The first equals sign splits
    // the line, so formula has the value X*2=4;still the value. A semicolon makes a comment only
    // at the start of a line, and of two equal keys the first one wins.
    const std::vector<std::string> lines = {
        "; settings kept by hand",
        "[Other]",
        "Caption=wrong section",
        "[  sEcTiOn  ] ; trailing remark",
        "  KeY   =   spaced value  ",
        "empty=",
        "blank =  \t ",
        "formula=X*2=4;still the value",
        "; comment=not a key",
        "a line without equals sign",
        "dup=first",
        "DUP=second",
        "[Later]",
        "last=no line break after me",
    };
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"Section", "key", "spaced value"},
        {"SECTION", "KEY", "spaced value"},
        {"section", "empty", ""},
        {"section", "blank", ""},
        {"section", "formula", "X*2=4;still the value"},
        {"section", "; comment", "default"},
        {"section", "a line without equals sign", "default"},
        {"section", "dup", "first"},
        {"section", "Caption", "default"},
        {"Other", "caption", "wrong section"},
        {"section", "missing", "default"},
        {"missing", "key", "default"},
        {"later", "LAST", "no line break after me"},
    };
    struct Variant {
        const char* name;
        std::string prefix;
        std::string lineBreak;
        bool finalBreak;
    };
    const Variant variants[] = {
        {"CR LF", "", "\r\n", true},
        {"LF", "", "\n", true},
        {"LF, unterminated last line", "", "\n", false},
        {"CR LF, byte order mark", "\xEF\xBB\xBF", "\r\n", false},
    };
    for (const Variant& variant : variants) {
        std::string text = variant.prefix;
        // Every line but the last always gets its break; the last gets one only if the variant
        // asks for it, which leaves the key in [Later] ending at the end of the file.
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += lines[i] + (i + 1 < lines.size() || variant.finalBreak ? variant.lineBreak : "");
        Put(text);
        const TIniFile ini("Test.ini");
        for (const Case& c : cases)
            EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected)
                << variant.name << ": [" << c.section << "] " << c.key;
        EXPECT_TRUE(ini.SectionExists("SECTION")) << variant.name;
        // Caption is a key in [Other], and a key must not pass for a section.
        EXPECT_FALSE(ini.SectionExists("Caption")) << variant.name;
    }
}

TEST_F(IniFile, WhatIsNotAFileReadsAsDefaults)
{
    // One object serves all the states below, so each read has to look at the path again.
    const TIniFile ini("Test.ini");
    EXPECT_EQ(ini.ReadString("S", "k", "none"), "none");

    fs::create_directory(File());
    EXPECT_EQ(ini.ReadString("S", "k", "none"), "none");
    EXPECT_FALSE(ini.SectionExists("S"));
    fs::remove(File());

    // A pipe must not block the reader.
    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
    // Nobody opens the writing end, so an ordinary blocking open would wait here for ever and the
    // test would hang rather than fail.
    EXPECT_EQ(ini.ReadString("S", "k", "none"), "none");
}

TEST_F(IniFile, ReadValueIsCutTo2047Characters)
{
    const std::string value(5000, 'v');
    // The lengths sit around the limit: 2047 characters come back whole, 2048 lose one, 5000 lose
    // 2953. The key after them shows that the cut-off rest of a line is skipped and not read as a
    // line of its own.
    Put("[S]\r\nlong=" + value + "\r\nexact=" + value.substr(0, 2047) + "\r\nover=" + value.substr(0, 2048) +
        "\r\nnext=after\r\n");
    const TIniFile ini("Test.ini");
    EXPECT_EQ(ini.ReadString("S", "long", ""), value.substr(0, 2047));
    EXPECT_EQ(ini.ReadString("S", "exact", ""), value.substr(0, 2047));
    EXPECT_EQ(ini.ReadString("S", "over", ""), value.substr(0, 2047));
    EXPECT_EQ(ini.ReadString("S", "next", ""), "after");
}

TEST_F(IniFile, HugeLinesAreReadAndKeptByWrites)
{
    // Eight MiB in one line, once without an equals sign and once as a value. Reading cuts the
    // value to 2047 characters, but a write to another section has to keep it whole, so the file
    // must not be rebuilt from values that were read.
    const std::string huge(8 << 20, 'x');
    const std::string before = "[Junk]\r\n" + huge + "\r\nkey=" + huge + "\r\n";
    Put(before + "[S]\r\nk=1\r\n");
    TIniFile ini("Test.ini");
    EXPECT_EQ(ini.ReadString("Junk", "key", "").size(), 2047u);
    EXPECT_EQ(ini.ReadString("S", "k", ""), "1");
    ini.WriteString("S", "k", "2");
    EXPECT_EQ(Bytes(), before + "[S]\r\nk=2\r\n");
}

TEST_F(IniFile, NulBytesAreOrdinaryCharacters)
{
    using namespace std::string_literals;
    // The s suffix keeps the full length; a plain literal would end at the first NUL. Names are
    // compared over their whole length too: Sec does not match the section that has a NUL after
    // it, and key does not match the name with a NUL inside.
    Put("[Sec\0tion]\r\nke\0y=va\0lue\r\nkey=plain\r\n"s);
    TIniFile ini("Test.ini");
    EXPECT_EQ(ini.ReadString("Sec\0tion"s, "ke\0y"s, "d"), "va\0lue"s);
    EXPECT_EQ(ini.ReadString("Sec\0tion"s, "key", "d"), "plain");
    EXPECT_EQ(ini.ReadString("Sec", "key", "d"), "d");
    ini.WriteString("Sec\0tion"s, "key", "new");
    EXPECT_EQ(Bytes(), "[Sec\0tion]\r\nke\0y=va\0lue\r\nkey=new\r\n"s);
}

TEST_F(IniFile, BinaryJunkNeverBreaksReadingOrWriting)
{
    // About half the bytes come from this set of characters that mean something to the parser,
    // line breaks and byte order mark pieces among them; the rest are arbitrary.
    const char alphabet[] = {'\0', '\r', '\n', '[', ']', '=', ';', ' ', '\t', 'a', 'K', '\xEF', '\xBB', '\xBF', '\xFF'};
    for (unsigned seed = 1; seed <= 200; ++seed) {
        // The generator is seeded with the loop counter and its sequence is fixed by the standard,
        // so a reported seed reproduces the failure.
        std::mt19937 random(seed);
        std::string junk(random() % 4000, '\0');
        for (char& c : junk)
            c = random() % 2 ? alphabet[random() % sizeof alphabet] : static_cast<char>(random());
        Put(junk);
        TIniFile ini("Test.ini");
        EXPECT_LE(ini.ReadString("a", "K", "").size(), 2047u);
        EXPECT_LE(ini.ReadString("", "", "").size(), 2047u);
        ini.WriteString("Zerkel junk test", "key", "value");
        EXPECT_EQ(ini.ReadString("ZERKEL JUNK TEST", "KEY", "d"), "value") << "seed " << seed;
        const std::string written = Bytes();
        // The new section goes to the end, so the junk must still be the exact beginning of the
        // file, whatever broken headers it contains.
        EXPECT_EQ(written.substr(0, junk.size()), junk) << "seed " << seed;
        ini.EraseSection("zerkel junk test");
        EXPECT_EQ(ini.ReadString("Zerkel junk test", "key", "d"), "d") << "seed " << seed;
    }
}

TEST_F(IniFile, WriteChangesOnlyItsOwnKey)
{
    const std::string original = "; settings\n"
                                 "[A]\r\n"
                                 "  Key = old  \n"
                                 "odd line\r\n"
                                 "; note=kept\r\n"
                                 "[B]\r\n"
                                 "x=1\r\n";
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        std::string expected;
    };
    // A replaced line is written anew as a whole: the key as the caller spells it, no blanks, and
    // CR LF even where the old line ended in LF. A new key goes to the end of its section, before
    // the next header, and a missing section to the end of the file. An empty value still writes
    // its line, k= here.
    const Case cases[] = {
        {"a", "KEY", "new", "; settings\n[A]\r\nKEY=new\r\nodd line\r\n; note=kept\r\n[B]\r\nx=1\r\n"},
        {"A", "added", "v", "; settings\n[A]\r\n  Key = old  \nodd line\r\n; note=kept\r\nadded=v\r\n[B]\r\nx=1\r\n"},
        {"b", "X", "2", "; settings\n[A]\r\n  Key = old  \nodd line\r\n; note=kept\r\n[B]\r\nX=2\r\n"},
        {"C", "k", "", original + "[C]\r\nk=\r\n"},
        {"A", "f", "a=b;c", "; settings\n[A]\r\n  Key = old  \nodd line\r\n; note=kept\r\nf=a=b;c\r\n[B]\r\nx=1\r\n"},
    };
    for (const Case& c : cases) {
        Put(original);
        TIniFile ini("Test.ini");
        ini.WriteString(c.section, c.key, c.value);
        EXPECT_EQ(Bytes(), c.expected) << "[" << c.section << "] " << c.key;
        EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.value);
    }
}

TEST_F(IniFile, WriteAfterAnUnterminatedLastLineStartsANewLine)
{
    struct Case {
        const char* section;
        std::string expected;
    };
    // The missing break is added first, as CR LF; without it the file would read k=1j=2 or k=1[Z].
    const Case cases[] = {
        {"A", "[A]\nk=1\r\nj=2\r\n"},
        {"Z", "[A]\nk=1\r\n[Z]\r\nj=2\r\n"},
    };
    for (const Case& c : cases) {
        Put("[A]\nk=1");
        TIniFile("Test.ini").WriteString(c.section, "j", "2");
        EXPECT_EQ(Bytes(), c.expected);
    }
}

TEST_F(IniFile, EraseSectionRemovesItWhole)
{
    // A section runs from its header to the next one, comments and blank lines included, while the
    // line above the first header belongs to none. Names A and a are the same section in two
    // places. The last line has no break, and no erase may add one.
    const std::string original = "; top\r\n[A]\r\na=1\r\n; c\r\n\r\n[B]\r\nb=2\r\n[a]\r\nx=3\r\n[C]\r\nc=3";
    struct Case {
        const char* section;
        std::string expected;
    };
    const Case cases[] = {
        {"a", "; top\r\n[B]\r\nb=2\r\n[C]\r\nc=3"}, // every occurrence goes
        {"B", "; top\r\n[A]\r\na=1\r\n; c\r\n\r\n[a]\r\nx=3\r\n[C]\r\nc=3"},
        {"c", "; top\r\n[A]\r\na=1\r\n; c\r\n\r\n[B]\r\nb=2\r\n[a]\r\nx=3\r\n"},
        {"missing", original},
    };
    for (const Case& c : cases) {
        Put(original);
        TIniFile ini("Test.ini");
        ini.EraseSection(c.section);
        EXPECT_EQ(Bytes(), c.expected) << c.section;
        EXPECT_FALSE(ini.SectionExists(c.section));
    }

    // Erasing from a file that does not exist creates nothing.
    fs::remove(File());
    // Reaching the wanted state needs no change here, so no file may appear.
    TIniFile("Test.ini").EraseSection("A");
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(IniFile, PocketSectionIsWrittenAsRowsWithCommentLines)
{
    const std::string other = "[Other]\r\nkeep=me\r\n";
    // The blank line after each comment comes from the value itself: it ends in CR LF, and the
    // write adds the line's own break.
    const std::string pocket = "[Pocket]\r\n"
                               "Value Item0=5\r\n"
                               "Comment Item0=2+3\r\n"
                               "\r\n"
                               "Value Item1=FF\r\n"
                               "Comment Item1=15+240\r\n"
                               "\r\n";
    Put(other + "[Pocket]\r\nValue Item0=old\r\nValue Item7=stale\r\n");
    TIniFile ini("Test.ini");
    // Saving twice must give the same file: comments read back without their line break.
    for (int save = 0; save < 2; ++save) {
        // WriteString only replaces or adds single keys, so without the erase the stale Item7
        // would survive from a longer pocket.
        ini.EraseSection("Pocket");
        ini.WriteString("Pocket", "Value Item0", "5");
        ini.WriteString("Pocket", "Comment Item0", "2+3\r\n");
        // The new row has to go after the blank line that the comment before it left behind, at
        // the very end of the section; placed after the last key instead, it would break up the
        // layout of the rows.
        ini.WriteString("Pocket", "Value Item1", "FF");
        ini.WriteString("Pocket", "Comment Item1", "15+240\r\n");
        EXPECT_EQ(Bytes(), other + pocket) << "save " << save;
        EXPECT_EQ(ini.ReadString("Pocket", "Comment Item0", "non exists"), "2+3");
        EXPECT_EQ(ini.ReadString("Pocket", "Value Item1", "non exists"), "FF");
        EXPECT_EQ(ini.ReadString("Pocket", "Comment Item1", "non exists"), "15+240");
        EXPECT_EQ(ini.ReadString("Pocket", "Value Item7", "non exists"), "non exists");
    }

    // A pocket saved from scratch is the section alone.
    fs::remove(File());
    ini.EraseSection("Pocket");
    ini.WriteString("Pocket", "Value Item0", "5");
    ini.WriteString("Pocket", "Comment Item0", "2+3\r\n");
    ini.WriteString("Pocket", "Value Item1", "FF");
    ini.WriteString("Pocket", "Comment Item1", "15+240\r\n");
    EXPECT_EQ(Bytes(), pocket);
}

TEST_F(IniFile, ReplaceSectionEqualsEraseThenWritesInOneStep)
{
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Value Item0", "5"}, {"Comment Item0", "2+3\r\n"}, {"Value Item1", "FF"}, {"Comment Item1", "15+240\r\n"}};
    // The starts are an empty file, an unterminated last line, and a file where the section occurs
    // twice in different case with LF breaks.
    for (const std::string& start :
         {std::string(), std::string("[Other]\r\nkeep=me"),
          std::string("; note\n[pocket]\nValue Item0=old\n[Other]\nkeep=me\n[POCKET]\nx=1\n")}) {
        Put(start);
        TIniFile ini("Test.ini");
        ini.EraseSection("Pocket");
        for (const auto& [key, value] : rows)
            ini.WriteString("Pocket", key, value);
        // The result of the separate steps serves as the expectation; the start is then put back
        // so that ReplaceSection begins from the same bytes.
        const std::string expected = Bytes();
        Put(start);
        ini.ReplaceSection("Pocket", rows);
        EXPECT_EQ(Bytes(), expected) << start;

        const auto read = ini.ReadSection("pocket");
        // Four entries in file order: the blank lines after the comments are not entries, and the
        // break at the end of a comment is gone.
        ASSERT_EQ(read.size(), 4u);
        EXPECT_EQ(read[1], (std::pair<std::string, std::string>{"Comment Item0", "2+3"}));
        EXPECT_EQ(read[2], (std::pair<std::string, std::string>{"Value Item1", "FF"}));

        // Without rows the header goes as well, so no empty section remains.
        ini.ReplaceSection("Pocket", {});
        EXPECT_FALSE(ini.SectionExists("Pocket"));
    }
    EXPECT_TRUE(TIniFile("Missing.ini").ReadSection("Pocket").empty());
}

TEST_F(IniFile, WritesReplaceTheFileWithoutLeavingTemporaries)
{
    Put("[S]\r\nk=0\r\n");
    // An unusual mode, so that a file newly created with default permissions would be noticed.
    ASSERT_EQ(chmod(File().c_str(), 0640), 0);
    TIniFile ini("Test.ini");
    for (int i = 1; i <= 5; ++i)
        ini.WriteString("S", "k", std::to_string(i));
    ini.EraseSection("T");
    EXPECT_EQ(Bytes(), "[S]\r\nk=5\r\n");
    // The directory may hold nothing but the file itself after six edits, one of them an erase
    // that finds no section.
    EXPECT_EQ(Entries(Root()), std::vector<std::string>{"Test.ini"});
    struct stat info = {};
    ASSERT_EQ(stat(File().c_str(), &info), 0);
    // The mask removes the file type bits from the mode and leaves the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u) << "the replaced file keeps its permissions";
}

TEST_F(IniFile, ProfileDirectoryIsCreatedByTheFirstWriteOnly)
{
    // Neither directory level exists yet. A mere read must not create them, while the write has to
    // create both.
    const fs::path profile = Root() / "config" / "Zerkel";
    SetProfileDirectory(profile);
    TIniFile ini("Test.ini");
    EXPECT_EQ(ini.ReadString("S", "k", "d"), "d");
    EXPECT_FALSE(fs::exists(profile));
    ini.WriteString("S", "k", "v");
    EXPECT_EQ(ReadBytes(profile / "Test.ini"), "[S]\r\nk=v\r\n");
}

TEST_F(IniFile, WritesGoThroughSymbolicLinks)
{
    fs::create_directory(Root() / "dotfiles");
    WriteBytes(Root() / "dotfiles" / "real.ini", "[S]\r\nk=1\r\n");
    // The target is relative, so it is resolved from the directory of the link. Replacing the file
    // at the link's own path would turn the link into a regular file and leave real.ini with the
    // old value.
    fs::create_symlink("dotfiles/real.ini", File());
    fs::create_symlink("missing.ini", Root() / "Dangling.ini");

    TIniFile ini("Test.ini");
    EXPECT_EQ(ini.ReadString("S", "k", ""), "1");
    ini.WriteString("S", "k", "2");
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(ReadBytes(Root() / "dotfiles" / "real.ini"), "[S]\r\nk=2\r\n");
    // Here the target's directory is the one that could be left with a temporary file.
    EXPECT_EQ(Entries(Root() / "dotfiles"), std::vector<std::string>{"real.ini"});

    // The link points to nothing yet; the write creates its target and keeps the link.
    TIniFile("Dangling.ini").WriteString("S", "k", "3");
    EXPECT_TRUE(fs::is_symlink(Root() / "Dangling.ini"));
    EXPECT_EQ(ReadBytes(Root() / "missing.ini"), "[S]\r\nk=3\r\n");
}

TEST_F(IniFile, FailedWriteNamesTheFileAsGiven)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> arrange;
    };
    // Each arrangement makes the write fail through the kind of file in the way, not through
    // permissions, which would not stop a test run as root.
    const Case cases[] = {
        {"profile directory below a regular file",
         [](const fs::path& root) {
             WriteBytes(root / "plain", "not a directory");
             SetProfileDirectory(root / "plain" / "Zerkel");
         }},
        {"directory in place of the file",
         [](const fs::path& root) { fs::create_directories(root / "Pocket.ini" / "inside"); }},
        {"loop of symbolic links",
         [](const fs::path& root) {
             fs::create_symlink("Loop.ini", root / "Pocket.ini");
             fs::create_symlink("Pocket.ini", root / "Loop.ini");
         }},
    };
    // The arrangement of the last case, the loop of links, stays in place after the loop and is
    // what the final erase runs into.
    for (const Case& c : cases) {
        fs::remove_all(Root());
        fs::create_directory(Root());
        // The first case moves the profile directory, so it is set back before each arrangement.
        SetProfileDirectory(Root());
        c.arrange(Root());
        // Taken after the arrangement and before the write, so that a temporary file left by the
        // failed write would show up as an extra entry.
        const auto before = Entries(Root());
        TIniFile ini("Pocket.ini");
        // The message carries the name given to the constructor, not the full path.
        EXPECT_EQ(ErrorOf([&] { ini.WriteString("Pocket", "Value Item0", "5"); }), "Unable to write to Pocket.ini")
            << c.name;
        EXPECT_EQ(ini.ReadString("Pocket", "Value Item0", "non exists"), "non exists") << c.name;
        EXPECT_EQ(Entries(Root()), before) << c.name;
    }

    // Erasing fails too when there is something in the way.
    EXPECT_EQ(ErrorOf([] { TIniFile("Pocket.ini").EraseSection("Pocket"); }), "Unable to write to Pocket.ini");
}

} // namespace
