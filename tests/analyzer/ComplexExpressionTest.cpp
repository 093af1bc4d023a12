// The complex-expression button with its dialog, answered by the test.
#include "common/GuiTest.h"

#include "analyzer/EnterExp.h"
#include "platform/Help.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ComplexExpression : public GuiTest {
protected:
    // The next dialog gets this text typed into its field, then OK (or Cancel).
    void Answer(const QString& text, bool ok = true)
    {
        AnswerNextModal([text, ok](QWidget* window) {
            auto* dialog = qobject_cast<TFormForEnterExpression*>(window);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Enter complex expression");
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

struct ExpressionCase {
    const char* text;
    const char* display;
    const char* status;
    const char* message;
    int radix = 1;
};

TEST_F(ComplexExpression, ShowsTheValueAndTheExpression)
{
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
        SelectRadix(1);
        Press({"Clear", "7"});
        SelectRadix(c.radix);
        Run(c.text);
        EXPECT_EQ(display(), c.display) << c.text;
        EXPECT_EQ(status(), c.status) << c.text;
        const QStringList shown = TakeMessages();
        EXPECT_EQ(shown, *c.message ? QStringList{c.message} : QStringList{}) << c.text;
    }
}

TEST_F(ComplexExpression, ResultStartsANewNumber)
{
    Run("2+3*4");
    Press({"5"});
    EXPECT_EQ(display(), "5");
}

TEST_F(ComplexExpression, PendingOperatorIsAppliedBeforeTheDialogOpens)
{
    Press({"2", "+", "3"});
    Run("anything", false);
    EXPECT_EQ(display(), "5");
    EXPECT_EQ(status(), "2+3");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(ComplexExpression, DeepNestingIsReported)
{
    Run(QString(256, u'(') + "1");
    EXPECT_EQ(TakeMessages(), QStringList{"Expression too deeply nested."});
    Run(QString(255, u'(') + "1");
    EXPECT_EQ(display(), "1");
}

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
    help::SetViewer({});
    EXPECT_EQ(anchor, "mathematical-functions");
}

} // namespace
