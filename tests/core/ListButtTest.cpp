// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttons/ListButt.h"
#include "platform/CalcError.h"
#include "platform/files/Profile.h"

#include "core/TempProfile.h"

#include <gtest/gtest.h>

#include <memory>
#include <sys/inotify.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Readable failures; found by the test framework next to CoverButton.
static void PrintTo(const CoverButton& b, std::ostream* os)
{
    *os << "{\"" << b.Caption.substr(0, 40) << "\", \"" << b.Formula.substr(0, 40) << "\", \"" << b.Hint.substr(0, 40)
        << "\"}";
}

namespace {

// The tests compare real bytes on disk. A test puts content at File() or leaves it absent,
// constructs a TListOfButtons, which loads in its constructor, and then checks either the saved
// bytes or the Buttons of a freshly constructed list.
class ListButt : public TempProfileTest {
protected:
    fs::path File() const { return Root() / "Buttons.ini"; }

    // The hint carries the index, so Default(3) is {"Empty", "", "Hint3"} and a value that lands
    // in the wrong slot shows up in a comparison.
    static CoverButton Default(int i) { return {"Empty", "", "Hint" + std::to_string(i)}; }

    // The section of one button as the store writes it.
    static std::string Section(int i, const CoverButton& b)
    {
        // Byte comparisons rest on this layout: Caption, Formula, Hint in that order, CRLF line
        // ends and no blank line between sections.
        return "[Custom button" + std::to_string(i) + "]\r\nCaption=" + b.Caption + "\r\nFormula=" + b.Formula +
               "\r\nHint=" + b.Hint + "\r\n";
    }
};

TEST_F(ListButt, WithoutAFileAllButtonsAreEmptyAndSavingWritesEveryKey)
{
    TListOfButtons list;
    for (int i = 0; i < TListOfButtons::Count; ++i)
        EXPECT_EQ(list.Buttons[i], Default(i)) << i;
    EXPECT_FALSE(fs::exists(File()));

    list.SetButton(0, "Half", "X/2", "Halve the value");
    list.SaveButtons();
    std::string expected = Section(0, {"Half", "X/2", "Halve the value"});
    for (int i = 1; i < TListOfButtons::Count; ++i)
        expected += Section(i, Default(i));
    EXPECT_EQ(ReadBytes(File()), expected);
}

TEST_F(ListButt, LoadingTakesWhatIsThereAndDefaultsTheRest)
{
    // Section and key names match whatever their case. A key that is present but empty stays
    // empty, so button 7 gets no "Hint7", while an absent key takes its default. The value starts
    // after the first "=", so "Formula = X=1;2 " gives "X=1;2": outer blanks go and ";" starts no
    // comment. The space in "[Custom button 3]" makes it another section, which leaves button 3 at
    // its defaults.
    WriteBytes(File(), "[Custom button5]\r\n"
                       "Caption=Sqr\r\n"
                       "[custom BUTTON7]\r\n"
                       "formula=\r\n"
                       "HINT=\r\n"
                       "[Custom button2]\r\n"
                       "Formula = X=1;2 \r\n"
                       "[Custom button 3]\r\n"
                       "Caption=not button 3\r\n");
    TListOfButtons list;
    EXPECT_EQ(list.Buttons[5], (CoverButton{"Sqr", "", "Hint5"}));
    EXPECT_EQ(list.Buttons[7], (CoverButton{"Empty", "", ""}));
    EXPECT_EQ(list.Buttons[2], (CoverButton{"Empty", "X=1;2", "Hint2"}));
    for (int i : {0, 1, 3, 4, 6, 8, 9, 10})
        EXPECT_EQ(list.Buttons[i], Default(i)) << i;
}

TEST_F(ListButt, SavingLeavesForeignKeysAndSectionsAlone)
{
    const std::string head = "; my buttons\r\n[Custom button0]\r\nCaption=Old\r\nExtra=keep\r\n";
    const std::string mine = "[Mine]\r\nk=v\r\n";
    WriteBytes(File(), head + mine);
    {
        TListOfButtons list;
        list.SetButton(0, "Half", "X/2", "Halve the value");
        list.SaveButtons();
    }
    // Caption is replaced where it stands, the two missing keys go to the end of their own
    // section, ahead of [Mine], and the missing sections follow at the end of the file.
    std::string expected = "; my buttons\r\n[Custom button0]\r\nCaption=Half\r\nExtra=keep\r\nFormula=X/2\r\n"
                           "Hint=Halve the value\r\n" +
                           mine;
    for (int i = 1; i < TListOfButtons::Count; ++i)
        expected += Section(i, Default(i));
    EXPECT_EQ(ReadBytes(File()), expected);
}

TEST_F(ListButt, SavedButtonsLoadBackUnchanged)
{
    std::array<CoverButton, TListOfButtons::Count> buttons;
    for (int i = 0; i < TListOfButtons::Count; ++i)
        buttons[i] = {"B" + std::to_string(i), "X^" + std::to_string(i) + "+sin(X)", "Power " + std::to_string(i)};
    // Empty strings have to be stored as present keys; if they were left out, loading would bring
    // back "Empty" and "Hint3".
    buttons[3] = {"", "", ""};
    buttons[4] = {"Eq", "X=2;Y=3", "a;b=c"};
    std::string accents;
    // Each of these characters takes two bytes in UTF-8, so the hint is 2200 bytes long. Together
    // with the 20001-digit formula it shows that long values are not cut.
    for (int i = 0; i < 1100; ++i)
        accents += "\u00E9";
    buttons[5] = {"Long", std::string(20001, '9'), accents};
    buttons[6] = {"\u20AC", "X*2", "x = y; z"};
    {
        TListOfButtons list;
        list.Buttons = buttons;
        list.SaveButtons();
    }
    // The second round shows that loading and freeing a list in the first one left the stored
    // values as they were.
    for (int round = 0; round < 2; ++round) {
        TListOfButtons list;
        EXPECT_EQ(list.Buttons, buttons) << "round " << round;
    }
}

TEST_F(ListButt, DestructorSavesOnlyWhatSaveButtonsDidNotWrite)
{
    // Freed without an explicit save: the destructor writes the edits.
    {
        TListOfButtons list;
        list.SetButton(3, "Sq", "X*X", "Square");
    }
    EXPECT_EQ(TListOfButtons().Buttons[3], (CoverButton{"Sq", "X*X", "Square"}));

    // Saved explicitly: freeing the list writes nothing more.
    {
        TListOfButtons list;
        list.SaveButtons();
        // With the file gone, any write by the destructor would bring it back and be noticed.
        fs::remove(File());
    }
    EXPECT_FALSE(fs::exists(File()));

    // Edited after the explicit save: the later edit is not lost.
    {
        TListOfButtons list;
        list.SaveButtons();
        list.SetButton(4, "Cube", "X*X*X", "Cube");
    }
    EXPECT_EQ(TListOfButtons().Buttons[4], (CoverButton{"Cube", "X*X*X", "Cube"}));
}

TEST_F(ListButt, FailedSaveReportsTheFileAndTheDestructorStaysQuiet)
{
    // A plain file stands where a directory is needed, so the save fails whatever permissions the
    // user running the test has.
    WriteBytes(Root() / "plain", "not a directory");
    SetProfileDirectory(Root() / "plain" / "Zerkel");
    auto list = std::make_unique<TListOfButtons>();
    list->SetButton(0, "Half", "X/2", "Halve the value");
    try {
        list->SaveButtons();
        ADD_FAILURE() << "no error";
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "Unable to write to Buttons.ini");
    }
    // This edit gives the destructor something to save, and that save fails too. The exception
    // must stay inside, because one that leaves a destructor normally ends the program.
    list->SetButton(1, "Again", "X", "");
    EXPECT_NO_THROW(list.reset());
}

