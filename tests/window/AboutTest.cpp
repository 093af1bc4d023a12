// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ProgramFolderTest.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/Help.h"
#include "platform/ui/LicenseWindow.h"
#include "window/AbUnit.h"

#include "ZerkelConfig.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// Distinct colours of the opaque pixels of a picture.
int OpaqueColours(const QPixmap& pixmap)
{
    // ARGB32 holds alpha and colour unmultiplied in 8 bits each, so pixels compare exactly. Pixels
    // with alpha below 255 are left out, as soft edges would otherwise add shades to the count. A
    // null pixmap gives an image of height 0, and so 0 colours.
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

// ShowAboutBox blocks until the box closes, so the checks are handed to AnswerNextModal beforehand
// and run while the box is open. The lambda's last act is the click on OK, which lets the call
// return. A failed ASSERT in the lambda leaves only the lambda, not the test.
TEST_F(AboutBox, ShowsTheProgramAndItsLegalNoticesInItsDesignedPlace)
{
    // A QPointer turns null when its object is destroyed, so it can still be read after the box
    // has gone, where a plain pointer would dangle.
    QPointer<TAboutDlg> shown;
    AnswerNextModal([&](QWidget* window) {
        auto* box = qobject_cast<TAboutDlg*>(window);
        ASSERT_NE(box, nullptr);
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus check further down depends on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        shown = box;
        EXPECT_EQ(box->windowTitle(), "About");
        EXPECT_EQ(box->parentWidget(), form.get());
        EXPECT_EQ(box->width(), 302);
        EXPECT_EQ(box->minimumSize(), box->maximumSize()) << "fixed border";
        EXPECT_EQ(box->frameGeometry().topLeft(), QPoint(323, 234));

        // The name and version, and nothing of another platform.
        EXPECT_EQ(box->ProductName->text(), "Zerkel");
        EXPECT_EQ(box->Version->text(), "Version 1.1");
        EXPECT_EQ(box->ProductName->y(), 8);
        EXPECT_EQ(box->Version->y(), 24);
        // What the GPL asks an interactive program to show.
        EXPECT_EQ(box->Copyright->text(), "Copyright \u00a9 2026 The Zerkel developers");
        // The notice is checked by phrases, so the text between them may change, but a line break
        // put inside one of them would fail the test.
        const QString notice = box->LicenseNotice->text();
        for (const char* part : {"ABSOLUTELY NO WARRANTY", "free software", "GNU General Public License",
                                 "version 3 or (at your option) any later version"})
            EXPECT_TRUE(notice.contains(QLatin1String(part))) << part;
        EXPECT_TRUE(box->LicenseLink->text().contains(QStringLiteral("Read the license")));

        // Everything in the frame, in sight and clear of each other; OK under it.
        EXPECT_EQ(box->Bevel1->geometry().topLeft(), QPoint(6, 4));
        EXPECT_EQ(box->Bevel1->width(), 289);
        EXPECT_NE(box->Bevel1->frameShape(), QFrame::NoFrame);
        // geometry() is relative to a widget's parent, so comparing these rectangles with each
        // other and with the frame has meaning only while they all share one parent.
        const QList<QWidget*> inside = {box->ProgramIcon, box->ProductName,   box->Version,
                                        box->Copyright,   box->LicenseNotice, box->LicenseLink};
        for (QWidget* w : inside) {
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(box->Bevel1->geometry().contains(w->geometry()));
            // Each pair is met from both sides, so one overlap is reported twice, once under each
            // widget's trace.
            for (QWidget* other : inside) {
                if (other != w) {
                    EXPECT_FALSE(w->geometry().intersects(other->geometry())) << other->objectName().toStdString();
                }
            }
        }
        EXPECT_EQ(box->OKButton->text(), "OK");
        EXPECT_EQ(box->OKButton->size(), QSize(75, 25));
        EXPECT_EQ(box->OKButton->x(), 112);
        // QRect::bottom() is the last row inside the frame (top + height - 1), so the button may
        // start on the very next row.
        EXPECT_GT(box->OKButton->y(), box->Bevel1->geometry().bottom());
        EXPECT_TRUE(box->rect().contains(box->OKButton->geometry()));
        EXPECT_EQ(QApplication::focusWidget(), box->OKButton);

        // The application's picture, drawn for real.
        const QPixmap picture = box->ProgramIcon->pixmap();
        ASSERT_FALSE(picture.isNull());
        // The size is taken in device-independent pixels: on a screen with a ratio of 2, a pixmap
        // of 64 x 64 still counts as 32 x 32.
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(32, 32));
        // A blank picture would give 0 colours and a plain filled square 1, so three opaque
        // colours show that something was drawn.
        EXPECT_GE(OpaqueColours(picture), 3);

        QTest::mouseClick(box->OKButton, Qt::LeftButton);
    });
    EXPECT_EQ(ShowAboutBox(form.get()), QDialog::Accepted);
    EXPECT_TRUE(shown.isNull()) << "the box is freed when it closes";
}

// The link is drawn in a colour that reads on the box also in a dark look,
// whose link colour (the toolkit's blue) would not.
TEST_F(AboutBox, TheLinkReadsInADarkLook)
{
    // The palette belongs to the whole application, so it is saved here and put back at the end;
    // other tests would otherwise run in the dark look.
    const QPalette saved = QApplication::palette();
    // The two colours are those of buttons and of the window background, and Qt derives the rest
    // from them. The text colour is then set explicitly.
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    QApplication::setPalette(dark);
    {
        // The inner block destroys the box before the saved palette returns, so the box lives
        // under the dark palette only.
        TAboutDlg box(form.get());
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        const QImage link = box.LicenseLink->grab().toImage();
        const QColor background = box.palette().color(QPalette::Window);
        // Smoothed letters fade into the background at their edges, so the strongest pixel stands
        // for the text colour. The search starts at 1, the ratio of two equal colours, which is
        // what a label with nothing visible would keep.
        double best = 1;
        for (int y = 0; y < link.height(); ++y)
            for (int x = 0; x < link.width(); ++x)
                best = std::max(best, TContrast::Ratio(link.pixelColor(x, y), background));
        EXPECT_GE(best, 4.5);
    }
    QApplication::setPalette(saved);
}

