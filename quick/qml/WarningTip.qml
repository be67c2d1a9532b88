// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15
import Dotquad.Private 1.0

// The warning of a refusal in the tool tip style, under the field; made at its field's first.
ToolTip {
    id: tip
    objectName: "warningTip"
    timeout: 6000
    x: link.tipX
    y: parent ? parent.height : 0
    text: link.message

    WarningLink {
        id: link
        onOpenRequested: tip.open()
        onCloseRequested: tip.close()
    }

    // A reader says a tool tip only on request, and a notification as it shows: the tip's own
    // role is its style's.
    Item {
        Accessible.role: Accessible.Notification
        Accessible.name: tip.text
    }
}
