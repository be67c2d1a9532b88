#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
"""An address editor with a button for each of its operations, a table of hosts and a network
form.

python3 demo.py [--pyqt 5|6] [--screenshot FILE]
  --pyqt        the PyQt to use (default: PyQt5 where dotquad.qt5 is installed, else PyQt6)
  --screenshot  render the window to FILE, an address typed in, and exit
"""
import argparse
import importlib
import os
import sys

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--pyqt", choices=["5", "6"], help="the PyQt to use")
parser.add_argument("--screenshot", metavar="FILE", help="render the window to FILE and exit")
args = parser.parse_args()
if args.pyqt:
    importlib.import_module("PyQt{}.QtWidgets".format(args.pyqt))  # before dotquad, which follows it

from dotquad import Dotquad, DotquadDelegate  # noqa: E402 (the flavour of the PyQt imported)

QtWidgets = importlib.import_module(Dotquad.__mro__[1].__module__)
QtGui, QtTest = (importlib.import_module(QtWidgets.__package__ + "." + name)
                 for name in ("QtGui", "QtTest"))
if args.screenshot:
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
app = QtWidgets.QApplication(sys.argv)

window = QtWidgets.QWidget(windowTitle="Dotquad demo")
address, last_change, last_get = Dotquad(), QtWidgets.QLabel(), QtWidgets.QLabel()
source = QtWidgets.QLineEdit("192.168.1.20")
last_address, last_refusal = QtWidgets.QLabel(), QtWidgets.QLabel()
address.sigTextChanged.connect(last_change.setText)
address.addressChanged.connect(last_address.setText)
# What a host does with NoWarning: the message where the person looks anyway.
address.octetRejected.connect(
    lambda field, text, message: last_refusal.setText(f"octet {field + 1}, {text}: {message}"))
warnings = QtWidgets.QComboBox()
for name, style in [("Dialog box", Dotquad.WarningStyle.DialogWarning),
                    ("Tool tip", Dotquad.WarningStyle.ToolTipWarning),
                    ("None (the label above)", Dotquad.WarningStyle.NoWarning)]:
    warnings.addItem(name, style)
warnings.currentIndexChanged.connect(
    lambda index: address.setWarningStyle(Dotquad.WarningStyle(warnings.itemData(index))))
read_only = QtWidgets.QCheckBox("Read only", toggled=address.setReadOnly)
buttons = QtWidgets.QHBoxLayout()
for name, slot in [
        ("Get", lambda: last_get.setText(address.getTextFromLineEdit())),
        ("Set", lambda: address.setTextToLineEdit(source.text())),
        ("Clear", address.clearTextInLineEdit),
        ("Focus", address.setCurrentFocus),
        ("Restyle", lambda: address.setStyleSheetInLineEdit(
            "QLineEdit{border:0;background:#fff6d5;color:#1f4e79}"))]:
    buttons.addWidget(QtWidgets.QPushButton(name, clicked=slot))
form = QtWidgets.QFormLayout(window)
for label, widget in [("Address:", address), ("Last change:", last_change),
                      ("Address changed to:", last_address), ("Refused:", last_refusal),
                      ("Warnings:", warnings), ("", read_only),
                      ("Get returned:", last_get), ("Set from:", source)]:
    form.addRow(label, widget)
form.addRow(buttons)

# The addresses are edited in place, with a double-click or F2.
hosts = QtGui.QStandardItemModel(0, 2, window)
hosts.setHorizontalHeaderLabels(["Name", "Address"])
for name, host in [("gateway", "192.168.1.1"), ("printer", "192.168.1.30"),
                   ("nas", "192.168.1.40")]:
    hosts.appendRow([QtGui.QStandardItem(name), QtGui.QStandardItem(host)])
table = QtWidgets.QTableView()
table.setModel(hosts)
table.setItemDelegateForColumn(1, DotquadDelegate(table))
table.verticalHeader().hide()
table.horizontalHeader().setStretchLastSection(True)
table.resizeColumnsToContents()
table.setFixedHeight(table.verticalHeader().length() + table.horizontalHeader().height()
                     + 2 * table.frameWidth())
form.addRow("Hosts:", table)

# An IPv4 settings page: pasting "192.168.1.20/24" into the address fills the netmask, and the
# gateway's last octet is a host's, 1 to 254.
network = QtWidgets.QGroupBox("Network")
host_address, netmask, gateway = Dotquad(), Dotquad(), Dotquad()
netmask.setMode(Dotquad.Mode.NetmaskMode)
netmask.setPrefixLength(24)
gateway.setFieldRange(3, 1, 254)
host_address.prefixPasted.connect(netmask.setPrefixLength)
network_form = QtWidgets.QFormLayout(network)
for label, widget in [("IPv4 address:", host_address), ("Netmask:", netmask),
                      ("Gateway:", gateway)]:
    network_form.addRow(label, widget)
form.addRow(network)

if not args.screenshot:
    window.show()
    sys.exit(app.exec())
window.resize(max(window.sizeHint().width(), 420), window.sizeHint().height())
window.show()
address.setCurrentFocus()
for key in "192.168.1.20":  # each key to the field that has the focus, as typed
    QtTest.QTest.keyClicks(window.focusWidget(), key)
table.edit(hosts.index(1, 1))  # one host's address open, to show the delegate's editor
sys.exit(0 if window.grab().save(args.screenshot) else f"cannot write {args.screenshot}")
