// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this luminance a face is dark: white on it contrasts more than black.
// It is where the ratios of white and of black are equal: sqrt(1.05 * 0.05) - 0.05.
constexpr double kDarkFaceLuminance = 0.179;
// How finely the lightness of a tint is searched.
constexpr double kLightnessStep = 0.002;

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double TContrast::Luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double TContrast::Ratio(const QColor& first, const QColor& second)
{
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double TContrast::WorstRatio(const QColor& colour, const QList<QColor>& faces)
{
    double worst = 21;
    for (const QColor& face : faces)
        worst = std::min(worst, Ratio(colour, face));
    return worst;
}

bool TContrast::AreDark(const QList<QColor>& faces)
{
    double faceLuminance = 0;
    for (const QColor& face : faces)
        faceLuminance = std::max(faceLuminance, Luminance(face));
    return faceLuminance < kDarkFaceLuminance;
}

QColor TContrast::Readable(const QColor& colour, const QList<QColor>& faces, double ratio)
{
    if (faces.isEmpty() || WorstRatio(colour, faces) >= ratio)
        return colour;
    const bool lighten = AreDark(faces);

    const QColor hsl = colour.toHsl();
    // Black, white and greys have no hue: their tints are greys.
    const float hue = std::max(0.0f, hsl.hslHueF());
    const float saturation = hsl.hslSaturationF();
    const double from = hsl.lightnessF();
    const double to = lighten ? std::max(from, kPalestLightness) : std::min(from, kDarkestLightness);
    const int steps = static_cast<int>(std::ceil(std::abs(to - from) / kLightnessStep));
    QColor best = colour;
    for (int i = 1; i <= steps; ++i) {
        const double lightness = from + (to - from) * i / steps;
        const QColor tint = QColor::fromHslF(hue, saturation, static_cast<float>(lightness)).toRgb();
        const double reached = WorstRatio(tint, faces);
        if (reached >= ratio)
            return tint;
        if (reached > WorstRatio(best, faces))
            best = tint;
    }
    return best;
}
