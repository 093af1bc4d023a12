// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/IniFile.h"
#include "platform/CalcError.h"
#include "platform/files/Profile.h"
#include "platform/files/TextEncoding.h"

#include "core/EncodedText.h"
#include "core/TempProfile.h"

#include "common/ErrorOf.h"
#include "common/PocketText.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Checks TIniFile, and the initext functions that edit the text in memory, mostly against real
// files in a temporary profile directory. A typical test puts exact bytes in Test.ini, reads or
// writes through TIniFile, and then compares both the values read back and the raw bytes left on
// disk. Comparing bytes matters because a write must leave lines it does not own untouched, down
// to their line breaks. Tests with random content take their seed from the loop counter, so the
// seed named in a failure is enough to repeat it.
class IniFile : public TempProfileTest {
protected:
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
    // A new section and key are written with CR LF even though no earlier text set a style.
    EXPECT_EQ(Bytes(), "[S]\r\nk=v\r\n");
}

TEST_F(IniFile, ReadsHandWrittenFilesWithAnyLineBreaks)
{
    // The lines hold one oddity each: spaces inside the brackets, a remark after them, spaces
    // around the equals sign, a repeated key, a semicolon within a value. The last key stands on
    // the very last line, so the forms without a final line break test an unterminated value.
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
    // Names match without regard to case and surrounding spaces. A semicolon starts a comment only
    // at the head of a line, so formula keeps its ";still the value", and the value begins after
    // the first equals sign, so "X*2=4" stays whole. Of dup and DUP the first one counts.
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
    for (const LineBreakForm& variant : kLineBreakForms) {
        Put(variant.Text(lines));
        const TIniFile ini("Test.ini");
        for (const Case& c : cases)
            EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected)
                << variant.name << ": [" << c.section << "] " << c.key;
        EXPECT_TRUE(ini.SectionExists("SECTION")) << variant.name;
        // Caption is a key in [Other], and a key name must not pass for a section.
        EXPECT_FALSE(ini.SectionExists("Caption")) << variant.name;
    }
}

TEST_F(IniFile, WhatIsNotAFileReadsAsDefaults)
{
    const TIniFile ini("Test.ini");
    EXPECT_EQ(ini.ReadString("S", "k", "none"), "none");

    fs::create_directory(File());
    // A directory in the file's place gives the default just as a missing file does; reading
    // reports no error.
    EXPECT_EQ(ini.ReadString("S", "k", "none"), "none");
    EXPECT_FALSE(ini.SectionExists("S"));
    fs::remove(File());

    // A pipe must not block the reader.
    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
    EXPECT_EQ(ini.ReadString("S", "k", "none"), "none");
}

TEST_F(IniFile, ValuesAreReadWhole)
{
    // Each of these characters takes two bytes in UTF-8, so the text is 2200 bytes long and a
    // reader that counted characters as bytes, or cut at an odd byte, would spoil it.
    std::string accents;
    for (int i = 0; i < 1100; ++i)
        accents += "\u00E9";
    // The lengths step over 2048 bytes one at a time; the last value reaches exactly 2048 with a
    // two-byte character in front (2 + 2046).
    const std::string values[] = {std::string(2047, 'v'), std::string(2048, 'v'), std::string(20001, '9'), accents,
                                  "\u00E9" + std::string(2046, 'x')};
    for (const std::string& value : values) {
        Put("[S]\r\nlong=" + value + "\r\nnext=after\r\n");
        const TIniFile ini("Test.ini");
        EXPECT_EQ(ini.ReadString("S", "long", ""), value) << value.size();
        // The key after the long one is found only if the reader resumes at the true end of the
        // long line, not somewhere inside it.
        EXPECT_EQ(ini.ReadString("S", "next", ""), "after");
        ASSERT_EQ(ini.ReadSection("S").size(), 2u);
        EXPECT_EQ(ini.ReadSection("S")[0].second, value) << value.size();
    }
}

