// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15

// What a DotquadField shows: the style's text field as the frame, four octets and three dots
// in it, and the warnings. Its C++ side decides everything; here is only the look.
Control {
    id: view

    property bool readOnly: false
    property var octetNames: ["", "", "", ""]
    readonly property var octets: [octet0, octet1, octet2, octet3]

    signal warningClosed()

    function showTip(field, message) {
        tip.x = octets[field].x + contentItem.x
        tip.text = message
        tip.open()
    }
    function hideTip() {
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
    focus: true
    // An address reads left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    leftPadding: view.frame.leftPadding
    rightPadding: view.frame.rightPadding
    topPadding: view.frame.topPadding
    bottomPadding: view.frame.bottomPadding
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(view.frame.implicitHeight, row.implicitHeight + topPadding + bottomPadding)

    // Held by properties, then handed to the deferred background and contentItem: ids inside an
    // object written straight into those would make them immediate.
    readonly property TextField frame: TextField {
        enabled: view.enabled
        readOnly: true
        activeFocusOnTab: false
        activeFocusOnPress: false
        Accessible.ignored: true
    }
    background: frame

    TextMetrics {
        id: digits
        font: view.frame.font
        text: "000"
    }

    readonly property Item octetRow: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter

            OctetInput { id: octet0; objectName: "octet0"; frame: view.frame; metrics: digits
                readOnly: view.readOnly
                Accessible.name: view.octetNames[0] }
            Text { text: "."; font: view.frame.font; color: view.frame.color; Accessible.ignored: true }
            OctetInput { id: octet1; objectName: "octet1"; frame: view.frame; metrics: digits
                readOnly: view.readOnly
                Accessible.name: view.octetNames[1] }
            Text { text: "."; font: view.frame.font; color: view.frame.color; Accessible.ignored: true }
            OctetInput { id: octet2; objectName: "octet2"; frame: view.frame; metrics: digits
                readOnly: view.readOnly
                Accessible.name: view.octetNames[2] }
            Text { text: "."; font: view.frame.font; color: view.frame.color; Accessible.ignored: true }
            OctetInput { id: octet3; objectName: "octet3"; frame: view.frame; metrics: digits
                readOnly: view.readOnly
                Accessible.name: view.octetNames[3] }
        }
    }
    contentItem: octetRow

    ToolTip {
        id: tip
        objectName: "warningTip"
        y: view.height
        timeout: 6000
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
