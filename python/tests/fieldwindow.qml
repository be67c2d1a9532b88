// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Window 2.15
import Dotquad 1.0

// A PyQt program's window with the fields, found by their object names.
Window {
    width: 480
    height: 120
    visible: true
    title: "Address"

    DotquadField {
        objectName: "address"
        x: 10
        y: 10
        focus: true
        Accessible.name: "Address"
    }

    Dotquad6Field {
        objectName: "address6"
        x: 10
        y: 60
        Accessible.name: "IPv6 address"
    }
}
