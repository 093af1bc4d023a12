#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A notification area of our own on the session bus, as desktop hosts see
the program's tray icon (StatusNotifierItem with its dbusmenu).

  sni.py watch LOG       the StatusNotifierWatcher, with a host registered;
                         writes "ready", then "registered NAME" and
                         "unregistered NAME" lines to LOG as items come and go
  sni.py menu NAME       the labels of the item's exported menu, one a line
                         (a separator is "-")
  sni.py click NAME LABEL  chooses the menu item with that label, as a host
                         does when the person picks it from the host's menu
  sni.py activate NAME   the host's left click (Activate)
  sni.py context NAME X Y  the host asks the program to open its menu
  sni.py property NAME PROPERTY  prints one StatusNotifierItem property
  sni.py tooltip NAME    the title of the item's tooltip
  sni.py pixmaps NAME    the sizes of the item's icon pixmaps, as WxH, one a
                         line, each checked to hold width x height x 4 bytes
"""

import sys

import dbus
import dbus.service

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
ITEM_PATH = "/StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPERTIES = "org.freedesktop.DBus.Properties"
# How long one call to the program may take on a loaded machine.
CALL_TIMEOUT_SECONDS = 20


# Qt reads the watcher's properties through the interface it introspects, and
# dbus-python would leave the properties out of its own description.
WATCHER_XML = """<node>
 <interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
 </interface>
 <interface name="org.freedesktop.DBus.Properties">
  <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
 </interface>
 <interface name="org.freedesktop.DBus.Introspectable">
  <method name="Introspect"><arg type="s" direction="out"/></method>
 </interface>
</node>
"""


class Watcher(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, WATCHER_PATH)
        self.bus = bus
        self.log = log
        self.items = []
        bus.add_signal_receiver(self.owner_changed, signal_name="NameOwnerChanged",
                                dbus_interface="org.freedesktop.DBus", path="/org/freedesktop/DBus")

    def write(self, line):
        self.log.write(line + "\n")
        self.log.flush()

    @dbus.service.method(WATCHER, in_signature="s", out_signature="", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        # The protocol allows an object path on the caller's connection.
        name = sender + service if service.startswith("/") else service
        if name not in self.items:
            self.items.append(name)
            self.write("registered " + name)
            self.StatusNotifierItemRegistered(name)

    @dbus.service.method(WATCHER, in_signature="s", out_signature="")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, name):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemUnregistered(self, name):
        pass

    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, in_signature="", out_signature="s")
    def Introspect(self):
        return WATCHER_XML

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, prop):
        return self.GetAll(interface)[prop]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        if interface != WATCHER:
            raise dbus.exceptions.DBusException("org.freedesktop.DBus.Error.UnknownInterface")
        return {
            "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(True),
            "ProtocolVersion": dbus.Int32(0),
        }

    def owner_changed(self, name, old, new):
        gone = [item for item in self.items if item == name or item.startswith(name + "/")]
        if new or not gone:
            return
        for item in gone:
            self.items.remove(item)
            self.write("unregistered " + item)
            self.StatusNotifierItemUnregistered(item)


def watch(log_path):
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    with open(log_path, "a", encoding="utf-8") as log:
        watcher = Watcher(bus, log)
        # The host a desktop panel registers; hosts own a name of this form.
        host = dbus.service.BusName("org.kde.StatusNotifierHost-test", bus)
        name = dbus.service.BusName(WATCHER, bus, do_not_queue=True)
        watcher.write("ready")
        GLib.MainLoop().run()
        del host, name


def split(name):
    service, _, path = name.partition("/")
    return service, "/" + path if path else ITEM_PATH


def item_property(bus, name, prop):
    service, path = split(name)
    return bus.get_object(service, path).Get(ITEM, prop, dbus_interface=PROPERTIES,
                                             timeout=CALL_TIMEOUT_SECONDS)


def menu_object(bus, name):
    service, _ = split(name)
    return bus.get_object(service, str(item_property(bus, name, "Menu")))


def menu_items(bus, name):
    """The top-level items as (id, label), a separator labelled "-"."""
    _, (_, _, children) = menu_object(bus, name).GetLayout(
        0, 1, dbus.Array([], signature="s"), dbus_interface=MENU, timeout=CALL_TIMEOUT_SECONDS)
    items = []
    for child in children:
        item_id, props, _ = child
        if props.get("visible", True) is False:
            continue
        label = "-" if props.get("type") == "separator" else str(props.get("label", ""))
        items.append((int(item_id), label))
    return items


def run(usage, commands, argv):
    """Runs the command argv[1] names with the words after it, and returns its
    status (0 when it gives none); without a word for the command, or for a
    command not in the table, prints the usage and returns 2."""
    if len(argv) < 3 or argv[1] not in commands:
        print(usage, file=sys.stderr)
        return 2
    return commands[argv[1]](*argv[2:]) or 0


def on_item(command):
    """The command, given the session bus and the item's object before the
    item's name and the words after it."""
    def call(name, *words):
        bus = dbus.SessionBus()
        return command(bus, bus.get_object(*split(name)), name, *words)
    return call


def show_menu(bus, _item, name):
    for _, label in menu_items(bus, name):
        print(label)


def click(bus, _item, name, label):
    ids = [item_id for item_id, text in menu_items(bus, name) if text == label]
    if len(ids) != 1:
        print("no single menu item labelled " + label, file=sys.stderr)
        return 1
    menu_object(bus, name).Event(ids[0], "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0),
                                 dbus_interface=MENU, timeout=CALL_TIMEOUT_SECONDS)
    return 0


def show_tooltip(bus, _item, name):
    _, _, title, _ = item_property(bus, name, "ToolTip")
    print(title)


def show_pixmaps(bus, _item, name):
    for width, height, pixels in item_property(bus, name, "IconPixmap"):
        if len(pixels) != width * height * 4:
            print("pixmap %dx%d holds %d bytes" % (width, height, len(pixels)), file=sys.stderr)
            return 1
        print("%dx%d" % (width, height))
    return 0


COMMANDS = {
    "watch": watch,
    "menu": on_item(show_menu),
    "click": on_item(click),
    "activate": on_item(lambda _bus, item, _name: item.Activate(0, 0, dbus_interface=ITEM,
                                                                  timeout=CALL_TIMEOUT_SECONDS)),
    "context": on_item(lambda _bus, item, _name, x, y: item.ContextMenu(int(x), int(y), dbus_interface=ITEM,
                                                                          timeout=CALL_TIMEOUT_SECONDS)),
    "property": on_item(lambda bus, _item, name, prop: print(item_property(bus, name, prop))),
    "tooltip": on_item(show_tooltip),
    "pixmaps": on_item(show_pixmaps),
}


if __name__ == "__main__":
    sys.exit(run(__doc__, COMMANDS, sys.argv))
