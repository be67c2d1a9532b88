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
    // Otherwise the focus stays in the octet, which passes the dialog the keys that close it:
    // no focus to hand back, and no leaving of the field.
    focus: link.takesKeys
    Component.onCompleted: standardButton(Dialog.Ok).focusPolicy = Qt.NoFocus
    closePolicy: Popup.CloseOnEscape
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
        if (link.takesKeys && link.leftFor)
            link.leftFor.forceActiveFocus()
        link.closed()
    }

    WarningLink {
        id: link
        onOpenRequested: dialog.open()
        onCloseRequested: dialog.accept()
    }

    Label {
        objectName: "warningMessage"
        text: link.message
        // From the window's width, not the dialog's: the dialog's size follows its content's.
        width: Math.min(implicitWidth, dialog.widest - dialog.leftPadding - dialog.rightPadding)
        wrapMode: Text.Wrap
        focus: true
        // The keys an octet passes on, when the dialog has them itself; Escape is the close
        // policy's.
        Keys.onPressed: function(event) {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                    || event.key === Qt.Key_Space) {
                event.accepted = true
                if (!event.isAutoRepeat)
                    accept()
            }
        }
    }
}
