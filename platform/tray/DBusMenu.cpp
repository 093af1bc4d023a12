// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tray/DBusMenu.h"

#include <QAction>
#include <QDBusError>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QSet>
#include <QTimer>

namespace {

// The events of an item a host reports, by the protocol's names.
constexpr const char* kClicked = "clicked";
constexpr const char* kOpened = "opened";
constexpr const char* kClosed = "closed";

} // namespace

TDBusMenu::TDBusMenu(QMenu* menu, QDBusConnection connection) : RootMenu(menu), Connection(std::move(connection))
{
    dbus_tray::RegisterTypes();
    if (RootMenu)
        Watch(RootMenu);
}

TDBusMenu::~TDBusMenu()
{
    // Only a registration of our own is undone; after a failed Export the path may belong to
    // another object on the same connection.
    if (Exported)
        Connection.unregisterObject(QLatin1String(kObjectPath));
}

bool TDBusMenu::Export()
{
    Exported = Connection.registerObject(QLatin1String(kObjectPath), this,
                                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                             QDBusConnection::ExportAllProperties);
    return Exported;
}

// The new menu may be null: id 0 then has no menu behind it and its layout has no children.
// Changed runs in either case, so hosts learn that what they hold is out of date.
void TDBusMenu::SetMenu(QMenu* menu)
{
    if (RootMenu)
        RootMenu->removeEventFilter(this);
    RootMenu = menu;
    if (RootMenu)
        Watch(RootMenu);
    Changed();
}

QString TDBusMenu::Direction() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

uint TDBusMenu::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                          dbus_tray::MenuLayout& layout)
{
    // An unknown parent gets the layout from the root instead of an error. Building the layout may
    // hand out new ids but does not move Revision, so the number returned belongs to this layout.
    layout = LayoutOf(Known(parentId) ? parentId : 0, recursionDepth, propertyNames);
    return Revision;
}

QList<dbus_tray::MenuItemProperties> TDBusMenu::GetGroupProperties(const QList<int>& ids,
                                                                   const QStringList& propertyNames)
{
    QList<int> wanted = ids;
    if (wanted.isEmpty()) {
        // None named: all there are.
        wanted.append(0);
        // Holds just the items that IdOf has numbered so far; an action no layout has reached yet
        // has no id to answer with.
        for (auto it = Actions.cbegin(); it != Actions.cend(); ++it)
            if (it.value())
                wanted.append(it.key());
    }
    // Each item once, however often it is asked for: the answer never
    // outgrows the menu.
    QSet<int> answered;
    dbus_tray::MenuItemPropertiesList items;
    for (int id : wanted) {
        if (!Known(id) || answered.contains(id))
            continue;
        answered.insert(id);
        items.append({id, ItemProperties(id, propertyNames)});
    }
    return items;
}

QDBusVariant TDBusMenu::GetProperty(int id, const QString& name)
{
    const QVariantMap defaults = dbus_menu::DefaultProperties();
    if (!Known(id)) {
        Refuse(QStringLiteral("No menu item %1").arg(id));
        // Qt ignores the return value once an error reply has been sent; it counts only for a
        // direct call, where Refuse sends nothing.
        return QDBusVariant(QString());
    }
    if (!defaults.contains(name)) {
        Refuse(QStringLiteral("No menu item property of that name"));
        return QDBusVariant(QString());
    }
    // A known property that the item does not set is answered with its default, so the host gets a
    // value and not an error.
    return QDBusVariant(ItemProperties(id, {}).value(name, defaults.value(name)));
}

void TDBusMenu::Refuse(const QString& message)
{
    // Outside a D-Bus call there is no message to reply to.
    if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, message);
}

// Event names other than the three here are ignored, and so is an id without an action or menu. A
// click does nothing on a disabled item or on one that opens a submenu.
void TDBusMenu::Event(int id, const QString& eventId, const QDBusVariant&, uint)
{
    if (eventId == QLatin1String(kClicked)) {
        // After the host has its answer: the item may open a dialog or end
        // the program.
        if (QAction* action = ActionOf(id); action && action->isEnabled() && !action->menu())
            QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    } else if (eventId == QLatin1String(kOpened)) {
        // The host draws the menu, so the QMenu itself is not shown; emitting its signal by hand
        // lets slots that fill or update it on opening still run.
        if (QMenu* menu = MenuOf(id))
            emit menu->aboutToShow();
    } else if (eventId == QLatin1String(kClosed)) {
        if (QMenu* menu = MenuOf(id))
            emit menu->aboutToHide();
    }
}

