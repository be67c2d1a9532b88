# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""The editor from Python: typing, the change signal, the host calls, the warning, and the
lifetime of wrappers whose C++ object Qt deletes."""

import gc

import pytest

from conftest import PYQT, QApplication, fields_of, qt, type_keys
from dotquad import Dotquad

sip = __import__(PYQT + ".sip", fromlist=["sip"])


def recorder(editor):
    """Connects a Python slot to sigTextChanged; returns the list it appends to."""
    emitted = []
    editor.sigTextChanged.connect(emitted.append)
    return emitted


def test_typing_reports_every_change(host):
    emitted = recorder(host.editor)
    host.editor.setCurrentFocus()
    assert QApplication.focusWidget() is host.fields[0]

    type_keys("192.168")
    assert host.editor.address() == ""  # incomplete
    type_keys(".1.20")

    assert host.editor.getTextFromLineEdit() == "192.168.1.20"
    assert host.editor.address() == "192.168.1.20"
    assert [field.text() for field in host.fields] == ["192", "168", "1", "20"]
    assert emitted == ["1...", "19...", "192...", "192.1..", "192.16..", "192.168..",
                       "192.168.1.", "192.168.1.2", "192.168.1.20"]
    assert QApplication.focusWidget() is host.fields[3]


def test_set_and_clear(qtbot):
    editor = Dotquad()
    qtbot.addWidget(editor)
    emitted = recorder(editor)

    editor.setTextToLineEdit("10.0.0.1")
    assert editor.getTextFromLineEdit() == "10.0.0.1"
    editor.clearTextInLineEdit()
    assert editor.getTextFromLineEdit() == "Error"
    assert [field.text() for field in fields_of(editor)] == ["", "", "", ""]
    assert emitted == ["10...", "10.0..", "10.0.0.", "10.0.0.1",
                       ".0.0.1", "..0.1", "...1", "..."]


def test_invalid_text_changes_nothing(qtbot):
    editor = Dotquad()
    qtbot.addWidget(editor)
    editor.setTextToLineEdit("10.0.0.1")
    emitted = recorder(editor)

    editor.setTextToLineEdit("300.1.1.1")

    assert editor.getTextFromLineEdit() == "10.0.0.1"
    assert emitted == []


def test_warning_on_256(qtbot, host, warnings_closed):
    emitted = recorder(host.editor)
    host.editor.setCurrentFocus()

    type_keys("256")

    assert warnings_closed.seen == [
        ("Error", "256 is not valid. Please specify a value between 0 and 255.")]
    assert host.fields[0].text() == "255"
    assert emitted == ["2...", "25...", "256...", "255..."]
    # The window's focus: the platform may take a moment to make it active again after the box.
    qtbot.waitUntil(lambda: host.window().focusWidget() is host.fields[1])


def test_focus_and_style_reach_the_fields(host):
    host.editor.setTextToLineEdit("192.168.1.20")
    host.after.setFocus()
    host.editor.setCurrentFocus()
    assert QApplication.focusWidget() is host.fields[0]
    assert host.fields[0].selectedText() == "192"

    frame_sheet = host.editor.styleSheet()
    host.editor.setStyleSheetInLineEdit("QLineEdit{background:yellow}")
    assert [field.styleSheet() for field in host.fields] == ["QLineEdit{background:yellow}"] * 4
    assert host.editor.styleSheet() == frame_sheet


@pytest.mark.parametrize("delete", ["del", "sip.delete", "deleteLater"])
def test_editor_of_a_deleted_parent_raises(qtbot, delete):
    parent = qt.QtWidgets.QWidget()
    editor = Dotquad(parent)
    editor.setTextToLineEdit("10.0.0.1")
    if delete == "del":
        del parent  # the parent has no C++ owner, so its wrapper owns it
        gc.collect()
    elif delete == "sip.delete":
        sip.delete(parent)
    else:
        parent.deleteLater()
        QApplication.sendPostedEvents(None, qt.QtCore.QEvent.Type.DeferredDelete)

    assert sip.isdeleted(editor)
    with pytest.raises(RuntimeError, match="has been deleted"):
        editor.getTextFromLineEdit()


def test_parent_owns_the_editor(qtbot):
    parent = qt.QtWidgets.QWidget()
    qtbot.addWidget(parent)
    Dotquad(parent).setTextToLineEdit("10.0.0.1")  # no Python reference is kept
    gc.collect()

    (editor,) = parent.findChildren(Dotquad)
    assert editor.getTextFromLineEdit() == "10.0.0.1"


def test_python_subclass_gets_virtual_calls(qtbot, host):
    class Counting(Dotquad):
        def __init__(self, parent=None):
            super().__init__(parent)
            self.resizes = 0

        def resizeEvent(self, event):
            self.resizes += 1
            super().resizeEvent(event)

    editor = Counting(host)
    host.layout().addWidget(editor)
    qtbot.waitUntil(lambda: editor.resizes > 0)
    assert len(fields_of(editor)) == 4
