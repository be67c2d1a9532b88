// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Window 2.15
import Dotquad 1.0

// A PyQt program's window with the field, found by its object name.
Window {
    width: 320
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
}
