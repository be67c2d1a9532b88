// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15
import Dotquad.Private 1.0

// The warning of a refusal in the dialog style, made for each warning by its field.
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
    // Deleting an item takes it from its parent, which shows it again if it was visible itself:
    // an accessibility bridge is then told of items whose dialog is half deleted, and crashes
    // the program. Hidden throughout, the closed dialog's items stay hidden while they go.
    function hideItems(item) {
        for (let i = 0; i < item.children.length; ++i) {
            hideItems(item.children[i])
            item.children[i].visible = false
        }
    }
    onClosed: {
        hideItems(contentItem.parent)
        destroy()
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
