// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven custom buttons, clicked for real, with the store behind them.
#include "common/GuiTest.h"

#include "app/Application.h"
#include "buttons/FillCust.h"
#include "platform/ui/Help.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <csignal>

namespace {

// Clicks the custom buttons of the real main window and checks the display, the recorded messages
// and the saved store. Most tests write Buttons.ini first and then create the form, so the file is
// in place before the window exists. Fill queues the answer to the fill dialog and must come
// before the click, because the click does not return until that dialog closes. Checks on the
// saved file come after DestroyForm. The two tests about the dialog itself construct it directly
// and need no form.
class CustomButtons : public GuiTest {
protected:
    // The flag must change before the base SetUp reads it, or the form would exist before a test
    // has written its buttons.
    void SetUp() override
    {
        createFormInSetUp = false;
        GuiTest::SetUp();
    }
    void PutButtons(const QByteArray& bytes) { PutProfileFile("Buttons.ini", bytes); }
    QByteArray ButtonsFile() const { return ProfileFileBytes("Buttons.ini"); }
    TBitBtn* Custom(int i) const { return Key(100 + i); }
    void Click(int i) { QTest::mouseClick(Custom(i), Qt::LeftButton); }
    // Answers the fill dialog with the given formula (and OK), checking what it proposes.
    void Fill(const QString& proposed, const QString& formula, bool ok = true)
    {
        // Runs later, from the watchdog timer, after Fill has returned, so the strings are
        // captured by value.
        AnswerNextModal([=](QWidget* window) {
            auto* dialog = qobject_cast<TFormForFillCustomButton*>(window);
            // A failed assertion leaves only this lambda, with the dialog still open; if no other
            // answer is queued, the next watchdog tick rejects it.
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Fill all fields");
            EXPECT_EQ(dialog->EditCaption->text(), proposed);
            EXPECT_EQ(dialog->EditHint->text(), proposed);
            EXPECT_EQ(dialog->EditFormula->text(), "");
            EXPECT_EQ(dialog->focusWidget(), dialog->EditCaption);
            dialog->EditFormula->setText(formula);
            (ok ? dialog->ButtonOk : dialog->ButtonCancel)->click();
        });
    }
};

TEST_F(CustomButtons, CaptionsAndHintsComeFromTheStore)
{
    // Three kinds of gap: button 5 has no Hint key and gets Hint5, button 10 has an empty one and
    // keeps it, and button 3 has no section at all and gets both defaults.
    PutButtons("[Custom button0]\r\nCaption=Half\r\nFormula=X/2\r\nHint=Halve the value\r\n"
               "[Custom button5]\r\nCaption=Sqr\r\n"
               "[Custom button10]\r\nCaption=Last\r\nHint=\r\n");
    CreateForm();
    EXPECT_EQ(Custom(0)->text(), "Half");
    EXPECT_EQ(Custom(0)->toolTip(), "Halve the value");
    EXPECT_EQ(Custom(0)->accessibleName(), "Half");
    // The spoken number counts from 1, while the section name and the object name count from 0.
    EXPECT_EQ(Custom(0)->accessibleDescription(), "Custom button 1, Halve the value, formula X/2");
    EXPECT_EQ(Custom(5)->text(), "Sqr");
    EXPECT_EQ(Custom(5)->toolTip(), "Hint5");
    EXPECT_EQ(Custom(10)->text(), "Last");
    EXPECT_EQ(Custom(10)->toolTip(), "");
    EXPECT_EQ(Custom(3)->text(), "Empty");
    EXPECT_EQ(Custom(3)->toolTip(), "Hint3");
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(Custom(i)->geometry(), QRect(490, 8 + 32 * i, 101, 25));
    }
}

TEST_F(CustomButtons, FilledButtonsEvaluateTheirFormula)
{
    // Lower case x works too: 3*3+1 gives 10. 2X with 9 entered gives 2, so what follows the first
    // complete value is ignored, while an empty formula and ;X leave the 9 without a message.
    PutButtons("[Custom button0]\r\nCaption=Half\r\nFormula=X/2\r\n"
               "[Custom button1]\r\nCaption=Sq+1\r\nFormula=x*x+1\r\n"
               "[Custom button2]\r\nCaption=Two\r\nFormula=2X\r\n"
               "[Custom button3]\r\nCaption=Nothing\r\nFormula=\r\n"
               "[Custom button4]\r\nCaption=Bad\r\nFormula=1/(X-X)\r\n"
               "[Custom button5]\r\nCaption=Junk\r\nFormula=;X\r\n");
    CreateForm();
    struct Case {
        std::vector<const char*> keys;
        int radix;
        int button;
        const char* display;
        const char* message;
    };
    // F, F is entered under radix item 0 as 255, and half of it shows as 127,5. In the last row
    // Back removes the 5 from -5, and the lone minus sign left over cannot be read as X.
    const Case cases[] = {
        {{"10"}, 1, 0, "5", ""},         {{"3"}, 1, 1, "10", ""},
        {{"F", "F"}, 0, 0, "127,5", ""}, {{"9"}, 1, 2, "2", ""},
        {{"9"}, 1, 3, "9", ""},          {{"9"}, 1, 4, "9", "Floating point division by zero."},
        {{"9"}, 1, 5, "9", ""},          {{"5", "+/-", "Back"}, 1, 0, "-", "'-' is not a valid floating point value."},
    };
    for (const Case& c : cases) {
        // All rows share one form, so each starts from radix item 1 and a cleared calculator,
        // whatever the row before selected.
        SelectRadix(1);
        Press({"Clear"});
        SelectRadix(c.radix);
        for (const char* k : c.keys)
            Press({k});
        Click(c.button);
        EXPECT_EQ(display(), c.display) << c.button;
        EXPECT_EQ(TakeMessages(), *c.message ? QStringList{c.message} : QStringList{}) << c.button;
    }
}

