// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Dotquad 1.0

// The field looks like one text field of the style it runs in: as tall, its text where a text
// field's is, in the same font and colour, and dimmed alike when disabled.
FieldTestCase {
    id: test
    name: "Look"

    Component {
        id: pairComponent
        Column {
            property alias field: field
            property alias reference: reference
            DotquadField { id: field; address: "192.168.1.20" }
            TextField { id: reference; text: "192.168.1.20" }
        }
    }

    function test_looksLikeATextField() {
        var pair = createTemporaryObject(pairComponent, stage)
        tryVerify(function() { return octet(pair.field, 0) !== null })
        compare(pair.field.height, pair.reference.height)
        var input = octet(pair.field, 0)
        // The octets' text stands where the text field's does.
        var octetTop = input.mapToItem(pair.field, 0, 0).y
        var fieldTop = pair.reference.topPadding + (pair.reference.height - pair.reference.topPadding
                       - pair.reference.bottomPadding - pair.reference.contentHeight) / 2
        fuzzyCompare(octetTop, fieldTop, 2)
        compare(input.font.family, pair.reference.font.family)
        compare(input.font.pixelSize, pair.reference.font.pixelSize)
        compare(input.color, pair.reference.color)
        // Wide enough for four octets of three digits.
        var wide = createTemporaryQmlObject("import QtQuick 2.15; TextMetrics { text: '255.255.255.255' }", test)
        wide.font = input.font
        verify(pair.field.implicitWidth >= wide.advanceWidth)
    }

    function test_disabledLikeATextField() {
        var pair = createTemporaryObject(pairComponent, stage)
        tryVerify(function() { return octet(pair.field, 0) !== null })
        pair.field.enabled = false
        pair.reference.enabled = false
        compare(octet(pair.field, 0).color, pair.reference.color)
        compare(octet(pair.field, 0).enabled, false)
    }
}
