# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""What the tests share: the PyQt the package was built for, a shown host window, typing
as a person does, and a closer for the warning box."""

import importlib
import os
from types import SimpleNamespace

import pytest

# The PyQt that pytest-qt is told to use picks the flavour where both are installed, as under
# /usr: dotquad takes the one whose Qt is loaded, and else PyQt5's.
if os.environ.get("PYTEST_QT_API", "").startswith("pyqt"):
    importlib.import_module("PyQt{}.QtCore".format(os.environ["PYTEST_QT_API"][4:]))

import dotquad  # noqa: E402 (after the PyQt it follows)
from dotquad import Dotquad  # noqa: E402

# The PyQt of the build, read from the editor's base class; importing the other one would
# load a second Qt into the process.
PYQT = Dotquad.__mro__[1].__module__.split(".")[0]
os.environ.setdefault("PYTEST_QT_API", PYQT.lower())
qt = SimpleNamespace(**{name: importlib.import_module(PYQT + "." + name)
                        for name in ("QtCore", "QtGui", "QtWidgets", "QtTest")})
QApplication = qt.QtWidgets.QApplication
QTest = qt.QtTest.QTest


def pytest_report_header():
    return "dotquad {} for {}".format(dotquad.__file__, PYQT)


def pytest_collection_finish(session):
    # A stale installed copy must not stand in for the package under test.
    expected = os.environ.get("DOTQUAD_EXPECTED_PACKAGE")
    if expected and os.path.dirname(dotquad.__file__) != expected:
        raise pytest.UsageError("testing {} instead of {}".format(dotquad.__file__, expected))


def fields_of(editor):
    """The fields of an editor, field 0 first: the line edits its frame holds."""
    return editor.findChildren(qt.QtWidgets.QLineEdit,
                               options=qt.QtCore.Qt.FindChildOption.FindDirectChildrenOnly)


def type_keys(keys):
    """Types `keys`, each key going to the widget that has the focus at that moment."""
    for key in keys:
        QTest.keyClicks(QApplication.focusWidget(), key)


class Host(qt.QtWidgets.QWidget):
    """A window with a line edit before the editor and one after it."""

    def __init__(self):
        super().__init__()
        layout = qt.QtWidgets.QVBoxLayout(self)
        self.before = qt.QtWidgets.QLineEdit()
        self.editor = Dotquad()
        self.after = qt.QtWidgets.QLineEdit()
        for widget in (self.before, self.editor, self.after):
            layout.addWidget(widget)
        self.fields = fields_of(self.editor)


@pytest.fixture
def host(qtbot):
    window = Host()
    qtbot.addWidget(window)
    window.show()
    window.activateWindow()
    assert QTest.qWaitForWindowActive(window)
    return window


class WarningCloser:
    """Closes every warning box as soon as it is open, recording its title and text."""

    def __init__(self, window):
        self.window = window
        self.seen = []
        self.timer = qt.QtCore.QTimer()
        self.timer.timeout.connect(self._close_open_box)
        self.timer.start(10)

    def _close_open_box(self):
        box = QApplication.activeModalWidget()
        if isinstance(box, qt.QtWidgets.QMessageBox):
            self.seen.append((box.windowTitle(), box.text()))
            box.button(qt.QtWidgets.QMessageBox.StandardButton.Ok).click()
            # The offscreen platform leaves no window active once the box is gone.
            QApplication.setActiveWindow(self.window)


@pytest.fixture
def warnings_closed(host):
    closer = WarningCloser(host)
    yield closer
    closer.timer.stop()
