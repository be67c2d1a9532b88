# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""The Qt Quick field in a PyQt program: no binding, only PyQt's QML engine loading the module
Dotquad, the keys a person types, and the field's address, refusals and signals read from
Python."""

import importlib
import os
import re
from types import SimpleNamespace

import pytest

from conftest import PYQT, QTest, qt
from dotquad import Dotquad6Field, DotquadField

QtQml, QtQuick = (importlib.import_module(PYQT + "." + name) for name in ("QtQml", "QtQuick"))
Key = qt.QtCore.Qt.Key
QML_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fieldwindow.qml")
SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
# The build's QML module, as ctest names it; without it, the module where Qt looks itself.
IMPORT_PATH = os.environ.get("DOTQUAD_QML_IMPORT_PATH")


def qt_qml_dir():
    info = qt.QtCore.QLibraryInfo
    if PYQT == "PyQt5":
        return info.location(info.LibraryLocation.Qml2ImportsPath)
    return info.path(info.LibraryPath.QmlImportsPath)


def loaded_plugins():
    """The files of the module's plugin that the dynamic loader took into this process."""
    return {os.path.realpath(line.split()[-1]) for line in open("/proc/self/maps")
            if line.rstrip().endswith("/Dotquad/libdotquadquickplugin.so")}


@pytest.fixture
def quick(qtbot):
    """The window of fieldwindow.qml from PyQt's QML engine, shown and active, and its field."""
    engine = QtQml.QQmlApplicationEngine()
    warnings = []
    engine.warnings.connect(lambda errors: warnings.extend(error.toString() for error in errors))
    if IMPORT_PATH:
        engine.addImportPath(IMPORT_PATH)
    engine.load(qt.QtCore.QUrl.fromLocalFile(QML_FILE))
    assert engine.rootObjects() and warnings == [], warnings
    module_dir = os.path.join(IMPORT_PATH or qt_qml_dir(), "Dotquad")
    assert loaded_plugins() == {os.path.realpath(module_dir + "/libdotquadquickplugin.so")}
    (window,) = engine.rootObjects()
    window.requestActivate()
    assert QTest.qWaitForWindowActive(window)
    field = window.findChild(QtQuick.QQuickItem, "address")
    assert field.metaObject().className() == "DotquadField"
    qtbot.waitUntil(lambda: focused_octet(window) == 0)
    field6 = window.findChild(QtQuick.QQuickItem, "address6")
    assert field6.metaObject().className() == "Dotquad6Field"
    yield SimpleNamespace(window=window, field=field, field6=field6)
    # The field's own QML must stay quiet through everything the test typed.
    assert warnings == []


def focused_octet(window):
    """The octet that has the window's focus, by number, or the focus item's name."""
    item = window.activeFocusItem()
    name = item.objectName() if item else ""
    return int(name[len("octet"):]) if name.startswith("octet") else name


def type_into(window, keys):
    """Types `keys` where the window's focus is: a string a character at a time, a Key as is."""
    for key in keys:
        for click in key if isinstance(key, str) else [key]:
            QTest.keyClick(window, click)


@pytest.mark.parametrize("keys, text, emitted", [
    pytest.param(["192.168.1.10"], "192.168.1.10", ["192.168.1.1", "192.168.1.10"],
                 id="dots move on"),
    pytest.param(["192168001010"], "192.168.001.010",
                 ["192.168.1.0", "192.168.1.1", "192.168.1.10"], id="three digits move on"),
    pytest.param(["10.1.1.20", Key.Key_Backspace, Key.Key_Backspace, Key.Key_Backspace, "0.5"],
                 "10.1.10.5", ["10.1.1.2", "10.1.1.20", "10.1.1.2", "", "10.1.10.5"],
                 id="backspace deletes, then goes back to the octet before"),
])
def test_typed_address_read_from_python(quick, keys, text, emitted):
    reported = []
    quick.field.addressChanged.connect(reported.append)

    type_into(quick.window, keys)

    assert quick.field.property("text") == text
    assert quick.field.property("address") == emitted[-1]
    assert reported == emitted
    assert focused_octet(quick.window) == 3