TEST_F(IniFile, HugeLinesAreReadAndKeptByWrites)
{
    // That is 8 MiB, used once as a line without an equals sign and once as a value, so the write
    // to [S] has to carry more than 16 MiB through unchanged.
    const std::string huge(8 << 20, 'x');
    const std::string before = "[Junk]\r\n" + huge + "\r\nkey=" + huge + "\r\n";
    Put(before + "[S]\r\nk=1\r\n");
    TIniFile ini("Test.ini");
    EXPECT_EQ(ini.ReadString("Junk", "key", ""), huge);
    EXPECT_EQ(ini.ReadString("S", "k", ""), "1");
    ini.WriteString("S", "k", "2");
    EXPECT_EQ(Bytes(), before + "[S]\r\nk=2\r\n");
}

TEST_F(IniFile, NulBytesAreOrdinaryCharacters)
{
    using namespace std::string_literals;
    // The s suffix keeps the full length of the literal; as a plain C string it would end at the
    // first NUL and the test would lose its point.
    Put("[Sec\0tion]\r\nke\0y=va\0lue\r\nkey=plain\r\n"s);
    TIniFile ini("Test.ini");
    EXPECT_EQ(ini.ReadString("Sec\0tion"s, "ke\0y"s, "d"), "va\0lue"s);
    EXPECT_EQ(ini.ReadString("Sec\0tion"s, "key", "d"), "plain");
    // A comparison that stopped at the NUL would take "Sec" for the longer name and return
    // "plain".
    EXPECT_EQ(ini.ReadString("Sec", "key", "d"), "d");
    ini.WriteString("Sec\0tion"s, "key", "new");
    EXPECT_EQ(Bytes(), "[Sec\0tion]\r\nke\0y=va\0lue\r\nkey=new\r\n"s);
}

TEST_F(IniFile, BinaryJunkNeverBreaksReadingOrWriting)
{
    // About half of the junk is drawn from these characters, which form headers, keys, comments,
    // line breaks and pieces of a byte order mark; evenly random bytes would seldom add up to such
    // structure.
    const char alphabet[] = {'\0', '\r', '\n', '[', ']', '=', ';', ' ', '\t', 'a', 'K', '\xEF', '\xBB', '\xBF', '\xFF'};
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        std::string junk(random() % 4000, '\0');
        for (char& c : junk)
            c = random() % 2 ? alphabet[random() % sizeof alphabet] : static_cast<char>(random());
        Put(junk);
        TIniFile ini("Test.ini");
        // Whatever the junk happens to hold under these names, the text handed out must be valid
        // UTF-8.
        EXPECT_TRUE(IsUtf8(ini.ReadString("a", "K", "")));
        EXPECT_TRUE(IsUtf8(ini.ReadString("", "", "")));
        ini.WriteString("Zerkel junk test", "key", "value");
        EXPECT_EQ(ini.ReadString("ZERKEL JUNK TEST", "KEY", "d"), "value") << "seed " << seed;
        const std::string written = Bytes();
        // The new section goes behind the junk. A line break may be added in between when the junk
        // ends without one, so only the leading junk.size() bytes are compared.
        EXPECT_EQ(written.substr(0, junk.size()), junk) << "seed " << seed;
        ini.EraseSection("zerkel junk test");
        EXPECT_EQ(ini.ReadString("Zerkel junk test", "key", "d"), "d") << "seed " << seed;
    }
}

TEST_F(IniFile, WriteChangesOnlyItsOwnKey)
{
    // LF and CR LF are mixed on purpose: a write that normalised the whole file would show up in
    // the lines it had no business with.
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
    // A replaced line is written anew with the caller's spelling and without the old indentation,
    // so "  Key = old  " becomes "KEY=new". An added key goes to the end of its section, before
    // the next header, and an unknown section goes to the end of the file. An empty value still
    // writes its key, as "k=".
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
    // The missing line break is supplied before the new text. Without it the first case would end
    // in "k=1j=2", which changes the value of k and loses j.
    const Case cases[] = {
        {"A", "[A]\nk=1\r\nj=2\r\n"},
        {"Z", "[A]\nk=1\r\n[Z]\r\nj=2\r\n"},
    };
    for (const Case& c : cases) {
        Put("[A]\nk=1");
        // The object is a temporary, so the write has to be on disk by the end of this statement.
        TIniFile("Test.ini").WriteString(c.section, "j", "2");
        EXPECT_EQ(Bytes(), c.expected);
    }
}

