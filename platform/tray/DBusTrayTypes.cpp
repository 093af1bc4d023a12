// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tray/DBusTrayTypes.h"

#include <QDBusMetaType>

namespace dbus_tray {

// Hands Qt the stream operators below, which it then uses to build each type's signature and to
// write and read its values. The lists are registered beside their elements because a list is a
// type of its own to Qt, and its items go through the element's operators.
void RegisterTypes()
{
    // The initializer of a local static runs once, even when threads call at the same time, so
    // calling this again costs next to nothing.
    static const bool registered = [] {
        qDBusRegisterMetaType<IconImage>();
        qDBusRegisterMetaType<IconImages>();
        qDBusRegisterMetaType<ToolTip>();
        qDBusRegisterMetaType<MenuLayout>();
        qDBusRegisterMetaType<MenuItemProperties>();
        qDBusRegisterMetaType<MenuItemPropertiesList>();
        qDBusRegisterMetaType<MenuItemRemoved>();
        qDBusRegisterMetaType<MenuItemRemovedList>();
        qDBusRegisterMetaType<MenuEvent>();
        qDBusRegisterMetaType<MenuEvents>();
        // A menu item's shortcut (aas).
        qDBusRegisterMetaType<QList<QStringList>>();
        return true;
    }();
    (void)registered;
}

QDBusArgument& operator<<(QDBusArgument& out, const IconImage& image)
{
    // The order of the fields between begin and end is the signature on the wire, so a change here
    // must be made in the matching reader too. This holds for every pair of operators below.
    out.beginStructure();
    out << image.Width << image.Height << image.Pixels;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, IconImage& image)
{
    in.beginStructure();
    in >> image.Width >> image.Height >> image.Pixels;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const ToolTip& tip)
{
    // The images are written as an array of structures through the operator for IconImage; with no
    // images an empty array still goes out, which keeps the signature whole.
    out.beginStructure();
    out << tip.IconName << tip.Images << tip.Title << tip.Description;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, ToolTip& tip)
{
    in.beginStructure();
    in >> tip.IconName >> tip.Images >> tip.Title >> tip.Description;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const MenuLayout& layout)
{
    // A D-Bus signature cannot contain itself, so a child is wrapped in a variant, whose signature
    // travels with its value. Writing that variant comes back to this operator one level down: for
    // item 0 holding 2, which holds 3, the layout of 3 lies in a variant inside that of 2. The
    // array is given its element type up front, so an item without children still sends a valid,
    // empty array.
    out.beginStructure();
    out << layout.Id << layout.Properties;
    // The children are variants, each holding a layout.
    out.beginArray(qMetaTypeId<QDBusVariant>());
    for (const MenuLayout& child : layout.Children)
        out << QDBusVariant(QVariant::fromValue(child));
    out.endArray();
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, MenuLayout& layout)
{
    in.beginStructure();
    in >> layout.Id >> layout.Properties;
    // Children are appended below, so a layout that is read into twice would otherwise keep its
    // old ones.
    layout.Children.clear();
    in.beginArray();
    while (!in.atEnd()) {
        QDBusVariant variant;
        in >> variant;
        // Qt leaves a structure inside a received variant undecoded, as a QDBusArgument. Reading
        // it with this same operator decodes the child and, through it, the levels below.
        const QDBusArgument child = variant.variant().value<QDBusArgument>();
        MenuLayout item;
        child >> item;
        layout.Children.append(item);
    }
    in.endArray();
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const MenuItemProperties& item)
{
    out.beginStructure();
    out << item.Id << item.Properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, MenuItemProperties& item)
{
    in.beginStructure();
    in >> item.Id >> item.Properties;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const MenuItemRemoved& item)
{
    out.beginStructure();
    // Just the names are sent, since a removed property has no value left to give.
    out << item.Id << item.Names;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, MenuItemRemoved& item)
{
    in.beginStructure();
    in >> item.Id >> item.Names;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const MenuEvent& event)
{
    out.beginStructure();
    // The data is held as a QDBusVariant, so it is written as a variant (v) whatever type it
    // contains.
    out << event.Id << event.Name << event.Data << event.Timestamp;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, MenuEvent& event)
{
    in.beginStructure();
    in >> event.Id >> event.Name >> event.Data >> event.Timestamp;
    in.endStructure();
    return in;
}

} // namespace dbus_tray
