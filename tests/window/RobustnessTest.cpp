// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window under abuse: thousands of random keys, clicks and pastes,
// and expressions of 100,000 characters. Afterwards it must still calculate.
#include "common/GuiTest.h"

#include "analyzer/EnterExp.h"
#include "buttons/FillCust.h"
#include "platform/ui/Help.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <cstdlib>
#include <iostream>
#include <random>

namespace {

constexpr int kRandomActions = 10'000;
// A fixed default makes ordinary runs repeatable; Seed() lets the environment choose another.
constexpr unsigned kDefaultSeed = 20261216;
constexpr int kLongText = 100'000;

// Every text a box of the program may show.
bool IsProgramMessage(const QString& text)
{
    static const QStringList known = {
        "Divide by zero",
        "Do You want fill this button",
        "This is not expression",
        "Invalid floating point operation.",
        "Floating point division by zero.",
        "Floating point overflow.",
        "Division by zero.",
        "Expression too deeply nested.",
    };
    // The quoted text is whatever was entered, so it is matched by pattern. It may contain line
    // breaks, which the dot matches only with this option.
    static const QRegularExpression notANumber("^'.*' is not a valid floating point value\\.$",
                                               QRegularExpression::DotMatchesEverythingOption);
    return known.contains(text) || notANumber.match(text).hasMatch();
}

class Robustness : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // F1 is among the random keys, so this viewer accepts each request for help and opens
        // nothing.
        help::SetViewer([](const QString&, const QString&) { return true; });
        confirmAnswer = false; // an empty custom button is not filled
    }
    void TearDown() override
    {
        help::SetViewer({});
        GuiTest::TearDown();
    }

    // The next expression dialog gets this text, then OK.
    void AnswerExpression(const QString& text, bool ok = true)
    {
        // Text and choice are captured by value because the lambda runs later, when the dialog
        // opens and this call has already returned.
        AnswerNextModal([text, ok](QWidget* window) {
            auto* dialog = qobject_cast<TFormForEnterExpression*>(window);
            ASSERT_NE(dialog, nullptr) << window->windowTitle().toStdString();
            dialog->EditExpression->setText(text);
            (ok ? dialog->ButtonOk : dialog->ButtonCancel)->click();
        });
    }

    // Clear, decimal, 2 + 3 = must show 5 with no message.
    void ExpectASimpleSumWorks()
    {
        // Clear drops a waiting operator and its operand, which would otherwise enter the sum. The
        // radix is set next, since random actions may have left any of the four selected.
        Press({"Clear"});
        SelectRadix(1);
        Press({"2", "+", "3", "="});
        EXPECT_EQ(display(), "5");
        EXPECT_EQ(TakeMessages(), QStringList{});
    }

    void ExpectOnlyProgramMessages()
    {
        // Taking the messages also empties the list, so each check covers only what came since the
        // last one. A failure prints 200 characters at most, as a message can quote a very long
        // entry.
        for (const QString& text : TakeMessages())
            EXPECT_TRUE(IsProgramMessage(text)) << text.left(200).toStdString();
    }
};

unsigned Seed()
{
    // The variable is read as a decimal number. Text that does not start with one gives seed 0,
    // not the default.
    const char* given = std::getenv("ZERKEL_RANDOM_SEED");
    return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : kDefaultSeed;
}