TEST_F(IniFile, EraseSectionRemovesItWhole)
{
    // The section stands twice, as [A] and [a], with a comment and a blank line inside the first;
    // the last line has no line break.
    const std::string original = "; top\r\n[A]\r\na=1\r\n; c\r\n\r\n[B]\r\nb=2\r\n[a]\r\nx=3\r\n[C]\r\nc=3";
    struct Case {
        const char* section;
        std::string expected;
    };
    // A section reaches from its header to the next header, so the comment and blank line inside
    // [A] go with it, while "; top" stands before the first header and belongs to none. A name
    // that is not there leaves the bytes as they were, including the unterminated end.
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
    TIniFile("Test.ini").EraseSection("A");
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(IniFile, PocketSectionIsWrittenAsRowsWithCommentLines)
{
    // The third member, set on the comment rows, asks for a blank line after the entry; that is
    // what separates the rows in kTwoRowPocket.
    const std::vector<IniEntry> rows = {
        {"Value Item0", "5"}, {"Comment Item0", "2+3", true}, {"Value Item1", "FF"}, {"Comment Item1", "15+240", true}};
    const std::string pocket = kTwoRowPocket;
    struct Case {
        std::string start;
        std::string expected;
    };
    // Every old occurrence of the section is removed, whatever the case of its name, and the new
    // one is put at the end of the file. So a leftover such as "Value Item7" cannot survive from a
    // longer pocket.
    const Case cases[] = {
        {"", pocket},
        {"[Other]\r\nkeep=me", "[Other]\r\nkeep=me\r\n" + pocket},
        {"[Other]\r\nkeep=me\r\n[Pocket]\r\nValue Item0=old\r\nValue Item7=stale\r\n",
         "[Other]\r\nkeep=me\r\n" + pocket},
        {"; note\n[pocket]\nValue Item0=old\n[Other]\nkeep=me\n[POCKET]\nx=1\n", "; note\n[Other]\nkeep=me\n" + pocket},
    };
    for (const Case& c : cases) {
        Put(c.start);
        TIniFile ini("Test.ini");
        // Saving what was loaded gives the same file again.
        for (int save = 0; save < 2; ++save) {
            ini.ReplaceSection("Pocket", rows);
            EXPECT_EQ(Bytes(), c.expected) << c.start << ", save " << save;
            // Entries come back in file order, and the blank lines between the rows do not appear
            // as entries.
            const IniSectionEntries expected = {
                {"Value Item0", "5"}, {"Comment Item0", "2+3"}, {"Value Item1", "FF"}, {"Comment Item1", "15+240"}};
            EXPECT_EQ(ini.ReadSection("pocket"), expected);
            EXPECT_EQ(ini.ReadString("Pocket", "Value Item7", "non exists"), "non exists");
        }
        // Without entries not even the header is written, so this amounts to erasing the section.
        ini.ReplaceSection("Pocket", {});
        EXPECT_FALSE(ini.SectionExists("Pocket"));
    }
    EXPECT_TRUE(TIniFile("Missing.ini").ReadSection("Pocket").empty());
}

TEST_F(IniFile, ReplaceSectionEqualsEraseThenWritesInOneStep)
{
    // No row asks for a blank line, since the WriteString calls compared with could not write one.
    // The line break at the end of "2+3" checks that both ways turn it into the same spaces.
    const std::vector<IniEntry> rows = {{"Value Item0", "5"}, {"Comment Item0", "2+3\r\n"}, {"Value Item1", "FF"}};
    for (const std::string& start :
         {std::string(), std::string("[Other]\r\nkeep=me"),
          std::string("; note\n[pocket]\nValue Item0=old\n[Other]\nkeep=me\n[POCKET]\nx=1\n")}) {
        Put(start);
        TIniFile ini("Test.ini");
        ini.EraseSection("Pocket");
        for (const IniEntry& row : rows)
            ini.WriteString("Pocket", row.key, row.value);
        const std::string expected = Bytes();
        // The file is put back to its start, so that ReplaceSection meets the old section and not
        // the result of the first way.
        Put(start);
        ini.ReplaceSection("Pocket", rows);
        EXPECT_EQ(Bytes(), expected) << start;
    }
}

// Random files and random batches, names chosen to collide: each batch must
// give the very text that one write after another gives. (In memory: the file
// around it is the same for both, and the store's test compares real files.)
TEST(IniText, WithValuesGivesTheTextOfOneWriteAfterAnother)
{
    // Several lines name the same section or key in different dress: [A] and [a], "k=1" and "K =
    // 2", or a name in Windows-1252 bytes that the lists below give in UTF-8. Others only look
    // like headers or keys, such as "[D" and "=e".
    const std::string lines[] = {"[A]", "[a]", "[ B ]",           "[C] ; note",  "k=1",       "K = 2", "j=", "; k=c",
                                 "x",   "",    "\xEF\xBB\xBF[A]", "[\xC9t\xE9]", "k\xE9=old", "[D",    "=e", " m =1"};
    const std::string sections[] = {"A", "a", "B", "C", "\u00C9t\u00E9", "D", " D", "E]", ""};
    const std::string keys[] = {"k", "K", "j", "m", "k\u00E9", "=x", ";c", " m", "[k", ""};
    for (unsigned seed = 1; seed <= 5000; ++seed) {
        std::mt19937 random(seed);
        std::string text;
        for (std::size_t i = random() % 12; i > 0; --i)
            text += lines[random() % std::size(lines)] + (random() % 3 ? "\r\n" : "\n");
        // Dropping the last character removes the LF only, so the text ends either without a line
        // break or with a lone CR.
        if (random() % 3 == 0 && !text.empty())
            text.pop_back();
        // Plain names mostly, as the one-pass way needs them; now and then odd ones.
        const bool odd = random() % 4 == 0;
        // Plain batches draw from the first five sections and keys. The values count down, v3, v2,
        // v1 for a batch of three, so each write in a batch is distinct and the result shows which
        // one won for a repeated key.
        std::vector<IniWrite> writes;
        // append, not "v" + to_string(i): GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.
        for (std::size_t i = random() % 8; i > 0; --i)
            writes.push_back({sections[random() % (odd ? std::size(sections) : 5)],
                              keys[random() % (odd ? std::size(keys) : 5)],
                              std::string("v").append(std::to_string(i))});
        // The slow way is the reference: each write works on the text the one before it left, so
        // later writes see the sections and keys added earlier.
        std::string oneByOne = text;
        for (const IniWrite& w : writes)
            oneByOne = initext::WithValue(oneByOne, w.section, w.key, w.value);
        ASSERT_EQ(initext::WithValues(text, writes), oneByOne) << "seed " << seed;
    }
}

TEST_F(IniFile, WritesReplaceTheFileWithoutLeavingTemporaries)
{
    Put("[S]\r\nk=0\r\n");
    // The mode is set explicitly so that a replacement file created with default permissions is
    // likely to differ from it.
    ASSERT_EQ(chmod(File().c_str(), 0640), 0);
    TIniFile ini("Test.ini");
    for (int i = 1; i <= 5; ++i)
        ini.WriteString("S", "k", std::to_string(i));
    // There is no section T, so this must change nothing and leave nothing behind either.
    ini.EraseSection("T");
    EXPECT_EQ(Bytes(), "[S]\r\nk=5\r\n");
    // The directory is listed because a temporary file left by any of the writes would appear here
    // beside Test.ini.
    EXPECT_EQ(Entries(Root()), std::vector<std::string>{"Test.ini"});
    struct stat info = {};
    ASSERT_EQ(stat(File().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u) << "the replaced file keeps its permissions";
}

TEST_F(IniFile, ProfileDirectoryIsCreatedByTheFirstWriteOnly)
{
    // Two levels are missing, so the write has to create the parent directory as well.
    const fs::path profile = Root() / "config" / "Zerkel";
    SetProfileDirectory(profile);
    TIniFile ini("Test.ini");
    EXPECT_EQ(ini.ReadString("S", "k", "d"), "d");
    // Looking up a value must not leave an empty directory behind.
    EXPECT_FALSE(fs::exists(profile));
    ini.WriteString("S", "k", "v");
    EXPECT_EQ(ReadBytes(profile / "Test.ini"), "[S]\r\nk=v\r\n");
}

TEST_F(IniFile, WritesGoThroughSymbolicLinks)
{
    fs::create_directory(Root() / "dotfiles");
    WriteBytes(Root() / "dotfiles" / "real.ini", "[S]\r\nk=1\r\n");
    // The target is relative and counts from the directory of the link, not from the working
    // directory of the test.
    fs::create_symlink("dotfiles/real.ini", File());
    fs::create_symlink("missing.ini", Root() / "Dangling.ini");

    TIniFile ini("Test.ini");
    EXPECT_EQ(ini.ReadString("S", "k", ""), "1");
    ini.WriteString("S", "k", "2");
    // A rename over the link itself would turn it into an ordinary file and leave real.ini at its
    // old value, so the write has to follow the link first.
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(ReadBytes(Root() / "dotfiles" / "real.ini"), "[S]\r\nk=2\r\n");
    EXPECT_EQ(Entries(Root() / "dotfiles"), std::vector<std::string>{"real.ini"});

    // A link whose target does not exist yet is followed too: the write creates missing.ini and
    // keeps the link.
    TIniFile("Dangling.ini").WriteString("S", "k", "3");
    EXPECT_TRUE(fs::is_symlink(Root() / "Dangling.ini"));
    EXPECT_EQ(ReadBytes(Root() / "missing.ini"), "[S]\r\nk=3\r\n");
}

TEST_F(IniFile, FailedWriteNamesTheFileAsGiven)
{
    // Each arrangement makes the write fail in its own way, and the root is reset before each so
    // that none affects the next.
    for (const Unwritable& c : UnwritableProfiles("Pocket.ini")) {
        ResetRoot();
        c.arrange(Root());
        const auto before = Entries(Root());
        TIniFile ini("Pocket.ini");
        // The message carries the name passed to the constructor, without the profile directory in
        // front.
        EXPECT_EQ(ErrorOf([&] { ini.WriteString("Pocket", "Value Item0", "5"); }), "Unable to write to Pocket.ini")
            << c.name;
        EXPECT_EQ(ini.ReadString("Pocket", "Value Item0", "non exists"), "non exists") << c.name;
        // The same entries as before mean that the failed write left no temporary or half-made
        // file.
        EXPECT_EQ(Entries(Root()), before) << c.name;
    }

    // Erasing fails too when there is something in the way.
    EXPECT_EQ(ErrorOf([] { TIniFile("Pocket.ini").EraseSection("Pocket"); }), "Unable to write to Pocket.ini");
}

TEST_F(IniFile, LineBreaksAreWrittenAsSpacesSoNoTextAddsAKeyOrASection)
{
    struct Case {
        const char* name;
        std::function<void(TIniFile&)> write;
        std::string expected;
    };
    // Each CR and each LF becomes one space, so CR LF gives two: "X\r\nCaption=Evil" is stored as
    // "X  Caption=Evil". The rule covers values, keys and section names alike, whether written
    // singly or by ReplaceSection.
    const Case cases[] = {
        {"value", [](TIniFile& ini) { ini.WriteString("S", "k", "12\n[Other]\nx=1"); }, "[S]\r\nk=12 [Other] x=1\r\n"},
        {"value with CR LF", [](TIniFile& ini) { ini.WriteString("S", "Formula", "X\r\nCaption=Evil"); },
         "[S]\r\nFormula=X  Caption=Evil\r\n"},
        {"lone CR", [](TIniFile& ini) { ini.WriteString("S", "k", "a\rb\r"); }, "[S]\r\nk=a b \r\n"},
        {"key", [](TIniFile& ini) { ini.WriteString("S", "k\n[Other]\nx", "1"); }, "[S]\r\nk [Other] x=1\r\n"},
        {"section", [](TIniFile& ini) { ini.WriteString("S\r\nx=1\r\n[T", "k", "1"); }, "[S  x=1  [T]\r\nk=1\r\n"},
        {"replaced section",
         [](TIniFile& ini) {
             ini.ReplaceSection("Pocket", {{"Value Item0", "12\n[Other]\nx=1"}, {"Comment Item0", "a\r\nb"}});
         },
         "[Pocket]\r\nValue Item0=12 [Other] x=1\r\nComment Item0=a  b\r\n"},
    };
    for (const Case& c : cases) {
        fs::remove(File());
        TIniFile ini("Test.ini");
        c.write(ini);
        EXPECT_EQ(Bytes(), c.expected) << c.name;
        // These sections would exist if a line break had reached the file, because the text after
        // it would then begin a line of its own.
        EXPECT_FALSE(ini.SectionExists("Other")) << c.name;
        EXPECT_FALSE(ini.SectionExists("T")) << c.name;
    }

    // What was written is found again under the name it was written with.
    TIniFile ini("Test.ini");
    ini.WriteString("S", "Formula", "X\r\nCaption=Evil");
    ini.WriteString("S", "Caption", "Good");
    EXPECT_EQ(ini.ReadString("S", "Formula", ""), "X  Caption=Evil");
    EXPECT_EQ(ini.ReadString("S", "Caption", ""), "Good");
    // Lookups put names through the same replacement as writes. The stored header is [S T], and
    // both the name with the line break and the one with the space find it.
    ini.WriteString("S\nT", "k\r\nx", "v");
    EXPECT_EQ(ini.ReadString("S\nT", "k\r\nx", ""), "v");
    EXPECT_EQ(ini.ReadString("S T", "k  x", ""), "v");
}

TEST_F(IniFile, TextThatIsNotUtf8IsReadAsWindows1252)
{
    struct Case {
        std::string stored;
        std::string read;
    };
    // One invalid sequence decides for the entire value: in C3 A9 E9 the first two bytes would be
    // valid UTF-8, but the lone E9 is not, so all three are read as single characters. The bytes
    // 81, 8D, 8F, 90 and 9D, which have no printable character in Windows-1252, become the control
    // characters of the same number.
    const Case cases[] = {
        {"\xFF\xFE", "\u00FF\u00FE"},
        {"caf\xE9 cr\xE8me", "caf\u00E9 cr\u00E8me"},
        {"caf\u00E9", "caf\u00E9"},                       // UTF-8 stays as it is
        {"\u00E9\xE9", "\u00C3\u00A9\u00E9"},             // decided for the value as a whole
        {"\xC0\xAF", "\u00C0\u00AF"},                     // an overlong form is not UTF-8
        {"\xED\xA0\x80", "\u00ED\u00A0\u20AC"},           // nor is a surrogate
        {"\xF4\x90\x80\x80", "\u00F4\u0090\u20AC\u20AC"}, // nor a code point above U+10FFFF
        {"\xE2\x82", "\u00E2\u201A"},                     // nor a cut sequence
        {"\x80\x81\x8D\x8F\x90\x9D\x9F\xA0", "\u20AC\u0081\u008D\u008F\u0090\u009D\u0178\u00A0"},
        {"\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E",
         "\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u017D"},
        {"\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E",
         "\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u017E"},
    };
    for (const Case& c : cases) {
        Put("[S]\r\nk=" + c.stored + "\r\n");
        TIniFile ini("Test.ini");
        EXPECT_EQ(ini.ReadString("S", "k", ""), c.read) << c.stored;
        EXPECT_EQ(ini.ReadSection("S").at(0).second, c.read) << c.stored;
        // Saved again, the text is UTF-8 and loads back the same.
        ini.WriteString("S", "k", ini.ReadString("S", "k", ""));
        EXPECT_EQ(Bytes(), "[S]\r\nk=" + c.read + "\r\n") << c.stored;
        EXPECT_EQ(ini.ReadString("S", "k", ""), c.read) << c.stored;
    }

    // Every byte stands for a character of its own: none is lost or replaced.
    std::string all;
    // The range starts above the space, which leaves out the line breaks and the blanks that are
    // trimmed at the ends of a value.
    for (int b = 0x21; b <= 0xFF; ++b)
        all += static_cast<char>(b);
    Put("[S]\r\nk=" + all + "\r\n");
    const std::string read = TIniFile("Test.ini").ReadString("S", "k", "");
    EXPECT_EQ(read.find("\uFFFD"), std::string::npos);
    // The first 94 bytes, 21 to 7E, are ASCII and must come through unchanged.
    EXPECT_EQ(read.substr(0, 0x7F - 0x21), all.substr(0, 0x7F - 0x21));
    // FD, FE and FF take two bytes each in UTF-8, hence the last six bytes.
    EXPECT_EQ(read.substr(read.size() - 6), "\u00FD\u00FE\u00FF");

    // Names are read the same way.
    Put("[Sch\xE9ma]\r\nK\xE9y=1\r\n");
    const TIniFile ini("Test.ini");
    EXPECT_EQ(ini.ReadString("Sch\u00E9ma", "K\u00E9y", ""), "1");
    EXPECT_EQ(ini.ReadSection("sch\u00E9ma").at(0).first, "K\u00E9y");
}

TEST_F(IniFile, WhatIsSavedLoadsBackTheSameAgainAndAgain)
{
    // The pieces combine into line breaks, headers, keys and comments as well as broken UTF-8,
    // such as a lone E9 or a cut-off euro sign.
    const std::string pieces[] = {"\r",   "\n",     "\r\n", "=",      "[",        "]",
                                  ";",    " ",      "\t",   "a",      "Z",        "\u00E9",
                                  "\xE9", "\xFF",   "\x81", "\u20AC", "\xE2\x82", std::string(1, '\0'),
                                  "x=1",  "[Other]"};
    for (unsigned seed = 1; seed <= 80; ++seed) {
        std::mt19937 random(seed);
        std::string text;
        // Every tenth seed makes a long text of 3000 pieces; the others stay below 60 and may be
        // empty.
        const std::size_t count = seed % 10 == 0 ? 3000 : random() % 60;
        for (std::size_t i = 0; i < count; ++i)
            text += pieces[random() % std::size(pieces)];
        Put("[S]\r\nnext=1\r\n");
        TIniFile ini("Test.ini");
        ini.WriteString("S", "k", text);
        // The first save may alter the text, by turning line breaks into spaces, trimming the ends
        // or converting to UTF-8. The comparison therefore starts from what was loaded, not from
        // the random text.
        const std::string once = ini.ReadString("S", "k", "");
        EXPECT_TRUE(IsUtf8(once)) << "seed " << seed;
        EXPECT_EQ(once.find_first_of("\r\n"), std::string::npos) << "seed " << seed;
        // What was loaded, saved, loads back as it was, so saving it again
        // and again writes the same bytes each time.
        ini.WriteString("S", "k", once);
        EXPECT_EQ(ini.ReadString("S", "k", ""), once) << "seed " << seed;
        // Exactly two entries in this order show that no "x=1" or "[Other]" inside the text became
        // a key or a section, and that the second save replaced k in its place.
        EXPECT_EQ(ini.ReadSection("S"), (IniSectionEntries{{"next", "1"}, {"k", once}})) << "seed " << seed;
    }
}

} // namespace
