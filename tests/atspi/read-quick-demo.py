#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# Reads the Qt Quick demo's fields over AT-SPI as a screen reader does: each field named after
# its label, its four octets' names, roles and texts in the demo's language, then read-only
# once the demo's "Read only" check box is toggled through its accessible action. The IPv6
# fields are read alike, with their groups' descriptions and the prefix length's value, and an
# address is typed into the first through the X server. Starts the demo and the typist, ends
# them by their ids.
#
#   read-quick-demo.py DEMO en|de   (inside tests/atspi/with-atspi-bus; Debian's /usr/bin/python3)

import os
import subprocess
import sys
import time

import pyatspi

from busreader import check, descendants, end, failures, find_application, report, text_of

APP_NAME = "dotquad-quick-demo"
# The labels are the demo's own texts, in English; the octets' names are the library's, with
# their field's name.
OCTET_NAMES = {"en": "%s, octet %d of 4", "de": "%s, Oktett %d von 4"}
FIELDS = [("IPv4 address", ["", "", "", ""]),
          ("Netmask", ["255", "255", "255", "0"]),
          ("Gateway", ["", "", "", ""])]
GROUP_NAMES = {"en": "%s, group %d of 8", "de": "%s, Gruppe %d von 8"}
# Each group is described by its whole address, canonical once complete.
FIELDS6 = [("IPv6 address", [""] * 8, ""),
           ("IPv6 gateway", ["fe80", "0", "0", "0", "0", "0", "0", "1"], "fe80::1")]
WINDOW_TITLE = "Dotquad Qt Quick demo"
TYPED = "2001:db8::20"
TYPED_GROUPS = ["2001", "db8", "0", "0", "0", "0", "0", "20"]


def octets_of(control):
    return [d for d in descendants(control) if d.getRoleName() in ("text", "entry")]


def read_fields(app):
    """The controls named after the fields' labels with their octets, once all have four."""
    controls = {}
    for accessible in descendants(app):
        names = [name for name, _ in FIELDS]
        if accessible.name in names and accessible.getRoleName() != "label":
            controls[accessible.name] = accessible
    if len(controls) != len(FIELDS):
        return None
    octets = {name: octets_of(control) for name, control in controls.items()}
    return octets if all(len(found) == 4 for found in octets.values()) else None


def attribute_run(accessible):
    """Where the text attribute run at the start ends: a reader reads a line up to there."""
    _, start, end = accessible.queryText().getAttributeRun(0, False)
    return (start, end)


def read_fields6(app):
    """The IPv6 fields' groups and the prefix length's spin box, once all are there."""
    names = [name for name, _, _ in FIELDS6]
    controls = {d.name: d for d in descendants(app)
                if d.name in names + ["Prefix length"] and d.getRoleName() != "label"}
    if len(controls) != len(names) + 1:
        return None
    groups = {name: octets_of(controls[name]) for name in names}
    if not all(len(found) == 8 for found in groups.values()):
        return None
    return groups, controls["Prefix length"]


def read_ipv6_page(app, language):
    groups, prefix = wait_for("the demo's IPv6 fields", 20, lambda: read_fields6(app))
    for label, texts, description in FIELDS6:
        names = [GROUP_NAMES[language] % (label, i) for i in range(1, 9)]
        check(label + " group names", [g.name for g in groups[label]], names)
        check(label + " group roles", [g.getRoleName() for g in groups[label]], ["text"] * 8)
        check(label + " group texts", [text_of(g) for g in groups[label]], texts)
        check(label + " group descriptions", [g.description for g in groups[label]],
              [description] * 8)
        check(label + " groups editable, not read-only", [states_of(g) for g in groups[label]],
              [(True, False)] * 8)
    check("the prefix length's value", prefix.queryValue().currentValue, 64.0)
    return groups["IPv6 address"]


