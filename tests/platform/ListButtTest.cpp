/*
 * Exercises the storage of the custom buttons in Buttons.ini, inside a temporary profile
 * directory. A test leaves the file absent or prepares its bytes, constructs a TListOfButtons,
 * which loads it, and then compares either the loaded buttons or the exact bytes written back.
 * Default and Section supply the expected values for untouched buttons and for the file. The
 * destructor can write as well, so inner braces decide when a list dies, and the file is inspected
 * after that point.
 */
#include "buttons/ListButt.h"
#include "platform/CalcError.h"
#include "platform/Profile.h"

#include "platform/TempProfile.h"

#include <gtest/gtest.h>

#include <memory>

namespace fs = std::filesystem;

namespace {

class ListButt : public TempProfileTest {
protected:
    fs::path File() const { return Root() / "Buttons.ini"; }

    // The value of a button the file says nothing about; only the hint depends on the index, so
    // Default(5) is {"Empty", "", "Hint5"}.
    static CoverButton Default(int i) { return {"Empty", "", "Hint" + std::to_string(i)}; }

    // The section of one button as the store writes it.
    static std::string Section(int i, const CoverButton& b)
    {
        // Files are compared byte by byte, so the CRLF ends, the key order and the lack of a blank
        // line between sections all matter.
        return "[Custom button" + std::to_string(i) + "]\r\nCaption=" + b.Caption + "\r\nFormula=" + b.Formula +
               "\r\nHint=" + b.Hint + "\r\n";
    }
};

TEST_F(ListButt, WithoutAFileAllButtonsAreEmptyAndSavingWritesEveryKey)
{
    TListOfButtons list;
    for (int i = 0; i < TListOfButtons::Count; ++i)
        EXPECT_EQ(list.Buttons[i], Default(i)) << i;
    // Constructing the list only reads: the defaults must not create the file before a save.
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
    // Button 5 lacks a formula and a hint and gets the defaults for them. Section and key names
    // match in any case, and a key present with nothing after the equals sign counts as an empty
    // value, so button 7 does not fall back to Hint7. Blanks around key and value are dropped,
    // only the first equals sign separates them, and a semicolon inside a value is kept. The space
    // in "Custom button 3" makes it another section, so button 3 stays at its default.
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
    // The caption is replaced where it stands, the two missing keys go to the end of their own
    // section, ahead of [Mine], and sections for the other buttons are appended to the file.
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
    // Empty strings must be written as empty keys; if they were left out, loading would bring the
    // defaults back.
    buttons[3] = {"", "", ""};
    buttons[4] = {"Eq", "X=2;Y=3", "a;b=c"};
    buttons[5] = {"Long", std::string(2047, '9'), "Hint5"};
    {
        TListOfButtons list;
        list.Buttons = buttons;
        list.SaveButtons();
    }
    // The second round shows that loading and freeing an unedited list leaves the stored buttons
    // as they were.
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
        // With the file gone, a second write by the destructor would show up as a new file.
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
    // A plain file stands where the profile's parent directory should be, so Buttons.ini cannot be
    // created below it.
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
    // Leaves an unsaved edit, so that the destructor has something to write and meets the same
    // failure, which it must swallow.
    list->SetButton(1, "Again", "X", "");
    EXPECT_NO_THROW(list.reset());
}

} // namespace
