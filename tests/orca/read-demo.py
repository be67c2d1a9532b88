#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# What Debian's Orca says over a demo, step by step, with the keys pressed through the X server:
# entering the address, typing one, Backspace, "where am I", a refusal in each warning style,
# read-only and the network page's three fields. Each step names the words Orca must speak, in
# their order, among what it says, and what it must not say.
#
#   read-demo.py widget|quick DEMO [--show]   (inside tests/atspi/with-atspi-bus)
#
# --show prints everything Orca spoke and showed in braille at each step.

import re
import sys

from orcasession import Failure, OrcaSession


def keys(*names):
    return [["key", "--delay", "80"] + list(names)]


def typed(text):
    return [["type", "--delay", "80", text]]


def focus(title):
    return [lambda session: session.focus(title)]


def click(role, name):
    return [lambda session: session.click(role, name)]


def shown(role, name, shown=True):
    return [lambda session: session.wait_shown(role, name, shown)]


class Step:
    def __init__(self, name, actions, until, speech=(), absent=(), braille=None):
        self.name = name
        self.actions = actions
        self.until = until
        self.speech = list(speech)
        self.absent = [re.compile(pattern) for pattern in absent]
        self.braille = re.compile(braille) if braille else None

    def check(self, heard):
        failures = []
        spoken = [text for kind, text in heard if kind == "speech"]
        shown = [text for kind, text in heard if kind == "braille"]
        # The words expected, in their order, with anything between them.
        position = 0
        for wanted in self.speech:
            try:
                position = spoken.index(wanted, position) + 1
            except ValueError:
                failures.append("did not say %r (in its place) in %r" % (wanted, spoken))
                break
        for pattern in self.absent:
            for text in spoken:
                if pattern.search(text):
                    failures.append("said %r" % text)
        if self.braille and not any(self.braille.search(line) for line in shown):
            failures.append("showed no braille line matching %r in %r"
                            % (self.braille.pattern, shown))
        return failures


# Entering the editor is entering its first octet: the whole is no read-only text, and an empty
# address has no text of its own to read.
NOT_READ_ONLY = [r"read only", r"^\.\.\.?$"]

