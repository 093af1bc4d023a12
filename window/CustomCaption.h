// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "buttons/ListButt.h"
#include "platform/ui/ShownText.h"

#include <QCoreApplication>
#include <QString>

#include <string>

// What a custom button shows for its stored caption: a button that is not
// programmed yet shows the word in the user's language; any other caption is
// the user's own and shown as it is.
// The stored caption of an unprogrammed button, marked for translation.
inline constexpr const char* kEmptyCaptionShown = QT_TRANSLATE_NOOP("CustomButtons", "Empty");

inline QString CustomCaption(const std::string& caption)
{
    if (caption == kEmptyCaption)
        return QCoreApplication::translate("CustomButtons", kEmptyCaptionShown);
    return ShownText(QString::fromStdString(caption));
}

// What a custom button shows for its stored hint: the hint a button gets when
// it has none of its own ("Hint<i>") in the user's language; any other hint
// is the user's own and shown as it is.
inline QString CustomHint(const std::string& hint, int i)
{
    if (hint == "Hint" + std::to_string(i))
        return QCoreApplication::translate("CustomButtons", "Hint%1").arg(i);
    return QString::fromStdString(hint);
}
