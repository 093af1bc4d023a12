// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Contrast.h"

#include <gtest/gtest.h>

namespace {

// Qt gives greys a hue of -1, so they come out here as -360. The hue checks therefore run only on
// tints of colours that have a saturation.
double HueDegrees(const QColor& colour)
{
    return colour.toHsl().hslHueF() * 360;
}

// The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: red has 0.2126, so on
// white it gives 1.05 / 0.2626 = 4.00.
TEST(Contrast, RatiosOfKnownPairs)
{
    struct Case {
        QColor a, b;
        double ratio;
    };
    // Reference values of the accessibility guidelines' formula.
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0, 0, 255), Qt::white, 8.59},
        {QColor(255, 0, 0), Qt::white, 4.00},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(128, 0, 0), QColor(239, 239, 239), 9.52},
        {QColor(0, 0, 128), QColor(53, 53, 53), 1.31},
        {QColor(0, 0, 255), QColor(53, 53, 53), 1.43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.name().toStdString() + " on " + c.b.name().toStdString());
        EXPECT_NEAR(TContrast::Ratio(c.a, c.b), c.ratio, 0.02);
        EXPECT_DOUBLE_EQ(TContrast::Ratio(c.a, c.b), TContrast::Ratio(c.b, c.a));
    }
    // With several faces the smallest ratio counts: black has 21 on white but about 5.3 on the mid
    // grey, so the grey decides.
    EXPECT_DOUBLE_EQ(TContrast::WorstRatio(Qt::black, {Qt::white, QColor(128, 128, 128)}),
                     TContrast::Ratio(Qt::black, QColor(128, 128, 128)));
}

TEST(Contrast, ReadableTintsKeepTheHueAndReachTheRatio)
{
    struct Case {
        QColor colour;
        // The tint must reach the ratio on each of these. For a lighter tint the lightest face is
        // the hardest, so darkGrey decides the maroon case, not darkerGrey.
        QList<QColor> faces;
        double ratio;
        bool lighter; // else darker
    };
    const QColor darkGrey(53, 53, 53), darkerGrey(40, 40, 40), lightGrey(239, 239, 239);
    const Case cases[] = {
        {QColor(0, 0, 255), {darkGrey}, 3.0, true},
        {QColor(128, 0, 0), {darkGrey, darkerGrey}, 4.5, true},
        {QColor(255, 0, 0), {darkGrey}, 4.0, true},
        {QColor(128, 128, 0), {darkGrey}, 3.65, true},
        {QColor(0, 0, 0), {darkGrey}, 7.0, true},
        {QColor(255, 200, 200), {lightGrey}, 3.0, false},
        {QColor(120, 120, 255), {Qt::white, lightGrey}, 7.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour.name().toStdString());
        // A colour that already reads comes back unchanged, and the lighter or darker check below
        // would then fail for the wrong reason.
        ASSERT_LT(TContrast::WorstRatio(c.colour, c.faces), c.ratio) << "the case must need a tint";
        const QColor tint = TContrast::Readable(c.colour, c.faces, c.ratio);
        EXPECT_GE(TContrast::WorstRatio(tint, c.faces), c.ratio) << tint.name().toStdString();
        // The nearest tint: one step less would not do.
        EXPECT_LT(TContrast::WorstRatio(tint, c.faces), c.ratio * 1.05) << tint.name().toStdString();
        // Black has no hue to keep, so its tint must instead stay a pure grey, with equal red,
        // green and blue.
        if (c.colour.toHsl().hslSaturationF() > 0) {
            EXPECT_NEAR(HueDegrees(tint), HueDegrees(c.colour), 2.0) << tint.name().toStdString();
            EXPECT_GT(tint.toHsl().hslSaturationF(), 0.9f);
        } else {
            EXPECT_EQ(tint.red(), tint.green());
            EXPECT_EQ(tint.green(), tint.blue());
        }
        if (c.lighter)
            EXPECT_GT(tint.lightnessF(), c.colour.lightnessF());
        else
            EXPECT_LT(tint.lightnessF(), c.colour.lightnessF());
    }
}

TEST(Contrast, ReadableColoursAndUnreachableRatios)
{
    // Already readable: the colour itself, exactly.
    EXPECT_EQ(TContrast::Readable(QColor(0, 0, 255), {QColor(239, 239, 239)}, 3.0), QColor(0, 0, 255));
    // With no faces there is nothing to read against, so the colour is returned as it is.
    EXPECT_EQ(TContrast::Readable(QColor(1, 2, 3), {}, 3.0), QColor(1, 2, 3));
    // Out of reach of any tint of navy on dark grey: the palest allowed, still navy's hue.
    const QColor palest = TContrast::Readable(QColor(0, 0, 128), {QColor(53, 53, 53)}, 15.0);
    EXPECT_NEAR(palest.lightnessF(), TContrast::kPalestLightness, 0.01);
    EXPECT_NEAR(HueDegrees(palest), 240, 2.0);
    // Even white reaches only about 12.3 on this grey, so 15 cannot be met.
    EXPECT_GT(TContrast::Ratio(palest, QColor(53, 53, 53)), 9.5);
}

} // namespace
