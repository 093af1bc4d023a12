#!/usr/bin/python3
"""Reads the running calculator's widgets through the AT-SPI accessibility bus
and checks what a screen reader is told about them."""
import sys
import time

import pyatspi


def find_app(name, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def main():
    app = find_app(sys.argv[1] if len(sys.argv) > 1 else "zerkel")
    if app is None:
        print("FAIL: application not found on the accessibility bus")
        return 1
    nodes = [n for n, _ in walk(app)]
    by_desc = {}
    buttons = {}
    radios = []
    other = {}
    for n in nodes:
        role = n.getRoleName()
        if role == "push button":
            buttons.setdefault(n.name, []).append(n.description)
        elif role == "radio button":
            radios.append(n.name)
        elif role == "label" and n.description:
            by_desc[n.description] = n.name
        if role in ("status bar", "tree table", "table", "tree", "list", "panel", "filler"):
            other.setdefault(role, []).append(n.name)
    failures = []

    def check(cond, what):
        print(("ok   " if cond else "FAIL ") + what)
        if not cond:
            failures.append(what)

    names = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+/-", ",", "+", "-", "*", "/", "=", "1/X",
             "%", "sqrt", "M+", "MS", "MR", "MC", "Clear", "Mod", "OR", "AND", "XOR", "Round", "!", "sin",
             "cos", "tan", "lg", "ln", "e^x", "x^y", "y^x", "x^2", "x^3", "(", "arcct", "arcsin", "arccos",
             "arctan", "sinh", "cosh", "tanh", "ctan", "A", "B", "C", "D", "E", "F", ")", "ctanh", "PI",
             "abs", "pocket", "log", "Back"]
    missing = [n for n in names if n not in buttons]
    check(not missing, "all 63 keypad buttons named by their command (missing: %s)" % missing)
    check(buttons.get("pocket") == ["Complex expression"], "pocket button described as 'Complex expression'")
    check(len(buttons.get("Empty", [])) == 11, "eleven custom buttons named by their caption 'Empty'")
    for desc, text in (("Display", "0"), ("Memory", "M: 0"), ("Stack", "0"), ("Operator", "")):
        check(by_desc.get(desc) == text, "label described '%s' reads %r (got %r)" % (desc, text, by_desc.get(desc)))
    for r in ("Hex", "Dec", "Oct", "Bin", "Deg", "Rad", "Grad"):
        check(r in radios, "radio button %s" % r)
    check("StatusBar1" in other.get("status bar", []), "status bar reachable (%s)" % other.get("status bar"))
    pocket = [n for n in nodes if n.name == "Pocket"]
    check(bool(pocket), "pocket list reachable as 'Pocket' (role %s)" % (pocket[0].getRoleName() if pocket else None))

    # The display follows the calculation: press 7 through the bus and read it back.
    seven = [n for n in nodes if n.getRoleName() == "push button" and n.name == "7"][0]
    seven.queryAction().doAction(0)
    display = None
    deadline = time.time() + 10
    while time.time() < deadline:
        display = [n for n, _ in walk(app) if n.getRoleName() == "label" and n.description == "Display"][0]
        if display.name == "7":
            break
        time.sleep(0.2)
    check(display.name == "7", "after pressing 7 the display reads %r" % display.name)
    print("%d checks failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
