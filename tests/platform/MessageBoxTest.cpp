// SPDX-License-Identifier: GPL-3.0-or-later
// What the real message boxes show, read from the box itself.
#include "common/GuiTest.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>

namespace {

class MessageBoxText : public GuiTest {
protected:
    struct Shown {
        QString caption;
        QString text;
        Qt::TextFormat format = Qt::AutoText;
    };

    // Pastes the text and reads the error box it gives, then closes the box with OK.
    Shown Paste(const QString& text)
    {
        Shown shown;
        QGuiApplication::clipboard()->setText(text);
        AnswerNextModal([&shown](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            ASSERT_NE(box, nullptr);
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            shown = {box->windowTitle(), label->text(), label->textFormat()};
            ASSERT_EQ(box->buttons().size(), 1);
            box->buttons().first()->click();
        });
        PressKey(form.get(), Qt::Key_V, Qt::ControlModifier);
        return shown;
    }
};

// An error message is shown whole, also past a NUL in the text it quotes.
// Characters that draw nothing, or draw as a font's missing-glyph box, show as
// the replacement character; markup shows as typed.
TEST_F(MessageBoxText, ErrorShowsTheWholeMessage)
{
    dialogs::SetResponder({});
    const QString invalid = QStringLiteral("' is not a valid floating point value.");
    const struct {
        QString clipboard;
        QString shown;
    } cases[] = {
        {QStringLiteral("12") + QChar(0) + QStringLiteral("34"), QStringLiteral("'12\uFFFD34") + invalid},
        {QStringLiteral("1\t2\r\n3\x7f") + QChar(0x85) + QStringLiteral("4"),
         QStringLiteral("'1\uFFFD2\uFFFD\uFFFD3\uFFFD\uFFFD4") + invalid},
        {QStringLiteral("<b>1</b>"), QStringLiteral("'<b>1</b>") + invalid},
        {QStringLiteral("\u00e4\u00df\u20ac"), QStringLiteral("'\u00e4\u00df\u20ac") + invalid},
    };
    Press({"7"});
    for (const auto& c : cases) {
        const Shown shown = Paste(c.clipboard);
        EXPECT_EQ(shown.caption, "Zerkel");
        EXPECT_EQ(shown.text, c.shown);
        EXPECT_EQ(shown.format, Qt::PlainText) << c.shown.toStdString();
        EXPECT_EQ(display(), "7");
    }
}

// The message a test answers in place of a person is the text the box would show.
TEST_F(MessageBoxText, ResponderSeesTheShownText)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("12") + QChar(0) + QStringLiteral("34"));
    PressKey(form.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TakeMessages(), QStringList{QStringLiteral("'12\uFFFD34' is not a valid floating point value.")});
}

} // namespace
