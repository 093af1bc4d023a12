// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PlatformLimits.h"

#include "platform/ui/AccessibleText.h"

#include <QWidget>

namespace {

// The "Show Zerkel In" items that keep the window out of the taskbar: "System
// tray only" and "None".
constexpr const char* kItemsWithoutTaskbarButton[] = {"RadioGroupShowIcon1", "RadioGroupShowIcon3"};

// Disables the control but leaves it visible, and gives the reason twice: as a tooltip and as the
// description a screen reader reads. A name that is not found is passed over in silence.
void MarkUnavailable(QWidget* preferences, const char* object, const QString& reason)
{
    QWidget* control = FindControl(preferences, QString::fromLatin1(object));
    if (!control)
        return;
    control->setEnabled(false);
    control->setToolTip(reason);
    control->setAccessibleDescription(reason);
}

} // namespace

// Call it once the controls exist, since they are found by object name. Without
// HidesTaskbarButton, items 1 and 3 are disabled while 0 and 2 stay open to choice.
void ShowPlatformLimits(QWidget* preferences, const desktop::Capabilities& platform)
{
    if (!platform.KeepsWindowOnTop)
        MarkUnavailable(preferences, "CBAlwaysOnTop",
                        desktop::UnavailableReason(QStringLiteral("which windows stay on top")));
    if (!platform.HidesTaskbarButton) {
        const QString reason = desktop::UnavailableReason(QStringLiteral("which windows the taskbar shows"));
        for (const char* item : kItemsWithoutTaskbarButton)
            MarkUnavailable(preferences, item, reason);
    }
}
