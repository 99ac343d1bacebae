#!/usr/bin/python3
# A native Wayland GTK text entry for the paste tests: prints "READY" once
# its window has the focus, then the entry's whole text as JSON after every
# change. With --keys, also {"key": NAME} for every key press it receives.
# A JSON string on its standard input goes onto the clipboard ("COPIED").
import json
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

GLib.set_prgname("quenvo-test-entry")
window = Gtk.Window(title="Quenvo test entry")
entry = Gtk.Entry()
window.add(entry)


def changed(widget):
    print(json.dumps(widget.get_text()), flush=True)


def focused(*_):
    print("READY", flush=True)
    return False


def pressed(_widget, event):
    print(json.dumps({"key": Gdk.keyval_name(event.keyval)}), flush=True)
    return False


def copy(source, _condition):
    line = source.readline()
    if not line:
        return False
    Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).set_text(json.loads(line), -1)
    print("COPIED", flush=True)
    return True


entry.connect("changed", changed)
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, copy)
if "--keys" in sys.argv:
    entry.connect("key-press-event", pressed)
window.connect("focus-in-event", focused)
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
sys.exit(0)
