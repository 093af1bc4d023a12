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
    icon = std::make_unique<QSystemTrayIcon>(picture);
    icon->setToolTip(TooltipOf(hint));
    // Before show(): a D-Bus host reads the menu when the icon is registered.
    icon->setContextMenu(menu);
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
    if (icon)
        icon->setContextMenu(menu);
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
        OpenMenu();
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

void TTrayIcon::OpenMenu()
{
    // An XEmbed tray has opened the menu at the click before it reports the
    // click. A D-Bus host's ContextMenu(x, y) reaches the program without its
    // point (QSystemTrayIcon::geometry() is empty there too), so the mouse
    // position is the best place left: the host was clicked where it is.
    if (menu && !menu->isVisible())
        menu->popup(QCursor::pos());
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
