// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WindowModes.h"

#include <gtest/gtest.h>

namespace {

// Checks how ActionsFor turns an event, a window mode and the presence of a notification area into
// changes for the tray icon and the taskbar button, plus requests to show or restore the window. A
// table pins the result at each event, and two sweeps over kEvents and kModes test rules that hold
// across modes. The Desktop model then plays sequences of events and feeds each result back into
// its own flags, so that a minimised window left with no way back shows up even where every single
// step looks right.
constexpr Change K = Change::Keep;
constexpr Change S = Change::Show;
constexpr Change H = Change::Hide;

constexpr ShellEvent kEvents[] = {ShellEvent::FirstActivation, ShellEvent::SettingsApplied,
                                  ShellEvent::AppMinimized,    ShellEvent::AppRestored,
                                  ShellEvent::TrayIconClicked, ShellEvent::TrayMenuRestored};
// Besides the four real modes, 4 and 7 lie above the range and -1 below it, so the sweeps also
// cover values that a damaged setting could hold.
constexpr std::int32_t kModes[] = {0, 1, 2, 3, 4, 7, -1};

// The enumerator's number is the index, so the names must stand in the order in which ShellEvent
// declares its values, counted from zero.
const char* Name(ShellEvent event)
{
    static const char* const names[] = {"FirstActivation", "SettingsApplied", "AppMinimized",
                                        "AppRestored",     "TrayIconClicked", "TrayMenuRestored"};
    return names[static_cast<int>(event)];
}

// Tray icon (Show: active, Hide: inactive) and taskbar button for the modes
// 0 "Taskbar only", 1 "System tray only", 2 "Both", 3 "None" and for a value
// out of range, with a notification area on the desktop.
struct Row {
    ShellEvent event;
    // Column i belongs to kRowModes[i], not to mode i: the fifth entry is for mode 7.
    Change tray[5];
    Change taskbar[5];
};
constexpr std::int32_t kRowModes[] = {0, 1, 2, 3, 7};
// The taskbar half differs between the first two rows in modes 0 and 2: at first activation the
// button is left as it is, but applying settings must show it, because the mode before may have
// hidden it. In mode 3 the button is shown on minimising and hidden again on restoring.
const Row kTable[] = {
    //                              tray: 0  1  2  3  7    taskbar: 0  1  2  3  7
    {ShellEvent::FirstActivation, {H, S, S, H, H}, {K, H, K, H, K}},
    {ShellEvent::SettingsApplied, {H, S, S, H, H}, {S, H, S, H, K}},
    {ShellEvent::AppMinimized, {H, S, S, H, H}, {S, H, S, S, S}},
    {ShellEvent::AppRestored, {H, S, S, H, H}, {S, H, S, H, S}},
    {ShellEvent::TrayIconClicked, {K, K, K, K, K}, {K, H, K, K, K}},
    {ShellEvent::TrayMenuRestored, {K, K, K, K, K}, {S, H, S, S, S}},
};

TEST(WindowModes, TrayIconAndTaskbarButtonAtEachEvent)
{
    for (const Row& row : kTable)
        for (int i = 0; i < 5; ++i) {
            const ShellActions actions = ActionsFor(row.event, kRowModes[i], true);
            EXPECT_EQ(actions.TrayIcon, row.tray[i]) << Name(row.event) << ", mode " << kRowModes[i];
            EXPECT_EQ(actions.TaskbarButton, row.taskbar[i]) << Name(row.event) << ", mode " << kRowModes[i];
        }
}

TEST(WindowModes, OnlyTheTrayBringsTheWindowBack)
{
    for (const ShellEvent event : kEvents)
        for (const std::int32_t mode : kModes)
            for (const bool tray : {true, false}) {
                const ShellActions actions = ActionsFor(event, mode, tray);
                // Comparing with the condition itself also checks the negative cases: no other
                // event may ask for the window, whatever the mode or the tray. Restoring from the
                // tray menu asks only for the application.
                EXPECT_EQ(actions.ShowMainWindow, event == ShellEvent::TrayIconClicked) << Name(event);
                EXPECT_EQ(actions.RestoreApplication,
                          event == ShellEvent::TrayIconClicked || event == ShellEvent::TrayMenuRestored)
                    << Name(event);
            }
}

TEST(WindowModes, WithoutNotificationAreaTheTaskbarButtonStaysInTrayOnlyMode)
{
    for (const ShellEvent event : kEvents)
        for (const std::int32_t mode : kModes) {
            const ShellActions withTray = ActionsFor(event, mode, true);
            const ShellActions without = ActionsFor(event, mode, false);
            // The icon is asked for even when there is nowhere to show it; only the taskbar button
            // makes up for the missing area.
            EXPECT_EQ(without.TrayIcon, withTray.TrayIcon) << Name(event) << ", mode " << mode;
            // Minimising in mode 1 turns from Hide to Show without a notification area, while a
            // Hide in mode 3 stays a Hide. Where mode 1 shows the button anyway, as after the tray
            // menu's restore, the else branch expects no difference.
            if (mode == 1 && withTray.TaskbarButton == Change::Hide)
                EXPECT_EQ(without.TaskbarButton, Change::Show) << Name(event);
            else
                EXPECT_EQ(without.TaskbarButton, withTray.TaskbarButton) << Name(event) << ", mode " << mode;
        }
}

// The desktop as the user sees it, driven by the events and the platform's own
// minimise and restore.
struct Desktop {
    bool trayAvailable = true;
    bool trayIcon = false;
    // Starts true because first activation answers Keep in modes 0 and 2, which relies on the
    // button being there already.
    bool taskbarButton = true;
    bool minimized = false;
    bool windowShown = true;
    std::int32_t mode = 0;

