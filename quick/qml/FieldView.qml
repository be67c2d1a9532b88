// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15
import Dotquad.Private 1.0

// What a DotquadField shows: the style's text field as the frame, with four octets and three
// dots in it. Its C++ side decides everything, places the octets and dots in the row and keeps
// them in the frame's font and colours; here is only the look. The warnings are files of
// their own, made by the C++ side at the first.
TextField {
    id: view

    // The field anchors it to fill itself, once it has taken the view's implicit size.

    // Only a frame: the octets take the focus, the keys and the text.
    readOnly: true
    activeFocusOnTab: false
    activeFocusOnPress: false
    Accessible.ignored: true
    // An address reads left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    implicitWidth: row.implicitWidth + leftPadding + rightPadding

    // Where the frame would put its own text. The row is the C++ side's: it takes the octets and
    // dots from here in the address's order and lays them out as octet, dot, octet, ..., a
    // positioner and a holder of the lists fewer for each field.
    OctetRow {
        id: row
        objectName: "octetRow"
        x: view.leftPadding
        y: view.topPadding + (view.height - view.topPadding - view.bottomPadding - height) / 2

        octets: [
            FieldInput { objectName: "octet0" },
            FieldInput { objectName: "octet1" },
            FieldInput { objectName: "octet2" },
            FieldInput { objectName: "octet3" }
        ]
        dots: [
            Text { text: "." },
            Text { text: "." },
            Text { text: "." }
        ]
    }
}
