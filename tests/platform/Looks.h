// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

// A dark look of the kind desktop themes have: light text on dark grey, and
// the toolkit's own link colour, which no dark theme could read.
QPalette DarkPalette();
