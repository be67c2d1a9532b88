# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""A network form from Python: netmask mode, prefix lengths, field ranges, numbers and the
prefix of a pasted "a.b.c.d/N"."""

import importlib

from conftest import PYQT, QApplication, qt, type_keys
from dotquad import Dotquad

QHostAddress = importlib.import_module(PYQT + ".QtNetwork").QHostAddress

MASK_WARNING = ("250 is not a valid netmask octet. Please specify 0, 128, 192, 224, 240, 248, "
                "252, 254 or 255.")


def test_mode_is_an_enum_and_a_property(qtbot):
    editor = Dotquad()
    qtbot.addWidget(editor)
    assert editor.mode() == Dotquad.Mode.AddressMode
    editor.setTextToLineEdit("255.0.255.0")

    editor.setMode(Dotquad.Mode.NetmaskMode)

    assert editor.mode() == Dotquad.Mode.NetmaskMode
    assert editor.getTextFromLineEdit() == "255.0.255.0"  # the texts stay
    assert editor.address() == ""
    assert not editor.hasAcceptableInput()
    assert editor.setProperty("mode", Dotquad.Mode.AddressMode)
    assert editor.mode() == Dotquad.Mode.AddressMode
    assert editor.address() == "255.0.255.0"


def test_prefix_lengths_and_numbers(qtbot):
    netmask = Dotquad()
    qtbot.addWidget(netmask)
    netmask.setMode(Dotquad.Mode.NetmaskMode)
    assert netmask.prefixLength() == -1
    assert netmask.toIPv4Address() == (0, False)

    netmask.setPrefixLength(20)
    assert netmask.address() == "255.255.240.0"
    assert netmask.prefixLength() == 20
    assert netmask.toIPv4Address() == (0xFFFFF000, True)

    netmask.setIPv4Address(0xC0A80114)  # no mask: ignored
    assert netmask.address() == "255.255.240.0"
    netmask.setMode(Dotquad.Mode.AddressMode)
    netmask.setIPv4Address(0xC0A80114)
    assert netmask.address() == "192.168.1.20"
    assert netmask.toIPv4Address() == (0xC0A80114, True)
    assert QHostAddress(0xC0A80114).toString() == netmask.address()


def test_host_addresses_both_ways(qtbot):
    editor = Dotquad()
    qtbot.addWidget(editor)
    assert editor.hostAddress().isNull()

    editor.setHostAddress(QHostAddress("192.168.1.20"))
    assert editor.address() == "192.168.1.20"
    assert editor.hostAddress() == QHostAddress("192.168.1.20")
    editor.setHostAddress(QHostAddress("fe80::1"))  # IPv6: ignored
    assert editor.address() == "192.168.1.20"


def test_field_ranges(qtbot):
    gateway = Dotquad()
    qtbot.addWidget(gateway)
    gateway.setFieldRange(3, 1, 254)
    gateway.setFieldRange(4, 1, 2)  # ignored
    assert [(gateway.fieldMinimum(f), gateway.fieldMaximum(f)) for f in range(5)] == [
        (0, 255), (0, 255), (0, 255), (1, 254), (-1, -1)]
    gateway.setTextToLineEdit("192.168.1.255")
    assert gateway.getTextFromLineEdit() == "Error"
    gateway.setTextToLineEdit("192.168.1.1")
    assert gateway.address() == "192.168.1.1"


def test_netmask_warning(qtbot, host, warnings_closed):
    host.editor.setMode(Dotquad.Mode.NetmaskMode)
    host.editor.setCurrentFocus()

    type_keys("250")

    assert warnings_closed.seen == [("Error", MASK_WARNING)]
    assert host.fields[0].text() == "248"
    # The window's focus: the platform may take a moment to make it active again after the box.
    qtbot.waitUntil(lambda: host.window().focusWidget() is host.fields[1])


def test_pasted_prefix_fills_a_netmask(qtbot, host):
    netmask = Dotquad(host)
    netmask.setMode(Dotquad.Mode.NetmaskMode)
    host.editor.prefixPasted.connect(netmask.setPrefixLength)
    prefixes = []
    host.editor.prefixPasted.connect(prefixes.append)
    host.editor.setCurrentFocus()
    QApplication.clipboard().setText("192.168.1.20/24")

    qtbot.keyClick(host.fields[0], qt.QtCore.Qt.Key.Key_V,
                   qt.QtCore.Qt.KeyboardModifier.ControlModifier)

    assert host.editor.address() == "192.168.1.20"
    assert prefixes == [24]
    assert netmask.address() == "255.255.255.0"
