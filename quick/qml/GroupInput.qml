// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15

// One group of an IPv6 address: an octet's input, holding up to four hex digits.
FieldInput {
    maximumLength: 4
    // Letters and digits on an on-screen keyboard, with no words guessed.
    inputMethodHints: Qt.ImhPreferLowercase | Qt.ImhLatinOnly | Qt.ImhNoAutoUppercase
                      | Qt.ImhNoPredictiveText
}
