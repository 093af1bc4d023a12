// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/OneLineEdit.h"

#include <QLineEdit>
#include <QString>

// Replaces breaks one for one: "a", CR, LF, "b" becomes "a", two spaces, "b", so the length and
// every cursor position stay valid.
QString OnOneLine(QString text)
{
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

void KeepOnOneLine(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        if (!text.contains(u'\r') && !text.contains(u'\n'))
            return;
        // setText moves the cursor to the end and emits textChanged again; that nested call finds
        // no break and returns.
        const int cursor = edit->cursorPosition();
        edit->setText(OnOneLine(text));
        edit->setCursorPosition(cursor);
    });
}
