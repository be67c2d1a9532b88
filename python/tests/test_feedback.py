# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""Warning styles and octetRejected, the read-only editor, and addressChanged from Python."""

import importlib

import pytest

from conftest import QApplication, QTest, fields_of, qt, type_keys
from dotquad import Dotquad

MESSAGE = "256 is not valid. Please specify a value between 0 and 255."


@pytest.mark.parametrize("style, boxes", [
    (Dotquad.WarningStyle.DialogWarning, [("Error", MESSAGE)]),
    (Dotquad.WarningStyle.ToolTipWarning, []),
    (Dotquad.WarningStyle.NoWarning, []),
])
def test_refusal_in_each_style(qtbot, host, warnings_closed, style, boxes):
    host.editor.setWarningStyle(style)
    assert host.editor.warningStyle() == style
    rejected = []
    host.editor.octetRejected.connect(
        lambda field, text, message: rejected.append(
            (field, text, message, QApplication.activeModalWidget() is None)))
    host.editor.setCurrentFocus()

    type_keys("256")

    qtbot.waitUntil(lambda: host.fields[0].text() == "255")
    assert rejected == [(0, "256", MESSAGE, True)]
    assert warnings_closed.seen == boxes
    if style == Dotquad.WarningStyle.ToolTipWarning:
        qtbot.waitUntil(qt.QtWidgets.QToolTip.isVisible)
        assert qt.QtWidgets.QToolTip.text() == MESSAGE
        qt.QtWidgets.QToolTip.hideText()


def test_warning_style_property(qtbot):
    editor = Dotquad()
    qtbot.addWidget(editor)
    assert editor.warningStyle() == Dotquad.WarningStyle.DialogWarning
    assert editor.setProperty("warningStyle", Dotquad.WarningStyle.NoWarning)
    assert editor.warningStyle() == Dotquad.WarningStyle.NoWarning


def test_read_only(qtbot, host):
    host.editor.setTextToLineEdit("10.0.0.1")
    host.editor.setReadOnly(True)
    assert host.editor.isReadOnly()
    assert host.editor.property("readOnly") is True
    assert all(field.isReadOnly() for field in host.fields)
    # The frame, reached as a QLineEdit, is read-only whatever the fields are.
    assert qt.QtWidgets.QLineEdit.isReadOnly(host.editor)
    host.editor.setCurrentFocus()

    type_keys("7")
    QApplication.clipboard().setText("1.2.3.4")
    QTest = qt.QtTest.QTest
    QTest.keyClick(QApplication.focusWidget(), qt.QtCore.Qt.Key.Key_V,
                   qt.QtCore.Qt.KeyboardModifier.ControlModifier)

    assert host.editor.getTextFromLineEdit() == "10.0.0.1"
    host.editor.setAddress("192.168.1.20")  # the host still sets it
    assert host.editor.address() == "192.168.1.20"


def test_address_changed_once_per_call(qtbot):
    editor = Dotquad()
    qtbot.addWidget(editor)
    emitted = []
    editor.addressChanged.connect(emitted.append)

    editor.setTextToLineEdit("10.0.0.1")
    editor.setTextToLineEdit("010.0.0.1")  # the same address
    editor.setAddress("")

    assert emitted == ["10.0.0.1", ""]
    meta = editor.metaObject()
    address = meta.property(meta.indexOfProperty("address"))
    assert bytes(address.notifySignal().methodSignature()) == b"addressChanged(QString)"


def test_change_signals_only_on_a_change(qtbot):
    editor = Dotquad()
    qtbot.addWidget(editor)
    modes, styles, read_only = [], [], []
    editor.modeChanged.connect(modes.append)
    editor.warningStyleChanged.connect(styles.append)
    editor.readOnlyChanged.connect(read_only.append)

    editor.setMode(Dotquad.Mode.NetmaskMode)
    editor.setMode(Dotquad.Mode.NetmaskMode)
    editor.setWarningStyle(Dotquad.WarningStyle.NoWarning)
    editor.setWarningStyle(Dotquad.WarningStyle.NoWarning)
    editor.setReadOnly(True)
    editor.setReadOnly(True)

    assert modes == [Dotquad.Mode.NetmaskMode]
    assert styles == [Dotquad.WarningStyle.NoWarning]
    assert read_only == [True]


def test_a_slot_may_delete_the_editor_on_typing(qtbot):
    window = qt.QtWidgets.QWidget()
    editor = Dotquad(window)
    window.show()
    qtbot.waitExposed(window)
    editor.setTextToLineEdit("1.2.3.4")
    field = fields_of(editor)[3]
    field.setFocus()
    sip = importlib.import_module(Dotquad.__mro__[1].__module__.split(".")[0] + ".sip")
    deleted = []

    def delete_editor(address):
        deleted.append(address)
        sip.delete(editor)  # at once, from the slot

    editor.addressChanged.connect(delete_editor)
    QTest.keyClick(field, qt.QtCore.Qt.Key.Key_End)
    QTest.keyClick(field, qt.QtCore.Qt.Key.Key_5)

    assert deleted == ["1.2.3.45"]
    window.close()
