#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# Reads the host's editors over AT-SPI as a screen reader does: each field's role, name and
# text, the editor's text, and the name of the focused object while keys typed through the X
# server move the focus through the fields. Starts the host, ends it by its id.
#
#   read-address.py HOST   (inside tests/atspi/with-atspi-bus; Debian's /usr/bin/python3)

import select
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from busreader import check, end, failures, find_application, report, text_of

APP_NAME = "dotquad-atspi-host"


def wait_for_ready(host, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if host.poll() is not None:
            sys.exit("the host exited with %d before it was ready" % host.returncode)
        readable, _, _ = select.select([host.stdout], [], [], 0.2)
        if readable and host.stdout.readline().strip() == "ready":
            return
    sys.exit("the host did not activate its window within %d s" % seconds)


def editors_in(accessible, found):
    """Objects whose four children are all editable text: the address editors, in tree order."""
    children = [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]
    if len(children) == 4 and all(
        c.getState().contains(pyatspi.STATE_EDITABLE) for c in children
    ):
        found.append(accessible)
        return found
    for child in children:
        editors_in(child, found)
    return found


def fields_of(editor):
    return [editor.getChildAtIndex(i) for i in range(editor.childCount)]


def check_fields(label, editor, names, texts):
    fields = fields_of(editor)
    check(label + " field names", [f.name for f in fields], names)
    check(label + " field texts", [text_of(f) for f in fields], texts)
    for i, field in enumerate(fields):
        role = field.getRoleName()
        if role not in ("text", "entry"):
            failures.append("%s field %d: role %r is not a text entry" % (label, i, role))
        state = field.getState()
        for wanted, state_name in ((pyatspi.STATE_EDITABLE, "editable"),
                                   (pyatspi.STATE_FOCUSABLE, "focusable")):
            if not state.contains(wanted):
                failures.append("%s field %d is not %s" % (label, i, state_name))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: read-address.py HOST")
    host = subprocess.Popen([sys.argv[1]], stdout=subprocess.PIPE, text=True)
    typist = None
    try:
        wait_for_ready(host, 20)
        app = find_application(APP_NAME, 20)
        editors = editors_in(app, [])
        if len(editors) != 2:
            sys.exit("found %d address editors in the host, expected 2" % len(editors))
        gateway, unnamed = editors

        named = ["Gateway, octet %d of 4" % i for i in range(1, 5)]
        check_fields("gateway", gateway, named, ["", "", "", ""])
        # Empty, the address has no text of its own to read: its dots are the frame's.
        check("gateway text", text_of(gateway), "")
        check_fields("unnamed", unnamed, ["Octet %d of 4" % i for i in range(1, 5)],
                     ["10", "0", "0", "1"])
        check("unnamed text", text_of(unnamed), "10.0.0.1")
        focused = [f.name for f in fields_of(gateway)
                   if f.getState().contains(pyatspi.STATE_FOCUSED)]
        check("focused field at start", focused, [named[0]])

        # Focus events as a screen reader gets them, while keys come through the X server.
        heard = []
        editor_inserts = []

        def on_focus(event):
            if event.detail1 == 1:
                heard.append(event.source.name)

        def on_insert(event):
            if event.source.childCount == 4:
                editor_inserts.append(event.any_data)

        # Typing moves on by itself after three digits and on "."; shift+Tab goes back.
        expected_focus = [named[1], named[2], named[3], named[2]]
        keys = [["type", "--delay", "60", "192.168.1.20"], ["key", "shift+Tab"]]
        deadline = time.monotonic() + 30

        def step():
            nonlocal typist
            if typist is None or typist.poll() is not None:
                if keys:
                    typist = subprocess.Popen(["xdotool"] + keys.pop(0))
                elif len(heard) >= len(expected_focus):
                    pyatspi.Registry.stop()
                    return False
            if time.monotonic() > deadline:
                failures.append("timed out waiting for focus events")
                pyatspi.Registry.stop()
                return False
            return True

        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
        GLib.timeout_add(100, step)
        pyatspi.Registry.start()

        check("names heard as the focus moved", heard, expected_focus)
        check_fields("gateway after typing", gateway, named, ["192", "168", "1", "20"])
        check("gateway text after typing", text_of(gateway), "192.168.1.20")
        if not editor_inserts:
            failures.append("the gateway editor announced no text change")
    finally:
        end(typist)
        end(host)

    return report("read-address: roles, names, texts and focus read as expected")


if __name__ == "__main__":
    sys.exit(main())
