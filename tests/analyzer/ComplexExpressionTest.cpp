// SPDX-License-Identifier: GPL-3.0-or-later
// The complex-expression button with its dialog, answered by the test.
#include "common/GuiTest.h"

#include "analyzer/EnterExp.h"
#include "platform/ui/Help.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace {

// The dialog is modal, so a test has to arrange its answer before pressing the button that opens
// it. Run does both in that order.
class ComplexExpression : public GuiTest {
protected:
    // The next dialog gets this text typed into its field, then OK (or Cancel).
    void Answer(const QString& text, bool ok = true)
    {
        // Text and ok are captured by value because the callback runs later, when Answer has
        // already returned.
        AnswerNextModal([text, ok](QWidget* window) {
            auto* dialog = qobject_cast<TFormForEnterExpression*>(window);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Enter complex expression");
            // The field must have the focus as soon as the dialog opens, so that the user can type
            // at once.
            EXPECT_EQ(dialog->focusWidget(), dialog->EditExpression);
            dialog->EditExpression->setText(text);
            (ok ? dialog->ButtonOk : dialog->ButtonCancel)->click();
        });
    }
    void Run(const QString& text, bool ok = true)
    {
        Answer(text, ok);
        Press({"pocket"});
    }
};

// One expression with the display, status bar text and message expected after it. An empty message
// means that none may appear, and radix is the choice passed to SelectRadix before the dialog
// opens.
struct ExpressionCase {
    const char* text;
    const char* display;
    const char* status;
    const char* message;
    int radix = 1;
};

TEST_F(ComplexExpression, ShowsTheValueAndTheExpression)
{
    // Rejected expressions expect "7" in both display and status, the number keyed in beforehand.
    // A missing closing bracket is accepted, so "(1+2" gives 3. Blanks alone bring a message,
    // while an empty field changes nothing without one. The decimal separator is the comma here,
    // which is why "2.5" is refused.
    const ExpressionCase cases[] = {
        {"2+3*4", "14", "2+3*4", ""},
        {"sin(0)+1", "1", "SIN(0)+1", ""},
        {"(1+2", "3", "(1+2", ""},
        {"10/4", "2,5", "10/4", "", 0},
        {"2 xor 7", "5", "2 XOR 7", ""},
        {"2 äb", "2", "2 ÄB", ""}, // every letter, not only ASCII ones
        {"1+x", "1", "1+X", ""},   // X stands for nothing here
        {"x+1", "7", "7", "This is not expression"},
        {"   ", "7", "7", "This is not expression"},
        {";1", "7", "7", "This is not expression"},
        {"1/0", "7", "7", "Floating point division by zero."},
        {"sqrt(-1)", "7", "7", "Invalid floating point operation."},
        {"7 mod 0", "7", "7", "Division by zero."},
        {"2.5+1", "7", "7", "'2.5' is not a valid floating point value."},
        {"", "7", "7", ""},
    };
    for (const ExpressionCase& c : cases) {
        // The 7 is always typed under choice 1, whatever the case before had selected; the case's
        // own choice follows.
        SelectRadix(1);
        Press({"Clear", "7"});
        SelectRadix(c.radix);
        Run(c.text);
        EXPECT_EQ(display(), c.display) << c.text;
        EXPECT_EQ(status(), c.status) << c.text;
        const QStringList shown = TakeMessages();
        // The first character of the message decides: an empty string has only its terminator, so
        // an empty list is expected.
        EXPECT_EQ(shown, *c.message ? QStringList{c.message} : QStringList{}) << c.text;
    }
}

