// SPDX-License-Identifier: GPL-3.0-or-later
// Every keypad caption, the display and the pocket are readable as text must
// be (4.5:1) in the light and in a dark look, each caption in its own hue:
// read from the painted pixels, so a colour that is set but never painted is
// caught.
#include "common/GuiTest.h"
#include "platform/KeyImage.h"
#include "platform/Looks.h"
#include "platform/ui/CaptionColours.h"
#include "platform/ui/Contrast.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <cstdio>
#include <map>

namespace {

// The contrast ordinary text needs, by the web accessibility guidelines.
constexpr double kTextRatio = 4.5;
constexpr int kSettleRounds = 3;
constexpr int kSettleMs = 30;

struct KeyColour {
    const char* name;
    QColor colour;
    std::vector<int> keys;
};

// The caption colours of the keypad; the picture keys are drawn in their
// picture's colour.
const std::vector<KeyColour>& KeyColours()
{
    static const std::vector<KeyColour> table = {
        {"blue", QColor(0, 0, 255), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 50, 51, 52, 53, 54, 55, 58}},
        {"red", QColor(255, 0, 0), {12, 13, 14, 15, 16, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30}},
        {"navy", QColor(0, 0, 128), {17, 18, 62}},
        {"maroon", QColor(128, 0, 0), {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 43,
                                       44, 45, 46, 47, 48, 49, 57, 59, 19, 60, 61}},
        {"olive", QColor(128, 128, 0), {41, 56}},
        {"black", QColor(0, 0, 0), {24}},
    };
    return table;
}

// Hue difference in degrees, around the circle.
double HueDistance(const QColor& a, const QColor& b)
{
    const double d = std::fabs(a.toHsl().hslHueF() - b.toHsl().hslHueF()) * 360;
    return std::min(d, 360 - d);
}

class CaptionContrast : public GuiTest {
protected:
    void SetUp() override
    {
        saved_ = QApplication::palette();
        GuiTest::SetUp();
        // Text drawn without smoothing, so its pixels are the caption colour
        // itself rather than blends with the face.
        for (const KeyColour& colour : KeyColours()) {
            for (int n : colour.keys) {
                QFont font = Key(n)->font();
                font.setStyleStrategy(QFont::NoAntialias);
                Key(n)->setFont(font);
            }
        }
    }
    void TearDown() override
    {
        GuiTest::TearDown();
        QApplication::setPalette(saved_);
    }

    void UsePalette(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        // The captions follow the new palette once it has reached the keys;
        // on a real display the news of the change arrive as posted events.
        for (int i = 0; i < kSettleRounds; ++i)
            QTest::qWait(kSettleMs);
    }

    // The caption as painted. A picture's smoothed edges never show its ink
    // whole, so its ink is read from the picture itself and measured against
    // the painted face; the painted picture must still stand out.
    PaintedCaption Painted(int n) const
    {
        PaintedCaption painted = ReadCaption(Key(n)->grab().toImage());
        if (Key(n)->icon().isNull())
            return painted;
        EXPECT_GE(painted.ratio, kTextRatio) << "picture of key " << n << " as painted";
        painted.caption = Ink(n);
        painted.ratio = TContrast::Ratio(painted.caption, painted.face);
        return painted;
    }

    // The colour of a picture key's picture where it is (nearly) opaque.
    QColor Ink(int n) const
    {
        const QImage picture =
            Key(n)->icon().pixmap(Key(n)->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
        QColor ink;
        int solid = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel.alpha() < 128)
                    continue;
                ++solid;
                if (!ink.isValid())
                    ink = pixel;
                EXPECT_LE(std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) +
                              std::abs(pixel.blue() - ink.blue()),
                          6)
                    << "a picture in more than one colour, key " << n;
            }
        }
        EXPECT_GT(solid, 10) << "key " << n;
        ink.setAlpha(255);
        return ink;
    }

    std::map<int, PaintedCaption> PaintAll() const
    {
        std::map<int, PaintedCaption> painted;
        for (const KeyColour& colour : KeyColours())
            for (int n : colour.keys)
                painted[n] = Painted(n);
        return painted;
    }

    // The smallest ratio of each colour's keys, for the record.
    static void Report(const char* look, const std::map<int, PaintedCaption>& painted)
    {
        for (const KeyColour& colour : KeyColours()) {
            double least = 21;
            QColor shown;
            for (int n : colour.keys)
                if (painted.at(n).ratio < least)
                    least = painted.at(n).ratio, shown = painted.at(n).caption;
            std::printf("%-6s %-7s caption %s on %s: %.2f:1\n", look, colour.name, qPrintable(shown.name()),
                        qPrintable(painted.at(colour.keys.front()).face.name()), least);
        }
    }

    // Readable in the current look, at least as well as in the light one
    // (where the current look's faces allow it), in the same hue.
    void ExpectReadableLike(const std::map<int, PaintedCaption>& light)
    {
        const auto now = PaintAll();
        Report("now", now);
        for (const KeyColour& colour : KeyColours()) {
            for (int n : colour.keys) {
                SCOPED_TRACE(QStringLiteral("key %1 (%2)").arg(n).arg(colour.name).toStdString());
                const PaintedCaption& shown = now.at(n);
                EXPECT_GE(shown.ratio, kTextRatio);
                // Only the palest tint allowed may fall short of the light
                // look's contrast: nothing of its hue would do better.
                const bool palest = shown.caption.toHsl().lightnessF() >= TContrast::kPalestLightness - 0.01;
                if (!palest) {
                    EXPECT_GE(shown.ratio, light.at(n).ratio - 0.05) << shown.caption.name().toStdString();
                }
                ExpectSameHue(shown.caption, colour.colour);
            }
        }
    }

    static void ExpectSameHue(const QColor& shown, const QColor& designed)
    {
        if (designed.toHsl().hslSaturationF() > 0) {
            EXPECT_LE(HueDistance(shown, designed), 6) << shown.name().toStdString();
            EXPECT_GT(shown.toHsl().hslSaturationF(), 0.5) << "the colour is lost";
        }
    }

    // The display's number and a pocket row against what they stand on.
    void ExpectDisplayAndPocketReadable()
    {
        auto* display = form->findChild<QLabel*>(QStringLiteral("Display"));
        display->setText(QStringLiteral("8888888888"));
        const PaintedCaption number = ReadCaption(display->grab().toImage(), 0);
        EXPECT_GE(number.ratio, kTextRatio) << "display";

        auto* pocket = form->findChild<QTreeWidget*>(QStringLiteral("ListViewPocket"));
        auto* row = new QTreeWidgetItem(pocket, {QStringLiteral("8888"), QStringLiteral("8888+8888")});
        const QRect rowRect = pocket->visualItemRect(row);
        const QImage rows = pocket->viewport()->grab(rowRect).toImage();
        const PaintedCaption text = ReadCaption(rows, 0);
        EXPECT_GE(text.ratio, kTextRatio) << "pocket";
        std::printf("display %.2f:1, pocket %.2f:1\n", number.ratio, text.ratio);
    }

    QPalette saved_;
};

