// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WindowModes.h"

#include "settings/Settings.h"

using namespace settings;

namespace {

// Any value other than 1 or 2, including one outside 0 to 3, gives false, which ActionsFor turns
// into hiding the icon.
bool ShowsTrayIcon(std::int32_t showIcon)
{
    return showIcon == kTrayOnly || showIcon == kTaskbarAndTray;
}

// Not the exact opposite of ShowsTaskbarWhileShown: a value such as 7 is false in both, so
// applying settings then yields Keep.
bool HidesTaskbarWhileShown(std::int32_t showIcon)
{
    return showIcon == kTrayOnly || showIcon == kNowhere;
}

bool ShowsTaskbarWhileShown(std::int32_t showIcon)
{
    return showIcon == kTaskbarOnly || showIcon == kTaskbarAndTray;
}

// The taskbar button as the table has it, with the desktop's tray available.
Change TaskbarButton(ShellEvent event, std::int32_t showIcon)
{
    const bool trayOnly = showIcon == kTrayOnly;
    switch (event) {
    case ShellEvent::FirstActivation:
        return HidesTaskbarWhileShown(showIcon) ? Change::Hide : Change::Keep;
    case ShellEvent::SettingsApplied:
        if (HidesTaskbarWhileShown(showIcon))
            return Change::Hide;
        return ShowsTaskbarWhileShown(showIcon) ? Change::Show : Change::Keep;
    // Mode 3 shows the button here although it hides it while the window is up: with no tray icon
    // either, a minimised window would have nothing to be restored from.
    case ShellEvent::AppMinimized:
        return trayOnly ? Change::Hide : Change::Show;
    case ShellEvent::AppRestored:
        return HidesTaskbarWhileShown(showIcon) ? Change::Hide : Change::Show;
    case ShellEvent::TrayIconClicked:
        return trayOnly ? Change::Hide : Change::Keep;
    case ShellEvent::TrayMenuRestored:
        return trayOnly ? Change::Hide : Change::Show;
    }
    return Change::Keep;
}

} // namespace

ShellActions ActionsFor(ShellEvent event, std::int32_t showIcon, bool trayAvailable)
{
    ShellActions actions;
    const bool fromTray = event == ShellEvent::TrayIconClicked || event == ShellEvent::TrayMenuRestored;
    // Events from the tray leave TrayIcon at Keep.
    if (!fromTray)
        actions.TrayIcon = ShowsTrayIcon(showIcon) ? Change::Show : Change::Hide;
    actions.TaskbarButton = TaskbarButton(event, showIcon);
    // Overrides the table for mode 1 only. Without a tray, SettingsApplied in mode 1 turns from
    // Hide to Show, while mode 3 still hides the button.
    if (!trayAvailable && showIcon == kTrayOnly && actions.TaskbarButton == Change::Hide)
        actions.TaskbarButton = Change::Show;
    actions.ShowMainWindow = event == ShellEvent::TrayIconClicked;
    actions.RestoreApplication = fromTray;
    return actions;
}
