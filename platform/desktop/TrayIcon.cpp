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
        // The icon's own click may be what turns it off: that click finishes
        // before the icon object goes.
        if (busItem) {
            busItem->Hide();
            busItem.release()->deleteLater();
        } else {
            icon->hide();
            icon.release()->deleteLater();
        }
        return;
    }
    if (TStatusNotifierItem::HostAvailable() && ShowOnBus())
        return;
    icon = std::make_unique<QSystemTrayIcon>(picture);
    icon->setToolTip(TooltipOf(hint));
    // Before show(): a D-Bus host reads the menu when the icon is registered.
    icon->setContextMenu(menu);
    connect(icon.get(), &QSystemTrayIcon::activated, this, &TTrayIcon::Activated);
    icon->show();
}

bool TTrayIcon::ShowOnBus()
{
    busItem = std::make_unique<TStatusNotifierItem>();
    busItem->SetIcon(picture);
    busItem->SetToolTip(TooltipOf(hint));
    busItem->SetMenu(menu);
    busItem->SetOnActivate([this](QPoint pos) { Click(pos); });
    busItem->SetOnContextMenu([this](QPoint pos) { OpenMenu(pos); });
    if (busItem->Show())
        return true;
    busItem.reset();
    return false;
}

void TTrayIcon::SetHint(const QString& text)
{
    hint = text;
    if (icon)
        icon->setToolTip(TooltipOf(hint));
    if (busItem)
        busItem->SetToolTip(TooltipOf(hint));
}

void TTrayIcon::SetIcon(const QIcon& image)
{
    picture = image;
    if (icon)
        icon->setIcon(picture);
    if (busItem)
        busItem->SetIcon(picture);
}

void TTrayIcon::SetPopupMenu(QMenu* popup)
{
    menu = popup;
    if (icon)
        icon->setContextMenu(menu);
    if (busItem)
        busItem->SetMenu(menu);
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
    // A D-Bus notification area shows our own item; Qt is asked only about an
    // XEmbed tray.
    return TStatusNotifierItem::HostAvailable() || QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::Activated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        Click(QCursor::pos());
        break;
    case QSystemTrayIcon::Context:
        OpenMenu(QCursor::pos());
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

void TTrayIcon::Click(QPoint pos)
{
    if (!onClick)
        return;
    const Qt::KeyboardModifiers shift = QGuiApplication::keyboardModifiers();
    RunGuarded([&] { onClick(Qt::LeftButton, shift, pos); });
}

void TTrayIcon::OpenMenu(QPoint pos)
{
    // An XEmbed tray has opened the menu at the click before it reports the
    // click, and Qt's icon tells no point: there the mouse is where the click
    // was. A D-Bus host gives its point.
    if (menu && !menu->isVisible())
        menu->popup(pos);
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