// The licence text as installed beside the help, from the box's link, by
// mouse and by keyboard; without it, the user is told where it is published.
class AboutLicense : public ProgramFolderTest {
protected:
    // The licence window stays open after the About box has closed, so it is closed here, or one
    // left by a failed test would be counted by the next.
    void TearDown() override
    {
        license::CloseLicense();
        ProgramFolderTest::TearDown();
    }

    // The licence windows open now.
    static QList<license::LicenseWindow*> LicenseWindows()
    {
        // topLevelWidgets() also lists hidden windows, so visibility is checked too; a window that
        // is closed but not yet deleted does not count.
        QList<license::LicenseWindow*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<license::LicenseWindow*>(w); window && window->isVisible())
                shown << window;
        return shown;
    }

    // Without a position QTest clicks the centre of the label, which can lie beyond the end of the
    // link's text.
    static void ClickLink(TAboutDlg* box)
    {
        // On the link's first letters.
        QTest::mouseClick(box->LicenseLink, Qt::LeftButton, {}, QPoint(4, box->LicenseLink->height() / 2));
    }

    // Opens the About box, follows its link as `follow` does, and closes it.
    void FollowLink(const std::function<void(TAboutDlg*)>& follow)
    {
        // A failed ASSERT inside `follow` returns from `follow` alone, so accept() is still
        // reached and the modal call ends.
        AnswerNextModal([&](QWidget* window) {
            auto* box = qobject_cast<TAboutDlg*>(window);
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            follow(box);
            box->accept();
        });
        EXPECT_EQ(ShowAboutBox(form.get()), QDialog::Accepted);
    }
};

TEST_F(AboutLicense, TheLinkShowsTheInstalledLicenseText)
{
    QFile source(QStringLiteral(ZERKEL_LICENSE_SOURCE));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray text = source.readAll();
    // Guards the comparison below: an empty or wrong source file would otherwise be copied and
    // then match itself.
    ASSERT_TRUE(text.contains("GNU GENERAL PUBLIC LICENSE"));
    // The folder is built from the test's own root, and the text must be in place before the link
    // is followed.
    const QString installed = QDir(root_.path()).filePath(QStringLiteral("bin/") + ZERKEL_HELP_DIR_FROM_BIN);
    ASSERT_TRUE(QDir().mkpath(installed));
    ASSERT_TRUE(QFile::copy(source.fileName(), QDir(installed).filePath(QStringLiteral("LICENSE"))));

    struct Case {
        const char* how;
        std::function<void(TAboutDlg*)> follow;
    };
    const Case cases[] = {
        {"mouse", ClickLink},
        {"keyboard",
         [](TAboutDlg* box) {
             // OK has the focus when the box opens, so a single Tab has to reach the link.
             QTest::keyClick(box->OKButton, Qt::Key_Tab);
             ASSERT_EQ(QApplication::focusWidget(), box->LicenseLink);
             QTest::keyClick(box->LicenseLink, Qt::Key_Return);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QString shownText;
        // The text is copied out while the box is open and compared after FollowLink has returned.
        FollowLink([&](TAboutDlg* box) {
            c.follow(box);
            const QList<license::LicenseWindow*> windows = LicenseWindows();
            ASSERT_EQ(windows.size(), 1);
            shownText = windows.front()->text()->toPlainText();
            EXPECT_TRUE(box->isVisible()) << "the box stays open beside the licence";
        });
        EXPECT_EQ(shownText, QString::fromUtf8(text));
        EXPECT_TRUE(TakeMessages().isEmpty());
        // The text stays readable after the box has closed.
        EXPECT_EQ(LicenseWindows().size(), 1);
        // Closed before the next round, so that the single window counted there was opened by that
        // round's own link.
        license::CloseLicense();
    }
}

// This test copies no LICENSE into the program folder, so the link has to end in one message and
// no licence window.
TEST_F(AboutLicense, WithoutTheLicenseTextTheUserIsToldWhereItIsPublished)
{
    FollowLink(ClickLink);
    const QStringList messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("https://www.gnu.org/licenses/")))
        << messages.front().toStdString();
    EXPECT_TRUE(LicenseWindows().isEmpty());
}

TEST_F(AboutBox, EnterAndTheCloseBoxCloseItEscDoesNothing)
{
    struct Case {
        const char* what;
        std::function<void(TAboutDlg*)> close;
        int result;
    };
    // Qt has separate key codes for the main Enter (Key_Return) and the keypad's (Key_Enter), so
    // each has its own row. Closing the window counts as a rejection in QDialog.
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
            // Esc goes first to the focused button and then straight to the box, so the box's own
            // key handling is tested even if the button keeps the key.
            QTest::keyClick(box->OKButton, Qt::Key_Escape);
            QTest::keyClick(box, Qt::Key_Escape);
            ASSERT_TRUE(box->isVisible()) << "Esc closed the box";
            ASSERT_EQ(box->focusWidget(), box->OKButton);
            c.close(box);
            // A box that ignored the key would keep ShowAboutBox from returning. It is closed with
            // -1, which is neither Accepted nor Rejected, so the result check fails as well.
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
