// SPDX-License-Identifier: GPL-3.0-or-later
// At two device pixels per logical pixel the window keeps its size and its
// pictures and texts are drawn at the full resolution, not drawn small and
// scaled up: an edge is as sharp as the device pixels allow.
#include "app/AppStyle.h"
#include "common/GuiTest.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/FitLabel.h"
#include "platform/ui/SvgPicture.h"
#include "window/AbUnit.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qreal kRatio = 2.0;
// A key's frame and focus ring, in logical pixels.
constexpr int kKeyFrame = 4;

// How blurred the edges of the ink on a face are: the pixels part way between
// face and ink, per pixel of full ink. Drawn at the full resolution an edge
// is one device pixel wide; scaled up from half the resolution it is two.
double Blur(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    std::vector<double> luminances;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            luminances.push_back(TContrast::Luminance(QColor::fromRgb(image.pixel(x, y))));
    std::vector<double> sorted = luminances;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double face = sorted[sorted.size() / 2];
    double ink = face;
    for (double l : luminances)
        if (std::abs(l - face) > std::abs(ink - face))
            ink = l;
    int between = 0, full = 0;
    for (double l : luminances) {
        const double t = (l - face) / (ink - face);
        if (t >= 0.8)
            ++full;
        else if (t > 0.2)
            ++between;
    }
    return full ? static_cast<double>(between) / full : 1e9;
}

// The widget painted at one device pixel per logical pixel, scaled up to the
// device pixels of this screen: what a picture drawn too small looks like.
QImage ScaledUpFromLowResolution(QWidget* widget)
{
    QImage low(widget->size(), QImage::Format_RGB32);
    low.setDevicePixelRatio(1);
    low.fill(widget->palette().color(widget->backgroundRole()));
    widget->render(&low);
    return low.scaled(widget->size() * kRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The widget as this screen shows it: a grab at the screen's pixel ratio,
// compared inside its frame (the inset, in logical pixels).
void ExpectSharp(QWidget* widget, const char* what, int inset = 0)
{
    const QPixmap shown = widget->grab();
    EXPECT_EQ(shown.devicePixelRatio(), kRatio) << what;
    EXPECT_EQ(shown.size(), widget->size() * kRatio) << what;
    const QRect inside(QPoint(0, 0), widget->size() * kRatio);
    const QRect content = inside.adjusted(inset * kRatio, inset * kRatio, -inset * kRatio, -inset * kRatio);
    const double sharp = Blur(shown.toImage().copy(content));
    const double blurred = Blur(ScaledUpFromLowResolution(widget).copy(content));
    std::printf("%-24s blur %.2f at full resolution, %.2f scaled up\n", what, sharp, blurred);
    EXPECT_LT(sharp, 0.7 * blurred) << what << " looks scaled up";
}

using HiDpi = GuiTest;

TEST_F(HiDpi, TheWindowKeepsItsSizeInLogicalPixels)
{
    ASSERT_EQ(form->devicePixelRatioF(), kRatio) << "the test runs at two device pixels per pixel";
    EXPECT_EQ(form->centralWidget()->size(), QSize(599, 372));
    const QPixmap window = form->grab();
    EXPECT_EQ(window.devicePixelRatio(), kRatio);
    EXPECT_EQ(window.size(), form->size() * kRatio);
}

TEST_F(HiDpi, PictureKeysAreDrawnAtFullResolution)
{
    struct Picture {
        int n;
        const char* name;
        const char* file;
    };
    for (const Picture& p :
         {Picture{19, "square root", ":/icons/sqrt.svg"}, Picture{60, "complex expression", ":/icons/expression.svg"},
          Picture{61, "log", ":/icons/log.svg"}, Picture{62, "backspace", ":/icons/back.svg"}}) {
        SCOPED_TRACE(p.name);
        TBitBtn* key = Key(p.n);
        // The picture itself: drawn at the ratio, at twice its pixels, the
        // very drawing the SVG renderer makes at that size.
        const QPixmap picture = key->icon().pixmap(key->iconSize(), kRatio);
        EXPECT_EQ(picture.devicePixelRatio(), kRatio);
        EXPECT_EQ(picture.size(), key->iconSize() * kRatio);
        const QPixmap direct =
            SvgPixmap(QString::fromLatin1(p.file), key->iconSize(), kRatio, key->palette().color(QPalette::ButtonText));
        EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_ARGB32),
                  direct.toImage().convertToFormat(QImage::Format_ARGB32));
        ExpectSharp(key, p.name, kKeyFrame);
    }
}

TEST_F(HiDpi, TextsStaySharpAlsoWhenSqueezed)
{
    ExpectSharp(Key(31), "key text sin", kKeyFrame);
    Press({"5", "+"});
    auto* display = form->findChild<QLabel*>(QStringLiteral("Display"));
    ExpectSharp(display, "display");
    auto* stack = form->findChild<TFitLabel*>(QStringLiteral("Stack"));
    stack->setText(QStringLiteral("-0,333333333333333"));
    ASSERT_LT(stack->TextScale(), 1) << "the text must be squeezed";
    ExpectSharp(stack, "squeezed stack text");
}

TEST_F(HiDpi, TheAboutBoxPictureIsDrawnAtFullResolution)
{
    TAboutDlg box(form.get());
    const QPixmap picture = box.ProgramIcon->pixmap();
    EXPECT_EQ(picture.devicePixelRatio(), kRatio);
    EXPECT_EQ(picture.size(), box.ProgramIcon->size() * kRatio);
    ExpectSharp(box.ProgramIcon, "about box picture");
}

TEST_F(HiDpi, TheWindowIconServesTheRatio)
{
    const QPixmap icon = form->windowIcon().pixmap(QSize(32, 32), kRatio);
    EXPECT_EQ(icon.devicePixelRatio(), kRatio);
    EXPECT_EQ(icon.size(), QSize(64, 64));
    // Drawn at 64 pixels rather than 32 scaled: compare with the drawing at 32.
    const QImage direct = SvgPixmap(QStringLiteral(":/icons/zerkel.svg"), QSize(32, 32), kRatio).toImage();
    EXPECT_EQ(icon.toImage().convertToFormat(direct.format()), direct);
}

// The style's own drawn arrow comes at the ratio too.
TEST_F(HiDpi, TheStylesDrawnArrowServesTheRatio)
{
    TAppStyle style;
    const QIcon arrow = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, form.get());
    const QPixmap shown = arrow.pixmap(QSize(16, 16), kRatio);
    EXPECT_EQ(shown.devicePixelRatio(), kRatio);
    EXPECT_EQ(shown.size(), QSize(32, 32));
    int painted = 0;
    const QImage image = shown.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0;
    EXPECT_GT(painted, 20);
}

} // namespace