// Every fault of the evaluation ends it with its message and leaves the
// display, the history, the status bar, the memory and the pocket alone.
TEST_F(ComplexExpression, FaultsOfTheEvaluationChangeNothing)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // 10^20 lies beyond a signed 64-bit integer, which ends near 9.22 * 10^18, so rounding it or
    // using it with AND, XOR or MOD fails. EXP(710) passes the largest double, about 1.8 * 10^308.
    // In the last case each factor fits, but the product 10^400 does not.
    const Case cases[] = {
        {"0/0", "Invalid floating point operation."},
        {"(-8)^0,5", "Invalid floating point operation."},
        {"LG(-1)", "Invalid floating point operation."},
        {"LN(-1)", "Invalid floating point operation."},
        {"ARCSIN(2)", "Invalid floating point operation."},
        {"arccos(-2)", "Invalid floating point operation."},
        {"ROUND(10^20)", "Invalid floating point operation."},
        {"10^20 AND 1", "Invalid floating point operation."},
        {"1 OR -(10^19)", "Invalid floating point operation."},
        {"10^20 XOR 1", "Invalid floating point operation."},
        {"10^20 MOD 3", "Invalid floating point operation."},
        {"TAN(2^63)", "Invalid floating point operation."},
        {"CTAN(0)", "Floating point division by zero."},
        {"CTANH(0)", "Floating point division by zero."},
        {"LG(0)", "Floating point division by zero."},
        {"LOG(0)", "Floating point division by zero."},
        {"LN(0)", "Floating point division by zero."},
        {"0^-1", "Floating point division by zero."},
        {"EXP(710)", "Floating point overflow."},
        {"10^400", "Floating point overflow."},
        {"SINH(1000)", "Floating point overflow."},
        {"COSH(1000)", "Floating point overflow."},
        {"10^200*10^200", "Floating point overflow."},
    };
    // Gives each thing checked below a value it could lose: 5 in the memory, the pocket's rows
    // after a finished sum, and then 3*3, which the second operator turns into 9 with its history.
    Press({"5", "MS", "Clear", "2", "+", "7", "="});
    const QStringList rows = pocket();
    Press({"3", "*", "3", "+"});
    // Nothing is reset between the cases, so damage done by one fault would also show in those
    // after it.
    for (const Case& c : cases) {
        Run(c.text);
        EXPECT_EQ(TakeMessages(), QStringList{c.message}) << c.text;
        EXPECT_EQ(display(), "9") << c.text;
        EXPECT_EQ(calc().HistoryText, "(3)*3") << c.text;
        EXPECT_EQ(status(), "(3)*3") << c.text;
        EXPECT_EQ(memory(), "5") << c.text;
        EXPECT_EQ(pocket(), rows) << c.text;
    }
}

// Messages the evaluator only records are never shown: the value computed so
// far is the result.
TEST_F(ComplexExpression, RecordedMessagesAreNotShown)
{
    const ExpressionCase cases[] = {
        {"1+", "1", "1+", ""}, {"2 3", "2", "2 3", ""}, {"SIN", "0", "SIN", ""},
        {")", "0", ")", ""},   {"*5", "0", "*5", ""},
    };
    for (const ExpressionCase& c : cases) {
        // Starting from 7 proves that an expected 0 comes from the evaluation and is not just an
        // untouched display.
        Press({"Clear", "7"});
        Run(c.text);
        EXPECT_EQ(display(), c.display) << c.text;
        EXPECT_EQ(status(), c.status) << c.text;
        EXPECT_EQ(TakeMessages(), QStringList{}) << c.text;
    }
}

// A digit typed after the result 14 must replace it; appended, it would read 145.
TEST_F(ComplexExpression, ResultStartsANewNumber)
{
    Run("2+3*4");
    Press({"5"});
    EXPECT_EQ(display(), "5");
}

