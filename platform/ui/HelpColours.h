// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace help {

// The colours the help is shown in, worked out from the palette of the window
// that shows it, so that every text reads on its background in a light look
// and a dark one alike: the body text, headings in navy or the nearest shade
// of it that reads, links in the palette's link colour (or its readable
// shade), and table headers on a band between the background and the text.
struct HelpColours {
    QColor text;
    QColor background;
    QColor heading;
    QColor link;
    QColor headerText;
    QColor headerBackground;
};

HelpColours ColoursFor(const QPalette& palette);

// The colours as a style sheet for the help's document.
QString StyleSheetFor(const QPalette& palette);

} // namespace help
