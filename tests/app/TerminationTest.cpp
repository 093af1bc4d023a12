// SPDX-License-Identifier: GPL-3.0-or-later
// The system asks the program to end while a dialog or message box is open.
#include "common/GuiTest.h"

#include "analyzer/EnterExp.h"
#include "app/Application.h"
#include "buttons/FillCust.h"
#include "platform/ui/Help.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

constexpr int kCloseWaitMs = 5000;

class Termination : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        closeWatch_.onClose = [this] {
            ++closes_;
            modalAtClose_ = QApplication::activeModalWidget() != nullptr;
            dialogsAliveAtClose_ = !form->findChildren<TFormForFillCustomButton*>().isEmpty();
        };
        form->installEventFilter(&closeWatch_);
    }
    void TearDown() override
    {
        dialogs::SetUnattended(false);
        help::SetViewer({});
        GuiTest::TearDown();
    }

    void MakeRows()
    {
        for (int i = 0; i < 3; ++i)
            Press({"1", "+", "1", "="});
        ASSERT_EQ(pocket().size(), 3);
    }

    // The request, as a signal or the end of the session makes it, while the
    // next modal window is open.
    void RequestWhileNextModalIsOpen()
    {
        AnswerNextModal([this](QWidget*) { RequestTermination(form.get()); });
    }

    bool WindowClosed()
    {
        return QTest::qWaitFor([this] { return !form->isVisible(); }, kCloseWaitMs);
    }

    void ClickCustomButton() { QTest::mouseClick(form->findChild<TBitBtn*>("BitBtn100"), Qt::LeftButton); }

    struct CloseWatch : QObject {
        std::function<void()> onClose;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Close)
                onClose();
            return false;
        }
    } closeWatch_;
    int closes_ = 0;
    bool modalAtClose_ = true;
    bool dialogsAliveAtClose_ = true;
};

// Every kind of box and dialog is closed as its Cancel, No or OK would close
// it, then the main window closes the normal way and the pocket is saved.
TEST_F(Termination, ClosesTheOpenBoxThenTheWindow)
{
    dialogs::SetResponder({});
    const struct {
        const char* what;
        std::function<void()> open;
        const char* display; // afterwards, where the answer decides it
    } openers[] = {
        {"error box",
         [this] {
             Press({"/", "0", "="});
         },
         nullptr},
        {"error display",
         [this] {
             QGuiApplication::clipboard()->setText("x");
             PressKey(form.get(), Qt::Key_V, Qt::ControlModifier);
         },
         "7"},
        {"question", [this] { ClickCustomButton(); }, "7"},
        {"expression dialog", [this] { Press({"pocket"}); }, "7"},
    };
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.what);
        DestroyForm();
        QFile::remove(ProfilePath("Pocket.ini"));
        CreateForm();
        form->installEventFilter(&closeWatch_);
        closes_ = 0;
        MakeRows();
        Press({"7"});
        AnswerNextModal([this](QWidget* window) {
            // What OK would do in the expression dialog is not done.
            if (auto* dialog = qobject_cast<TFormForEnterExpression*>(window))
                dialog->EditExpression->setText("5");
            RequestTermination(form.get());
        });
        opener.open();
        ASSERT_TRUE(WindowClosed());
        EXPECT_EQ(closes_, 1);
        EXPECT_FALSE(modalAtClose_);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        if (opener.display) {
            EXPECT_EQ(display(), opener.display);
        }
        EXPECT_EQ(form->findChild<TBitBtn*>("BitBtn100")->text(), "Empty") << "the question was answered No";
        DestroyForm();
        EXPECT_TRUE(ProfileFileBytes("Pocket.ini").contains("Value Item2=2")) << ProfileFileBytes("Pocket.ini").data();
        dialogs::SetUnattended(false);
    }
}

// Dialogs opened one inside the other all close, and the window closes only
// once every one of them has returned.
TEST_F(Termination, ClosesNestedDialogsBeforeTheWindow)
{
    dialogs::SetResponder({});
    help::SetViewer([](const QString&, const QString&) { return false; });
    AnswerNextModal([](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons())
            if (button->text() == "&Yes")
                button->click();
    });
    AnswerNextModal([](QWidget* window) {
        auto* dialog = qobject_cast<TFormForFillCustomButton*>(window);
        ASSERT_NE(dialog, nullptr);
        dialog->EditFormula->setText("X*2");
        // Help fails and says so in a box of its own, on top of the dialog.
        QTimer::singleShot(0, dialog->ButtonHelp, &QPushButton::click);
    });
    AnswerNextModal([this](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), "Error");
        RequestTermination(form.get());
    });
    ClickCustomButton();
    ASSERT_TRUE(WindowClosed());
    EXPECT_EQ(closes_, 1);
    EXPECT_FALSE(modalAtClose_);
    EXPECT_FALSE(dialogsAliveAtClose_);
    EXPECT_EQ(form->findChild<TBitBtn*>("BitBtn100")->text(), "Empty") << "the fill dialog was cancelled";
}

// Once the system has asked, nobody is there to answer: a failure to save is
// written to standard error, not shown in a box that would hold up the end.
TEST_F(Termination, FailuresAfterTheRequestGoToStandardError)
{
    MakeRows();
    ASSERT_TRUE(QDir(profile->path()).mkdir("Pocket.ini"));
    RequestTermination(form.get());
    ASSERT_TRUE(WindowClosed());
    ::testing::internal::CaptureStderr();
    DestroyForm();
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "zerkel: Unable to write to Pocket.ini\n");
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_TRUE(QFile::exists(ProfilePath("Buttons.ini"))) << "the rest of the shutdown still ran";

    // A question is answered No, and a message of several lines is written as one.
    EXPECT_FALSE(dialogs::Confirm("Do You want fill this button"));
    ::testing::internal::CaptureStderr();
    dialogs::ShowError("one\ntwo");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "zerkel: one\xEF\xBF\xBDtwo\n");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

} // namespace
