#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Calls the program's bus objects as an odd or hostile program on the same
bus would, and checks each answer. Each command prints "ok ..." lines and
ends with status 1 at the first answer that is wrong.

  probe.py properties ITEM   GetProperty of the menu: defaults, item 0, an
                             unknown id and an unknown name
  probe.py methods ITEM APP  every method of the tray item, its menu and the
                             running-copy service, in their introspection and
                             called once
  probe.py group ITEM        GetGroupProperties with one id a million times
  probe.py echo APP          ActivateAction with a name of a megabyte
  probe.py tokens APP N      N calls of Activate, each with another activation
                             token of a megabyte, and a few of the wrong type
  probe.py ending APP        Activate must answer that the program is ending
  probe.py activate APP      Activate, as a second start calls it

ITEM is the tray item's bus name, APP the application id.
"""

import sys
import xml.etree.ElementTree as ElementTree

import dbus

import sni

MENU = sni.MENU
ITEM = sni.ITEM
APPLICATION = "org.freedesktop.Application"
# A call that gets no answer in this time got none at all: the program
# answers at once.
ANSWER_SECONDS = 10
BIG = 1 << 20
# Methods each interface must offer on the bus.
METHODS = {
    MENU: ["GetLayout", "GetGroupProperties", "GetProperty", "Event", "EventGroup", "AboutToShow",
           "AboutToShowGroup"],
    ITEM: ["Activate", "SecondaryActivate", "ContextMenu", "Scroll"],
    APPLICATION: ["Activate", "Open", "ActivateAction"],
}
# The longest text an error may repeat of what it was sent.
MAX_ERROR_LENGTH = 200


def fail(message):
    print("FAIL " + message, file=sys.stderr)
    sys.exit(1)


def ok(message):
    print("ok   " + message)


def app_object(bus, app_id):
    """The running copy's service: the one name of the application id."""
    names = [str(name) for name in bus.list_names() if str(name).startswith(app_id)]
    if len(names) != 1:
        fail("expected one name of %s on the bus, found %s" % (app_id, names))
    path = "/" + names[0].replace(".", "/").replace("-", "_")
    return bus.get_object(names[0], path)


def error_of(call):
    try:
        call()
    except dbus.exceptions.DBusException as error:
        return error
    return None


def methods_of(obj, interface):
    xml = obj.Introspect(dbus_interface="org.freedesktop.DBus.Introspectable", timeout=ANSWER_SECONDS)
    for node in ElementTree.fromstring(xml).iter("interface"):
        if node.get("name") == interface:
            return {method.get("name") for method in node.iter("method")}
    return set()


def properties(bus, item):
    menu = sni.menu_object(bus, item)
    first = sni.menu_items(bus, item)[0][0]
    for name, expected in [("enabled", True), ("visible", True), ("type", "standard"), ("label", "Restore")]:
        error = error_of(lambda: menu.GetProperty(first, name, dbus_interface=MENU, timeout=ANSWER_SECONDS))
        if error:
            fail("GetProperty(%d, %s): %s" % (first, name, error.get_dbus_name()))
        value = menu.GetProperty(first, name, dbus_interface=MENU, timeout=ANSWER_SECONDS)
        if value != expected:
            fail("GetProperty(%d, %s) is %r, not %r" % (first, name, value, expected))
        ok("GetProperty(%d, %s) answers %r" % (first, name, expected))
    value = menu.GetProperty(0, "children-display", dbus_interface=MENU, timeout=ANSWER_SECONDS)
    if value != "submenu":
        fail("item 0's children-display is %r" % value)
    ok("GetProperty of item 0 answers")
    for item_id, name in [(0, "no-such-property"), (first, "no-such-property"), (999999, "label"),
                          (-1, "enabled")]:
        error = error_of(lambda: menu.GetProperty(item_id, name, dbus_interface=MENU, timeout=ANSWER_SECONDS))
        if error is None:
            fail("GetProperty(%d, %s) answered without an error" % (item_id, name))
        if error.get_dbus_name() == "org.freedesktop.DBus.Error.NoReply":
            fail("GetProperty(%d, %s) never answered" % (item_id, name))
        ok("GetProperty(%d, %s) answers %s" % (item_id, name, error.get_dbus_name()))