def type_into(groups):
    """Types TYPED into the first group as a person does, through the X server."""
    # Keys go to the window with the X focus; there is no window manager to give it.
    window = wait_for("the demo's window", 10, lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % WINDOW_TITLE],
        capture_output=True, text=True, timeout=10).stdout.split())[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], timeout=10, check=True)
    groups[0].queryComponent().grabFocus()
    wait_for("the first group's focus", 10,
             lambda: groups[0].getState().contains(pyatspi.STATE_FOCUSED))
    typist = subprocess.Popen(["xdotool", "type", "--delay", "80", TYPED])
    try:
        wait_for("the typed address", 30,
                 lambda: typist.poll() is not None
                 and [text_of(g) for g in groups] == TYPED_GROUPS)
    except SystemExit as timeout:
        failures.append(str(timeout))
    finally:
        end(typist)
    check("groups after typing %s" % TYPED, [text_of(g) for g in groups], TYPED_GROUPS)
    check("descriptions after typing", [g.description for g in groups], [TYPED] * 8)


def wait_for(what, seconds, probe):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    sys.exit("timed out after %d s waiting for %s" % (seconds, what))


def states_of(accessible):
    state = accessible.getState()
    return (state.contains(pyatspi.STATE_EDITABLE), state.contains(pyatspi.STATE_READ_ONLY))


def toggle(check_box):
    action = check_box.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    for wanted in ("toggle", "press"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    failures.append("the check box has no toggle or press action, only %r" % names)


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in OCTET_NAMES:
        sys.exit("usage: read-quick-demo.py DEMO en|de")
    language = sys.argv[2]
    environment = dict(os.environ, LANG="%s.UTF-8" % {"en": "en_US", "de": "de_DE"}[language],
                       LANGUAGE=language, LC_CTYPE="C.UTF-8")
    for variable in ("LC_ALL", "LC_MESSAGES"):
        environment.pop(variable, None)
    demo = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        app = find_application(APP_NAME, 20)
        fields = wait_for("the demo's three fields", 20, lambda: read_fields(app))
        labels = {d.name for d in descendants(app) if d.getRoleName() == "label"}
        for label, texts in FIELDS:
            names = [OCTET_NAMES[language] % (label, i) for i in range(1, 5)]
            if label not in labels:
                failures.append("no label %r names the field" % label)
            octets = fields[label]
            check(label + " octet names", [o.name for o in octets], names)
            check(label + " octet roles", [o.getRoleName() for o in octets], ["text"] * 4)
            check(label + " octet texts", [text_of(o) for o in octets], texts)
            address = ".".join(texts)
            check(label + " octet descriptions", [o.description for o in octets],
                  [address if address != "..." else ""] * 4)
            check(label + " octets read whole", [attribute_run(o) for o in octets],
                  [(0, len(text)) for text in texts])
            check(label + " octets editable, not read-only", [states_of(o) for o in octets],
                  [(True, False)] * 4)

        type_into(read_ipv6_page(app, language))

        read_only = wait_for("the Read only check box", 10, lambda: next(
            (d for d in descendants(app)
             if d.getRoleName() == "check box" and d.name == "Read only"), None))
        toggle(read_only)
        every_octet = [o for label, _ in FIELDS for o in fields[label]]
        try:
            wait_for("read-only octets", 10,
                     lambda: all(states_of(o) == (False, True) for o in every_octet))
        except SystemExit as timeout:
            failures.append(str(timeout))
        check("the check box checked", read_only.getState().contains(pyatspi.STATE_CHECKED), True)
        for label, texts in FIELDS:
            names = [OCTET_NAMES[language] % (label, i) for i in range(1, 5)]
            octets = fields[label]
            check(label + " read-only octet names", [o.name for o in octets], names)
            check(label + " read-only octets", [states_of(o) for o in octets], [(False, True)] * 4)
    finally:
        end(demo)

    return report("read-quick-demo (%s): names, roles, texts and read-only read as expected"
                  % language)


if __name__ == "__main__":
    sys.exit(main())