// An unknown id is reported back but does not stop the events after it. Clicks are queued by
// Event, so they run after the whole group has been handled.
QList<int> TDBusMenu::EventGroup(const QList<dbus_tray::MenuEvent>& events)
{
    QList<int> errors;
    for (const dbus_tray::MenuEvent& event : events) {
        if (Known(event.Id))
            Event(event.Id, event.Name, event.Data, event.Timestamp);
        else
            errors.append(event.Id);
    }
    return errors;
}

bool TDBusMenu::AboutToShow(int id)
{
    const uint before = Revision;
    if (QMenu* menu = MenuOf(id))
        emit menu->aboutToShow();
    return Revision != before;
}

QList<int> TDBusMenu::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors)
{
    QList<int> updates;
    idErrors.clear();
    for (int id : ids) {
        if (!Known(id))
            idErrors.append(id);
        else if (AboutToShow(id))
            updates.append(id);
    }
    return updates;
}

bool TDBusMenu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged:
        Changed();
        break;
    default:
        break;
    }
    // Changes are only observed here; the event still goes on to the menu.
    return QObject::eventFilter(watched, event);
}

int TDBusMenu::IdOf(QAction* action)
{
    // The entry counts only when Actions still gives this same action for its id; otherwise the
    // action gets a new number. Hosts name items by id in later calls, so an action must keep its
    // id from one layout to the next.
    if (auto it = Ids.constFind(action); it != Ids.cend() && Actions.value(it.value()) == action)
        return it.value();
    const int id = NextId++;
    Ids.insert(action, id);
    Actions.insert(id, action);
    // Numbering an action is also when its submenu comes under watch, so that changes inside the
    // submenu reach Changed too.
    if (QMenu* submenu = action->menu())
        Watch(submenu);
    return id;
}

QAction* TDBusMenu::ActionOf(int id) const
{
    return Actions.value(id);
}

QMenu* TDBusMenu::MenuOf(int id) const
{
    if (id == 0)
        return RootMenu;
    const QAction* action = ActionOf(id);
    return action ? action->menu() : nullptr;
}

dbus_tray::MenuLayout TDBusMenu::LayoutOf(int id, int depth, const QStringList& names)
{
    dbus_tray::MenuLayout layout;
    layout.Id = id;
    layout.Properties = ItemProperties(id, names);
    // A depth of -1 asks for the whole tree, 0 for the item alone.
    QMenu* menu = MenuOf(id);
    if (!menu || depth == 0)
        return layout;
    // Children get their ids here, on the way down. With depth 1 the children are called with 0
    // and return their properties alone; a negative depth is passed on unchanged and so never runs
    // out.
    for (QAction* child : menu->actions())
        layout.Children.append(LayoutOf(IdOf(child), depth < 0 ? depth : depth - 1, names));
    return layout;
}

QVariantMap TDBusMenu::ItemProperties(int id, const QStringList& names) const
{
    QVariantMap properties;
    if (id == 0)
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    else if (const QAction* action = ActionOf(id))
        properties = PropertiesOf(action);
    if (names.isEmpty())
        return properties;
    // erase returns the iterator after the removed entry, so the loop must not step on by itself
    // as well.
    for (auto it = properties.begin(); it != properties.end();)
        it = names.contains(it.key()) ? std::next(it) : properties.erase(it);
    return properties;
}

void TDBusMenu::Watch(QMenu* menu)
{
    menu->installEventFilter(this);
}

void TDBusMenu::Changed()
{
    // Several changes at once (a menu being filled) make one update.
    if (UpdatePending)
        return;
    UpdatePending = true;
    // The timer fires once control is back in the event loop: ten actions added in a row raise
    // Revision by one and send one signal. With this as its context, the call is dropped if the
    // object is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the signal, so that a change made by a slot connected to it schedules an
        // update of its own.
        UpdatePending = false;
        ++Revision;
        emit LayoutUpdated(Revision, 0);
    });
}
