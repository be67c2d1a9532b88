// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15

// One octet, in the frame's font and colours; the field's C++ side sets its validator and
// handles its events.
TextInput {
    // The style's text field, whose look the octet takes.
    property var frame
    property TextMetrics metrics

    width: metrics.advanceWidth + 4
    font: frame.font
    color: frame.color
    selectionColor: frame.selectionColor
    selectedTextColor: frame.selectedTextColor
    horizontalAlignment: TextInput.AlignHCenter
    maximumLength: 3
    selectByMouse: true
    activeFocusOnTab: true
    // Digits and "." on an on-screen keyboard, with no words guessed.
    inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
    Accessible.role: Accessible.EditableText
    // The role alone makes it editable to Qt, read-only or not.
    Accessible.editable: !readOnly
    Accessible.readOnly: readOnly
}
