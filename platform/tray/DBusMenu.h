// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tray/DBusMenuItem.h"
#include "platform/tray/DBusTrayTypes.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;

// A menu as a D-Bus notification area reads and runs it (com.canonical.dbusmenu,
// version 3): the host asks for the items and their labels, draws the menu
// itself and reports which item was chosen, which is then triggered as if it
// had been clicked in the menu. Item 0 is the menu itself; every other item
// keeps the number it was first given while the menu lives. A change to the
// menu's items tells the host to read the layout again.
//
// Any program on the bus may call it: an unknown item or property is answered
// with an error, and no call does more work than the menu has items.
class TDBusMenu : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ ProtocolVersion)
    Q_PROPERTY(QString TextDirection READ Direction)
    Q_PROPERTY(QString Status READ MenuStatus)
    Q_PROPERTY(QStringList IconThemePath READ ThemePaths)

public:
    // The path the menu is exported at.
    static constexpr const char* kObjectPath = "/MenuBar";

    // Exports the menu on the connection at kObjectPath; the menu stays the
    // caller's. Export() reports whether the path could be taken.
    TDBusMenu(QMenu* menu, QDBusConnection connection);
    ~TDBusMenu() override;
    bool Export();

    // Exports another menu in place of the first; the host reads it anew.
    void SetMenu(QMenu* menu);

    // The properties a host reads of one of the menu's actions, without those
    // that have their default value. Labels use "_" for the mnemonic.
    static QVariantMap PropertiesOf(const QAction* action) { return dbus_menu::PropertiesOf(action); }

    uint ProtocolVersion() const { return kVersion; }
    QString Direction() const;
    QString MenuStatus() const { return QStringLiteral("normal"); }
    QStringList ThemePaths() const { return {}; }

public slots:
    // The container types are spelt out, not by their aliases: the bus finds
    // the types of a method's arguments by these names, and leaves out a
    // method it cannot.
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames, dbus_tray::MenuLayout& layout);
    QList<dbus_tray::MenuItemProperties> GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames);
    // A property's value, its default when the item does not set it.
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const QList<dbus_tray::MenuEvent>& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

signals:
    // Spelt out, not by their aliases: the bus knows the types by these names.
    void ItemsPropertiesUpdated(const QList<dbus_tray::MenuItemProperties>& updated,
                                const QList<dbus_tray::MenuItemRemoved>& removed);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr uint kVersion = 3;

    int IdOf(QAction* action);
    QAction* ActionOf(int id) const;
    QMenu* MenuOf(int id) const;
    dbus_tray::MenuLayout LayoutOf(int id, int depth, const QStringList& names);
    // The item's properties (the menu's own for 0), only those named when
    // any are.
    QVariantMap ItemProperties(int id, const QStringList& names) const;
    void Watch(QMenu* menu);
    void Changed();
    bool Known(int id) const { return id == 0 || ActionOf(id) != nullptr; }
    // Answers the call on the bus with an error (nothing for a direct call).
    void Refuse(const QString& message);

    QPointer<QMenu> RootMenu;
    QDBusConnection Connection;
    bool Exported = false;
    uint Revision = 1;
    bool UpdatePending = false;
    int NextId = 1;
    QHash<QAction*, int> Ids;
    QHash<int, QPointer<QAction>> Actions;
};
