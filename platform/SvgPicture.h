#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures drawn from our own SVG files by the SVG renderer itself, so they
// never depend on which image plug-ins happen to be installed.

// The picture at the given size in device-independent pixels; a null pixmap
// when the file cannot be read as SVG.
QPixmap SvgPixmap(const QString& fileName, const QSize& size, qreal devicePixelRatio = 1.0);

// An icon with the picture drawn at the sizes desktops ask for.
QIcon SvgIcon(const QString& fileName);
