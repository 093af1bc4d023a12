// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tray/TrayIcon.h"

#include "platform/tray/TrayHostWatch.h"
#include "platform/ui/ErrorGuard.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <algorithm>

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
    if (icon_)
        icon_->hide();
}

void TTrayIcon::SetActive(bool active)
{
    if (active == Active())
        return;
    if (!active) {
        // The icon's own click may be what turns it off: that click finishes
        // before the icon object goes.
        if (busItem_) {
            busItem_->Hide();
            busItem_.release()->deleteLater();
        } else {
            icon_->hide();
            icon_.release()->deleteLater();
        }
        return;
    }
    // Where a watcher owns its name, Qt's own check for a tray would wait on
    // it as well: the item goes on the bus, and the watcher shows it to the
    // host it has now or one that comes later.
    if (TrayHostWatch::Instance().WatcherPresent()) {
        ShowOnBus();
        return;
    }
    icon_ = std::make_unique<QSystemTrayIcon>(picture_);
    icon_->setToolTip(TooltipOf(hint_));
    // Before show(): a D-Bus host reads the menu when the icon is registered.
    icon_->setContextMenu(menu_);
    connect(icon_.get(), &QSystemTrayIcon::activated, this, &TTrayIcon::Activated);
    icon_->show();
}

bool TTrayIcon::ShowOnBus()
{
    busItem_ = std::make_unique<TStatusNotifierItem>();
    busItem_->SetIcon(picture_);
    busItem_->SetToolTip(TooltipOf(hint_));
    busItem_->SetMenu(menu_);
    busItem_->SetOnActivate([this](QPoint pos) { Click(pos); });
    busItem_->SetOnContextMenu([this](QPoint pos) { OpenMenu(pos); });
    if (busItem_->Show())
        return true;
    busItem_.reset();
    return false;
}

void TTrayIcon::SetHint(const QString& text)
{
    hint_ = text;
    if (icon_)
        icon_->setToolTip(TooltipOf(hint_));
    if (busItem_)
        busItem_->SetToolTip(TooltipOf(hint_));
}

void TTrayIcon::SetIcon(const QIcon& image)
{
    picture_ = image;
    if (icon_)
        icon_->setIcon(picture_);
    if (busItem_)
        busItem_->SetIcon(picture_);
}

void TTrayIcon::SetPopupMenu(QMenu* popup)
{
    menu_ = popup;
    if (icon_)
        icon_->setContextMenu(menu_);
    if (busItem_)
        busItem_->SetMenu(menu_);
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
    // XEmbed tray, and never while a watcher owns its name, since Qt would
    // then wait for that watcher's answer.
    const TrayHostWatch& watch = TrayHostWatch::Instance();
    if (watch.WatcherPresent())
        return watch.HostAvailable();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

QPoint TTrayIcon::OnScreen(QPoint point)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return point;
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) {
        // The nearest screen, by the distance from the point to its area.
        auto distance = [point](const QScreen* candidate) {
            const QRect area = candidate->geometry();
            const qint64 dx = std::max({qint64(area.left()) - point.x(), qint64(0), qint64(point.x()) - area.right()});
            const qint64 dy = std::max({qint64(area.top()) - point.y(), qint64(0), qint64(point.y()) - area.bottom()});
            return std::max(dx, dy);
        };
        screen = *std::min_element(screens.cbegin(), screens.cend(),
                                   [&](const QScreen* a, const QScreen* b) { return distance(a) < distance(b); });
    }
    const QRect area = screen->availableGeometry();
    return {std::clamp(point.x(), area.left(), area.right()), std::clamp(point.y(), area.top(), area.bottom())};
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
        if (QAction* item = menu_ ? menu_->defaultAction() : nullptr;
            item && item->isEnabled() && menu_->actions().contains(item)) {
            // The item's own handler guards itself, as every menu command does.
            item->trigger();
        } else if (onDblClick_) {
            RunGuarded([&] { onDblClick_(); });
        }
        break;
    default:
        break;
    }
}

void TTrayIcon::Click(QPoint pos)
{
    if (!onClick_)
        return;
    const Qt::KeyboardModifiers shift = QGuiApplication::keyboardModifiers();
    RunGuarded([&] { onClick_(Qt::LeftButton, shift, pos); });
}

void TTrayIcon::OpenMenu(QPoint pos)
{
    // An XEmbed tray has opened the menu at the click before it reports the
    // click, and Qt's icon tells no point: there the mouse is where the click
    // was. A D-Bus host gives its point, which may lie anywhere: the menu
    // holds the keyboard while it is open, so it opens where it can be seen.
    if (menu_ && !menu_->isVisible())
        menu_->popup(OnScreen(pos));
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
