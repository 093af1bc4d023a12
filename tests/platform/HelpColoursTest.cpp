// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the help reads on what it stands on (4.5:1, the guidelines'
// level for text) in the light look, in a dark one and in the desktop's own:
// every run of text of the whole help as the browser lays it out, and the
// headings and table headers as they are painted.
#include "common/GuiTest.h"
#include "platform/KeyImage.h"
#include "platform/Looks.h"
#include "platform/ui/CaptionColours.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <cstdio>
#include <memory>

namespace {

constexpr double kTextRatio = 4.5;

QColor ColourOf(const QBrush& brush, const QColor& otherwise)
{
    return brush.style() == Qt::NoBrush ? otherwise : brush.color();
}

class HelpColours : public GuiTest {
protected:
    void SetUp() override
    {
        saved_ = QApplication::palette();
        GuiTest::SetUp();
    }
    void TearDown() override
    {
        window_.reset();
        GuiTest::TearDown();
        QApplication::setPalette(saved_);
    }

    void Open()
    {
        window_ = std::make_unique<help::HelpWindow>();
        ASSERT_TRUE(window_->ShowTopic(QStringLiteral(ZERKEL_HELP_SOURCE), QStringLiteral("zerkel")));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    void UsePalette(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
    }

    // Each run of text whose colour does not read on its background: the
    // run's own, its table cell's, its paragraph's, or the browser's.
    QStringList UnreadableRuns() const
    {
        QTextBrowser* browser = window_->browser();
        const QColor base = browser->palette().color(QPalette::Base);
        const QColor text = browser->palette().color(QPalette::Text);
        QStringList faults;
        int runs = 0;
        QTextDocument* document = browser->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QColor background = ColourOf(block.blockFormat().background(), base);
            const QTextCursor cursor(block);
            if (QTextTable* table = cursor.currentTable())
                background = ColourOf(table->cellAt(cursor).format().background(), background);
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.text().trimmed().isEmpty())
                    continue;
                ++runs;
                const QColor ink = ColourOf(fragment.charFormat().foreground(), text);
                const QColor under = ColourOf(fragment.charFormat().background(), background);
                const double ratio = TContrast::Ratio(ink, under);
                if (ratio < kTextRatio)
                    faults << QStringLiteral("\"%1\": %2 on %3, %4:1")
                                  .arg(fragment.text().left(40), ink.name(), under.name())
                                  .arg(ratio, 0, 'f', 2);
            }
        }
        EXPECT_GT(runs, 100) << "the help was not read";
        faults.removeDuplicates();
        return faults;
    }

    // The block of the first paragraph that reads exactly so.
    QTextBlock BlockOf(const QString& text) const
    {
        QTextDocument* document = window_->browser()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            if (block.text() == text)
                return block;
        return {};
    }

    // The paragraph as painted: its ink and what it stands on, read from the
    // pixels.
    PaintedCaption Painted(const QString& text) const
    {
        const QTextBlock block = BlockOf(text);
        EXPECT_TRUE(block.isValid()) << text.toStdString();
        QTextBrowser* browser = window_->browser();
        QRect rect = browser->document()->documentLayout()->blockBoundingRect(block).toAlignedRect();
        browser->verticalScrollBar()->setValue(rect.top());
        QCoreApplication::processEvents();
        rect.translate(-browser->horizontalScrollBar()->value(), -browser->verticalScrollBar()->value());
        return ReadCaption(browser->viewport()->grab(rect).toImage(), 0);
    }

    // Every run of the help, and a heading and a table header as painted.
    void ExpectReadable(const char* look)
    {
        EXPECT_EQ(UnreadableRuns().join(u'\n'), QString()) << look;
        for (const QString& text : {QStringLiteral("Zerkel"), QStringLiteral("What it does")}) {
            const PaintedCaption painted = Painted(text);
            std::printf("%s: \"%s\" %s on %s, %.2f:1\n", look, qPrintable(text), qPrintable(painted.caption.name()),
                        qPrintable(painted.face.name()), painted.ratio);
            EXPECT_GE(painted.ratio, kTextRatio) << look << ": " << text.toStdString();
        }
    }

    std::unique_ptr<help::HelpWindow> window_;
    QPalette saved_;
};

// The help is open when the desktop turns dark, and light again.
TEST_F(HelpColours, LightAndDarkLooksReadEveryText)
{
    UsePalette(TCaptionColours::LightPalette());
    Open();
    ExpectReadable("light");
    // Headings in navy where navy reads.
    EXPECT_EQ(Painted(QStringLiteral("Zerkel")).caption, QColor(0, 0, 128));

    UsePalette(DarkPalette());
    ExpectReadable("dark");
    const QColor heading = Painted(QStringLiteral("Zerkel")).caption;
    EXPECT_GT(heading.lightnessF(), 0.5) << "a light heading on the dark background";
    EXPECT_GT(heading.hslSaturationF(), 0.5) << "still a blue";

    UsePalette(TCaptionColours::LightPalette());
    ExpectReadable("light again");
}

// Whatever look the desktop gives the program (run once more under a dark
// desktop theme by its own test entry).
TEST_F(HelpColours, DesktopLookIsReadable)
{
    Open();
    ExpectReadable("desktop");
}

} // namespace