TEST_F(Robustness, TenThousandRandomKeysLeaveTheCalculatorWorking)
{
    const unsigned seed = Seed();
    std::cout << "random seed " << seed << " (set ZERKEL_RANDOM_SEED to repeat another)\n";
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    // pick(n) gives 0 to n - 1. The remainder is used because the results of
    // uniform_int_distribution differ between standard libraries, while the mt19937 sequence is
    // fixed by the C++ standard.
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    const QString typed = "0123456789.,+-*/=%M|&!()AaBbCcDdEeFfxq #";
    // The texts mix plain numbers with ones beyond the range of a double on either side (1E400,
    // 1E-400), the wrong separator, lone signs, blanks and plain junk.
    const QStringList clipboardTexts = {"42",   "-2,5e3", "1E400", "FF",       "1.5",  "",       "-",
                                        ",",    "1E-400", "  7  ", "0,000001", "junk", "1E5000", QString(300, u'9'),
                                        "12,34"};
    const QStringList expressions = {"2+3*4",
                                     "1/0",
                                     "sqrt(-1)",
                                     "(((1",
                                     "x",
                                     "7 mod 0",
                                     "2.5",
                                     "",
                                     "   ",
                                     "10^400",
                                     "-(-(-1))",
                                     "sin cos 1",
                                     "1 xor 2 and 3 or 4",
                                     QString(300, u'(')};
    QClipboard* clipboard = QGuiApplication::clipboard();

    for (int i = 0; i < kRandomActions; ++i) {
        // Out of 100 actions, on average 45 are typed characters, 3 open the expression dialog, 5
        // are special keys, 7 use the clipboard, 35 are mouse clicks, 3 change the radix and 2 the
        // angle unit.
        const int kind = pick(100);
        if (kind < 45) {
            const QChar c = typed[pick(static_cast<int>(typed.size()))];
            if (c == u'p')
                AnswerExpression(expressions[pick(static_cast<int>(expressions.size()))], pick(4) != 0);
            TypeKeys(form.get(), QString(c));
        } else if (kind < 48) {
            AnswerExpression(expressions[pick(static_cast<int>(expressions.size()))]);
            TypeKeys(form.get(), "p");
        } else if (kind < 53) {
            const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter, Qt::Key_F1};
            PressKey(form.get(), keys[pick(5)]);
        } else if (kind < 60) {
            clipboard->setText(clipboardTexts[pick(static_cast<int>(clipboardTexts.size()))]);
            // V is listed twice so that half of these actions paste; copy and cut get a quarter
            // each.
            const Qt::Key keys[] = {Qt::Key_V, Qt::Key_V, Qt::Key_C, Qt::Key_X};
            PressKey(form.get(), keys[pick(4)], Qt::ControlModifier);
        } else if (kind < 95) {
            // The keypad by mouse, functions and memory keys included; the
            // custom buttons too (an empty one asks, and is not filled).
            const int n = pick(74);
            // Key 60 opens the expression dialog, so its answer has to be waiting before the
            // click.
            if (n == 60)
                AnswerExpression(expressions[pick(static_cast<int>(expressions.size()))]);
            // Numbers below kCommandCount are keypad keys; the rest map to custom buttons, which
            // count from 100, so n equal to kCommandCount clicks Key(100).
            QTest::mouseClick(n < TFormMain::kCommandCount ? Key(n) : Key(100 + n - TFormMain::kCommandCount),
                              Qt::LeftButton);
        } else if (kind < 98) {
            SelectRadix(pick(4));
        } else {
            SelectAngle(pick(3));
        }
        // A key whose command fails first (an entry that cannot be read, say)
        // never gets as far as the expression dialog.
        DropUnusedAnswers();
        // The run stops at the first failure, because later actions would start from a broken
        // state and bury the action number that matters.
        if (HasFatalFailure() || HasNonfatalFailure()) {
            ADD_FAILURE() << "stopped after action " << i << " of seed " << seed;
            return;
        }
        ExpectOnlyProgramMessages();
    }
    EXPECT_TRUE(form->isVisible());
    ExpectASimpleSumWorks();
}

struct LongCase {
    const char* name;
    QString text;
    QString display; // after OK
    QString message; // the one message, or empty
};

