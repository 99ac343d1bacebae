#!/usr/bin/python3
# Answers the desktop portal's remote-desktop dialog as the user does, over
# the accessibility bus: "share" ticks "Allow remote interaction" and presses
# Share; "cancel" presses Cancel. Waits up to 20 s for the dialog. Exits 0
# once the button is pressed.
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def controls(node, found):
    role = node.get_role_name()
    if role in ("push button", "check box"):
        # GTK 4 names a button after its mnemonic label and its text: "_Share Share".
        found[(role, (node.get_name() or "").split(" ")[-1])] = node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child:
            controls(child, found)
    return found


def dialog_controls():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app and app.get_name() == "xdg-desktop-portal-gnome":
            found = controls(app, {})
            if ("push button", "Cancel") in found:
                return found
    return None


def sensitive(node):
    return node.get_state_set().contains(Atspi.StateType.SENSITIVE)


def press_when_sensitive(node, deadline):
    while not sensitive(node) and time.time() < deadline:
        time.sleep(0.1)
    return node.do_action(0)


deadline = time.time() + 20
found = None
while found is None and time.time() < deadline:
    found = dialog_controls()
    time.sleep(0.2)
if found is None:
    sys.exit("no remote-desktop dialog")
if sys.argv[1] == "share":
    found[("check box", "interaction")].do_action(0)
    press_when_sensitive(found[("push button", "Share")], deadline)
else:
    press_when_sensitive(found[("push button", "Cancel")], deadline)
# GTK 4 may answer the action with false while it acts on it.
sys.exit(0)
