// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15
import Dotquad.Private 1.0

// The warning of a refusal in the dialog style, made at its field's first and opened again for
// each later one: a bridge that was told of its items keeps them, their paths and roles (Qt 5
// gives a new item the path of one deleted before, whose role a reader keeps).
Dialog {
    id: dialog

    objectName: "warningDialog"
    title: link.title
    parent: Overlay.overlay
    anchors.centerIn: parent
    // As wide as its text on one line, at most the window's width, where the text wraps.
    margins: 12
    readonly property real widest: parent ? parent.width - leftMargin - rightMargin : implicitWidth
    width: Math.min(implicitWidth, widest)
    modal: true
    // The OK button has the focus, as in the widget's message box: a reader says the dialog's
    // title, its message and the button. Its keys are the field's, which close the dialog on
    // Escape too; the close policy's own Escape would pass them by.
    focus: true
    closePolicy: Popup.NoAutoClose
    standardButtons: Dialog.Ok
    onClosed: {
        // Back where it was, which a reader hears as a change of focus.
        if (link.leftFor)
            link.leftFor.forceActiveFocus()
        link.closed()
    }

    WarningLink {
        id: link
        onOpenRequested: {
            dialog.open()
            const button = dialog.standardButton(Dialog.Ok)
            link.takeKeys(button)
            button.forceActiveFocus()
        }
        onCloseRequested: dialog.accept()
    }

    Label {
        objectName: "warningMessage"
        text: link.message
        // From the window's width, not the dialog's: the dialog's size follows its content's.
        width: Math.min(implicitWidth, dialog.widest - dialog.leftPadding - dialog.rightPadding)
        wrapMode: Text.Wrap
    }
}
