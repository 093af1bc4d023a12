#pragma once

#include "engine/Numeric.h"

// Arc-cotangent with the program's own half-pi (1.570796326795), not pi/2.
Ext ArcCot(Ext x);