NO_WARNING = DotquadField.WarningStyle.NoWarning


@pytest.mark.parametrize("setup, keys, octet, entry, message, replacement, retyped, tipped", [
    pytest.param({}, "300", 0, "300",
                 "300 is not valid. Please specify a value between 0 and 255.", "255", "10.0.0.1",
                 True, id="above 255"),
    pytest.param({"range": (3, 1, 254)}, "10.0.0.255", 3, "255",
                 "255 is not valid. Please specify a value between 1 and 254.", "254", "1",
                 True, id="above the range that Python set"),
    pytest.param({"warningStyle": NO_WARNING}, "300", 0, "300",
                 "300 is not valid. Please specify a value between 0 and 255.", "255", "10.0.0.1",
                 False, id="no tip in the style that Python set"),
])
def test_refusal_told_to_python_and_in_the_style(qtbot, quick, setup, keys, octet, entry,
                                                 message, replacement, retyped, tipped):
    if "range" in setup:
        quick.field.setFieldRange(*setup["range"])  # the field's QML function, called from Python
    if "warningStyle" in setup:
        assert quick.field.setProperty("warningStyle", setup["warningStyle"])
    rejected = []
    quick.field.octetRejected.connect(lambda *refusal: rejected.append(refusal))

    type_into(quick.window, [keys])

    assert rejected == [(octet, entry, message)]
    # The field makes its tip at the first warning it shows.
    tip = quick.field.findChild(qt.QtCore.QObject, "warningTip")
    if tipped:
        assert tip is not None
        qtbot.waitUntil(lambda: tip.property("visible"))
        assert tip.property("text") == message
    else:
        assert tip is None
    # The person stays on the octet, to type over the selected replacement.
    assert focused_octet(quick.window) == octet
    typed_over = quick.field.findChild(QtQuick.QQuickItem, "octet{}".format(octet))
    assert typed_over.property("selectedText") == replacement

    type_into(quick.window, [retyped])

    assert quick.field.property("address") == "10.0.0.1"
    if tip is not None:
        qtbot.waitUntil(lambda: not tip.property("visible"))
    assert len(rejected) == 1


@pytest.mark.parametrize("name, value, default", [
    pytest.param("mode", DotquadField.Mode.NetmaskMode, DotquadField.Mode.AddressMode,
                 id="mode"),
    pytest.param("warningStyle", DotquadField.WarningStyle.DialogWarning,
                 DotquadField.WarningStyle.ToolTipWarning, id="warningStyle"),
])
def test_enumerations_read_written_and_signalled_in_python(quick, name, value, default):
    field = quick.field
    # The field that QML made comes to Python as what it is.
    assert isinstance(field, DotquadField)
    assert field.property(name) == default
    heard = []
    getattr(field, name + "Changed").connect(heard.append)

    assert field.setProperty(name, value)

    assert field.property(name) == value
    assert getattr(field, name)() == value
    assert heard == [value]
    # The setter, the value that QML reads, and the signal's argument of the enum's own type.
    getattr(field, "set" + name[0].upper() + name[1:])(default)
    assert field.property(name) == default
    assert heard == [value, default]
    assert all(isinstance(argument, type(value)) for argument in heard)


def focus_group(qtbot, window, field6, group):
    """Gives group GROUP of the IPv6 field the focus, as a host's code does."""
    item = field6.findChild(QtQuick.QQuickItem, "group{}".format(group))
    item.forceActiveFocus()
    qtbot.waitUntil(lambda: window.activeFocusItem() is item)


@pytest.mark.parametrize("keys, text, address", [
    pytest.param("fe80::1", "fe80:0:0:0:0:0:0:1", "fe80::1", id="the groups after :: fill from the right"),
    pytest.param("20010db885a3000000008a2e03707334", "2001:0db8:85a3:0000:0000:8a2e:0370:7334",
                 "2001:db8:85a3::8a2e:370:7334", id="four digits move on"),
    pytest.param("::", "0:0:0:0:0:0:0:0", "::", id="only ::"),
])
def test_typed_ipv6_address_read_from_python(qtbot, quick, keys, text, address):
    reported = []
    quick.field6.addressChanged.connect(reported.append)
    focus_group(qtbot, quick.window, quick.field6, 0)

    type_into(quick.window, [keys])

    assert quick.field6.property("text") == text
    assert quick.field6.property("address") == address
    assert quick.field6.address() == address
    assert reported[-1] == address
    assert quick.field6.hasAcceptableInput()


