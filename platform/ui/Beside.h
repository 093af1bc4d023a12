// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of the given outer size goes on the screen so that it does
// not cover another window (the one to keep clear, also outer): beside it,
// right, left, below or above, the first side where it fits whole, level with
// it as far as the screen allows. Where no side has room enough, the window
// goes to the screen's edge on the side where it covers the least of the
// other. Returns the outer top-left corner.
QPoint PlaceBeside(const QRect& keepClear, QSize size, const QRect& screen);
