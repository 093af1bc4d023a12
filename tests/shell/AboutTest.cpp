// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/GuiTest.h"
#include "shell/AbUnit.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

// Distinct colours of the opaque pixels of a picture.
int OpaqueColours(const QPixmap& pixmap)
{
    // Converted to a format with separate, unmultiplied alpha. A null pixmap gives an image of
    // size 0x0, so the loops do not run and the result is 0.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

} // namespace

using AboutBox = GuiTest;

TEST_F(AboutBox, ShowsTheProgramInItsDesignedPlace)
{
    // A QPointer becomes null when its object is destroyed, which lets the last line see that the
    // box was freed without touching it.
    QPointer<TAboutDlg> shown;
    AnswerNextModal([&](QWidget* window) {
        auto* box = qobject_cast<TAboutDlg*>(window);
        ASSERT_NE(box, nullptr);
        // Waits because focusWidget(), checked below, reports a widget only once the window is
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        shown = box;
        EXPECT_EQ(box->windowTitle(), "About");
        EXPECT_EQ(box->parentWidget(), form.get());
        EXPECT_EQ(box->size(), QSize(302, 119));
        EXPECT_EQ(box->minimumSize(), box->maximumSize()) << "fixed border";
        EXPECT_EQ(box->frameGeometry().topLeft(), QPoint(323, 234));

        EXPECT_EQ(box->Bevel1->geometry(), QRect(6, 4, 289, 77));
        EXPECT_NE(box->Bevel1->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(box->ProductName->text(), "Zerkel for Windows 95/NT/98");
        EXPECT_EQ(box->ProductName->pos(), QPoint(56, 8));
        EXPECT_EQ(box->Version->text(), "Version 1.1");
        EXPECT_EQ(box->Version->pos(), QPoint(120, 24));
        // The labels' positions are fixed above but their sizes are not; it is enough that the
        // text stays inside the bevel.
        EXPECT_TRUE(box->Bevel1->geometry().contains(box->ProductName->geometry()));
        EXPECT_TRUE(box->Bevel1->geometry().contains(box->Version->geometry()));
        EXPECT_EQ(box->OKButton->text(), "OK");
        EXPECT_EQ(box->OKButton->geometry(), QRect(112, 88, 75, 25));
        EXPECT_EQ(QApplication::focusWidget(), box->OKButton);

        // The application's picture, drawn for real.
        const QPixmap picture = box->ProgramIcon->pixmap();
        ASSERT_FALSE(picture.isNull());
        // Divides out the pixel ratio: a 64x64 picture at ratio 2 counts as 32x32.
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(32, 32));
        // A blank picture would count 0 and a single flat colour 1, so three tells a real drawing
        // from a filler.
        EXPECT_GE(OpaqueColours(picture), 3);
        EXPECT_TRUE(box->Bevel1->geometry().contains(box->ProgramIcon->geometry()));
        EXPECT_FALSE(box->ProgramIcon->geometry().intersects(box->ProductName->geometry()));

        // Ends the modal loop, which lets ShowAboutBox() below return.
        QTest::mouseClick(box->OKButton, Qt::LeftButton);
    });
    EXPECT_EQ(ShowAboutBox(form.get()), QDialog::Accepted);
    EXPECT_TRUE(shown.isNull()) << "the box is freed when it closes";
}

TEST_F(AboutBox, EnterAndTheCloseBoxCloseItEscDoesNothing)
{
    struct Case {
        const char* what;
        std::function<void(TAboutDlg*)> close;
        int result;
    };
    const Case cases[] = {
        {"Enter", [](TAboutDlg* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Return); }, QDialog::Accepted},
        {"keypad Enter", [](TAboutDlg* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Enter); }, QDialog::Accepted},
        {"close box", [](TAboutDlg* box) { box->close(); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnswerNextModal([&](QWidget* window) {
            auto* box = qobject_cast<TAboutDlg*>(window);
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            ASSERT_EQ(QApplication::focusWidget(), box->OKButton);
            // QDialog closes on Esc by default, so the key is sent both to the focused button and
            // to the box itself to show that neither route does so here.
            QTest::keyClick(box->OKButton, Qt::Key_Escape);
            QTest::keyClick(box, Qt::Key_Escape);
            ASSERT_TRUE(box->isVisible()) << "Esc closed the box";
            ASSERT_EQ(box->focusWidget(), box->OKButton);
            c.close(box);
            // If the box ignored the action, it is closed by force so the test fails instead of
            // hanging. The -1 matches neither Accepted (1) nor Rejected (0), so the result check
            // outside fails too.
            if (box->isVisible()) {
                ADD_FAILURE() << "still open";
                box->done(-1);
            }
        });
        EXPECT_EQ(ShowAboutBox(form.get()), c.result);
    }
    // Esc never reached the calculator behind the box.
    EXPECT_TRUE(TakeMessages().isEmpty());
}
