// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15

// What a DotquadField shows: the style's text field as the frame, with four octets and three
// dots in it, and the warnings. Its C++ side decides everything and keeps the octets in the
// frame's font and colours; here is only the look.
TextField {
    id: view

    signal warningClosed()

    // Made at the first warning, from a type the engine compiles once: most fields never show
    // one.
    property ToolTip tip: null
    function showTip(field, message) {
        if (!tip) {
            tip = Qt.createComponent("WarningTip.qml").createObject(view)
            tip.y = Qt.binding(function() { return view.height })
        }
        tip.x = row.children[2 * field].x + row.x
        tip.text = message
        tip.open()
    }
    function hideTip() {
        if (tip)
            tip.close()
    }
    property Dialog dialog: null
    function closeDialog() {
        if (dialog)
            dialog.accept()
    }
    // A dialog of its own for each warning: a Dialog whose text changes sizes itself in a
    // binding loop.
    function showDialog(title, message, takesKeys, leftFor) {
        dialog = Qt.createComponent("WarningDialog.qml").createObject(view, {
            title: title, message: message, owner: view, takesKeys: takesKeys,
            leftFor: leftFor })
        dialog.open()
    }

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

    // Where the frame would put its own text.
    Row {
        id: row
        objectName: "octetRow"
        x: view.leftPadding
        y: view.topPadding + (view.height - view.topPadding - view.bottomPadding - height) / 2

        OctetInput { objectName: "octet0" }
        Text { text: "." }
        OctetInput { objectName: "octet1" }
        Text { text: "." }
        OctetInput { objectName: "octet2" }
        Text { text: "." }
        OctetInput { objectName: "octet3" }
    }
}