// The dialog is cancelled, so the 5 and "2+3" can only come from pressing the button, not from the
// text typed.
TEST_F(ComplexExpression, PendingOperatorIsAppliedBeforeTheDialogOpens)
{
    Press({"2", "+", "3"});
    Run("anything", false);
    EXPECT_EQ(display(), "5");
    EXPECT_EQ(status(), "2+3");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

// Pins the limit from both sides: 256 open brackets are refused and 255 still evaluate to 1,
// though none of them is closed.
TEST_F(ComplexExpression, DeepNestingIsReported)
{
    Run(QString(256, u'(') + "1");
    EXPECT_EQ(TakeMessages(), QStringList{"Expression too deeply nested."});
    Run(QString(255, u'(') + "1");
    EXPECT_EQ(display(), "1");
}

// The dialog opens three times. The second time it must offer the first text, fully selected, and
// the third time Escape must leave the earlier result 42 in place.
TEST_F(ComplexExpression, FieldKeepsTheLastExpressionSelected)
{
    Run("1+1");
    AnswerNextModal([](QWidget* window) {
        auto* dialog = qobject_cast<TFormForEnterExpression*>(window);
        EXPECT_EQ(dialog->EditExpression->text(), "1+1");
        EXPECT_EQ(dialog->EditExpression->selectedText(), "1+1");
        // Typing replaces the old expression; Enter is OK.
        QTest::keyClicks(dialog->EditExpression, "6*7");
        QTest::keyClick(dialog->EditExpression, Qt::Key_Return);
    });
    TypeKeys(form.get(), "p"); // the key "p" is the same button
    EXPECT_EQ(display(), "42");
    AnswerNextModal([](QWidget* window) {
        auto* dialog = qobject_cast<TFormForEnterExpression*>(window);
        QTest::keyClicks(dialog->EditExpression, "9");
        QTest::keyClick(dialog->EditExpression, Qt::Key_Escape);
    });
    Press({"pocket"});
    EXPECT_EQ(display(), "42");
}

TEST_F(ComplexExpression, HelpButtonOpensTheFunctionsTopic)
{
    QString anchor;
    help::SetViewer([&](const QString&, const QString& a) {
        anchor = a;
        return true;
    });
    AnswerNextModal([](QWidget* window) {
        auto* dialog = qobject_cast<TFormForEnterExpression*>(window);
        dialog->ButtonHelp->click();
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
        dialog->ButtonCancel->click();
    });
    Press({"pocket"});
    // The viewer holds a reference to the local anchor, so it is removed before the test ends.
    help::SetViewer({});
    EXPECT_EQ(anchor, "mathematical-functions");
}

// The example under the field is written with the regional separator and
// follows a change of it; typed as it stands, the calculator takes it.
TEST_F(ComplexExpression, TheExampleWorksAsItStandsInEveryRegion)
{
    struct Case {
        QLocale locale;
        const char* example;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "123.34 + cos(12;5) / sqrt(sin(2.01) + cos(0.78))"},
        {QLocale(QLocale::German, QLocale::Germany), "123,34 + cos(12;5) / sqrt(sin(2,01) + cos(0,78))"},
    };
    const QString prefix = QStringLiteral("< For example: ");
    const QString suffix = QStringLiteral(" >");
    QStringList results;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        Press({"Clear"}); // no number of the other separator left on display
        QLocale::setDefault(c.locale);
        // QLocale::setDefault() does not notify widgets, so the event is sent by hand to the form
        // and to the dialog, which already exists as its child before it is first opened.
        for (QWidget* w :
             {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(form->findChild<TFormForEnterExpression*>())}) {
            QEvent change(QEvent::LocaleChange);
            QApplication::sendEvent(w, &change);
        }
        AnswerNextModal([&](QWidget* window) {
            auto* dialog = qobject_cast<TFormForEnterExpression*>(window);
            ASSERT_NE(dialog, nullptr);
            const QString shown = dialog->Label2->text();
            EXPECT_EQ(shown, prefix + QString::fromLatin1(c.example) + suffix);
            // Cuts off the prefix and suffix, so that exactly the example shown to the user is
            // entered.
            dialog->EditExpression->setText(shown.mid(prefix.size(), shown.size() - prefix.size() - suffix.size()));
            dialog->ButtonOk->click();
        });
        Press({"pocket"});
        EXPECT_EQ(TakeMessages(), QStringList());
        results << display();
    }
    // The same value in both, each with its own separator.
    EXPECT_EQ(QString(results[0]).replace(u'.', u','), results[1]);
    // Comparing the two results alone would also pass if both were wrong in the same way, so the
    // start of the value is checked too.
    EXPECT_TRUE(results[1].startsWith(QLatin1String("124,"))) << results[1].toStdString();
}

} // namespace
