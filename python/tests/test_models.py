# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""The address as Qt's machinery sees it from Python: the user property, QDataWidgetMapper
and DotquadDelegate in a QTableView, with an IPv6 column."""

import gc

import pytest

from conftest import PYQT, QApplication, QTest, qt, type_keys
from dotquad import Dotquad, Dotquad6, DotquadDelegate

sip = __import__(PYQT + ".sip", fromlist=["sip"])

Qt = qt.QtCore.Qt


def address_model(*addresses):
    model = qt.QtGui.QStandardItemModel(0, 1)
    for address in addresses:
        model.appendRow(qt.QtGui.QStandardItem(address))
    return model


def press(key):
    QTest.keyClick(QApplication.focusWidget(), key)


def test_address_is_the_user_property(qtbot):
    editor = Dotquad()
    qtbot.addWidget(editor)
    assert editor.metaObject().userProperty().name() == "address"
    emitted = []
    editor.sigTextChanged.connect(emitted.append)

    assert editor.setProperty("address", "010.0.0.1")
    assert editor.address() == "10.0.0.1"
    assert editor.property("address") == "10.0.0.1"
    assert editor.getTextFromLineEdit() == "010.0.0.1"

    del emitted[:]
    editor.setAddress("300.1.1.1")
    assert (editor.address(), emitted) == ("10.0.0.1", [])
    editor.setAddress("")
    assert editor.getTextFromLineEdit() == "Error"
    assert editor.address() == ""


def test_mapper_reads_and_writes_the_address(qtbot, host):
    model = address_model("10.0.0.1", "192.168.0.1")
    mapper = qt.QtWidgets.QDataWidgetMapper()
    mapper.setModel(model)
    mapper.addMapping(host.editor, 0)
    mapper.toFirst()
    assert host.editor.address() == "10.0.0.1"

    host.editor.clearTextInLineEdit()
    host.editor.setCurrentFocus()
    type_keys("172.16.0.5")
    press(Qt.Key.Key_Tab)  # out of field 3, out of the editor

    assert QApplication.focusWidget() is host.after
    assert model.item(0).text() == "172.16.0.5"
    mapper.toNext()
    assert host.editor.address() == "192.168.0.1"


def test_mapper_keeps_the_model_on_an_incomplete_address(qtbot, host):
    model = address_model("10.0.0.1")
    mapper = qt.QtWidgets.QDataWidgetMapper()
    mapper.setModel(model)
    mapper.addMapping(host.editor, 0)
    mapper.toFirst()

    host.editor.clearTextInLineEdit()
    host.editor.setCurrentFocus()
    type_keys("172.16")
    host.after.setFocus()

    assert model.item(0).text() == "10.0.0.1"


@pytest.fixture
def table(qtbot):
    view = qt.QtWidgets.QTableView()
    qtbot.addWidget(view)
    view.setModel(address_model("10.0.0.1", "10.0.0.2"))
    view.setItemDelegate(DotquadDelegate(view))
    view.show()
    view.activateWindow()
    assert QTest.qWaitForWindowActive(view)
    return view


def open_editor(qtbot, view, row):
    centre = view.visualRect(view.model().index(row, 0)).center()
    QTest.mouseClick(view.viewport(), Qt.MouseButton.LeftButton, pos=centre)
    QTest.mouseDClick(view.viewport(), Qt.MouseButton.LeftButton, pos=centre)
    qtbot.waitUntil(lambda: isinstance(QApplication.focusWidget().parent(), Dotquad))
    return QApplication.focusWidget().parent()


def test_delegate_edits_a_cell(qtbot, table):
    editor = open_editor(qtbot, table, 0)
    assert editor.address() == "10.0.0.1"

    type_keys("192.168.1.20")
    press(Qt.Key.Key_Return)  # Qt commits and closes from the event loop

    qtbot.waitUntil(lambda: not table.findChildren(Dotquad))
    assert table.model().item(0).text() == "192.168.1.20"


def test_delegate_keeps_the_cell_on_an_incomplete_address(qtbot, table):
    editor = open_editor(qtbot, table, 1)
    editor.clearTextInLineEdit()
    editor.setCurrentFocus()
    type_keys("192.168")
    press(Qt.Key.Key_Return)
    QTest.qWait(50)  # where a commit would happen

    assert table.model().item(1).text() == "10.0.0.2"
    assert table.findChildren(Dotquad) == [editor]  # still open


def test_delegate_calls_from_python(qtbot):
    model = address_model("10.0.0.1")
    index = model.index(0, 0)
    delegate = DotquadDelegate()
    parent = qt.QtWidgets.QWidget()

    editor = delegate.createEditor(parent, qt.QtWidgets.QStyleOptionViewItem(), index)
    assert isinstance(editor, Dotquad) and editor.parent() is parent
    delegate.setEditorData(editor, index)
    assert editor.address() == "10.0.0.1"
    editor.setAddress("172.16.0.1")
    delegate.setModelData(editor, model, index)
    assert model.item(0).text() == "172.16.0.1"

    # The parent owns the editor: dropping the wrapper leaves it to the parent, and deleting
    # the parent ends it once, which the new wrapper knows.
    del editor
    gc.collect()
    (editor,) = parent.findChildren(Dotquad)
    del parent
    assert sip.isdeleted(editor)


def test_delegate_edits_an_ipv6_column(qtbot):
    model = qt.QtGui.QStandardItemModel(0, 2)
    model.appendRow([qt.QtGui.QStandardItem("10.0.0.1"),
                     qt.QtGui.QStandardItem("2001:DB8:0:0:0:0:0:1")])
    view = qt.QtWidgets.QTableView()
    qtbot.addWidget(view)
    view.resize(900, 200)
    view.setModel(model)
    delegate = DotquadDelegate(view)
    assert delegate.ipv6Column() == -1
    delegate.setIPv6Column(1)
    assert delegate.ipv6Column() == 1
    view.setItemDelegate(delegate)
    view.show()
    view.activateWindow()
    assert QTest.qWaitForWindowActive(view)

    centre = view.visualRect(model.index(0, 1)).center()
    QTest.mouseClick(view.viewport(), Qt.MouseButton.LeftButton, pos=centre)
    QTest.mouseDClick(view.viewport(), Qt.MouseButton.LeftButton, pos=centre)
    qtbot.waitUntil(lambda: isinstance(QApplication.focusWidget().parent(), Dotquad6))
    editor = QApplication.focusWidget().parent()
    assert editor.address() == "2001:db8::1"
    editor.clear()
    editor.setCurrentFocus()
    qtbot.waitUntil(lambda: QApplication.focusWidget().parent() is editor)
    type_keys("FE80::1:2")
    press(Qt.Key.Key_Return)

    qtbot.waitUntil(lambda: not view.findChildren(Dotquad6))
    assert model.item(0, 1).text() == "fe80::1:2"
    assert delegate.displayText(model.item(0, 1).text(), view.locale()) == "fe80::1:2"
    assert model.item(0, 0).text() == "10.0.0.1"


class NotingDelegate(DotquadDelegate):
    """A Python subclass that adds to the option, as a host styling its cells does."""

    def __init__(self, parent):
        super().__init__(parent)
        self.painted = {}

    def initStyleOption(self, option, index):
        super().initStyleOption(option, index)
        self.painted[(index.row(), index.column())] = option.text


@pytest.mark.parametrize("subclass", [False, True], ids=["DotquadDelegate", "Python subclass"])
def test_ipv6_cells_painted_canonically(qtbot, subclass):
    model = qt.QtGui.QStandardItemModel(0, 2)
    model.appendRow([qt.QtGui.QStandardItem("010.0.0.1"),
                     qt.QtGui.QStandardItem("2001:0DB8:0:0:0:0:0:1")])
    model.appendRow([qt.QtGui.QStandardItem("10.0.0.2"),
                     qt.QtGui.QStandardItem("::FFFF:192.0.2.1")])
    view = qt.QtWidgets.QTableView()
    qtbot.addWidget(view)
    view.setModel(model)
    delegate = NotingDelegate(view) if subclass else DotquadDelegate(view)
    delegate.setIPv6Column(1)
    view.setItemDelegate(delegate)

    expected = {(0, 0): "010.0.0.1", (0, 1): "2001:db8::1",
                (1, 0): "10.0.0.2", (1, 1): "::ffff:192.0.2.1"}
    if subclass:
        view.resize(600, 200)
        view.show()
        view.viewport().grab()  # painted: the view asks the delegate for each cell's option
        assert delegate.painted == expected
    else:
        for (row, column), text in expected.items():
            option = qt.QtWidgets.QStyleOptionViewItem()
            delegate.initStyleOption(option, model.index(row, column))
            assert option.text == text
