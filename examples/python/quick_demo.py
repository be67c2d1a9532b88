#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
"""The Qt Quick field in a PyQt program: PyQt's QML engine loads a page of DotquadFields, and
Python follows the address.

python3 quick_demo.py [--pyqt 5|6] [--import-path DIR] [--screenshot FILE]
  --pyqt         the PyQt to use (default: PyQt5 where its QtQuick is installed, else PyQt6)
  --import-path  a folder with the QML module Dotquad, looked in before Qt's own (a build's qml/)
  --screenshot   render the window to FILE, an address typed in, and exit
"""
import argparse
import importlib
import importlib.util
import os
import sys

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--pyqt", choices=["5", "6"], help="the PyQt to use")
parser.add_argument("--import-path", metavar="DIR", help="a folder with the QML module Dotquad")
parser.add_argument("--screenshot", metavar="FILE", help="render the window to FILE and exit")
args = parser.parse_args()
pyqt = "PyQt" + (args.pyqt or ("5" if importlib.util.find_spec("PyQt5.QtQuick") else "6"))
QtCore, QtGui, QtQml, QtQuick, QtTest = (importlib.import_module(pyqt + "." + name) for name in
                                         ("QtCore", "QtGui", "QtQml", "QtQuick", "QtTest"))
if args.screenshot:
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    os.environ.setdefault("QT_QUICK_BACKEND", "software")  # the offscreen platform has no OpenGL
app = QtGui.QGuiApplication(sys.argv)

engine = QtQml.QQmlApplicationEngine()
if args.import_path:
    engine.addImportPath(args.import_path)
engine.load(QtCore.QUrl.fromLocalFile(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                   "quick_demo.qml")))
if not engine.rootObjects():
    sys.exit(f"the page did not load: is the QML module Dotquad for Qt {pyqt[-1]} installed, or "
             "named by --import-path?")
window = engine.rootObjects()[0]
address = window.findChild(QtQuick.QQuickItem, "address")
# PyQt has no class for the field, yet reaches its signals and functions by their QML names.
address.addressChanged.connect(lambda text: print("address:", text or "(incomplete)"))

if not args.screenshot:
    sys.exit(app.exec())
window.requestActivate()
if not QtTest.QTest.qWaitForWindowActive(window):
    sys.exit("the window did not become active")
for key in "192.168.1.20":  # to the octet that has the focus, as typed
    QtTest.QTest.keyClick(window, key)
drawn = QtTest.QSignalSpy(window.frameSwapped)
window.update()
if not drawn.wait(5000):
    sys.exit("the window drew no frame")
# The platform's picture of the window: Qt 5's software renderer grabs none on the offscreen one.
picture = window.screen().grabWindow(window.winId())
sys.exit(0 if picture.save(args.screenshot) else f"cannot write {args.screenshot}")