    void Take(ShellEvent event)
    {
        const ShellActions actions = ActionsFor(event, mode, trayAvailable);
        if (actions.TrayIcon != Change::Keep)
            trayIcon = actions.TrayIcon == Change::Show;
        if (actions.TaskbarButton != Change::Keep)
            taskbarButton = actions.TaskbarButton == Change::Show;
        if (actions.ShowMainWindow)
            windowShown = true;
        // Comes last because Restore calls Take again with AppRestored, and that result must win.
        // From the tray menu in mode 3, the button is first shown and then hidden by the nested
        // call.
        if (actions.RestoreApplication)
            Restore();
    }
    void Minimize()
    {
        minimized = true;
        windowShown = false;
        Take(ShellEvent::AppMinimized);
    }
    void Restore()
    {
        // A click in the tray on a window that is not minimised ends here, so no AppRestored is
        // sent for it.
        if (!minimized)
            return;
        minimized = false;
        windowShown = true;
        Take(ShellEvent::AppRestored);
    }
    void Apply(std::int32_t newMode)
    {
        mode = newMode;
        Take(ShellEvent::SettingsApplied);
    }
    // A minimised window must have a way back.
    bool Reachable() const { return taskbarButton || (trayIcon && trayAvailable); }
};

TEST(WindowModes, TrayOnlyModeLivesInTheTray)
{
    Desktop desk{.mode = 1};
    desk.Take(ShellEvent::FirstActivation);
    EXPECT_TRUE(desk.trayIcon);
    EXPECT_FALSE(desk.taskbarButton);
    desk.Minimize();
    EXPECT_TRUE(desk.trayIcon);
    EXPECT_FALSE(desk.taskbarButton);
    desk.Take(ShellEvent::TrayIconClicked);
    EXPECT_TRUE(desk.windowShown);
    EXPECT_FALSE(desk.minimized);
    EXPECT_FALSE(desk.taskbarButton);
}

TEST(WindowModes, NoneModeShowsTheTaskbarButtonOnlyWhileMinimised)
{
    Desktop desk{.mode = 3};
    desk.Take(ShellEvent::FirstActivation);
    EXPECT_FALSE(desk.trayIcon);
    EXPECT_FALSE(desk.taskbarButton);
    desk.Minimize();
    EXPECT_TRUE(desk.taskbarButton);
    desk.Restore(); // from the taskbar button
    EXPECT_TRUE(desk.windowShown);
    EXPECT_FALSE(desk.taskbarButton);

    for (const std::int32_t mode : {0, 2}) {
        // Going back to mode 3 hides the button before each pass; otherwise it would still be
        // there from the pass before and a Keep would go unnoticed.
        desk.Apply(3);
        desk.Apply(mode);
        EXPECT_TRUE(desk.taskbarButton) << "Apply brings the button back at once in mode " << mode;
    }
}

TEST(WindowModes, AMinimisedWindowCanAlwaysBeRestored)
{
    for (const bool tray : {true, false})
        for (const std::int32_t before : kModes)
            for (const std::int32_t mode : kModes) {
                Desktop desk{.trayAvailable = tray, .mode = before};
                desk.Take(ShellEvent::FirstActivation);
                desk.Apply(mode);
                desk.Minimize();
                EXPECT_TRUE(desk.Reachable()) << "tray " << tray << ", mode " << before << " then " << mode;
                // The second round matters because restoring may hide the button again, as in mode
                // 3, and the next minimise has to bring it back.
                desk.Restore();
                desk.Minimize();
                EXPECT_TRUE(desk.Reachable()) << "tray " << tray << ", mode " << mode;
            }
}

} // namespace
