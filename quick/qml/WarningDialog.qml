// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15

// The warning of a refusal in the dialog style, made for each warning by its field's view.
Dialog {
    property alias message: messageLabel.text
    property FieldView owner: null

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
