// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/TrayIcon.h"

#include "platform/ui/ErrorGuard.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>

namespace {

std::optional<bool>& AvailabilityOverride()
{
    static std::optional<bool> available;
    return available;
}

} // namespace

TTrayIcon::TTrayIcon(QObject* parent) : QObject(parent) {}

TTrayIcon::~TTrayIcon()
{
    if (icon)
        icon->hide();
}

void TTrayIcon::SetActive(bool active)
{
    if (active == Active())
        return;
    if (!active) {
        icon->hide();
        // The icon's own click may be what turns it off: that click finishes
        // before the icon object goes.
        icon.release()->deleteLater();
        return;
    }
    // The menu is ours to open: handed to QSystemTrayIcon, some trays would
    // open it on a left click too.
    icon = std::make_unique<QSystemTrayIcon>(picture);
    icon->setToolTip(TooltipOf(hint));
    connect(icon.get(), &QSystemTrayIcon::activated, this, &TTrayIcon::Activated);
    icon->show();
}

void TTrayIcon::SetHint(const QString& text)
{
    hint = text;
    if (icon)
        icon->setToolTip(TooltipOf(hint));
}

void TTrayIcon::SetIcon(const QIcon& image)
{
    picture = image;
    if (icon)
        icon->setIcon(picture);
}

void TTrayIcon::SetPopupMenu(QMenu* popup)
{
    menu = popup;
}

QString TTrayIcon::TooltipOf(const QString& hint)
{
    QString tip = hint.section(u'|', 0, 0);
    if (tip.size() > kMaxTooltipLength) {
        // Never cut a character in half.
        const bool splitsPair = tip.at(kMaxTooltipLength - 1).isHighSurrogate();
        tip.truncate(splitsPair ? kMaxTooltipLength - 1 : kMaxTooltipLength);
    }
    return tip;
}

bool TTrayIcon::IsSystemTrayAvailable()
{
    if (const auto& available = AvailabilityOverride())
        return *available;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::Activated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        if (onClick) {
            const QPoint pos = QCursor::pos();
            const Qt::KeyboardModifiers shift = QGuiApplication::keyboardModifiers();
            RunGuarded([&] { onClick(Qt::LeftButton, shift, pos); });
        }
        break;
    case QSystemTrayIcon::Context:
        if (menu)
            menu->popup(QCursor::pos());
        break;
    case QSystemTrayIcon::DoubleClick:
        if (QAction* item = menu ? menu->defaultAction() : nullptr;
            item && item->isEnabled() && menu->actions().contains(item)) {
            // The item's own handler guards itself, as every menu command does.
            item->trigger();
        } else if (onDblClick) {
            RunGuarded([&] { onDblClick(); });
        }
        break;
    default:
        break;
    }
}

namespace tray {

void OverrideAvailability(std::optional<bool> available)
{
    AvailabilityOverride() = available;
}

bool Simulate(const TTrayIcon& trayIcon, QSystemTrayIcon::ActivationReason reason)
{
    QSystemTrayIcon* icon = trayIcon.SystemIcon();
    if (!icon)
        return false;
    emit icon->activated(reason);
    return true;
}

} // namespace tray
