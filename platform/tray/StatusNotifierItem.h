// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tray/DBusTrayTypes.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QDBusServiceWatcher;
class QMenu;
class TDBusMenu;

// An icon in a D-Bus notification area (the StatusNotifierItem protocol, as
// Plasma and GNOME's AppIndicator extension speak it), with its menu exported
// beside it over dbusmenu.
//
// Shown, the item takes a bus name of its own, puts itself and its menu on
// the session bus and registers with the notification area's watcher, again
// whenever a new watcher starts. Hidden or freed, it gives the name back,
// which tells the watcher the icon is gone.
//
// The host reports its clicks with the point it gives (screen coordinates):
// Activate (its left click) calls OnActivate, and ContextMenu (a host that
// does not draw the menu itself) calls OnContextMenu. The middle click and
// the wheel do nothing.
class TStatusNotifierItem : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ Category)
    Q_PROPERTY(QString Id READ Id)
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(int WindowId READ WindowId)
    Q_PROPERTY(QString IconThemePath READ IconThemePath)
    Q_PROPERTY(QDBusObjectPath Menu READ Menu)
    Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
    Q_PROPERTY(QString IconName READ IconName)
    Q_PROPERTY(dbus_tray::IconImages IconPixmap READ IconPixmap)
    Q_PROPERTY(QString OverlayIconName READ EmptyName)
    Q_PROPERTY(dbus_tray::IconImages OverlayIconPixmap READ NoImages)
    Q_PROPERTY(QString AttentionIconName READ EmptyName)
    Q_PROPERTY(dbus_tray::IconImages AttentionIconPixmap READ NoImages)
    Q_PROPERTY(QString AttentionMovieName READ EmptyName)
    Q_PROPERTY(dbus_tray::ToolTip ToolTip READ ToolTip)

public:
    using PointHandler = std::function<void(QPoint)>;

    // The watcher of the desktop's notification area, on the session bus.
    static constexpr const char* kWatcherService = "org.kde.StatusNotifierWatcher";
    static constexpr const char* kObjectPath = "/StatusNotifierItem";

    explicit TStatusNotifierItem(QObject* parent = nullptr);
    ~TStatusNotifierItem() override;

    // Puts the item on the bus; false when the bus refuses it (it is then
    // not shown). Hide takes it off again.
    bool Show();
    void Hide();
    bool Shown() const { return !BusName.isEmpty(); }

    void SetIcon(const QIcon& icon);
    void SetToolTip(const QString& text);
    void SetMenu(QMenu* menu);
    void SetOnActivate(PointHandler handler) { OnActivate = std::move(handler); }
    void SetOnContextMenu(PointHandler handler) { OnContextMenu = std::move(handler); }

    // The bus name the item is shown under; empty while hidden.
    QString ServiceName() const { return BusName; }

    QString Category() const { return QStringLiteral("ApplicationStatus"); }
    QString Id() const;
    QString Title() const;
    QString Status() const { return QStringLiteral("Active"); }
    int WindowId() const { return 0; }
    QString IconThemePath() const { return {}; }
    QDBusObjectPath Menu() const;
    bool ItemIsMenu() const { return false; }
    QString IconName() const { return Picture.name(); }
    dbus_tray::IconImages IconPixmap() const;
    dbus_tray::ToolTip ToolTip() const;
    QString EmptyName() const { return {}; }
    dbus_tray::IconImages NoImages() const { return {}; }

public slots:
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void ContextMenu(int x, int y);
    void Scroll(int delta, const QString& orientation);

signals:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    void RegisterWithWatcher();

    QDBusConnection Connection;
    QString BusName;
    QIcon Picture;
    QString Tip;
    QPointer<QMenu> PopupMenu;
    std::unique_ptr<TDBusMenu> MenuExport;
    std::unique_ptr<QDBusServiceWatcher> WatcherWatch;
    PointHandler OnActivate;
    PointHandler OnContextMenu;
};
