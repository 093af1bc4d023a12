/*
 * Derives arc-cotangent from ArcTan, so a negative x gives more than kHalfPi.
 */
#include "analyzer/Funcs.h"

Ext ArcCot(Ext x)
{
    constexpr Ext kHalfPi = 1.570796326795L;
    return Sub(kHalfPi, ArcTan(x));
}