WIDGET = [
    Step("entering the address", [], "octet 1 of 4",
         ["Address, octet 1 of 4 text."], NOT_READ_ONLY),
    Step("typing 192", typed("192"), "octet 2 of 4",
         ["1", "9", "2", "Address, octet 2 of 4 text."], braille=r"Address, octet 1 of 4 192 \$l"),
    Step("typing on", typed("168.1.20"), "octet 4 of 4",
         ["1", "6", "8", "dot", "1", "dot", "2", "0", "Address, octet 4 of 4 text."]),
    Step("Backspace", keys("BackSpace"), "^0$", ["backspace", "0"],
         braille=r"Address, octet 4 of 4 2 \$l"),
    Step("Backspace again", keys("BackSpace"), "^2$", ["backspace", "2"]),
    Step("Shift+Tab", keys("shift+Tab"), "octet 3 of 4", ["Address, octet 3 of 4 text."]),
    # The octet's description is the whole address: where the person is.
    Step("where am I", keys("KP_Enter"), r"^192\.168\.1\.$",
         ["Address, octet 3 of 4 text.", "1 selected.", "192.168.1."]),
    Step("Tab", keys("Tab"), "octet 4 of 4", ["Address, octet 4 of 4 text."]),
    Step("a refusal in a dialog", typed("300"), "OK push button",
         ["3", "0", "0", "alert Error.",
          "300 is not valid. Please specify a value between 0 and 255.", "OK push button."]),
    # Return closes the box; the refused octet holds 255 then.
    Step("the dialog closed", focus("Error") + keys("Return") + focus("Dotquad demo"),
         "octet 4 of 4", ["255", "192.168.1.255", "Address, octet 4 of 4 text.", "255 selected."]),
    # Backwards through the network page's fields to the warning styles.
    # Values are read whole, not cut at a text attribute run.
    Step("back to the first octet", keys("shift+Tab", "shift+Tab", "shift+Tab"),
         "^192 selected", ["Address, octet 1 of 4 text.", "192 selected."]),
    # Backwards from the first octet is the last field of the window: the IPv6 page's gateway.
    Step("the IPv6 gateway", keys("shift+Tab"), "^Gateway, group 8 of 8", []),
    Step("the IPv6 page", keys(*["shift+Tab"] * 8), "^Prefix length: 64 spin button", []),
    Step("the IPv6 address", keys("shift+Tab"), "^IPv6 address, group 8 of 8", []),
    Step("the gateway", keys(*["shift+Tab"] * 8), "^Gateway, octet", []),
    Step("the netmask", keys(*["shift+Tab"] * 4), "^Netmask, octet", []),
    Step("the IPv4 address", keys(*["shift+Tab"] * 4), "^IPv4 address, octet", []),
    Step("the warning styles", keys(*["shift+Tab"] * 4), "combo box", []),
    # The combo box says nothing of its change: the refusal shows the style taken.
    Step("the tool tip chosen", keys("Down"), None, []),
    # Orca may skip what it was saying while the next Tab came: the last focus is said.
    Step("the network page forwards", keys(*["Tab"] * 5), "^Netmask, octet 1 of 4",
         ["Netmask, octet 1 of 4 text."]),
    Step("the gateway forwards", keys(*["Tab"] * 4), "^Gateway, octet 1 of 4",
         ["Gateway, octet 1 of 4 text."]),
    Step("the IPv6 address forwards", keys(*["Tab"] * 4), "^IPv6 address, group 1 of 8",
         ["IPv6 address, group 1 of 8 text."]),
    Step("back to the address", keys(*["Tab"] * 17), "^Address, octet 1 of 4",
         ["Address, octet 1 of 4 text."]),
    # Whether Orca says the 255 that replaces the 300 depends on how soon after the key it
    # comes; the braille line shows it.
    # The tip is a notification while it shows a warning, which Orca says as it shows.
    Step("a refusal in a tool tip", typed("300"), "^notification 300 is not valid",
         ["3", "0", "0", "notification 300 is not valid. Please specify a value between 0 and 255."],
         braille=r"Address, octet 1 of 4 255 \$l"),
    Step("read-only", keys(*["shift+Tab"] * 31), "check box", []),
    Step("read-only checked", keys("space"), "checked", ["checked"]),
    # Clicked: the Tab chain to the address passes the host table's cells. Orca speaks the
    # octet's name, "read only" among it, or only its text after a click, as the click comes;
    # the braille line marks it read-only either way.
    Step("a read-only field", click("text", "Address, octet 1 of 4"), "^255",
         braille=r"Address, octet 1 of 4 255 \$l rdonly"),
]


def dialog_read(lowest, highest):
    """What Orca says of the dialog that refuses 300 in an octet from LOWEST to HIGHEST: an
    alert, as the widget's message box."""
    return ["alert Error.",
            "300 is not valid. Please specify a value between %d and %d." % (lowest, highest),
            "OK push button."]


