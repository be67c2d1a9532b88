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
        dialog = dialogComponent.createObject(view, { title: title, message: message })
        dialog.open()
    }

    anchors.fill: parent
    focus: true
    // An address reads left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    leftPadding: frame.leftPadding
    rightPadding: frame.rightPadding
    topPadding: frame.topPadding
    bottomPadding: frame.bottomPadding
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(frame.implicitHeight, row.implicitHeight + topPadding + bottomPadding)

    background: TextField {
        id: frame
        enabled: view.enabled
        readOnly: true
        activeFocusOnTab: false
        activeFocusOnPress: false
        Accessible.ignored: true
    }

    TextMetrics {
        id: digits
        font: frame.font
        text: "000"
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter

            OctetInput { id: octet0; objectName: "octet0"; frame: frame; metrics: digits
                readOnly: view.readOnly
                Accessible.name: view.octetNames[0] }
            Text { text: "."; font: frame.font; color: frame.color; Accessible.ignored: true }
            OctetInput { id: octet1; objectName: "octet1"; frame: frame; metrics: digits
                readOnly: view.readOnly
                Accessible.name: view.octetNames[1] }
            Text { text: "."; font: frame.font; color: frame.color; Accessible.ignored: true }
            OctetInput { id: octet2; objectName: "octet2"; frame: frame; metrics: digits
                readOnly: view.readOnly
                Accessible.name: view.octetNames[2] }
            Text { text: "."; font: frame.font; color: frame.color; Accessible.ignored: true }
            OctetInput { id: octet3; objectName: "octet3"; frame: frame; metrics: digits
                readOnly: view.readOnly
                Accessible.name: view.octetNames[3] }
        }
    }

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
                view.dialog = null
                destroy()
                view.warningClosed()
            }

            Label {
                id: messageLabel
                objectName: "warningMessage"
            }
        }
    }
}
