// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

class QPushButton;

// Draws a push button's caption in a smaller pixel size, one pixel at a time
// down to the smallest given, until the caption fits inside the button's
// frame. A caption that fits is left in its size.
void ShrinkCaptionToFit(QPushButton* button, int smallestPixelSize);

// Widens the push buttons of a row, left to right, each by what its caption
// lacks, and moves the ones after it along so that the gaps stay. A row whose
// captions all fit (English) keeps its sizes and places.
void WidenRowToFit(std::initializer_list<QPushButton*> row);
