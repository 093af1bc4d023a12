// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Looks.h"

QPalette DarkPalette()
{
    // Qt derives the remaining roles from these button and window colours; the calls below replace
    // the ones that matter, in the active, inactive and disabled groups alike.
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    const QColor text(238, 238, 236);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
        dark.setColor(role, text);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}
