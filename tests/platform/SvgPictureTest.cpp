// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/SvgPicture.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

// Every picture the program shows is one of our SVG files, drawn by the SVG
// renderer itself.
TEST(SvgPicture, EveryIconOfTheProgramIsDrawn)
{
    const QStringList files = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
    // Without this an empty listing would let the loop pass without checking a single picture.
    ASSERT_GE(files.size(), 5);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        // The size is in device independent pixels: 19 at a ratio of 2.0 makes 38 real pixels a
        // side.
        const QPixmap pixmap = SvgPixmap(QStringLiteral(":/icons/") + name, QSize(19, 19), 2.0);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), QSize(38, 38));
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(19, 19));
        const QImage image = pixmap.toImage();
        // A pixmap can have the right size and still be fully transparent, so the pixels with any
        // opacity are counted.
        int painted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                painted += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(painted, 20) << "nothing drawn";
    }
}

TEST(SvgPicture, TheApplicationIconServesEverySize)
{
    const QIcon icon = SvgIcon(QStringLiteral(":/icons/zerkel.svg"));
    ASSERT_FALSE(icon.isNull());
    for (int side : {16, 32, 48})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side))) << side;
    // Any other size is drawn when asked for, sharp rather than scaled up.
    for (int side : {22, 256}) {
        const QPixmap pixmap = icon.pixmap(QSize(side, side));
        EXPECT_EQ(pixmap.size(), QSize(side, side)) << side;
        // An undrawn pixmap holds only zeros, which count as grey, and its centre is zero too.
        // Both must hold to fail, so a grey picture with a painted centre passes, as does a
        // coloured one with a clear centre.
        EXPECT_FALSE(pixmap.toImage().allGray() && pixmap.toImage().pixel(side / 2, side / 2) == 0) << side;
    }
}

TEST(SvgPicture, AFileThatIsNoPictureGivesNone)
{
    // A missing file must give a null result, not an empty pixmap of the requested size.
    EXPECT_TRUE(SvgPixmap(QStringLiteral(":/icons/missing.svg"), QSize(32, 32)).isNull());
    EXPECT_TRUE(SvgIcon(QStringLiteral(":/icons/missing.svg")).isNull());
}
