// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// The structures a D-Bus notification area reads from a tray item
// (StatusNotifierItem) and from the menu it exports (dbusmenu), in the
// signatures those protocols give them.
namespace dbus_tray {

// One size of an icon: width, height and the pixels as ARGB32 in network
// byte order (iiay).
struct IconImage {
    int Width = 0;
    int Height = 0;
    QByteArray Pixels;
};
using IconImages = QList<IconImage>;

// A tooltip: icon name, icon pixmaps, title, description (sa(iiay)ss).
struct ToolTip {
    QString IconName;
    IconImages Images;
    QString Title;
    QString Description;
};

// A menu item with its properties and, nested as variants, its children
// ((ia{sv}av)).
struct MenuLayout {
    int Id = 0;
    QVariantMap Properties;
    QList<MenuLayout> Children;
};

// An item's properties alone ((ia{sv})).
struct MenuItemProperties {
    int Id = 0;
    QVariantMap Properties;
};
using MenuItemPropertiesList = QList<MenuItemProperties>;

// An item's properties that were removed ((ias)).
struct MenuItemRemoved {
    int Id = 0;
    QStringList Names;
};
using MenuItemRemovedList = QList<MenuItemRemoved>;

// One event of EventGroup: item, event name, data, time ((isvu)).
struct MenuEvent {
    int Id = 0;
    QString Name;
    QDBusVariant Data;
    uint Timestamp = 0;
};
using MenuEvents = QList<MenuEvent>;

// Makes the types known to Qt's D-Bus layer; call before any is sent.
void RegisterTypes();

QDBusArgument& operator<<(QDBusArgument& out, const IconImage& image);
const QDBusArgument& operator>>(const QDBusArgument& in, IconImage& image);
QDBusArgument& operator<<(QDBusArgument& out, const ToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& in, ToolTip& tip);
QDBusArgument& operator<<(QDBusArgument& out, const MenuLayout& layout);
const QDBusArgument& operator>>(const QDBusArgument& in, MenuLayout& layout);
QDBusArgument& operator<<(QDBusArgument& out, const MenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& in, MenuItemProperties& item);
QDBusArgument& operator<<(QDBusArgument& out, const MenuItemRemoved& item);
const QDBusArgument& operator>>(const QDBusArgument& in, MenuItemRemoved& item);
QDBusArgument& operator<<(QDBusArgument& out, const MenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& in, MenuEvent& event);

} // namespace dbus_tray

Q_DECLARE_METATYPE(dbus_tray::IconImage)
Q_DECLARE_METATYPE(dbus_tray::ToolTip)
Q_DECLARE_METATYPE(dbus_tray::MenuLayout)
Q_DECLARE_METATYPE(dbus_tray::MenuItemProperties)
Q_DECLARE_METATYPE(dbus_tray::MenuItemRemoved)
Q_DECLARE_METATYPE(dbus_tray::MenuEvent)