// A formula that fails leaves the calculation as it was: the number being
// typed goes on, the waiting operator still waits, the history is the same.
TEST_F(CustomButtons, FailingFormulaLeavesTheCalculationAlone)
{
    struct Case {
        const char* formula;
        const char* message; // empty: a recorded message, never shown
        const char* display; // after the click
    };
    // X is 4 in every row. 2.5 fails because the fixture's German locale has a decimal comma,
    // 10^20 is above the signed 64-bit range, and EXP(4000) is far beyond a double. The last three
    // are incomplete formulas that still give a value: 4+1 without its closing bracket, 4 without
    // a second operand, and 0 for a bare SIN.
    const Case cases[] = {
        {"2.5*X", "'2.5' is not a valid floating point value.", "4"},
        {"X MOD 0", "Division by zero.", "4"},
        {"SQRT(-X)", "Invalid floating point operation.", "4"},
        {"ROUND(10^20)", "Invalid floating point operation.", "4"},
        {"LN(X-X)", "Floating point division by zero.", "4"},
        {"EXP(X*1000)", "Floating point overflow.", "4"},
        {"(X+1", "", "5"},
        {"X+", "", "4"},
        {"SIN", "", "0"},
    };
    QByteArray file;
    // Each section carries the index of its case, so Click(i) evaluates cases[i]. The table can't
    // grow past the eleven buttons.
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        file += "[Custom button" + QByteArray::number(i) + "]\r\nCaption=F" + QByteArray::number(i) +
                "\r\nFormula=" + cases[i].formula + "\r\n";
    PutButtons(file);
    CreateForm();
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.formula);
        Press({"Clear", "2", "+", "4"});
        // Taken afresh in each round, because the "=" at the end of an earlier round can have
        // added rows.
        const QStringList rows = pocket();
        Click(i);
        EXPECT_EQ(TakeMessages(), *c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(display(), c.display);
        EXPECT_EQ(calc().HistoryText, "2");
        EXPECT_EQ(status(), "2");
        EXPECT_EQ(calc().PendingOperator, "+");
        EXPECT_EQ(memory(), "M: 0");
        EXPECT_EQ(pocket(), rows);
        if (*c.message) {
            // Still typing: the next digit extends the number.
            Press({"5", "="});
            // The 5 extends the 4 to 45, and the waiting plus gives 2+45.
            EXPECT_EQ(display(), "47");
        } else {
            // A result was shown: the next digit starts a new number.
            Press({"5", "="});
            // The 5 replaces the shown result, so the sum is 2+5.
            EXPECT_EQ(display(), "7");
        }
    }
}

TEST_F(CustomButtons, ResultStartsANewNumberAndLeavesTheHistoryAlone)
{
    PutButtons("[Custom button0]\r\nCaption=Half\r\nFormula=X/2\r\n");
    CreateForm();
    Press({"2", "+", "8", "="});
    // Leaves 10 on the display with a plus waiting, so the button has a history it could damage.
    // It shows 10/2, and the 3 typed afterwards replaces that 5 instead of making 53.
    Press({"+", "10"});
    const std::string history = calc().HistoryText;
    const QString shown = status();
    Click(0);
    EXPECT_EQ(display(), "5");
    EXPECT_EQ(calc().HistoryText, history);
    EXPECT_EQ(status(), shown);
    Press({"3"});
    EXPECT_EQ(display(), "3");
    // The mouse release puts the focus back on "=".
    EXPECT_EQ(QApplication::focusWidget(), Key(16));
}

