// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>

// A keypad key as it is painted, read back pixel by pixel: the face is the
// median colour inside the frame, the caption the pixel that stands out most
// from it (the fully covered pixels of the text or the picture).
struct PaintedCaption {
    QColor face;
    QColor caption;
    double ratio = 1;
};

PaintedCaption ReadCaption(const QImage& image, int frame = 3);