def methods(bus, item, app_id):
    menu = sni.menu_object(bus, item)
    service, path = sni.split(item)
    tray = bus.get_object(service, path)
    app = app_object(bus, app_id)
    for obj, interface in [(menu, MENU), (tray, ITEM), (app, APPLICATION)]:
        missing = set(METHODS[interface]) - methods_of(obj, interface)
        if missing:
            fail("%s lacks %s in its introspection" % (interface, sorted(missing)))
        ok("%s offers %s" % (interface, ", ".join(METHODS[interface])))
    no_names = dbus.Array([], signature="s")
    unknown = 999999
    calls = [
        ("GetLayout", lambda: menu.GetLayout(0, 1, no_names, dbus_interface=MENU, timeout=ANSWER_SECONDS)),
        ("GetGroupProperties",
         lambda: menu.GetGroupProperties(dbus.Array([0], signature="i"), no_names, dbus_interface=MENU,
                                         timeout=ANSWER_SECONDS)),
        ("GetProperty", lambda: menu.GetProperty(0, "children-display", dbus_interface=MENU, timeout=ANSWER_SECONDS)),
        ("Event", lambda: menu.Event(unknown, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0),
                                     dbus_interface=MENU, timeout=ANSWER_SECONDS)),
        ("EventGroup",
         lambda: menu.EventGroup(dbus.Array([(unknown, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))],
                                            signature="(isvu)"), dbus_interface=MENU, timeout=ANSWER_SECONDS)),
        ("AboutToShow", lambda: menu.AboutToShow(0, dbus_interface=MENU, timeout=ANSWER_SECONDS)),
        ("AboutToShowGroup",
         lambda: menu.AboutToShowGroup(dbus.Array([0, unknown], signature="i"), dbus_interface=MENU,
                                       timeout=ANSWER_SECONDS)),
        ("SecondaryActivate", lambda: tray.SecondaryActivate(0, 0, dbus_interface=ITEM, timeout=ANSWER_SECONDS)),
        ("Scroll", lambda: tray.Scroll(1, "vertical", dbus_interface=ITEM, timeout=ANSWER_SECONDS)),
        ("Open", lambda: app.Open(dbus.Array([], signature="s"), dbus.Dictionary({}, signature="sv"),
                                  dbus_interface=APPLICATION, timeout=ANSWER_SECONDS)),
        ("ActivateAction", lambda: app.ActivateAction("none", dbus.Array([], signature="v"),
                                                      dbus.Dictionary({}, signature="sv"),
                                                      dbus_interface=APPLICATION, timeout=ANSWER_SECONDS)),
    ]
    # Refusals the protocol allows: a service without documents or actions.
    refusals = {"Open", "ActivateAction"}
    answers = {}
    for name, call in calls:
        try:
            answers[name] = call()
        except dbus.exceptions.DBusException as error:
            if name not in refusals or error.get_dbus_name() != "org.freedesktop.DBus.Error.NotSupported":
                fail("%s: %s %s" % (name, error.get_dbus_name(), error.get_dbus_message()))
            answers[name] = error.get_dbus_name()
        ok("%s answers" % name)
    if list(answers["EventGroup"]) != [unknown]:
        fail("EventGroup did not name the unknown item: %r" % answers["EventGroup"])
    ok("EventGroup names the unknown item among its errors")
    # The left click and the menu at a point, last: they act on the window.
    tray.Activate(0, 0, dbus_interface=ITEM, timeout=ANSWER_SECONDS)
    tray.ContextMenu(10, 10, dbus_interface=ITEM, timeout=ANSWER_SECONDS)
    app.Activate(dbus.Dictionary({}, signature="sv"), dbus_interface=APPLICATION, timeout=ANSWER_SECONDS)
    ok("Activate, ContextMenu and the service's Activate answer")


def group(bus, item):
    menu = sni.menu_object(bus, item)
    first = sni.menu_items(bus, item)[0][0]
    ids = dbus.Array([first] * (BIG // 4 * 4), signature="i")
    answer = menu.GetGroupProperties(ids, dbus.Array(["label"], signature="s"), dbus_interface=MENU,
                                     timeout=ANSWER_SECONDS * 3)
    if [int(entry[0]) for entry in answer] != [first]:
        fail("an id asked for %d times was answered %d times" % (len(ids), len(answer)))
    ok("an id asked for %d times is answered once" % len(ids))


def echo(bus, app_id):
    app = app_object(bus, app_id)
    error = error_of(lambda: app.ActivateAction("x" * BIG, dbus.Array([], signature="v"),
                                                dbus.Dictionary({}, signature="sv"), dbus_interface=APPLICATION,
                                                timeout=ANSWER_SECONDS))
    if error is None:
        fail("ActivateAction of an unknown action answered without an error")
    if len(error.get_dbus_message()) > MAX_ERROR_LENGTH:
        fail("the error repeats %d characters" % len(error.get_dbus_message()))
    ok("the error of a megabyte's action name is %d characters long" % len(error.get_dbus_message()))


def tokens(bus, app_id, count):
    app = app_object(bus, app_id)
    for index in range(count):
        token = ("%08d" % index) * (BIG // 8)
        app.Activate(dbus.Dictionary({"activation-token": token, "desktop-startup-id": token}, signature="sv"),
                     dbus_interface=APPLICATION, timeout=ANSWER_SECONDS)
    for wrong in [dbus.Int32(7), dbus.Array([1, 2], signature="i"), dbus.ByteArray(b"token")]:
        app.Activate(dbus.Dictionary({"activation-token": wrong}, signature="sv"), dbus_interface=APPLICATION,
                     timeout=ANSWER_SECONDS)
    ok("%d tokens of a megabyte and three of the wrong type answered" % count)


def ending(bus, app_id):
    app = app_object(bus, app_id)
    error = error_of(lambda: app.Activate(dbus.Dictionary({}, signature="sv"), dbus_interface=APPLICATION,
                                          timeout=ANSWER_SECONDS))
    if error is None:
        fail("Activate answered as if the program would come forward")
    if error.get_dbus_name() == "org.freedesktop.DBus.Error.NoReply":
        fail("Activate never answered")
    ok("Activate answers %s" % error.get_dbus_name())


def activate(bus, app_id):
    app_object(bus, app_id).Activate(dbus.Dictionary({}, signature="sv"), dbus_interface=APPLICATION,
                                     timeout=ANSWER_SECONDS * 6)
    ok("Activate answered")


def on_bus(command):
    """The command, given the session bus before its words."""
    return lambda *words: command(dbus.SessionBus(), *words)


COMMANDS = {
    "properties": on_bus(properties),
    "methods": on_bus(methods),
    "group": on_bus(group),
    "echo": on_bus(echo),
    "tokens": on_bus(lambda bus, app_id, count: tokens(bus, app_id, int(count))),
    "activate": on_bus(activate),
    "ending": on_bus(ending),
}


if __name__ == "__main__":
    sys.exit(sni.run(__doc__, COMMANDS, sys.argv))
