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

    // Made at the first warning: most fields never show one.
    property ToolTip tip: null
    function showTip(field, message) {
        if (!tip) {
            tip = tipComponent.createObject(view)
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
    function showDialog(title, message) {
        dialog = dialogComponent.createObject(view, { title: title, message: message,
                                                              owner: view })
        dialog.open()
    }

    anchors.fill: parent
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

        OctetInput { id: octet0; objectName: "octet0" }
        Text { text: "." }
        OctetInput { id: octet1; objectName: "octet1" }
        Text { text: "." }
        OctetInput { id: octet2; objectName: "octet2" }
        Text { text: "." }
        OctetInput { id: octet3; objectName: "octet3" }
    }

    Component {
        id: tipComponent

        ToolTip {
            objectName: "warningTip"
            timeout: 6000
        }
    }

    Component {
        id: dialogComponent

        Dialog {
            property alias message: messageLabel.text
            property Item owner: null

            objectName: "warningDialog"
            parent: Overlay.overlay
            anchors.centerIn: parent
            modal: true
            // The focus stays in the octet, which passes the dialog the keys that close it: no
            // focus to hand back, and no leaving of the field.
            focus: false
            Component.onCompleted: standardButton(Dialog.Ok).focusPolicy = Qt.NoFocus
            closePolicy: Popup.CloseOnEscape
            standardButtons: Dialog.Ok
            onClosed: {
                owner.dialog = null
                destroy()
                owner.warningClosed()
            }

            Label {
                id: messageLabel
                objectName: "warningMessage"
            }
        }
    }
}
