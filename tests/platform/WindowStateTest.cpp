// SPDX-License-Identifier: GPL-3.0-or-later
// The taskbar button and the window placement helpers on the offscreen
// platform, where no window manager exists: the choices are kept and the
// window is never disturbed by them. Their effect on a real window manager is
// checked by the tests in desktop/x11-openbox-trayer/.
#include "platform/desktop/TaskbarButton.h"
#include "platform/desktop/WindowPlacement.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

class WindowStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(200, 100);
    }

    std::unique_ptr<QWidget> window_;
};

TEST_F(WindowStateTest, TaskbarButtonKeepsTheChoiceThroughShowingAndHiding)
{
    auto* button = new TTaskbarButton(window_.get());
    EXPECT_TRUE(button->IsShown()) << "a window has its button until told otherwise";

    button->Hide();
    EXPECT_FALSE(button->IsShown());
    EXPECT_EQ(window_->internalWinId(), WId(0)) << "the window must not be created by it";
    EXPECT_FALSE(window_->isVisible());

    window_->show();
    window_->hide();
    window_->show();
    EXPECT_FALSE(button->IsShown());
    EXPECT_TRUE(window_->isVisible());

    button->Show();
    EXPECT_TRUE(button->IsShown());
    button->SetShown(false);
    EXPECT_FALSE(button->IsShown());
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(WindowStateTest, StayOnTopNeitherShowsNorHidesTheWindow)
{
    placement::SetStayOnTop(window_.get(), true);
    EXPECT_TRUE(placement::StaysOnTop(window_.get()));
    EXPECT_FALSE(window_->isVisible()) << "a hidden window stays hidden";

    window_->show();
    placement::SetStayOnTop(window_.get(), false);
    EXPECT_FALSE(placement::StaysOnTop(window_.get()));
    EXPECT_TRUE(window_->isVisible());
    ASSERT_NE(window_->windowHandle(), nullptr);
    EXPECT_FALSE(window_->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

    placement::SetStayOnTop(window_.get(), true);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // The widget's other flags are left alone.
    EXPECT_EQ(window_->windowFlags() & ~Qt::WindowStaysOnTopHint, QWidget().windowFlags() & ~Qt::WindowStaysOnTopHint);
}

TEST_F(WindowStateTest, FramePositionWithoutAWindowManager)
{
    placement::MoveFrameTo(window_.get(), QPoint(37, -5));
    EXPECT_EQ(placement::FrameTopLeft(window_.get()), QPoint(37, -5));
    window_->show();
    EXPECT_EQ(placement::FrameTopLeft(window_.get()), QPoint(37, -5));
    placement::MoveFrameTo(window_.get(), QPoint(1500, 20));
    EXPECT_EQ(placement::FrameTopLeft(window_.get()), QPoint(1500, 20));
    EXPECT_EQ(window_->size(), QSize(200, 100));
}

TEST_F(WindowStateTest, IconifyAndRestore)
{
    window_->show();
    placement::Iconify(window_.get());
    EXPECT_TRUE(placement::IsIconic(window_.get()));
    placement::Restore(window_.get());
    EXPECT_FALSE(placement::IsIconic(window_.get()));
    EXPECT_TRUE(window_->isVisible());

    // Restoring a window that is not minimised leaves it as it is.
    placement::Restore(window_.get());
    EXPECT_FALSE(placement::IsIconic(window_.get()));
}

} // namespace
