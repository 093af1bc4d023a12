// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariantMap>

class QAction;

// One item of a menu as com.canonical.dbusmenu describes it to a host: its
// properties, by the protocol's names and in the protocol's forms.
namespace dbus_menu {

// Every property an item has, with the value it has when the item leaves it
// out. A host may ask for any of them.
QVariantMap DefaultProperties();

// The properties of one of a menu's actions, without those that have their
// default value. Labels use "_" for the mnemonic.
QVariantMap PropertiesOf(const QAction* action);

} // namespace dbus_menu
