# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# A demo read by Debian's Orca, inside tests/atspi/with-atspi-bus: a private home with Orca's
# settings, speech-dispatcher on its dummy module with sound to a null ALSA device, the demo,
# and Orca with its debug log written line by line. Keys go through the X server (xdotool);
# each step returns what Orca spoke ("SPEECH OUTPUT:") and showed ("BRAILLE LINE:") for it.
# Every wait is bounded; everything started is ended by its id.

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "atspi"))
from busreader import descendants, end  # noqa: E402

# "SPEECH OUTPUT: 'text'" may be followed by the voice, "{...}"; a key echoed ends in a space.
LINE = re.compile(r"^\S+ - (SPEECH OUTPUT|BRAILLE LINE): +'(.*)' *(\{[^{}]*\})?$")
SPEECHD_CONF = """\
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
AudioALSADevice "null"
"""


class Failure(Exception):
    pass


def wait_until(seconds, probe, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    raise Failure("timed out after %g s waiting for %s" % (seconds, what))


def parse(line):
    """("speech" or "braille", text) for one of Orca's output lines, else None."""
    match = LINE.match(line)
    if not match:
        return None
    kind = "speech" if match.group(1) == "SPEECH OUTPUT" else "braille"
    return kind, match.group(2).rstrip()


class OrcaSession:
    def __init__(self, program, app_name, window_title):
        self.program = program
        self.app_name = app_name
        self.window_title = window_title
        self.home = tempfile.mkdtemp(prefix="dotquad-orca.")
        self.log_path = os.path.join(self.home, "orca-debug.log")
        self.environment = dict(os.environ, HOME=self.home,
                                XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                                XDG_DATA_HOME=os.path.join(self.home, "data"),
                                XDG_CACHE_HOME=os.path.join(self.home, "cache"))
        self.speechd = self.demo = self.orca = None
        self.position = 0
        self.lines = []

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _log(self, name):
        return open(os.path.join(self.home, name), "w")

    def _start(self):
        config = os.path.join(self.environment["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        with open(os.path.join(self.home, ".asoundrc"), "w") as asoundrc:
            asoundrc.write("pcm.!default { type null }\n")
        # Started here, not spawned by Orca's client: then it is ours to end.
        socket = os.path.join(self.environment["XDG_RUNTIME_DIR"], "speech-dispatcher",
                              "speechd.sock")
        self.speechd = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
             "--log-dir", self.home, "--socket-path", socket],
            env=self.environment, stdout=self._log("speechd.out"), stderr=subprocess.STDOUT)
        wait_until(10, lambda: os.path.exists(socket), "speech-dispatcher's socket")

        self._start_demo()

        prefs = os.path.join(self.home, "orca")
        os.makedirs(prefs)
        self.orca = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(HERE, "orca-logging"), prefs, self.log_path],
            env=self.environment, stdout=self._log("orca.out"), stderr=subprocess.STDOUT)
        self._wait_heard(15, lambda kind, text: text == "Screen reader on.", "Orca to start")

        # Orca ignores the focus in a window it has not seen activated. A window that had the X
        # focus before Orca listened gets none from xdotool: it is given the focus again.
        for attempt in range(3):
            self.focus(self.window_title)
            try:
                wait_until(5, lambda: self._activated(self.window_title),
                           "Orca to see %r activated" % self.window_title)
                break
            except Failure:
                if attempt == 2:
                    raise
                self._unfocus()

    def focus(self, title):
        """Gives the X focus to the shown window with TITLE, as a window manager would: there is
        none on this display, and Qt's windows take the keys only once they have it."""
        window = wait_until(10, lambda: self._window(title), "a window %r on the display" % title)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], timeout=10, check=True)

    def _unfocus(self):
        root = subprocess.run(["xdotool", "search", "--maxdepth", "0", "--name", ""],
                              capture_output=True, text=True, timeout=10, check=True)
        subprocess.run(["xdotool", "windowfocus", root.stdout.split()[0]], timeout=10, check=True)
        time.sleep(0.5)

    def _activated(self, title):
        if not os.path.exists(self.log_path):
            return False
        pattern = re.compile(r"OBJECT EVENT: window:activate \(.*, %s\)$" % re.escape(title),
                             re.MULTILINE)
        with open(self.log_path, errors="replace") as log:
            return pattern.search(log.read()) is not None

    def _start_demo(self):
        # A program started right after the bus came up may miss it: then it is started again.
        for _ in range(3):
            self.demo = subprocess.Popen([self.program], env=self.environment,
                                         stdout=self._log("demo.out"), stderr=subprocess.STDOUT)
            try:
                wait_until(10, self._on_bus, "%s on the AT-SPI bus" % self.app_name)
                return
            except Failure:
                end(self.demo)
        raise Failure("%s never came onto the AT-SPI bus" % self.app_name)

    def shown(self, role, name):
        """The demo's last shown accessible object with ROLE and NAME, or None."""
        app = self._application()
        found = [a for a in descendants(app) if a.getRoleName() == role and a.name == name
                 and a.getState().contains(pyatspi.STATE_SHOWING)] if app else []
        return found[-1] if found else None

    def wait_shown(self, role, name, shown=True):
        what = "a %s %r %s in %s" % (role, name, "shown" if shown else "gone", self.app_name)
        return wait_until(10, lambda: (self.shown(role, name) is not None) == shown, what)

    def click(self, role, name):
        """Clicks, through the X server, the middle of the demo's last shown accessible object
        with ROLE and NAME."""
        target = wait_until(10, lambda: self.shown(role, name),
                            "a %s %r in %s" % (role, name, self.app_name))
        box = target.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        # Not --sync: that waits for a move, and the pointer may be there already.
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                        str(box.y + box.height // 2), "sleep", "0.1", "click", "1"],
                       timeout=10, check=True)

    def _application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in desktop if app is not None and app.name == self.app_name),
                    None)

    def _on_bus(self):
        if self.demo.poll() is not None:
            raise Failure("%s exited with %s before it was read" % (self.app_name,
                                                                    self.demo.returncode))
        return self._application() is not None

    def _window(self, title):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                               capture_output=True, text=True, timeout=10)
        windows = found.stdout.split()
        return windows[0] if windows else None

    def _read(self):
        with open(self.log_path, errors="replace") as log:
            log.seek(self.position)
            chunk = log.read()
        # A line still being written waits for the next read.
        complete = chunk[:chunk.rfind("\n") + 1]
        self.position += len(complete.encode())
        for line in complete.splitlines():
            parsed = parse(line)
            if parsed:
                self.lines.append(parsed)

    def _wait_heard(self, seconds, probe, what, start=0):
        def heard():
            if not os.path.exists(self.log_path):
                return False
            self._read()
            return any(probe(kind, text) for kind, text in self.lines[start:])
        return wait_until(seconds, heard, what)

    def step(self, keys, until, seconds=20, quiet=0.6):
        """Presses KEYS (xdotool arguments, or functions called with the session), waits until
        Orca speaks a line matching the regular expression UNTIL (None: nothing awaited), then
        until it has been quiet for QUIET seconds; returns what it spoke and showed in braille
        meanwhile, as (kind, text) pairs."""
        self._check_running(keys)
        start = len(self.lines)
        for argument in keys:
            if callable(argument):
                argument(self)
            else:
                subprocess.run(["xdotool"] + argument, timeout=10, check=True)
        if until is not None:
            pattern = re.compile(until)
            try:
                self._wait_heard(seconds,
                                 lambda kind, text: kind == "speech" and pattern.search(text),
                                 "Orca to say %r after %r" % (until, keys), start)
            except Failure:
                self._check_running(keys)
                raise Failure("after %r Orca did not say %r, only %r; what it last did:\n%s"
                              % (keys, until, self.lines[start:], self._last_events()))
        count = -1
        deadline = time.monotonic() + seconds
        while count != len(self.lines) and time.monotonic() < deadline:
            count = len(self.lines)
            time.sleep(quiet)
            self._read()
        self._check_running(keys)
        return self.lines[start:]

    def _last_events(self, count=30):
        """The last events Orca logged and what it made of them, for a failure's report."""
        wanted = re.compile(r"OBJECT EVENT:|INPUT EVENT:|Event is for|ERROR:|Active window|"
                            r"locusOfFocus")
        with open(self.log_path, errors="replace") as log:
            found = [line.rstrip() for line in log if wanted.search(line)]
        return "\n".join("    " + line for line in found[-count:])

    def _check_running(self, keys):
        if self.demo.poll() is not None:
            raise Failure("%s exited with %s by %r" % (self.app_name, self.demo.returncode, keys))

    def close(self):
        # Orca first, so that it does not read the demo's going.
        end(self.orca)
        if self.demo is not None and self.demo.poll() not in (None, 0):
            with open(os.path.join(self.home, "demo.out"), errors="replace") as output:
                print("--- the demo's output, the end\n" + "".join(output.readlines()[-40:]))
        end(self.demo)
        end(self.speechd)
        if os.environ.get("DOTQUAD_ORCA_KEEP"):
            print("Orca's files kept in " + self.home)
        else:
            shutil.rmtree(self.home, ignore_errors=True)
