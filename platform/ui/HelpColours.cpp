// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/HelpColours.h"

#include "platform/ui/Contrast.h"

namespace help {
namespace {

// The colour the headings are drawn in where it reads.
constexpr QColor kHeadingColour{0, 0, 128};
// How far a table header's band lies from the background towards the text:
// light grey under black text, a lighter grey on a dark background.
constexpr double kHeaderShare = 0.12;

QColor Mix(const QColor& from, const QColor& to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * share),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * share),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * share));
}

QColor ReadableOn(const QColor& colour, const QColor& background)
{
    return TContrast::Readable(colour, {background}, TContrast::kMinimumRatio);
}

} // namespace

HelpColours ColoursFor(const QPalette& palette)
{
    HelpColours colours;
    colours.background = palette.color(QPalette::Active, QPalette::Base);
    colours.text = ReadableOn(palette.color(QPalette::Active, QPalette::Text), colours.background);
    colours.heading = ReadableOn(kHeadingColour, colours.background);
    colours.link = ReadableOn(palette.color(QPalette::Active, QPalette::Link), colours.background);
    colours.headerBackground = Mix(colours.background, colours.text, kHeaderShare);
    colours.headerText = ReadableOn(colours.text, colours.headerBackground);
    return colours;
}

QString StyleSheetFor(const QPalette& palette)
{
    const HelpColours colours = ColoursFor(palette);
    // The background is the browser's own (the palette's base), painted
    // whatever the document says.
    return QStringLiteral("body { color: %1; }\n"
                          "h1, h2 { color: %2; }\n"
                          "a { color: %3; }\n"
                          "th { color: %4; background-color: %5; }\n")
        .arg(colours.text.name(), colours.heading.name(), colours.link.name(), colours.headerText.name(),
             colours.headerBackground.name());
}

} // namespace help
