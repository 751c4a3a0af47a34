#!/usr/bin/python3
"""Listens on the accessibility bus as a screen reader does and prints what it hears.

Every event a screen reader acts on (text and name changes, state changes, focus) is
printed as one JSON line: {"event", "role", "name", "detail1", "data"}. A line "tree" on
standard input prints every application's accessible tree, one JSON line per object
({"tree": depth, "role", "name", "states"}) and then {"tree_end": true}. The first line
printed is {"ready": true}."""

import json
import sys

import pyatspi
from gi.repository import GLib

EVENTS = [
    "object:text-changed",
    "object:property-change:accessible-name",
    "object:state-changed",
    "object:announcement",
    "focus:",
]


def say(record):
    print(json.dumps(record), flush=True)


def role_name(accessible):
    """The role as AT-SPI 2.56 (Debian 13) names it. 2.46 (Debian 12) calls the same
    button role "push button"; every other role the tests ask about is named alike."""
    role = accessible.getRole()
    return "button" if role == pyatspi.ROLE_PUSH_BUTTON else role.value_nick.replace("-", " ")


def described(accessible):
    """Role and name; an object may be gone by the time it is asked."""
    try:
        return role_name(accessible), accessible.name
    except Exception:  # pylint: disable=broad-except
        return "?", "?"


def on_event(event):
    role, name = described(event.source)
    data = event.any_data
    if data is not None and not isinstance(data, (str, int)):
        data = None
    say({"event": event.type, "role": role, "name": name, "detail1": event.detail1, "data": data})


def tree(accessible, depth):
    role, name = described(accessible)
    try:
        states = [pyatspi.stateToString(s) for s in accessible.getState().getStates()]
    except Exception:  # pylint: disable=broad-except
        states = []
    say({"tree": depth, "role": role, "name": name, "states": states})
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            tree(child, depth + 1)


def on_command(source, _condition):
    line = source.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    if line.strip() == "tree":
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None:
                tree(application, 0)
        say({"tree_end": True})
    return True


def main():
    for kind in EVENTS:
        pyatspi.Registry.registerEventListener(on_event, kind)
    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, on_command)
    say({"ready": True})
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
