#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the running calculator from the keyboard, as a person would, and reads
every window it opens through the AT-SPI accessibility bus: what a screen
reader is told about each control, whether the display, the history and the
pocket are read with their current text, and the order in which Tab walks the
controls.

Arguments: the application's name on the bus and the source tree (where the
object names of our controls are collected from)."""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 15
POLL_SECONDS = 0.1

# Roles of objects a person meets one by one, which say nothing without a name.
NEEDS_NAME = {
    "push button", "toggle button", "check box", "radio button", "menu item", "check menu item",
    "radio menu item", "menu", "popup menu", "page tab", "page tab list", "text", "entry",
    "password text", "combo box", "spin button", "slider", "list", "list item", "table", "tree",
    "tree table", "tree item", "table column header", "status bar", "dialog", "alert", "image",
    "icon", "tool bar",
}
# Roles whose name is data the user typed or the program stores, not a label.
DATA = {"table cell", "text", "entry"}

# A name that reads like a programmer's identifier: an inner capital
# (StatusBar1, ListViewPocket) or a word with a number glued to it (BitBtn16).
IDENTIFIER = re.compile(r"[A-Za-z]+\d+|[A-Za-z]*[a-z][A-Z]\w*")
# A single plain word may be an object name and a caption at once
# ("Options", "Preferences"): that is what the person reads on the screen.
PLAIN_WORD = re.compile(r"[A-Z]?[a-z]+")

failures = []


def check(cond, what):
    print(("ok   " if cond else "FAIL ") + what)
    if not cond:
        failures.append(what)
    return cond


def object_names(source):
    """The object names our code gives its controls, literal or made by the
    layout helpers (the first string argument of AddKey, AddButton, ...)."""
    names = set()
    literal = re.compile(r'setObjectName\(\s*QStringLiteral\("([^"]+)"\)')
    helper = re.compile(r'\b(?:Add\w*|row|button)\(\s*(?:[\w>()-]+,\s*)*"(\w+)"')
    for root, dirs, files in os.walk(source):
        # The program's own sources: not the tests, nor a build tree inside the checkout.
        dirs[:] = [d for d in dirs if not d.startswith(".") and d != "tests"
                   and not os.path.exists(os.path.join(root, d, "CMakeCache.txt"))]
        for f in files:
            if f.endswith(".cpp"):
                text = open(os.path.join(root, f), encoding="utf-8", errors="replace").read()
                names.update(literal.findall(text))
                names.update(helper.findall(text))
    return names


def pump():
    """Lets the bus deliver the events that wait for us."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


# How long the first key of a walk may take before it counts as lost.
FIRST_KEY_SECONDS = 3


