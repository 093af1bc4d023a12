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

double RatioOfLuminances(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The smallest ratio of a luminance against the faces' luminances.
double WorstRatioOf(double luminance, const QList<double>& faces)
{
    double worst = 21;
    for (const double face : faces)
        worst = std::min(worst, RatioOfLuminances(luminance, face));
    return worst;
}

QList<double> Luminances(const QList<QColor>& faces)
{
    QList<double> luminances;
    luminances.reserve(faces.size());
    for (const QColor& face : faces)
        luminances.append(TContrast::Luminance(face));
    return luminances;
}

} // namespace

double TContrast::Luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double TContrast::Ratio(const QColor& first, const QColor& second)
{
    return RatioOfLuminances(Luminance(first), Luminance(second));
}

double TContrast::WorstRatio(const QColor& colour, const QList<QColor>& faces)
{
    return WorstRatioOf(Luminance(colour), Luminances(faces));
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
    // The faces stay the same through the search: their luminances are
    // reckoned once.
    const QList<double> faceLuminances = Luminances(faces);
    double bestRatio = WorstRatioOf(Luminance(colour), faceLuminances);
    if (faces.isEmpty() || bestRatio >= ratio)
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
        const double reached = WorstRatioOf(Luminance(tint), faceLuminances);
        if (reached >= ratio)
            return tint;
        if (reached > bestRatio) {
            best = tint;
            bestRatio = reached;
        }
    }
    return best;
}