std::vector<LongCase> LongExpressions()
{
    QString flatSum = "1";
    while (flatSum.size() < kLongText - 1)
        flatSum += "+1";
    // The text grows by two characters from a length of 1 and stops at 99,999, which makes (99,999
    // + 1) / 2 = 50,000 ones, and that is also the sum.
    const int ones = static_cast<int>((flatSum.size() + 1) / 2);
    QString balanced = QString(kLongText / 2 - 1, u'(') + "1" + QString(kLongText / 2 - 1, u')');
    QString powers = "1";
    while (powers.size() < kLongText - 1)
        powers += "^1";
    // Each level adds six characters, so the loop ends with 16,665 nested calls in 99,991
    // characters.
    QString nested = "0";
    for (int i = 0; nested.size() < kLongText - 10; ++i)
        nested = "SQRT(" + nested + ")";
    // An expected "7" means the expression failed and left the entry typed before it. A long chain
    // of + is calculated, while a chain of ^ counts as nesting and is refused just like brackets.
    return {
        {"FlatSum", flatSum, QString::number(ones), ""},
        {"OpenParentheses", QString(kLongText / 2, u'(') + "1", "7", "Expression too deeply nested."},
        {"BalancedParentheses", balanced, "7", "Expression too deeply nested."},
        {"PowerChain", powers, "7", "Expression too deeply nested."},
        {"NestedFunctions", nested, "7", "Expression too deeply nested."},
        {"SignsAndFunctionNames", QString(kLongText / 2, u'-') + QString("SIN").repeated(kLongText / 6), "0", ""},
        {"OneLongNumber", QString(kLongText, u'9'), "7",
         "'" + QString(kLongText, u'9') + "' is not a valid floating point value."},
        {"SpacesThenANumber", QString(kLongText, u' ') + "5", "5", ""},
    };
}

TEST_F(Robustness, HundredThousandCharacterExpressionsInTheDialog)
{
    for (const LongCase& c : LongExpressions()) {
        SCOPED_TRACE(c.name);
        // The 7 is a known entry that a failing expression must leave on the display.
        Press({"Clear", "7"});
        AnswerExpression(c.text);
        Press({"pocket"});
        EXPECT_EQ(display(), c.display);
        EXPECT_EQ(TakeMessages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        ExpectASimpleSumWorks();
    }
}

TEST_F(Robustness, HundredThousandCharacterFormulaOnACustomButton)
{
    // X plus 49,999 ones, filled in through the dialog as a user pastes it.
    QString formula = "X";
    while (formula.size() < kLongText - 1)
        formula += "+1";
    // Without the X, 99,998 characters remain, two for each "+1", so there are 49,999 ones.
    const int ones = static_cast<int>((formula.size() - 1) / 2);
    // This overrides the refusal set in SetUp, so that the empty button asks and then opens its
    // dialog.
    confirmAnswer = true;
    AnswerNextModal([formula](QWidget* window) {
        auto* dialog = qobject_cast<TFormForFillCustomButton*>(window);
        ASSERT_NE(dialog, nullptr);
        QApplication::clipboard()->setText(formula);
        dialog->EditFormula->setFocus();
        // A QLineEdit takes 32,767 characters by default, so the formula arrives whole only if the
        // field's limit has been raised.
        dialog->EditFormula->paste();
        dialog->ButtonOk->click();
    });
    QTest::mouseClick(Key(100), Qt::LeftButton);
    TakeMessages(); // the question whether to fill it
    Press({"Clear", "10"});
    // The first click filled the button, so this one calculates with the entry as X: 10 + 49,999 =
    // 50,009.
    QTest::mouseClick(Key(100), Qt::LeftButton);
    EXPECT_EQ(display(), QString::number(10 + ones)) << "the formula is kept whole";

    // It reaches Buttons.ini whole and comes back from it.
    DestroyForm();
    // The new window has only the file to read from, so 1 + 49,999 = 50,000 shows that nothing was
    // cut in saving or loading.
    CreateForm();
    Press({"Clear", "1"});
    QTest::mouseClick(Key(100), Qt::LeftButton);
    EXPECT_EQ(display(), QString::number(1 + ones));

    // Deep nesting as a formula is reported like in the dialog.
    DestroyForm();
    // The file is replaced between the two windows: closing the old one writes Buttons.ini, and
    // the new one reads it at its start.
    PutProfileFile("Buttons.ini",
                   "[Custom button1]\r\nCaption=Deep\r\nFormula=" + QByteArray(kLongText / 2, '(') + "X\r\n");
    CreateForm();
    Press({"Clear", "3"});
    // Button numbers in the file start at 0, so "Custom button1" is Key(101). The failed formula
    // leaves the entry 3 as it was.
    QTest::mouseClick(Key(101), Qt::LeftButton);
    EXPECT_EQ(display(), "3");
    EXPECT_EQ(TakeMessages(), QStringList{"Expression too deeply nested."});
    ExpectASimpleSumWorks();
}

} // namespace
