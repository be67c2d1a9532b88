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


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == name), None)


def find_application(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        app = application(name)
        if app is not None:
            return app
        time.sleep(0.2)
    sys.exit("%s never appeared on the AT-SPI desktop: the bridge did not come up" % name)


def start_on_bus(command, name, tries=3, seconds=10):
    """Starts COMMAND and waits for its application NAME on the bus: a program started right
    after the bus came up may miss it, and is started again. The process and the application."""
    for _ in range(tries):
        process = subprocess.Popen(command)
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and process.poll() is None:
            app = application(name)
            if app is not None:
                return process, app
            time.sleep(0.2)
        if process.poll() is not None:
            sys.exit("%s exited with %d before it was read" % (name, process.returncode))
        end(process)
    sys.exit("%s never appeared on the AT-SPI desktop in %d tries" % (name, tries))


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
