// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Where the program shows itself (the ShowIcon setting: taskbar button, tray
// icon, both or neither) decided for each event that touches the tray icon or
// the taskbar button. Pure, so every mode can be checked without a desktop.

enum class ShellEvent {
    FirstActivation,  // the main window's first activation (FormActivate)
    SettingsApplied,  // ApplySettings
    AppMinimized,     // after the application has minimised itself (AppMinimize)
    AppRestored,      // after the application has restored itself (AppRestore)
    TrayIconClicked,  // TrayIconMainClick
    TrayMenuRestored, // the tray menu's "Restore" (Restore1Click)
};

enum class Change { Keep, Show, Hide };

struct ShellActions {
    // Show: the tray icon is made active, Hide: inactive.
    Change TrayIcon = Change::Keep;
    // The state the taskbar button is left in by the event. Minimising and
    // restoring the application bring its taskbar button back by themselves
    // before the handler runs, so for those two events a button the handler
    // does not hide is shown. Where the handler shows the button and then hides
    // it again, only the final state is given.
    Change TaskbarButton = Change::Keep;
    // Then, in this order: show the main window, restore the application (when
    // it is minimised; its restore event follows as AppRestored).
    bool ShowMainWindow = false;
    bool RestoreApplication = false;

    bool operator==(const ShellActions&) const = default;
};

// What the event does in mode showIcon. A value outside 0 to 3 shows no tray
// icon and is neither hidden nor shown by the mode logic.
// Without a notification area (trayAvailable false) the tray icon is still
// made active or inactive as the mode asks, but the taskbar button is never
// hidden in the tray-only mode: it is shown instead, since a minimised window
// could otherwise never be restored. The mode itself stays as chosen.
ShellActions ActionsFor(ShellEvent event, std::int32_t showIcon, bool trayAvailable);
