# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# What the AT-SPI readers share: the failures they collect, the texts and states they read, and
# the programs they start and end by their ids.

import subprocess
import sys
import time

import pyatspi

failures = []


def check(what, actual, expected):
    if actual != expected:
        failures.append("%s: got %r, expected %r" % (what, actual, expected))


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def find_application(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit("%s never appeared on the AT-SPI desktop: the bridge did not come up" % name)


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def end(process):
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def report(success):
    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print(success)
    return 1 if failures else 0
