// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyImage.h"

#include "platform/ui/Contrast.h"

#include <algorithm>
#include <vector>

PaintedCaption ReadCaption(const QImage& image, int frame)
{
    std::vector<std::pair<double, QRgb>> pixels;
    for (int y = frame; y < image.height() - frame; ++y) {
        for (int x = frame; x < image.width() - frame; ++x) {
            const QRgb rgb = image.pixel(x, y) | 0xff000000u;
            pixels.emplace_back(TContrast::Luminance(QColor::fromRgb(rgb)), rgb);
        }
    }
    PaintedCaption result;
    if (pixels.empty())
        return result;
    // Faces are often gradients, so no one colour need be the commonest; but
    // the caption covers far less than half of the face.
    std::nth_element(pixels.begin(), pixels.begin() + pixels.size() / 2, pixels.end());
    result.face = QColor::fromRgb(pixels[pixels.size() / 2].second);
    result.caption = result.face;
    for (const auto& [luminance, rgb] : pixels) {
        const double ratio = TContrast::Ratio(QColor::fromRgb(rgb), result.face);
        if (ratio > result.ratio)
            result.ratio = ratio, result.caption = QColor::fromRgb(rgb);
    }
    return result;
}
