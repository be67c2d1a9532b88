// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15

// The warning of a refusal in the tool tip style, under the field; made at its field's first.
ToolTip {
    objectName: "warningTip"
    timeout: 6000
}