TEST_F(CustomButtons, EmptyButtonOffersToBeFilled)
{
    PutButtons("[Custom button7]\r\nCaption=Empty\r\nFormula=X*100\r\n");
    CreateForm();
    Press({"4"});

    // With No as the answer the dialog must not open, so no Fill is queued here; the watchdog
    // would report a dialog that opened anyway.
    confirmAnswer = false;
    Click(4);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, dialogs::Kind::Confirm);
    EXPECT_EQ(messages[0].text, "Do You want fill this button");
    messages.clear();
    EXPECT_EQ(Custom(4)->text(), "Empty");

    confirmAnswer = true;
    // The proposed name counts from 1, so button 4 offers Custom5.
    Fill("Custom5", "", true); // OK with no formula stores nothing
    Click(4);
    EXPECT_EQ(Custom(4)->text(), "Empty");
    Fill("Custom5", "X+1", false); // Cancel stores nothing
    Click(4);
    EXPECT_EQ(Custom(4)->text(), "Empty");
    Fill("Custom5", "X+1", true);
    Click(4);
    EXPECT_EQ(Custom(4)->text(), "Custom5");
    EXPECT_EQ(Custom(4)->toolTip(), "Custom5");
    EXPECT_EQ(display(), "4") << "filling does not evaluate";
    // Only this second click evaluates: 4+1.
    Click(4);
    EXPECT_EQ(display(), "5");

    // "Empty" as caption counts as unfilled even with a formula.
    Fill("Custom8", "X", false);
    Click(7);
    // One question for each of the three fills of button 4 and one for button 7. The click that
    // evaluated asked nothing, and the refused question was cleared earlier.
    EXPECT_EQ(TakeMessages().size(), 4);

    DestroyForm();
    EXPECT_TRUE(ButtonsFile().contains("[Custom button4]\r\nCaption=Custom5\r\nFormula=X+1\r\nHint=Custom5\r\n"));
}

TEST_F(CustomButtons, FillDialogKeys)
{
    struct Case {
        Qt::Key key;
        bool inEdit;
        QDialog::DialogCode result;
    };
    // Escape is tried from the Help button as well, so it has to work wherever the focus is, not
    // just in a text field.
    for (const Case& c : {Case{Qt::Key_Return, true, QDialog::Accepted}, Case{Qt::Key_Escape, true, QDialog::Rejected},
                          Case{Qt::Key_Escape, false, QDialog::Rejected}}) {
        TFormForFillCustomButton dialog(11);
        EXPECT_EQ(dialog.EditCaption->text(), "Custom11");
        AnswerNextModal([&](QWidget*) {
            // The cast gives both branches a common type; pointers to two sibling widget classes
            // have none of their own.
            QWidget* target = c.inEdit ? static_cast<QWidget*>(dialog.EditFormula) : dialog.ButtonHelp;
            QTest::keyClick(target, c.key);
        });
        EXPECT_EQ(dialog.exec(), c.result);
    }

    QString anchor;
    // Returning true reports that help was shown. With false the dialog would put up an error box
    // of its own.
    help::SetViewer([&](const QString&, const QString& a) {
        anchor = a;
        return true;
    });
    TFormForFillCustomButton dialog(0);
    EXPECT_EQ(dialog.EditCaption->text(), "Custom0");
    AnswerNextModal([&](QWidget*) {
        QTest::keyClick(dialog.EditHint, Qt::Key_F1);
        // F1 must leave the dialog open, so Cancel is what ends exec.
        EXPECT_TRUE(dialog.isVisible());
        dialog.ButtonCancel->click();
    });
    dialog.exec();
    // The viewer holds a reference to the local anchor and must be gone before the test returns.
    help::SetViewer({});
    EXPECT_EQ(anchor, "customizing-buttons");
}

TEST_F(CustomButtons, LineBreaksInTheFillDialogBecomeSpaces)
{
    TFormForFillCustomButton dialog(1);
    for (QLineEdit* edit : {dialog.EditCaption, dialog.EditFormula, dialog.EditHint}) {
        edit->selectAll();
        // The store keeps one key per line, so a break inside a caption would start a new key or
        // section. Each break character becomes one space, which is why \r\n leaves two.
        QApplication::clipboard()->setText("X+1\nCaption=Evil\r\n[x]");
        edit->paste();
        EXPECT_EQ(edit->text(), "X+1 Caption=Evil  [x]");
        // Text set by code takes another way in than pasted text and must be cleaned as well.
        edit->setText("a\rb");
        EXPECT_EQ(edit->text(), "a b");
    }
}

TEST_F(CustomButtons, StoreIsWrittenWhenTheSystemEndsTheProgram)
{
    CreateForm();
    Fill("Custom1", "X^2");
    Click(0);
    // Must come before the signal is raised, since the default action of SIGTERM would end the
    // test program itself.
    CloseOnTerminationRequest(form.get());
    ::raise(SIGTERM);
    // The window closes through the event loop, which this wait keeps running.
    QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), 5000);
    DestroyForm();
    EXPECT_TRUE(ButtonsFile().contains("[Custom button0]\r\nCaption=Custom1\r\nFormula=X^2\r\nHint=Custom1\r\n"));
    // Buttons that were never filled are written too, with their default caption and hint.
    EXPECT_TRUE(ButtonsFile().contains("[Custom button10]\r\nCaption=Empty\r\nFormula=\r\nHint=Hint10\r\n"));
}

} // namespace