def test_ipv6_refusal_and_enumeration_in_python(qtbot, quick):
    field6 = quick.field6
    # The field that QML made comes to Python as what it is, with its own enumeration.
    assert isinstance(field6, Dotquad6Field)
    assert field6.property("warningStyle") == Dotquad6Field.WarningStyle.ToolTipWarning
    styles = []
    field6.warningStyleChanged.connect(styles.append)
    field6.setWarningStyle(Dotquad6Field.WarningStyle.NoWarning)
    assert styles == [Dotquad6Field.WarningStyle.NoWarning]
    assert isinstance(styles[0], Dotquad6Field.WarningStyle)
    rejected = []
    field6.groupRejected.connect(lambda *refusal: rejected.append(refusal))
    focus_group(qtbot, quick.window, field6, 0)

    qt.QtGui.QGuiApplication.clipboard().setText("1::2::3")
    field6.paste()

    assert rejected == [(0, "1::2::3", "1::2::3 is not a valid IPv6 address.")]
    assert field6.property("text") == ":::::::"
    assert field6.findChild(qt.QtCore.QObject, "warningTip") is None
    # A pasted address with a prefix and a zone fills it and tells both.
    prefixes, zones = [], []
    field6.prefixPasted.connect(prefixes.append)
    field6.zonePasted.connect(zones.append)
    qt.QtGui.QGuiApplication.clipboard().setText("fe80::1%eth0")
    field6.paste()
    assert field6.address() == "fe80::1"
    assert zones == ["eth0"]
    qt.QtGui.QGuiApplication.clipboard().setText("2001:db8::1/64")
    field6.paste()
    assert field6.address() == "2001:db8::1"
    assert prefixes == [64]
    field6.clear()
    assert field6.property("text") == ":::::::"


def readme_qml():
    """The QML snippets of the README."""
    with open(os.path.join(SOURCE_DIR, "README.md"), encoding="utf-8") as readme:
        return re.findall(r"^```qml\n(.*?)^```", readme.read(), re.S | re.M)


@pytest.mark.parametrize("source", [
    pytest.param(("README.md", index), id="README.md qml {}".format(index))
    for index in range(len(readme_qml()))
] + [pytest.param(("examples/python/quick_demo.qml", None), id="quick_demo.qml")])
def test_shown_qml_handles_the_fields_signals_quietly(qtbot, qtlog, source):
    """The QML that the project shows people runs its handlers without a warning: on Qt 6 a
    handler that reads a signal's parameter without declaring it is one."""
    path, index = source
    engine = QtQml.QQmlEngine()
    if IMPORT_PATH:
        engine.addImportPath(IMPORT_PATH)
    component = QtQml.QQmlComponent(engine)
    url = qt.QtCore.QUrl.fromLocalFile(os.path.join(SOURCE_DIR, path))
    if index is None:
        component.loadUrl(url)
    else:
        component.setData(readme_qml()[index].encode(), url)
    root = component.create()
    assert root is not None, [error.toString() for error in component.errors()]
    fields = root.findChildren(DotquadField)
    assert fields
    # Each field's address changes, and a pasted address with a prefix fills it.
    qt.QtGui.QGuiApplication.clipboard().setText("10.0.0.1/24")
    pasted = []
    for field in fields:
        field.prefixPasted.connect(pasted.append)
        field.setAddress("10.0.0.2")
        field.paste()
    assert 24 in pasted
    noisy = [record.message for record in qtlog.records
             if record.type != qt.QtCore.QtMsgType.QtDebugMsg
             and "XDG_RUNTIME_DIR" not in record.message]
    assert noisy == []
    root.deleteLater()
