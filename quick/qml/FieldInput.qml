// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15

// One octet; the field's C++ side gives it the frame's font, colours and width, its validator,
// name and read-only state, and handles its events.
TextInput {
    horizontalAlignment: TextInput.AlignHCenter
    maximumLength: 3
    selectByMouse: true
    activeFocusOnTab: true
    // Digits and "." on an on-screen keyboard, with no words guessed.
    inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
    Accessible.role: Accessible.EditableText
}
