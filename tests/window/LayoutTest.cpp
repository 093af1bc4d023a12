// SPDX-License-Identifier: GPL-3.0-or-later
// The main window keeps its size and shows every text of its display panel
// whole, whatever the texts are.
#include "common/GuiTest.h"

#include "platform/ui/FitLabel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QTreeWidget>

namespace {

class Layout : public GuiTest {
protected:
    QLabel* Label(const char* name) const { return form->findChild<QLabel*>(QString::fromLatin1(name)); }

    // The label as it is painted, with the given text.
    static QImage Picture(QLabel* label, const QString& text)
    {
        label->setText(text);
        QImage image(label->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        label->render(&image);
        return image;
    }
};

TEST_F(Layout, LongHistoryNeverWidensTheWindow)
{
    form->show();
    const QSize before = form->size();
    for (int i = 0; i < 100; ++i)
        Press({"1", "+"});
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), before);
    EXPECT_EQ(form->centralWidget()->size(), QSize(599, 372));
    // The panel is cut at the window's edge; its text stays whole for screen readers.
    QLabel* panel = Label("StatusPanel0");
    EXPECT_LE(panel->geometry().right(), form->width());
    EXPECT_EQ(status().count(u'+'), 99); // the last "+" still waits
}

// Every label of the display panel stands at its place inside the panel and
// shows all of its longest text: changing its first or its last character
// changes the picture, so nothing is cut off.
TEST_F(Layout, DisplayPanelLabelsShowTheirLongestTextsWhole)
{
    struct Case {
        const char* label;
        QRect place; // left, top, width, height in the panel
        const char* longest;
    };
    const Case cases[] = {
        {"Display", QRect(6, 8, 179, 17), "1111111111111111111111111111111111111111111111111111111111111110"},
        {"Memory", QRect(3, 32, 84, 15), "M: -1,73472347597681E-308"},
        {"Stack", QRect(91, 31, 75, 15), "0,33333333333"},
        {"CurOperatorST", QRect(166, 35, 29, 13), "arcsin"},
    };
    QWidget* panel = form->findChild<QWidget*>("DisplayPanel");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QLabel* label = Label(c.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), panel);
        EXPECT_EQ(label->geometry(), c.place);
        EXPECT_TRUE(panel->contentsRect().contains(label->geometry()));

        const QString text = QString::fromLatin1(c.longest);
        QString otherLast = text, otherFirst = text;
        otherLast.back() = otherLast.back() == u'0' ? u'7' : u'0';
        otherFirst.front() = u'4';
        const QImage whole = Picture(label, text);
        EXPECT_NE(whole, Picture(label, otherLast)) << "last character cut off";
        EXPECT_NE(whole, Picture(label, otherFirst)) << "first character cut off";
        label->setText(text);
        EXPECT_EQ(label->accessibleName().isEmpty() ? label->text() : label->accessibleName(), text);
    }
}

TEST_F(Layout, ShortTextsAreDrawnAtTheirNaturalWidth)
{
    auto* stack = qobject_cast<TFitLabel*>(Label("Stack"));
    ASSERT_NE(stack, nullptr);
    stack->setText("12");
    EXPECT_EQ(stack->TextScale(), 1);
    stack->setText("0,33333333333");
    EXPECT_LE(stack->TextScale(), 1);
    EXPECT_GT(stack->TextScale(), 0.8);
}

TEST_F(Layout, PocketColumnsKeepTheirWidths)
{
    form->show();
    auto* list = form->findChild<QTreeWidget*>("ListViewPocket");
    EXPECT_EQ(list->header()->sectionSize(0), 70);
    EXPECT_EQ(list->header()->sectionSize(1), 175);
}

} // namespace
