// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>

// How readable a text colour is on a background: the relative luminance and
// the contrast ratio of the web accessibility guidelines (1:1 for equal
// colours up to 21:1 for black on white), and the tint of a colour that is
// readable on a given face.
class TContrast {
public:
    // Below this ratio text is hard to read for many people: the guidelines'
    // level for text of ordinary size, which key captions are.
    static constexpr double kMinimumRatio = 4.5;
    // The lightest and darkest tint a caption may take (HSL lightness): paler
    // or darker than this a coloured caption reads as plain white or black.
    static constexpr double kPalestLightness = 0.95;
    static constexpr double kDarkestLightness = 0.05;

    // Relative luminance of the colour, 0 for black to 1 for white.
    static double Luminance(const QColor& colour);
    // Contrast ratio of two colours, from 1 to 21, the same either way round.
    static double Ratio(const QColor& first, const QColor& second);
    // The smallest ratio of the colour against any of the faces (21 for none).
    static double WorstRatio(const QColor& colour, const QList<QColor>& faces);

    // Whether the faces are dark: a text on them reads better the lighter it is.
    static bool AreDark(const QList<QColor>& faces);

    // The colour itself when it reaches the ratio against every face;
    // otherwise the nearest tint of its hue and saturation that does, made
    // lighter on dark faces and darker on light ones. When no tint reaches the
    // ratio, the tint that comes closest (the palest or the darkest allowed).
    static QColor Readable(const QColor& colour, const QList<QColor>& faces, double ratio);
};
