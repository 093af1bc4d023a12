// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPushButton;

// Draws a push button's caption in a smaller pixel size, one pixel at a time
// down to the smallest given, until the caption fits inside the button's
// frame. A caption that fits is left in its size.
void ShrinkCaptionToFit(QPushButton* button, int smallestPixelSize);
