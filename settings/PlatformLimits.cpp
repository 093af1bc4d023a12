// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PlatformLimits.h"

#include "settings/Preferen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>

namespace {

// The "Show Zerkel In" items that keep the window out of the taskbar: "System
// tray only" and "None".
constexpr int kTrayOnlyItem = 1;
constexpr int kNoneItem = 3;

// Why something the current platform cannot do is not offered, as the user
// reads it beside the control.
QString Reason(const char* text)
{
    return QCoreApplication::translate("PlatformLimits", text);
}

void MarkUnavailable(QWidget* control, const QString& reason)
{
    if (!control)
        return;
    control->setEnabled(false);
    control->setToolTip(reason);
    control->setAccessibleDescription(reason);
}

} // namespace

void ShowPlatformLimits(TFormForPreferences* preferences, const desktop::Capabilities& platform)
{
    if (!platform.KeepsWindowOnTop)
        MarkUnavailable(
            preferences->CBAlwaysOnTop,
            Reason(QT_TRANSLATE_NOOP("PlatformLimits", "Not available on Wayland: the desktop alone decides which "
                                                       "windows stay on top.")));
    if (!platform.HidesTaskbarButton) {
        const QString reason = Reason(QT_TRANSLATE_NOOP(
            "PlatformLimits", "Not available on Wayland: the desktop alone decides which windows the taskbar shows."));
        for (const int item : {kTrayOnlyItem, kNoneItem})
            MarkUnavailable(preferences->ShowIconItems->button(item), reason);
    }
}
