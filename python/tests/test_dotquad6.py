# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""The IPv6 editor from Python: "::" typed through real keys, the signals, the canonical
address, QHostAddress both ways and a refused paste."""

import importlib

import pytest

from conftest import PYQT, QApplication, QTest, WarningCloser, fields_of, qt, type_keys
from dotquad import Dotquad6

QHostAddress = importlib.import_module(PYQT + ".QtNetwork").QHostAddress


class Host6(qt.QtWidgets.QWidget):
    """A window with a line edit before the IPv6 editor."""

    def __init__(self):
        super().__init__()
        layout = qt.QtWidgets.QVBoxLayout(self)
        self.before = qt.QtWidgets.QLineEdit()
        self.editor = Dotquad6()
        layout.addWidget(self.before)
        layout.addWidget(self.editor)
        self.fields = fields_of(self.editor)


@pytest.fixture
def host6(qtbot):
    window = Host6()
    qtbot.addWidget(window)
    window.show()
    window.activateWindow()
    assert QTest.qWaitForWindowActive(window)
    return window


def focus_first(qtbot, window):
    window.editor.setCurrentFocus()
    qtbot.waitUntil(lambda: QApplication.focusWidget() is window.fields[0], timeout=5000)


@pytest.mark.parametrize("keys, groups, address", [
    ("2001:db8::1", "2001 db8 0 0 0 0 0 1", "2001:db8::1"),
    ("2001::1", "2001 0 0 0 0 0 0 1", "2001::1"),
    ("fe80::1:2", "fe80 0 0 0 0 0 1 2", "fe80::1:2"),
    ("::", "0 0 0 0 0 0 0 0", "::"),
    ("20010DB885a3000000008a2e03707334", "2001 0DB8 85a3 0000 0000 8a2e 0370 7334",
     "2001:db8:85a3::8a2e:370:7334"),
])
def test_typing_fills_the_groups(qtbot, host6, keys, groups, address):
    texts = []
    addresses = []
    host6.editor.textChanged.connect(texts.append)
    host6.editor.addressChanged.connect(addresses.append)
    focus_first(qtbot, host6)

    type_keys(keys)

    assert [field.text() for field in host6.fields] == groups.split()
    assert host6.editor.text() == ":".join(groups.split())
    assert texts[-1] == host6.editor.text()
    assert host6.editor.address() == address
    assert host6.editor.property("address") == address
    # At every step the fields mean an address, each one told once.
    assert addresses[-1] == address
    assert all(a != b for a, b in zip(addresses, addresses[1:]))


def test_letters_and_dots_are_refused(qtbot, host6):
    focus_first(qtbot, host6)

    type_keys("fg.e")

    assert host6.fields[0].text() == "fe"
    assert host6.editor.address() == ""  # seven groups are still empty
    assert host6.editor.hostAddress().isNull()


def test_address_setter_reads_every_form(qtbot):
    editor = Dotquad6()
    qtbot.addWidget(editor)
    addresses = []
    editor.addressChanged.connect(addresses.append)

    editor.setAddress(" 2001:0DB8:0000:0000:0000:0000:0000:0001 ")
    editor.setAddress("2001:db8::1")  # the same address: no signal
    assert editor.address() == "2001:db8::1"
    editor.setAddress("2001::db8::1")  # ignored
    editor.setAddress("192.0.2.1")  # ignored
    assert editor.address() == "2001:db8::1"
    assert editor.setProperty("address", "::ffff:192.0.2.1")
    assert editor.text() == "0:0:0:0:0:ffff:c000:201"

    editor.clear()

    assert editor.text() == ":::::::"
    assert addresses == ["2001:db8::1", "::ffff:192.0.2.1", ""]


def test_host_addresses_both_ways(qtbot):
    editor = Dotquad6()
    qtbot.addWidget(editor)

    editor.setHostAddress(QHostAddress("fe80::1:2"))
    assert editor.address() == "fe80::1:2"
    result = editor.hostAddress()
    assert isinstance(result, QHostAddress)
    assert result == QHostAddress("fe80::1:2")

    editor.setHostAddress(QHostAddress("192.0.2.1"))  # IPv4: ignored
    editor.setHostAddress(QHostAddress())  # null: ignored
    assert editor.address() == "fe80::1:2"


def test_pasted_prefix_and_zone(qtbot, host6):
    prefixes = []
    zones = []
    host6.editor.prefixPasted.connect(prefixes.append)
    host6.editor.zonePasted.connect(zones.append)
    focus_first(qtbot, host6)

    QApplication.clipboard().setText("2001:DB8::1/64")
    qtbot.keyClick(host6.fields[0], qt.QtCore.Qt.Key.Key_V,
                   qt.QtCore.Qt.KeyboardModifier.ControlModifier)
    assert host6.editor.address() == "2001:db8::1"
    assert prefixes == [64]

    host6.editor.setCurrentFocus()
    qtbot.waitUntil(lambda: QApplication.focusWidget() is host6.fields[0], timeout=5000)
    QApplication.clipboard().setText("fe80::1%eth0")
    qtbot.keyClick(host6.fields[0], qt.QtCore.Qt.Key.Key_V,
                   qt.QtCore.Qt.KeyboardModifier.ControlModifier)
    assert host6.editor.address() == "fe80::1"
    assert zones == ["eth0"]


@pytest.fixture
def warnings6_closed(host6):
    closer = WarningCloser(host6)
    yield closer
    closer.timer.stop()


def test_refused_paste_warns(qtbot, host6, warnings6_closed):
    closer = warnings6_closed
    refusals = []
    host6.editor.groupRejected.connect(lambda *args: refusals.append(args))
    host6.editor.setAddress("1::1")
    focus_first(qtbot, host6)
    QApplication.clipboard().setText("2001::db8::1")

    qtbot.keyClick(host6.fields[0], qt.QtCore.Qt.Key.Key_V,
                   qt.QtCore.Qt.KeyboardModifier.ControlModifier)
    qtbot.waitUntil(lambda: bool(closer.seen), timeout=5000)

    message = "2001::db8::1 is not a valid IPv6 address."
    assert closer.seen == [("Error", message)]
    assert refusals == [(0, "2001::db8::1", message)]
    assert host6.editor.address() == "1::1"


def test_warning_style_and_read_only(qtbot, host6):
    styles = []
    read_only = []
    host6.editor.warningStyleChanged.connect(styles.append)
    host6.editor.readOnlyChanged.connect(read_only.append)
    assert host6.editor.warningStyle() == Dotquad6.WarningStyle.DialogWarning

    host6.editor.setWarningStyle(Dotquad6.WarningStyle.NoWarning)
    host6.editor.setReadOnly(True)
    focus_first(qtbot, host6)
    type_keys("12")

    assert styles == [Dotquad6.WarningStyle.NoWarning]
    assert read_only == [True]
    assert host6.editor.isReadOnly()
    assert all(field.isReadOnly() for field in host6.fields)
    assert host6.fields[0].text() == ""


def test_size_fits_the_longest_address(qtbot):
    editor = Dotquad6()
    qtbot.addWidget(editor)
    metrics = editor.fontMetrics()
    longest = "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
    width = (metrics.horizontalAdvance(longest) if hasattr(metrics, "horizontalAdvance")
             else metrics.width(longest))
    assert editor.sizeHint().width() >= width
    assert editor.minimumSizeHint() == editor.sizeHint()
    assert len(fields_of(editor)) == 8
