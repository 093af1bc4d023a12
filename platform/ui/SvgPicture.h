// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures drawn from our own SVG files by the SVG renderer itself, so they
// never depend on which image plug-ins happen to be installed.

// The picture at the given size in device-independent pixels, drawn at the
// device pixel ratio (never scaled up from a smaller drawing); a null pixmap
// when the file cannot be read as SVG. A picture in one colour can be drawn
// in another: every painted pixel then takes the tint, keeping its coverage.
QPixmap SvgPixmap(const QString& fileName, const QSize& size, qreal devicePixelRatio = 1.0,
                  const QColor& tint = QColor());

// An icon with the picture drawn at the size and device pixel ratio it is
// shown at, optionally in the tint.
QIcon SvgIcon(const QString& fileName, const QColor& tint = QColor());
