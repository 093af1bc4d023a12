// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace dialogs {
namespace {

// The prefix of a message on standard error: the executable's name.
const char* const kProgramName = "zerkel";

Responder& CurrentResponder()
{
    static Responder responder;
    return responder;
}

bool& UnattendedFlag()
{
    static bool unattended = false;
    return unattended;
}

QMessageBox::Icon IconOf(Kind kind)
{
    switch (kind) {
    case Kind::Warning:
        return QMessageBox::Warning;
    case Kind::Confirm:
        return QMessageBox::Question;
    default:
        return QMessageBox::Critical;
    }
}

// What the icon of a message box tells, for those who cannot see it.
QString IconName(Kind kind)
{
    switch (kind) {
    case Kind::Warning:
        return QCoreApplication::translate("Dialogs", "Warning");
    case Kind::Confirm:
        return QCoreApplication::translate("Dialogs", "Question");
    default:
        return QCoreApplication::translate("Dialogs", "Error");
    }
}

// Control characters draw nothing, or a font's missing-glyph box, and a NUL
// would end the text for whatever reads it as a C string: each shows as the
// replacement character, so the whole message is seen.
QString VisibleText(QString text)
{
    for (QChar& ch : text)
        if (ch.category() == QChar::Other_Control)
            ch = QChar::ReplacementCharacter;
    return text;
}

void WriteToStandardError(const QString& text)
{
    const QByteArray line = QByteArray(kProgramName) + ": " + VisibleText(text).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

// plainText: the message as a line on standard error shows it.
bool Show(Message message, const QString& plainText)
{
    if (Unattended()) {
        if (message.kind != Kind::Confirm)
            WriteToStandardError(plainText);
        return false;
    }
    message.text = VisibleText(message.text);
    if (const Responder& responder = CurrentResponder())
        return responder(message);

    QWidget* owner = message.kind == Kind::AppError ? QApplication::activeWindow() : nullptr;
    QMessageBox box(IconOf(message.kind), message.caption, message.text, QMessageBox::NoButton, owner);
    // The text can quote what the user pasted or typed: it is never markup.
    box.setTextFormat(Qt::PlainText);
    box.setAccessibleName(message.caption);
    if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(IconName(message.kind));
    QPushButton* yes = nullptr;
    if (message.kind == Kind::Confirm) {
        yes = box.addButton(QCoreApplication::translate("Dialogs", "&Yes"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QCoreApplication::translate("Dialogs", "&No"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
    } else {
        box.addButton(QCoreApplication::translate("Dialogs", "OK"), QMessageBox::AcceptRole);
    }
    if (message.kind != Kind::AppError) {
        // Word-wrapped to at most half the screen's width, centred on the screen.
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            box.setStyleSheet(QStringLiteral("QLabel{max-width:%1px;}").arg(screen->availableGeometry().width() / 2));
            box.adjustSize();
            box.move(screen->availableGeometry().center() - box.rect().center());
        }
    }
    box.exec();
    return yes != nullptr && box.clickedButton() == yes;
}

} // namespace

void SetResponder(Responder responder)
{
    CurrentResponder() = std::move(responder);
}

void SetUnattended(bool unattended)
{
    UnattendedFlag() = unattended;
}

bool Unattended()
{
    return UnattendedFlag();
}

namespace {

// Sentence ends of Chinese and Japanese text, after which no stop is added.
bool IsWideSentenceEnd(QChar c)
{
    constexpr char16_t kWideEnds[] = {u'\u3002', u'\uff0e', u'\uff61', u'\uff01', u'\uff1f', u'\u2026'};
    return std::find(std::begin(kWideEnds), std::end(kWideEnds), c.unicode()) != std::end(kWideEnds);
}

} // namespace

QString AppErrorText(const QString& message)
{
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    const QString stop =
        QCoreApplication::translate("Dialogs", ".", "the full stop added to an error message that has none");
    if (stop != QLatin1String(".") && IsWideSentenceEnd(message.back()))
        return message;
    return message + stop;
}

void ShowAppError(const QString& message)
{
    Show({Kind::AppError, QCoreApplication::translate("Dialogs", "Zerkel"), AppErrorText(message)}, message);
}

void ShowError(const QString& text)
{
    Show({Kind::Error, QCoreApplication::translate("Dialogs", "Error"), text}, text);
}

void ShowWarning(const QString& text)
{
    Show({Kind::Warning, QCoreApplication::translate("Dialogs", "Warning"), text}, text);
}

bool Confirm(const QString& text)
{
    return Show({Kind::Confirm, QCoreApplication::translate("Dialogs", "Confirm"), text}, text);
}

} // namespace dialogs