TEST_F(ListButt, LineBreaksInAButtonNeitherAddNorCutKeys)
{
    {
        TListOfButtons list;
        // Each CR and each LF reads back as one space, so "\r\n" becomes two. Otherwise the text
        // after the break would be parsed as a key or section of its own.
        list.SetButton(0, "Cap", "X\r\nCaption=Evil", "h\n[Custom button1]\nCaption=Evil");
        list.SetButton(2, "Two\rlines", "X\n", "\n");
    }
    TListOfButtons list;
    EXPECT_EQ(list.Buttons[0], (CoverButton{"Cap", "X  Caption=Evil", "h [Custom button1] Caption=Evil"}));
    EXPECT_EQ(list.Buttons[1], Default(1));
    EXPECT_EQ(list.Buttons[2], (CoverButton{"Two lines", "X", ""}));
}

TEST_F(ListButt, OldFilesInWindows1252LoadAndAreSavedAsUtf8)
{
    // These bytes do not form valid UTF-8, so they are read as Windows-1252: B2, FF and E9 become
    // U+00B2, U+00FF and U+00E9.
    WriteBytes(File(), "[Custom button0]\r\nCaption=\xB2\r\nFormula=X*\xFF\r\nHint=caf\xE9\r\n");
    {
        TListOfButtons list;
        EXPECT_EQ(list.Buttons[0], (CoverButton{"\u00B2", "X*\u00FF", "caf\u00E9"}));
        // Editing another button is enough to make the destructor save, and that rewrites button 0
        // in UTF-8 as well.
        list.SetButton(1, "x", "", "");
    }
    const std::string saved = "[Custom button0]\r\nCaption=\u00B2\r\nFormula=X*\u00FF\r\nHint=caf\u00E9\r\n";
    EXPECT_EQ(ReadBytes(File()).substr(0, saved.size()), saved);
}

