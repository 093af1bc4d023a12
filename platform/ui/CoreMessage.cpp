// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/CoreMessage.h"

#include "platform/CalcError.h"

#include <QCoreApplication>

QString ShownMessage(const CalcError& error)
{
    const msg::Text* marked = error.Marked();
    if (!marked)
        return QString::fromStdString(error.Message());
    QString text = QCoreApplication::translate(marked->Of().context, marked->Of().text);
    const std::vector<std::string>& parts = marked->Parts();
    // All parts in one pass: a part that holds "%1" stays as it is.
    switch (parts.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(QString::fromStdString(parts[0]));
    case 2:
        return text.arg(QString::fromStdString(parts[0]), QString::fromStdString(parts[1]));
    default:
        return QString::fromStdString(error.Message()); // no core message has more parts
    }
}

QString ShownMessage(const std::string& english)
{
    // The core's messages are all filed under one context.
    return QCoreApplication::translate("CalcError", english.c_str());
}