// Each caption in its own colour where that reads as text on the light face;
// a colour too pale for it (the reds, the olive) in the nearest darker shade
// of its hue that does.
TEST_F(CaptionContrast, LightLookPaintsEachColourOrItsReadableShade)
{
    UsePalette(TCaptionColours::LightPalette());
    const auto light = PaintAll();
    Report("light", light);
    int shaded = 0;
    for (const KeyColour& colour : KeyColours()) {
        for (int n : colour.keys) {
            SCOPED_TRACE(QStringLiteral("key %1 (%2)").arg(n).arg(colour.name).toStdString());
            const PaintedCaption& painted = light.at(n);
            EXPECT_GE(painted.ratio, kTextRatio) << painted.caption.name().toStdString();
            if (TContrast::Ratio(colour.colour, painted.face) >= kTextRatio) {
                // Pictures may differ by the rounding of their smoothed pixels.
                EXPECT_LE(std::abs(painted.caption.red() - colour.colour.red()) +
                              std::abs(painted.caption.green() - colour.colour.green()) +
                              std::abs(painted.caption.blue() - colour.colour.blue()),
                          Key(n)->icon().isNull() ? 0 : 3)
                    << painted.caption.name().toStdString();
                continue;
            }
            ++shaded;
            ExpectSameHue(painted.caption, colour.colour);
            EXPECT_LT(painted.caption.lightnessF(), colour.colour.lightnessF()) << "darker";
            // Darkened only as far as it needs on the face's darkest colour,
            // not to black.
            EXPECT_LT(TContrast::WorstRatio(painted.caption, TCaptionColours::FaceColours(Key(n))), kTextRatio * 1.05)
                << painted.caption.name().toStdString();
        }
    }
    EXPECT_GT(shaded, 0) << "no caption needed a darker shade: the case is not tested";
    ExpectDisplayAndPocketReadable();
}

// The palette changes while the window is open, as when the desktop switches
// to its dark theme.
TEST_F(CaptionContrast, DarkLookTintsEveryCaptionReadable)
{
    UsePalette(TCaptionColours::LightPalette());
    const auto light = PaintAll();
    UsePalette(DarkPalette());
    ExpectReadableLike(light);
    ExpectDisplayAndPocketReadable();
    // And back: the light look shows the same colours as before again.
    UsePalette(TCaptionColours::LightPalette());
    for (const KeyColour& colour : KeyColours()) {
        const int n = colour.keys.front();
        EXPECT_EQ(Painted(n).caption.name(), light.at(n).caption.name()) << colour.name;
    }
    EXPECT_EQ(Key(17)->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
}

// Whatever look the desktop gives the program (run once more under a dark
// desktop theme by its own test entry).
TEST_F(CaptionContrast, DesktopLookIsReadable)
{
    const QPalette desktop = QApplication::palette();
    const bool darkWanted = qEnvironmentVariable("GTK_THEME").endsWith(QStringLiteral(":dark"));
    if (darkWanted) {
        ASSERT_LT(desktop.color(QPalette::Button).lightnessF(), 0.5) << "the dark desktop theme was not applied";
    }
    UsePalette(TCaptionColours::LightPalette());
    const auto light = PaintAll();
    Report("light", light);
    UsePalette(desktop);
    ExpectReadableLike(light);
    ExpectDisplayAndPocketReadable();
}

} // namespace
