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
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
    }

    std::unique_ptr<QWidget> window;
};

TEST_F(WindowStateTest, TaskbarButtonKeepsTheChoiceThroughShowingAndHiding)
{
    auto* button = new TTaskbarButton(window.get());
    EXPECT_TRUE(button->IsShown()) << "a window has its button until told otherwise";

    button->Hide();
    EXPECT_FALSE(button->IsShown());
    EXPECT_EQ(window->internalWinId(), WId(0)) << "the window must not be created by it";
    EXPECT_FALSE(window->isVisible());

    window->show();
    window->hide();
    window->show();
    EXPECT_FALSE(button->IsShown());
    EXPECT_TRUE(window->isVisible());

    button->Show();
    EXPECT_TRUE(button->IsShown());
    button->SetShown(false);
    EXPECT_FALSE(button->IsShown());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(WindowStateTest, StayOnTopNeitherShowsNorHidesTheWindow)
{
    placement::SetStayOnTop(window.get(), true);
    EXPECT_TRUE(placement::StaysOnTop(window.get()));
    EXPECT_FALSE(window->isVisible()) << "a hidden window stays hidden";

    window->show();
    placement::SetStayOnTop(window.get(), false);
    EXPECT_FALSE(placement::StaysOnTop(window.get()));
    EXPECT_TRUE(window->isVisible());
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_FALSE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

    placement::SetStayOnTop(window.get(), true);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // The widget's other flags are left alone.
    EXPECT_EQ(window->windowFlags() & ~Qt::WindowStaysOnTopHint, QWidget().windowFlags() & ~Qt::WindowStaysOnTopHint);
}

TEST_F(WindowStateTest, FramePositionWithoutAWindowManager)
{
    placement::MoveFrameTo(window.get(), QPoint(37, -5));
    EXPECT_EQ(placement::FrameTopLeft(window.get()), QPoint(37, -5));
    window->show();
    EXPECT_EQ(placement::FrameTopLeft(window.get()), QPoint(37, -5));
    placement::MoveFrameTo(window.get(), QPoint(1500, 20));
    EXPECT_EQ(placement::FrameTopLeft(window.get()), QPoint(1500, 20));
    EXPECT_EQ(window->size(), QSize(200, 100));
}

TEST_F(WindowStateTest, IconifyAndRestore)
{
    window->show();
    placement::Iconify(window.get());
    EXPECT_TRUE(placement::IsIconic(window.get()));
    placement::Restore(window.get());
    EXPECT_FALSE(placement::IsIconic(window.get()));
    EXPECT_TRUE(window->isVisible());

    // Restoring a window that is not minimised leaves it as it is.
    placement::Restore(window.get());
    EXPECT_FALSE(placement::IsIconic(window.get()));
}

} // namespace