TEST_F(ListButt, SavingReplacesTheFileInOneStep)
{
    WriteBytes(File(), Section(0, Default(0)));
    TListOfButtons list;
    for (int i = 0; i < TListOfButtons::Count; ++i)
        list.SetButton(i, "C" + std::to_string(i), "X+" + std::to_string(i), "H" + std::to_string(i));

    // Every rename into place is a moment at which another reader, or a crash,
    // sees the file; there must be exactly one.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch is on the directory, since a rename puts a different file under the name, and it
    // starts after the setup write so that only the save is counted.
    ASSERT_GE(inotify_add_watch(watch, Root().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
    list.SaveButtons();
    int replaced = 0;
    alignas(inotify_event) char buffer[1 << 16];
    // The descriptor is non-blocking, so once the queue is drained read returns -1 and the loop
    // ends instead of hanging.
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            if ((event->mask & IN_MOVED_TO) && std::string(event->name) == "Buttons.ini")
                ++replaced;
            // Events vary in length: the fixed header is followed by len bytes holding the padded
            // name.
            p += sizeof(inotify_event) + event->len;
        }
    close(watch);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(TListOfButtons().Buttons, list.Buttons);
}

// Writing key by key through TIniFile serves as the reference for SaveButtons, over files with
// bare LF, repeated sections and keys, an unclosed header and a key without "=".
TEST_F(ListButt, SavingGivesTheBytesThatKeyByKeyWritesGive)
{
    const char* const files[] = {
        nullptr, // no file yet
        "\xEF\xBB\xBF",
        "; my buttons\r\n[Custom button0]\r\nCaption=Old\r\nExtra=keep\r\n[Mine]\r\nk=v\r\n; end\r\n",
        "junk before any section\nCaption=x\n[custom BUTTON3]\nFORMULA = old \n; Hint=commented out\n\n"
        "[Custom button 3]\ncaption=not button 3\n[Custom button3]\nHint=second occurrence\ncaption=x\n"
        "[Custom button1]\nCaption=a\ncaption=b\n[Custom button1] ; again\nFormula=f\n[Custom button10]\nHint=h",
        "\xEF\xBB\xBF[Custom button4]\r\nCaption=\xE9t\xE9\r\nHint=\r\n[Custom button8\r\nFormula=unclosed\r\n"
        "[Custom button9]\r\nFormula",
    };
    std::array<CoverButton, TListOfButtons::Count> buttons;
    for (int i = 0; i < TListOfButtons::Count; ++i)
        buttons[i] = Default(i);
    buttons[0] = {"Half", "X/2", "Halve the value"};
    buttons[4] = {"\u00E9t\u00E9", "", "Summer"};
    buttons[8] = {"Empty", "X/2", "Hint8"};

    const fs::path expectedFile = Root() / "Expected.ini";
    for (const char* file : files) {
        const std::string name = file ? file : "<no file>";
        fs::remove(File());
        fs::remove(expectedFile);
        if (file) {
            WriteBytes(File(), file);
            WriteBytes(expectedFile, file);
        }
        TIniFile byKey("Expected.ini");
        // Missing keys and sections are appended as they are written, so this order decides the
        // expected bytes.
        for (int i = 0; i < TListOfButtons::Count; ++i) {
            const std::string section = "Custom button" + std::to_string(i);
            byKey.WriteString(section, "Caption", buttons[i].Caption);
            byKey.WriteString(section, "Formula", buttons[i].Formula);
            byKey.WriteString(section, "Hint", buttons[i].Hint);
        }
        TListOfButtons list;
        list.Buttons = buttons;
        list.SaveButtons();
        EXPECT_EQ(ReadBytes(File()), ReadBytes(expectedFile)) << name;
        // Equal bytes alone would not show that the values can be read back, for example when a
        // section occurs twice.
        EXPECT_EQ(TListOfButtons().Buttons, buttons) << name;
    }
}

} // namespace
