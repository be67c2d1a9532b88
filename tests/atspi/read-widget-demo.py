#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# Reads the widget demo's network pages over AT-SPI as a screen reader does: on the IPv4 page
# each octet's name, role, text and description, on the IPv6 page each group's, and the editors'
# texts; then an IPv6 address typed through the X server into the first group, with the names
# of the groups that take the focus as it moves on. Starts the demo, ends it by its id.
#
#   read-widget-demo.py DEMO   (inside tests/atspi/with-atspi-bus; Debian's /usr/bin/python3)

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from busreader import check, descendants, end, failures, report, start_on_bus, text_of

APP_NAME = "dotquad-demo"
WINDOW_TITLE = "Dotquad demo"
# The editors of each page with the texts their fields hold at start and the whole address that
# the editor's text and its fields' descriptions give: the canonical one for IPv6, "" while no
# field holds anything.
IPV4_PAGE = [("IPv4 address", [""] * 4, ""),
             ("Netmask", ["255", "255", "255", "0"], "255.255.255.0"),
             ("Gateway", [""] * 4, "")]
IPV6_PAGE = [("IPv6 address", [""] * 8, ""),
             ("Gateway", ["fe80", "0", "0", "0", "0", "0", "0", "1"], "fe80::1")]
TYPED = "2001:db8::1"
TYPED_GROUPS = ["2001", "db8", "0", "0", "0", "0", "0", "1"]


def field_name(editor, place, count):
    kind = "octet" if count == 4 else "group"
    return "%s, %s %d of %d" % (editor, kind, place, count)


def editors_of(app):
    """The address editors by the name their first field gives and their number of fields: the
    objects whose four or eight children are all editable text."""
    found = {}
    for accessible in descendants(app):
        count = accessible.childCount
        if count not in (4, 8):
            continue
        fields = [accessible.getChildAtIndex(i) for i in range(count)]
        if all(f is not None and f.getState().contains(pyatspi.STATE_EDITABLE) for f in fields):
            found[(fields[0].name.rsplit(", ", 1)[0], count)] = accessible
    return found


def editor_text(editor):
    try:
        return text_of(editor)
    except NotImplementedError:
        return "<no text interface>"


def wait_for(what, seconds, probe):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    sys.exit("timed out after %d s waiting for %s" % (seconds, what))


def read_page(editors, page, count):
    for name, texts, whole in page:
        editor = editors.get((name, count))
        if editor is None:
            failures.append("no editor %r of %d fields" % (name, count))
            continue
        fields = [editor.getChildAtIndex(i) for i in range(count)]
        label = "%s (%d fields)" % (name, count)
        check(label + " names", [f.name for f in fields],
              [field_name(name, i, count) for i in range(1, count + 1)])
        check(label + " roles", [f.getRoleName() for f in fields], ["text"] * count)
        check(label + " texts", [text_of(f) for f in fields], texts)
        check(label + " descriptions", [f.description for f in fields], [whole] * count)
        check(label + " editor's text", editor_text(editor), whole)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: read-widget-demo.py DEMO")
    demo = None
    typist = None
    try:
        demo, app = start_on_bus([sys.argv[1]], APP_NAME)
        # The Address editor above the pages, three on the IPv4 page and two on the IPv6 one.
        editors = wait_for("the demo's six address editors", 20,
                           lambda: editors_of(app) if len(editors_of(app)) == 6 else None)
        read_page(editors, IPV4_PAGE, 4)
        read_page(editors, IPV6_PAGE, 8)

        # Keys go to the window with the X focus; there is no window manager to give it.
        window = wait_for("the demo's window", 10, lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % WINDOW_TITLE],
            capture_output=True, text=True, timeout=10).stdout.split())[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], timeout=10, check=True)
        address = editors[("IPv6 address", 8)]
        groups = [address.getChildAtIndex(i) for i in range(8)]
        groups[0].queryComponent().grabFocus()
        wait_for("the first group's focus", 10,
                 lambda: groups[0].getState().contains(pyatspi.STATE_FOCUSED))

        heard = []

        def on_focus(event):
            if event.detail1 == 1:
                heard.append(event.source.name)

        deadline = time.monotonic() + 30

        def step():
            nonlocal typist
            if typist is None:
                typist = subprocess.Popen(["xdotool", "type", "--delay", "80", TYPED])
            elif typist.poll() is not None and [text_of(g) for g in groups] == TYPED_GROUPS:
                pyatspi.Registry.stop()
                return False
            if time.monotonic() > deadline:
                failures.append("timed out waiting for the typed address")
                pyatspi.Registry.stop()
                return False
            return True

        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        GLib.timeout_add(100, step)
        pyatspi.Registry.start()

        check("groups after typing %s" % TYPED, [text_of(g) for g in groups], TYPED_GROUPS)
        check("descriptions after typing", [g.description for g in groups], [TYPED] * 8)
        check("the editor's text after typing", editor_text(address), TYPED)
        # "2001" moves on by itself to group 2, where "db8" and ":" move on to group 3; the
        # groups typed after "::" fill from the right.
        names = [field_name("IPv6 address", i, 8) for i in range(1, 9)]
        check("the first moves heard", heard[:2], names[1:3])
        strangers = [name for name in heard if name not in names]
        check("focus heard outside the IPv6 address", strangers, [])
    finally:
        end(typist)
        end(demo)

    return report("read-widget-demo: octets and groups read with their names, texts and "
                  "descriptions, typing heard")


if __name__ == "__main__":
    sys.exit(main())
