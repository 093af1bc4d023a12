// SPDX-License-Identifier: GPL-3.0-or-later
// The pocket list and its file across restarts of the main window.
#include "common/GuiTest.h"
#include "common/PocketText.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

namespace {

// Drives the real main window to check how the pocket list is loaded from Pocket.ini and saved
// back to it. Creating the form reads the file and destroying it writes the file, so a test puts
// its bytes in place before CreateForm and looks at the result after DestroyForm. Rows are
// compared as "value|comment" strings, newest first.
class Pocket : public GuiTest {
protected:
    void SetUp() override
    {
        // Must be set before the base SetUp runs, or the window would be there before a test could
        // put its file in place.
        createFormInSetUp = false;
        GuiTest::SetUp();
    }
    void Put(const QByteArray& bytes) { PutProfileFile("Pocket.ini", bytes); }
    QByteArray Bytes() const { return ProfileFileBytes("Pocket.ini"); }
    void Restart()
    {
        DestroyForm();
        CreateForm();
    }
    QTreeWidget* List() { return form->findChild<QTreeWidget*>("ListViewPocket"); }
};

TEST_F(Pocket, SurvivesARestartByteForByte)
{
    CreateForm();
    EXPECT_TRUE(pocket().isEmpty()) << "no file: an empty pocket";
    // Here the keys are hexadecimal: F + F0 gives FF. The row keeps that result as shown, but its
    // comment holds the operands in decimal, 15+240.
    SelectRadix(0);
    Press({"F", "+", "F", "0", "="});
    SelectRadix(1);
    Press({"2", "+", "3", "="});
    DestroyForm();
    const QByteArray expected(kTwoRowPocket);
    EXPECT_EQ(Bytes(), expected);
    CreateForm();
    EXPECT_EQ(pocket(), (QStringList{"5|2+3", "FF|15+240"}));
    Restart();
    DestroyForm();
    EXPECT_EQ(Bytes(), expected) << "save, load and save again give the same file";
}

TEST_F(Pocket, HandMadeFiles)
{
    struct Case {
        QByteArray file;
        QStringList rows;
    };
    // Rows are read from Item0 up to the first missing value, so Item2 without Item1 is dropped
    // and a lone Item1 gives nothing. A missing comment reads as "non exists", yet a stored value
    // with that same text doesn't end the list. The explicit lengths 28 and 24 keep the zero bytes
    // in the arrays.
    const Case cases[] = {
        {"[Pocket]\r\nValue Item0=1\r\nComment Item0=a\r\nValue Item2=3\r\n", {"1|a"}},
        {"[Pocket]\nValue Item0=7\n", {"7|non exists"}},
        {"[other]\nx=1\n[ pocket ]\nvalue item1=B\nVALUE ITEM0 = A \ncomment item1=b\n", {"A|non exists", "B|b"}},
        {"[Pocket]\r\nValue Item0=non exists\r\nComment Item0=edited\r\nValue Item1=2\r\n",
         {"non exists|edited", "2|non exists"}},
        {"[Pocket]\r\nValue Item1=1\r\n", {}},
        {QByteArray("\x00\xff\xfe[Pocket\x01]\nValue Item0=\x01\x02\n", 28), {}},
        {QByteArray("[Pocket]\nValue Item0=\x00\xff\n", 24), {QString(QChar(0)) + QChar(0xFF) + "|non exists"}},
    };
    for (const Case& c : cases) {
        Put(c.file);
        CreateForm();
        EXPECT_EQ(pocket(), c.rows) << c.file.toStdString();
        DestroyForm();
    }
}

TEST_F(Pocket, ValueEditedInPlaceIsKept)
{
    CreateForm();
    Press({"2", "+", "3", "="});
    QTreeWidgetItem* row = List()->topLevelItem(0);
    EXPECT_TRUE(row->flags() & Qt::ItemIsEditable);
    row->setText(0, "abc");
    // The row belongs to the list of the old window, so it must not be used after this.
    Restart();
    EXPECT_EQ(pocket(), QStringList{"abc|2+3"});
}

TEST_F(Pocket, LineBreaksPastedIntoTheEditorBecomeSpaces)
{
    CreateForm();
    Press({"2", "+", "3", "="});
    Press({"4", "*", "5", "="});
    QTreeWidgetItem* row = List()->topLevelItem(0);
    List()->setFocus();
    List()->setCurrentItem(row);
    List()->editItem(row, 0);
    auto* editor = List()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->selectAll();
    QApplication::clipboard()->setText("12\r\n[Other]\nx=1");
    editor->paste();
    // CR and LF each become a space, hence two after "12" and one before "x=1".
    EXPECT_EQ(editor->text(), "12  [Other] x=1");
    // The key goes to the window, not the editor. It must commit the edit and file no third row.
    PressKey(form.get(), Qt::Key_Return);
    // Qt's item delegate queues the commit on Return, so the new text reaches the row only once
    // events have run.
    QApplication::processEvents();
    const QStringList rows = {"12  [Other] x=1|(4)*5", "5|2+3"};
    EXPECT_EQ(pocket(), rows);
    Restart();
    EXPECT_EQ(pocket(), rows);
}

TEST_F(Pocket, ClearPocketEmptiesTheListAndTheFileAtTheNextSave)
{
    Put("[Keep]\r\nme=1\r\n[Pocket]\r\nValue Item0=1\r\nComment Item0=x\r\n");
    CreateForm();
    ASSERT_EQ(pocket().size(), 1);
    // The context menu of the window offers "Clear pocket".
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 100), List()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(List()->viewport(), &event);
    auto* menu = form->findChild<QMenu*>("MainPopupMenu");
    ASSERT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().first()->text(), "Clear pocket");
    menu->actions().first()->trigger();
    // Triggering an action from code leaves the popup open.
    menu->close();
    EXPECT_TRUE(pocket().isEmpty());
    DestroyForm();
    // The section goes with its header, while the foreign section stays byte for byte.
    EXPECT_EQ(Bytes(), "[Keep]\r\nme=1\r\n");
    CreateForm();
    EXPECT_TRUE(pocket().isEmpty());
}

