// SPDX-License-Identifier: GPL-3.0-or-later
// The taskbar button, stay-on-top and minimising as openbox applies them.
#include "platform/desktop/TaskbarButton.h"
#include "desktop/x11-openbox-trayer/XTools.h"
#include "platform/desktop/WindowPlacement.h"

#include <QEvent>

namespace {

using TaskbarButtonTest = WindowManagerTest;

// Drives TTaskbarButton and the placement functions on a window under a running window manager and
// reads the outcome back from the window's X state. The window manager answers in its own time, so
// an expected change is polled with Eventually, and some states are looked at again after a quiet
// wait to catch a late change. The first group follows the skip-taskbar state through creating,
// hiding, minimising and restacking the window; the second covers stay-on-top and minimising
// themselves.
TEST_F(TaskbarButtonTest, HiddenBeforeTheWindowExistsHoldsWhenItIsFirstShown)
{
    TTaskbarButton button(window.get());
    button.Hide();
    // Read with internalWinId because winId would itself create the native window and spoil the
    // check.
    EXPECT_EQ(window->internalWinId(), WId(0)) << "hiding the button must not create the window";
    ShowAndWait();
    EXPECT_TRUE(Eventually([&] { return HasState(id(), "_NET_WM_STATE_SKIP_TASKBAR"); }));
    EXPECT_FALSE(HasState(id(), "_NET_WM_STATE_SKIP_PAGER"));
}

TEST_F(TaskbarButtonTest, HidesAndShowsOnAShownWindowWithoutUnmappingIt)
{
    auto* button = new TTaskbarButton(window.get());
    ShowAndWait();
    EXPECT_FALSE(HasState(id(), "_NET_WM_STATE_SKIP_TASKBAR"));
    // Kept for comparison at the end: a window destroyed and created anew on the way would come
    // back under another id.
    const WId before = id();

    button->Hide();
    EXPECT_TRUE(Eventually([&] { return HasState(id(), "_NET_WM_STATE_SKIP_TASKBAR"); }));
    // Only the taskbar entry may go; the window must stay listed in pagers.
    EXPECT_FALSE(HasState(id(), "_NET_WM_STATE_SKIP_PAGER"));
    EXPECT_TRUE(IsViewable(id()));

    button->Show();
    EXPECT_TRUE(Eventually([&] { return !HasState(id(), "_NET_WM_STATE_SKIP_TASKBAR"); }));
    EXPECT_TRUE(IsViewable(id()));
    EXPECT_EQ(id(), before);
    EXPECT_TRUE(button->IsShown());
}

TEST_F(TaskbarButtonTest, HoldsAcrossHidingAndShowingTheWindow)
{
    TTaskbarButton button(window.get());
    ShowAndWait();
    button.Hide();
    // The window manager erases the state of a window it lets go; quick
    // showings race with that.
    for (int round = 0; round < 3; ++round) {
        // Nothing waits between these calls, so the window manager can still be busy with one
        // withdrawal when the next map arrives.
        window->hide();
        window->show();
    }
    // Not being framed yet is no failure here; the assertion after the second showing decides.
    if (!Eventually([&] { return IsFramed(id()); })) {
        // Now and then openbox takes a withdrawal that reaches it after the
        // next map as the last word and leaves the mapped window unframed for
        // good; a showing it can see whole offers the window to it again. The
        // state must hold through that too.
        HideAndWait();
        ShowAndWait();
    }
    ASSERT_TRUE(IsFramed(id()));
    EXPECT_TRUE(Eventually([&] { return HasState(id(), "_NET_WM_STATE_SKIP_TASKBAR"); }));
    // Eventually is content with the first sighting, so a state that is set and then erased by a
    // late withdrawal is only caught by looking again after the wait.
    QTest::qWait(kQuietMs);
    EXPECT_TRUE(HasState(id(), "_NET_WM_STATE_SKIP_TASKBAR"));

    HideAndWait();
    ShowAndWait();
    EXPECT_TRUE(Eventually([&] { return HasState(id(), "_NET_WM_STATE_SKIP_TASKBAR"); }));
}

TEST_F(TaskbarButtonTest, ChangedWhileTheWindowIsHiddenTakesEffectWhenShown)
{
    TTaskbarButton button(window.get());
    ShowAndWait();
    HideAndWait();
    // The window is withdrawn at this point, so the change must be remembered and applied at the
    // next showing.
    button.Hide();
    ShowAndWait();
    EXPECT_TRUE(Eventually([&] { return HasState(id(), "_NET_WM_STATE_SKIP_TASKBAR"); }));

    HideAndWait();
    button.Show();
    ShowAndWait();
    // Polling for the state's absence would succeed at once, even if the state were about to be
    // set, hence the wait before a single look.
    QTest::qWait(kQuietMs);
    EXPECT_FALSE(HasState(id(), "_NET_WM_STATE_SKIP_TASKBAR"));
}

TEST_F(TaskbarButtonTest, ShowsWhileMinimisedAndHidesAgainOnRestore)
{
    // The way back from a minimised window without a tray icon.
    TTaskbarButton button(window.get());
    ShowAndWait();
    button.Hide();
    placement::Iconify(window.get());
    ASSERT_TRUE(Eventually([&] { return WmState(id()) == QStringLiteral("Iconic"); }));
    // An iconic window is unmapped but still managed, unlike a hidden one, so the change must
    // reach the window manager now and not at the next showing.
    button.Show();
    EXPECT_TRUE(Eventually([&] { return !HasState(id(), "_NET_WM_STATE_SKIP_TASKBAR"); }));

    placement::Restore(window.get());
    // Waiting for Normal makes sure that the following Hide acts on the restored window and not on
    // one still iconic.
    ASSERT_TRUE(Eventually([&] { return WmState(id()) == QStringLiteral("Normal"); }));
    button.Hide();
    EXPECT_TRUE(Eventually([&] { return HasState(id(), "_NET_WM_STATE_SKIP_TASKBAR"); }));
}

TEST_F(TaskbarButtonTest, KeepsItsStateWhenTheWindowChangesStacking)
{
    TTaskbarButton button(window.get());
    button.Hide();
    placement::SetStayOnTop(window.get(), true);
    ShowAndWait();
    // Both states are tested in one condition, so they must hold at the same moment and neither
    // may replace the other.
    EXPECT_TRUE(Eventually(
        [&] { return HasState(id(), "_NET_WM_STATE_SKIP_TASKBAR") && HasState(id(), "_NET_WM_STATE_ABOVE"); }));
    placement::SetStayOnTop(window.get(), false);
    EXPECT_TRUE(Eventually([&] { return !HasState(id(), "_NET_WM_STATE_ABOVE"); }));
    EXPECT_TRUE(HasState(id(), "_NET_WM_STATE_SKIP_TASKBAR"));
}

// ---- stay on top, minimise and restore --------------------------------------

using StackingTest = WindowManagerTest;

TEST_F(StackingTest, StayOnTopSetBeforeShowing)
{
    placement::SetStayOnTop(window.get(), true);
    // The answer must be right before any window manager has seen the window.
    EXPECT_TRUE(placement::StaysOnTop(window.get()));
    ShowAndWait();
    EXPECT_TRUE(Eventually([&] { return HasState(id(), "_NET_WM_STATE_ABOVE"); }));
}

TEST_F(StackingTest, StayOnTopSwitchedOnAShownWindowKeepsItShown)
{
    ShowAndWait();
    const WId before = id();
    placement::SetStayOnTop(window.get(), true);
    EXPECT_TRUE(Eventually([&] { return HasState(id(), "_NET_WM_STATE_ABOVE"); }));
    // Changing a widget's flags through setWindowFlags hides it, and a new native window would get
    // a new id. Visibility, id and state together show that the switch was made in place.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(id(), before);
    EXPECT_EQ(WmState(id()), QStringLiteral("Normal"));

    placement::SetStayOnTop(window.get(), false);
    EXPECT_TRUE(Eventually([&] { return !HasState(id(), "_NET_WM_STATE_ABOVE"); }));
    EXPECT_FALSE(placement::StaysOnTop(window.get()));
    EXPECT_TRUE(IsViewable(id()));
}

TEST_F(StackingTest, IconifyAndRestoreAsTheWindowManagerDoes)
{
    ShowAndWait();
    placement::Iconify(window.get());
    EXPECT_TRUE(Eventually([&] { return WmState(id()) == QStringLiteral("Iconic"); }));
    EXPECT_TRUE(HasState(id(), "_NET_WM_STATE_HIDDEN"));
    EXPECT_TRUE(placement::IsIconic(window.get()));

    placement::Restore(window.get());
    EXPECT_TRUE(Eventually([&] { return WmState(id()) == QStringLiteral("Normal") && IsViewable(id()); }));
    // Polled separately, since the window manager's Normal state does not prove that the program
    // has taken in the change yet.
    EXPECT_TRUE(Eventually([&] { return !placement::IsIconic(window.get()); }));
}

TEST_F(StackingTest, MinimisingByTheWindowManagerIsSeenByTheWindow)
{
    // What the program's minimise handling hangs on: a minimise the user asks
    // of the window manager reaches the window as a state change.
    ShowAndWait();
    int stateChanges = 0;
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::WindowStateChange)
                ++*count;
            // Returning false passes the event on, so counting does not alter how the window
            // handles it.
            return false;
        }
    } counter(&stateChanges);
    window->installEventFilter(&counter);

    // Asked from another process, so the change has to arrive through the window manager and not
    // through placement::Iconify.
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(id())});
    EXPECT_TRUE(Eventually([&] { return placement::IsIconic(window.get()); }));
    // At least one, because the number of state changes for a single minimise is not part of what
    // is tested.
    EXPECT_GE(stateChanges, 1);
    window->removeEventFilter(&counter);
}

} // namespace
