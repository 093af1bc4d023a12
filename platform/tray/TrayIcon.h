// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tray/StatusNotifierItem.h"

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>
#include <optional>

// An icon in the desktop's notification area with a tooltip, a menu and
// click handlers.
//
// - Active: true puts the icon in the notification area, false takes it out;
//   setting the value it has does nothing. The QSystemTrayIcon is made only
//   when the icon is made active, so a program that never shows the icon never
//   has one (one switched off is freed when the event loop next runs). Freeing
//   the component removes the icon.
// - Hint: the tooltip is the part before the first "|", at most 63 characters.
// - A left click calls OnClick (left button, the modifier keys held, the mouse
//   position on the screen).
// - A right click opens PopupMenu at the mouse position; OnClick is not called.
// - Where a D-Bus notification area runs (a StatusNotifierWatcher with a host
//   on the session bus), the icon is our own StatusNotifierItem and the menu
//   is exported beside it over dbusmenu: the host lists the items itself and
//   runs the one chosen. A host that asks the program to open the menu instead
//   gets the popup at the point it gives. Elsewhere the icon is Qt's (an
//   XEmbed tray), which opens the menu at the click.
// - A host's "activate" (its left click) is a left click at the host's point.
// - A double click runs PopupMenu's default item (QMenu::setDefaultAction,
//   shown in bold) when it is enabled, and OnDblClick otherwise. Its first
//   click has already called OnClick.
// - Errors escaping OnClick and OnDblClick go to the default error display.
class TTrayIcon : public QObject {
    Q_OBJECT
public:
    using ClickHandler = std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)>;
    using Handler = std::function<void()>;

    // Windows' notification area kept tooltips to 63 characters.
    static constexpr int kMaxTooltipLength = 63;

    explicit TTrayIcon(QObject* parent = nullptr);
    ~TTrayIcon() override;

    bool Active() const { return icon_ != nullptr || busItem_ != nullptr; }
    void SetActive(bool active);

    QString Hint() const { return hint_; }
    void SetHint(const QString& text);
    QIcon Icon() const { return picture_; }
    void SetIcon(const QIcon& image);
    QMenu* PopupMenu() const { return menu_; }
    void SetPopupMenu(QMenu* popup);
    void SetOnClick(ClickHandler handler) { onClick_ = std::move(handler); }
    void SetOnDblClick(Handler handler) { onDblClick_ = std::move(handler); }

    // The tooltip shown for a hint.
    static QString TooltipOf(const QString& hint);

    // Whether the desktop has a notification area to show the icon in: a
    // D-Bus one, or an XEmbed tray (QSystemTrayIcon::isSystemTrayAvailable),
    // unless a test decides.
    static bool IsSystemTrayAvailable();

    // The point on the screen it falls on, or on the nearest screen, kept
    // inside the part of that screen windows may use.
    static QPoint OnScreen(QPoint point);

    // The icon as handed to an XEmbed tray; null while inactive or shown
    // through a D-Bus notification area.
    QSystemTrayIcon* SystemIcon() const { return icon_.get(); }

private:
    void Activated(QSystemTrayIcon::ActivationReason reason);
    void Click(QPoint pos);
    void OpenMenu(QPoint pos);
    bool ShowOnBus();

    std::unique_ptr<QSystemTrayIcon> icon_;
    std::unique_ptr<TStatusNotifierItem> busItem_;
    QString hint_;
    QIcon picture_;
    QPointer<QMenu> menu_;
    ClickHandler onClick_;
    Handler onDblClick_;
};

// What a test can do in place of the desktop and the person at it.
namespace tray {

// Decides what TTrayIcon::IsSystemTrayAvailable answers; nothing restores the
// real answer.
void OverrideAvailability(std::optional<bool> available);

// Clicks the icon as the notification area reports it: Trigger (left click),
// Context (right click), DoubleClick (after its first click's Trigger).
// Returns false, doing nothing, while the icon is not active, since there is
// nothing to click then.
bool Simulate(const TTrayIcon& trayIcon, QSystemTrayIcon::ActivationReason reason);

} // namespace tray