TEST_F(Pocket, FailedSaveIsReportedAndTheButtonsAreStillSaved)
{
    CreateForm();
    // The directory is made after the start, so only the save meets it.
    Press({"2", "+", "3", "="});
    // A directory in place of the file cannot be replaced.
    ASSERT_TRUE(QDir(profile->path()).mkdir("Pocket.ini"));
    DestroyForm();
    EXPECT_EQ(TakeMessages(), QStringList{"Unable to write to Pocket.ini."});
    EXPECT_TRUE(QFile::exists(ProfilePath("Buttons.ini")));
}

TEST_F(Pocket, AnyTextComesBackAfterRestartsAndAddsNoKeys)
{
    CreateForm();
    Press({"2", "+", "3", "="});
    // Written raw, these breaks would start a section and a second comment key in the file.
    QString comment = QString(3000, 'c') + QChar(0xE9) + "\r\nComment Item1=evil\n";
    List()->topLevelItem(0)->setText(0, "12\n[Other]\nx=1");
    List()->topLevelItem(0)->setText(1, comment);
    Restart();
    // The final line break becomes a trailing space, which trimmed() drops as the reload does.
    comment.replace('\r', ' ').replace('\n', ' ');
    const QStringList rows = {"12 [Other] x=1|" + comment.trimmed()};
    EXPECT_EQ(pocket(), rows);
    DestroyForm();
    const QByteArray bytes = Bytes();
    EXPECT_FALSE(bytes.contains("\n[Other]")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("\nComment Item1")) << bytes.toStdString();
    CreateForm();
    EXPECT_EQ(pocket(), rows);
    DestroyForm();
    EXPECT_EQ(Bytes(), bytes);
}

TEST_F(Pocket, BytesOfOlderFilesAreReadAsWindows1252AndKept)
{
    // These bytes are not valid UTF-8, so they are read as Windows-1252, where 0x80 is the euro
    // sign. The save writes UTF-8: FF becomes C3 BF.
    Put("[Pocket]\r\nValue Item0=\xFF\xFE\r\nComment Item0=1\x80\r\n");
    CreateForm();
    EXPECT_EQ(pocket(), QStringList{QString(QChar(0xFF)) + QChar(0xFE) + "|1" + QChar(0x20AC)});
    DestroyForm();
    EXPECT_EQ(Bytes(), "[Pocket]\r\nValue Item0=\xC3\xBF\xC3\xBE\r\nComment Item0=1\xE2\x82\xAC\r\n\r\n");
}

} // namespace