def settles(probe, seconds):
    """Whether probe comes true within the given seconds."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        pump()
        if probe():
            return True
        time.sleep(POLL_SECONDS)
    return False


def wait_for(what, probe):
    deadline = time.time() + WAIT_SECONDS
    while time.time() < deadline:
        pump()
        value = probe()
        if value:
            return value
        time.sleep(POLL_SECONDS)
    check(False, "timed out waiting for " + what)
    return None


def find_app(name):
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return wait_for("the application on the bus", probe)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window(app, title):
    """The shown top-level window with this title."""
    def probe():
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == title and showing(w):
                return w
        return None
    return wait_for("the window '%s'" % title, probe)


def closed(node):
    """Whether the object is no longer shown, or no longer there at all."""
    try:
        return not showing(node)
    except GLib.GError:
        return True


def gone(app, title):
    def probe():
        return all(not (w is not None and w.name == title and showing(w))
                   for w in (app.getChildAtIndex(i) for i in range(app.childCount)))
    return wait_for("the window '%s' to close" % title, probe)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40"] + list(names), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)


def check_names(win, where, ours):
    """Every object of the window a person meets has a name, and no name is one
    of our object names. Objects not shown (a closed menu's items, the page
    not in front) are checked for object names only, and those of a closed
    menu only: a hidden control of a shown window is never met."""
    bad_empty, bad_ident, count = [], [], 0
    for node in walk(win):
        role, name = node.getRoleName(), node.name
        count += 1
        if role in NEEDS_NAME and not name.strip() and showing(node):
            bad_empty.append("%s (%s)" % (role, node.description or "no description"))
        met = showing(node) or role in ("menu item", "popup menu")
        looks_ours = IDENTIFIER.fullmatch(name) or (name in ours and not PLAIN_WORD.fullmatch(name))
        if name and met and role not in DATA and looks_ours:
            bad_ident.append("%s %r" % (role, name))
    check(not bad_empty, "%s: every control has a name (%d objects; unnamed: %s)" % (where, count, bad_empty))
    check(not bad_ident, "%s: no control is announced by an object name (%s)" % (where, bad_ident))


def tab_walk(win, steps):
    """The names of the controls the focus visits, as a screen reader hears
    them from the focus events, pressing Tab `steps` times."""
    seen = []
    events = FocusEvents()
    activate(win)
    for step in range(steps):
        before = len(events.nodes)
        keys("Tab")
        if step == 0 and not settles(lambda: len(events.nodes) > before, FIRST_KEY_SECONDS):
            # The window manager may call the window active a moment before
            # the program has the keyboard, and a key sent in that moment goes
            # nowhere. Sent again, a key that was only late would move the
            # focus twice, and the order would not match: this cannot pass a
            # walk that is wrong.
            keys("Tab")
        wait_for("the focus to move in '%s'" % win.name, lambda: len(events.nodes) > before)
        # Let a control that hands the focus on to a part of it finish.
        time.sleep(0.2)
        pump()
        seen.append(events.nodes[-1].name if len(events.nodes) > before else None)
    return seen


def check_tab_order(win, where, expected):
    """From the first control of `expected`, which has the focus, Tab visits
    the others in order and comes round to it."""
    got = tab_walk(win, len(expected))
    check(got == expected[1:] + expected[:1],
          "%s: Tab walks the controls in reading order and comes round\n       expected %s\n       got      %s"
          % (where, expected[1:] + expected[:1], got))


def by_description(win, prefix, role="label"):
    for node in walk(win):
        if node.getRoleName() == role and node.description.startswith(prefix):
            return node
    return None


def named(win, role, name):
    for node in walk(win):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


class NameEvents:
    """Remembers the names the application announced as changed."""

    def __init__(self):
        self.names = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:property-change:accessible-name")

    def on_event(self, event):
        try:
            self.names.append(event.source.name)
        except Exception:  # the object may be gone already
            pass


class FocusEvents:
    """Remembers the objects that took the focus."""

    def __init__(self):
        self.nodes = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:focused")

    def on_event(self, event):
        if event.detail1:
            self.nodes.append(event.source)


KEYPAD = ["Complex expression", "Backspace", "Clear",
          "Memory clear", "7", "8", "9", "Divided by", "Square root",
          "Memory recall", "4", "5", "6", "Times", "Percent",
          "Memory store", "1", "2", "3", "Minus", "Reciprocal",
          "Memory add", "0", "Change sign", "Decimal separator", "Plus", "Equals"]
LOWER_PANEL = ["A", "B", "C", "D", "E", "F", "Mod", "OR", "AND", "XOR", "Round", "Factorial",
               "Sine", "Cosine", "Tangent", "Cotangent", "Common logarithm", "Natural logarithm",
               "e to the power x", "x to the power y", "y to the power x", "Square", "Cube", "Open parenthesis",
               "Arc sine", "Arc cosine", "Arc tangent", "Arc cotangent", "Logarithm to a base", "Absolute value",
               "Hyperbolic sine", "Hyperbolic cosine", "Hyperbolic tangent", "Hyperbolic cotangent", "Pi",
               "Close parenthesis"]


def activate(win):
    """Waits for the window to be the active one; asks the window manager for
    it when it was mapped without the focus."""
    def active():
        return win.getState().contains(pyatspi.STATE_ACTIVE)
    deadline = time.time() + WAIT_SECONDS
    while not active() and time.time() < deadline:
        subprocess.run(["xdotool", "search", "--name", "^%s$" % re.escape(win.name), "windowactivate"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        pump()
    return check(active(), "the window '%s' is active" % win.name)


def main_window(app, ours):
    main = window(app, "Zerkel")
    if main is None or not activate(main):
        return None
    check_names(main, "main window", ours)
    buttons = [n.name for n in walk(main) if n.getRoleName() == "push button"]
    missing = [n for n in KEYPAD + LOWER_PANEL if n not in buttons]
    check(not missing, "all 63 keypad buttons named (missing: %s)" % missing)
    check(buttons.count("Empty") == 11, "eleven custom buttons named by their caption 'Empty'")
    empty = named(main, "push button", "Empty")
    check(empty is not None and empty.description.startswith("Custom button 1,"),
          "a custom button's description says which it is (%r)" % (empty.description if empty else None))
    for r in ("Hex", "Dec", "Oct", "Bin", "Deg", "Rad", "Grad"):
        check(named(main, "radio button", r) is not None, "radio button %s" % r)
    for role, name in (("panel", "Number base"), ("panel", "Angle unit"), ("status bar", "Status bar"),
                       ("tree", "Pocket")):
        check(named(main, role, name) is not None, "%s named %r" % (role, name))
    for desc, text in (("Display", "0"), ("Memory", "M: 0")):
        label = by_description(main, desc)
        check(label is not None and label.name == text, "the %s reads %r (got %r)"
              % (desc, text, label.name if label else None))
    return main


def calculation(app, main):
    """The display, the history and the pocket are read with their current text,
    and the application says so when they change."""
    events = NameEvents()
    display = by_description(main, "Display")
    history = by_description(main, "History")
    type_text("1+")
    check(wait_for("the history to read 1", lambda: history.name == "1") is not None,
          "after 1+ the history in the status bar reads %r" % history.name)
    type_text("2=")
    check(wait_for("the display to read 3", lambda: display.name == "3") is not None,
          "after 1+2= the display reads %r" % display.name)
    check(wait_for("the history to be empty", lambda: history.name == "") is not None,
          "after = the history is empty again (%r)" % history.name)
    pocket = named(main, "tree", "Pocket")

    def first_row():
        cells = [n.name for n in walk(pocket) if n.getRoleName() in ("table cell", "tree item", "list item")]
        return cells[:2] if len(cells) >= 2 else None
    row = wait_for("a pocket row", first_row)
    check(row == ["3", "1+2"], "the pocket's new row reads %s" % row)
    wait_for("the name-changed events", lambda: "3" in events.names)
    check("3" in events.names and "1" in events.names,
          "display and history announce their new text (events for %s)" % sorted(set(events.names)))

    # A number too long for its field is drawn squeezed, but read whole.
    type_text("1234567890123456")
    named(main, "push button", "Memory store").queryAction().doAction(0)
    memory = by_description(main, "Memory")
    check(wait_for("the memory to read the whole number", lambda: memory.name == "1234567890123456") is not None,
          "the squeezed memory field reads its whole text (%r)" % memory.name)
    keys("Escape")  # Clear


def main_tab_order(main):
    # The focus starts on "=": one round from there.
    order = KEYPAD[KEYPAD.index("Equals"):] + ["Pocket"] + ["Empty"] * 11
    # Tab stops once in each radio group, at its first item; the arrows move
    # within the group.
    order += ["Hex", "Deg"] + LOWER_PANEL + KEYPAD[:KEYPAD.index("Equals")]
    check_tab_order(main, "main window", order)


def expression_dialog(app, ours):
    type_text("p")
    dialog = window(app, "Enter complex expression")
    if dialog is None:
        return
    check_names(dialog, "expression dialog", ours)
    edit = named(dialog, "text", "Enter complex expression") or named(dialog, "entry", "Enter complex expression")
    check(edit is not None and bool(edit.description), "the expression field is named by its label and described")
    check_tab_order(dialog, "expression dialog", ["Enter complex expression", "OK", "Cancel", "Help"])
    # A bad input: the program's own message box.
    type_text(";")
    keys("Return")
    box = window(app, "Error")
    if box is not None:
        check_names(box, "error message box", ours)
        check(any(n.name == "This is not expression" for n in walk(box)), "the message box reads its text")
        check(named(box, "push button", "OK") is not None, "the message box's button is read as OK")
        keys("Return")
        gone(app, "Error")
    # The dialog closed with the message; it is never left open behind it.
    gone(app, "Enter complex expression")


def preferences(app, ours):
    keys("ctrl+o")
    dialog = window(app, "Preferences")
    if dialog is None:
        return
    check_names(dialog, "preferences, Options page", ours)
    check_tab_order(dialog, "preferences, Options page",
                    ["Ok", "Cancel", "Help", "Options", "Show simple window", "Taskbar only", "Always on top"])
    # Round again to the page tabs, and on to the other page.
    for _ in range(3):
        keys("Tab")
    keys("Right")
    wait_for("the Customizing buttons page", lambda: any(
        n.getRoleName() == "tree" and n.name == "Custom buttons" and showing(n) for n in walk(dialog)))
    check_names(dialog, "preferences, Customizing buttons page", ours)
    check_tab_order(dialog, "preferences, Customizing buttons page",
                    ["Customizing buttons", "Custom buttons", "Empty", "Edit", "Ok", "Cancel", "Help"])
    keys("Escape")
    gone(app, "Preferences")


def menus_and_about(app, main, ours):
    keys("alt+h")
    menu = wait_for("the Help menu", lambda: next(
        (n for n in walk(app) if n.getRoleName() == "popup menu" and n.name == "Help" and showing(n)), None))
    if menu is not None:
        check_names(menu, "Help menu", ours)
    # The menu opens on its first item; Up goes round to the last, About.
    keys("Up", "Return")
    about = window(app, "About")
    if about is None:
        return
    check_names(about, "About box", ours)
    check(any(n.name == "Zerkel" and n.getRoleName() == "label" for n in walk(about)),
          "the About box reads the product name")
    check(any("NO WARRANTY" in n.name for n in walk(about)), "the About box reads the licence notice")
    keys("Return")
    gone(app, "About")
    wait_for("the main window to be active again", lambda: main.getState().contains(pyatspi.STATE_ACTIVE))

    # A popup menu is no child of the application: it is met through the
    # focus event of its item, as a screen reader meets it.
    events = FocusEvents()
    keys("Menu", "Down")
    item = wait_for("the context menu", lambda: next(
        (n for n in events.nodes if n.getRoleName() == "menu item"), None))
    popup = item.parent if item is not None else None
    if popup is not None:
        check(popup.name == "Pocket and settings", "the context menu is named (%r)" % popup.name)
        check_names(popup, "context menu", ours)
    keys("Escape")
    # The next key is meant for the main window: sent while the menu is
    # still up (a busy program closes it late), it would go to the menu.
    if popup is not None:
        wait_for("the context menu to close", lambda: closed(popup))


def help_window(app, ours):
    keys("F1")
    win = window(app, "Zerkel Help")
    if win is None:
        return
    check_names(win, "help window", ours)
    check(named(win, "push button", "Contents") is not None or any(
        n.name == "Contents" for n in walk(win)), "the help window's Contents button is named")
    keys("ctrl+w")
    gone(app, "Zerkel Help")


def fill_dialog(app, main, ours):
    click(named(main, "push button", "Empty"))
    confirm = window(app, "Confirm")
    if confirm is None:
        return
    check_names(confirm, "confirmation box", ours)
    check(named(confirm, "push button", "Yes") is not None and named(confirm, "push button", "No") is not None,
          "the confirmation's buttons are read as Yes and No")
    keys("Return")
    dialog = window(app, "Fill all fields")
    if dialog is None:
        return
    check_names(dialog, "fill dialog", ours)
    check_tab_order(dialog, "fill dialog", ["Caption", "Formula", "Hint", "OK", "Cancel", "Help"])
    keys("Escape")
    gone(app, "Fill all fields")


def main():
    name = sys.argv[1] if len(sys.argv) > 1 else "Zerkel"
    source = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "..", "..")
    ours = object_names(source)
    check(len(ours) > 50, "object names collected from the code (%d)" % len(ours))
    app = find_app(name)
    if app is None:
        return 1
    main = main_window(app, ours)
    if main is None:
        return 1
    main_tab_order(main)
    calculation(app, main)
    expression_dialog(app, ours)
    preferences(app, ours)
    menus_and_about(app, main, ours)
    help_window(app, ours)
    fill_dialog(app, main, ours)
    print("%d checks failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