QUICK = [
    # The octets say their field's name, as the widget's do.
    Step("entering the address", keys("Tab"), "octet 1 of 4", ["IPv4 address, octet 1 of 4 text."]),
    # The octets tell what is typed and taken: the braille line shows the digits, Backspace
    # names the character it took.
    Step("typing 192", typed("192"), "octet 2 of 4",
         ["1", "9", "2", "IPv4 address, octet 2 of 4 text."],
         braille=r"IPv4 address, octet 1 of 4 192 \$l"),
    Step("typing on", typed("168.1.20"), "octet 4 of 4",
         ["1", "6", "8", "IPv4 address, octet 4 of 4 text."]),
    Step("Backspace", keys("BackSpace"), "^0$", ["backspace", "0"],
         braille=r"IPv4 address, octet 4 of 4 2 \$l"),
    Step("Backspace again", keys("BackSpace"), "^2$", ["backspace", "2"]),
    Step("Shift+Tab", keys("shift+Tab"), "octet 3 of 4", ["IPv4 address, octet 3 of 4 text."]),
    # Values are read whole, not cut at a text attribute run: the focus selects the octet.
    Step("Shift+Tab onto 168", keys("shift+Tab"), "^168 selected",
         ["IPv4 address, octet 2 of 4 text.", "168 selected."]),
    Step("Tab back", keys("Tab"), "octet 3 of 4", ["IPv4 address, octet 3 of 4 text."]),
    # The octet's description is the whole address, as the widget's.
    Step("where am I", keys("KP_Enter"), r"^192\.168\.1\.$",
         ["IPv4 address, octet 3 of 4 text.", "192.168.1."]),
    Step("Tab", keys("Tab"), "octet 4 of 4", ["IPv4 address, octet 4 of 4 text."]),
    Step("a refusal in a tool tip", typed("300"), "^notification 300 is not valid",
         ["3", "0", "0", "notification 300 is not valid. Please specify a value between 0 and 255."],
         braille=r"IPv4 address, octet 4 of 4 255 \$l"),
    # Typed into the focused octet, whose description changed untold; Orca ends it with a ".".
    Step("where am I after typing", keys("KP_Enter"), r"^192\.168\.1\.255\.$",
         ["IPv4 address, octet 4 of 4 text.", "255 selected.", "192.168.1.255."]),
    Step("the netmask", keys("Tab"), "^255 selected",
         ["Netmask, octet 1 of 4 text.", "255 selected."]),
    Step("the gateway", keys(*["Tab"] * 4), "^Gateway, octet 1 of 4",
         ["Gateway, octet 1 of 4 text."]),
    Step("the warning styles", keys(*["Tab"] * 4), "combo box", ["Warnings editable combo box."]),
    Step("the dialog chosen", keys("Up"), None, []),
    # The dialog has the focus on its OK button: Orca says it is an alert, its title, its message
    # and the button, each time it opens.
    Step("the gateway, for a dialog", keys("shift+Tab"), None, []),
    Step("a refusal in a dialog", typed("300"), "^OK push button",
         ["3", "0", "0"] + dialog_read(1, 254)),
    # The focus back on the octet, heard.
    Step("the dialog closed", keys("Return"), "^Gateway, octet 4 of 4",
         ["Gateway, octet 4 of 4 text."]),
    # Every way but Enter, the keypad's, which Orca takes for its "where am I".
] + [step for way, closing in [("Return", keys("Return")), ("Escape", keys("Escape")),
                               ("Space", keys("space")), ("OK", click("push button", "OK"))]
     for step in [
         # Back from where the focus went on, over the third octet's text, from 0 to 255.
         Step("the gateway, to close by " + way, keys("shift+Tab"), None, []),
         Step("a refusal in a dialog, to close by " + way,
              typed("300") + shown("push button", "OK"), "^OK push button",
              ["3", "0", "0"] + dialog_read(0, 255)),
         # Closed while Orca reads it, the dialog hides and the demo goes on, the focus back on
         # the octet.
         Step("the dialog closed by " + way, closing + shown("push button", "OK", False),
              "^Gateway, octet 4 of 4", ["Gateway, octet 4 of 4 text."]),
     ]] + [
    Step("read-only", keys("Tab", "Tab"), "check box", []),
    Step("read-only checked", keys("space"), "checked", ["checked"]),
    Step("a read-only field", keys("shift+Tab", "shift+Tab"), "^Gateway, octet 4 of 4",
         ["Gateway, octet 4 of 4 read only text."],
         braille=r"Gateway, octet 4 of 4 254 \$l rdonly"),
]


def main():
    arguments = [a for a in sys.argv[1:] if a != "--show"]
    show = "--show" in sys.argv
    if len(arguments) != 2 or arguments[0] not in ("widget", "quick"):
        sys.exit("usage: read-demo.py widget|quick DEMO [--show]")
    front, program = arguments
    if front == "widget":
        steps, app, title = WIDGET, "dotquad-demo", "Dotquad demo"
    else:
        steps, app, title = QUICK, "dotquad-quick-demo", "Dotquad Qt Quick demo"

    failures = []
    try:
        with OrcaSession(program, app, title) as session:
            for step in steps:
                heard = session.step(step.actions, step.until)
                if show:
                    print("== " + step.name)
                    for kind, text in heard:
                        print("   %-7s %r" % (kind, text))
                failures += ["%s: %s" % (step.name, failure) for failure in step.check(heard)]
    except Failure as failure:
        failures.append(str(failure))
    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print("read-demo (%s): Orca said what was expected at each of %d steps"
              % (front, len(steps)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
