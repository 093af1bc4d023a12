// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Beside.h"

#include <algorithm>
#include <array>

namespace {

int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, std::max(low, high)));
}

// How much of one rectangle the other covers.
long long Overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

} // namespace

QPoint PlaceBeside(const QRect& keepClear, QSize size, const QRect& screen)
{
    const int lastX = screen.right() + 1 - size.width();
    const int lastY = screen.bottom() + 1 - size.height();
    const int levelX = Clamp(keepClear.left(), screen.left(), lastX);
    const int levelY = Clamp(keepClear.top(), screen.top(), lastY);
    // Right, left, below, above; each pushed back onto the screen where it
    // would leave it.
    const std::array<QPoint, 4> places{{
        {Clamp(keepClear.right() + 1, screen.left(), lastX), levelY},
        {Clamp(keepClear.left() - size.width(), screen.left(), lastX), levelY},
        {levelX, Clamp(keepClear.bottom() + 1, screen.top(), lastY)},
        {levelX, Clamp(keepClear.top() - size.height(), screen.top(), lastY)},
    }};
    // The first place clear of the window; failing that, the one that covers
    // the least of it.
    return *std::min_element(places.begin(), places.end(), [&](QPoint a, QPoint b) {
        return Overlap(QRect(a, size), keepClear) < Overlap(QRect(b, size), keepClear);
    });
}
