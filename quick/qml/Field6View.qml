// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15
import Dotquad.Private 1.0

// What a Dotquad6Field shows: FieldView.qml's frame, with eight groups and seven ":" in its
// row. Kept apart from it, since a shared frame file would cost every IPv4 field a type more.
TextField {
    id: view

    // Only a frame, as in FieldView.qml.
    readOnly: true
    activeFocusOnTab: false
    activeFocusOnPress: false
    Accessible.ignored: true
    // An address reads left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    implicitWidth: row.implicitWidth + leftPadding + rightPadding

    // The row is the C++ side's, as in FieldView.qml.
    OctetRow {
        id: row
        objectName: "octetRow"
        x: view.leftPadding
        y: view.topPadding + (view.height - view.topPadding - view.bottomPadding - height) / 2

        octets: [
            GroupInput { objectName: "group0" },
            GroupInput { objectName: "group1" },
            GroupInput { objectName: "group2" },
            GroupInput { objectName: "group3" },
            GroupInput { objectName: "group4" },
            GroupInput { objectName: "group5" },
            GroupInput { objectName: "group6" },
            GroupInput { objectName: "group7" }
        ]
        dots: [
            Text { text: ":" },
            Text { text: ":" },
            Text { text: ":" },
            Text { text: ":" },
            Text { text: ":" },
            Text { text: ":" },
            Text { text: ":" }
        ]
    }
}
