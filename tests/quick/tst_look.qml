// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Dotquad 1.0

// The field looks like one text field of the style it runs in: as tall, its text where a text
// field's is, in the same font and colour, dimmed alike when disabled, focused alike, with the
// style's caret, and its octets clipped to the frame.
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

    Component {
        id: emptyPairComponent
        Column {
            property alias field: field
            property alias reference: reference
            DotquadField { id: field; width: 200 }
            TextField { id: reference; width: 200 }
        }
    }

    function sameColour(a, b, tolerance) {
        return Math.abs(a.r - b.r) <= tolerance && Math.abs(a.g - b.g) <= tolerance
                && Math.abs(a.b - b.b) <= tolerance && Math.abs(a.a - b.a) <= tolerance
    }
    // What an item of a style's frame shows, with its children, as text to compare.
    function appearance(item) {
        var shown = [item.x, item.y, item.width, item.height, item.visible, item.opacity,
                     String(item.color)]
        if (item.border)
            shown.push(String(item.border.color), item.border.width)
        for (var i = 0; i < item.children.length; ++i)
            shown.push(appearance(item.children[i]))
        return JSON.stringify(shown)
    }
    // Grabbed where the platform draws into images: Qt 5's software renderer grabs none on
    // the offscreen platform.
    function grabbed(item) {
        var image = grabImage(item)
        return image.width > 0 ? image : null
    }
    // The pixels of the frame around where the text goes, in which the two images differ.
    function frameDifferences(image, other, frame) {
        if (!image)
            return []
        var differences = []
        for (var y = 0; y < image.height; ++y) {
            for (var x = 0; x < image.width; ++x) {
                if (x >= frame.leftPadding && x < image.width - frame.rightPadding
                        && y >= frame.topPadding && y < image.height - frame.bottomPadding)
                    continue
                if (!sameColour(image.pixel(x, y), other.pixel(x, y), 0.02))
                    differences.push(x + "," + y)
            }
        }
        return differences
    }
    function shownPair() {
        var pair = createTemporaryObject(emptyPairComponent, stage)
        tryVerify(function() { return octet(pair.field, 0) !== null })
        compare(pair.field.height, pair.reference.height)
        // The mouse away from both, which a style may show as hovered.
        mouseMove(stage, stage.width - 1, stage.height - 1)
        return pair
    }
    // The style's text field that the field shows as its frame.
    function frameOf(field) {
        return findChild(field, "octetRow").parent
    }

    function test_focusShownLikeATextField() {
        var pair = shownPair()
        var reference = pair.reference
        var frame = frameOf(pair.field)
        var idle = appearance(reference.background)
        var idleImage = grabbed(reference)
        compare(appearance(frame.background), idle)
        compare(frameDifferences(grabbed(pair.field), idleImage, reference), [])
        reference.forceActiveFocus()
        tryCompare(reference, "activeFocus", true)
        var focused = appearance(reference.background)
        var focusedImage = grabbed(reference)
        // Otherwise the comparisons below prove nothing in this style.
        verify(focused !== idle)
        verify(!focusedImage || frameDifferences(focusedImage, idleImage, reference).length > 0)

        // Each octet alike, and the frame idle again once the focus has left the field.
        for (var i = 0; i < 4; ++i) {
            focusOctet(pair.field, i)
            compare(appearance(frame.background), focused, "octet " + i)
            compare(frameDifferences(grabbed(pair.field), focusedImage, reference), [],
                    "octet " + i)
        }
        reference.forceActiveFocus()
        tryCompare(reference, "activeFocus", true)
        compare(appearance(frame.background), idle)
        compare(frameDifferences(grabbed(pair.field), idleImage, reference), [])
    }

    function test_caretInTheStyleColour() {
        var pair = shownPair()
        var reference = pair.reference
        reference.forceActiveFocus()
        tryCompare(reference, "activeFocus", true)
        focusOctet(pair.field, 1)
        var input = octet(pair.field, 1)
        // A style's own caret is an item of its component, shown as the text field's; a text
        // input's own is drawn in its text colour.
        var caretItems = function(item) {
            var items = []
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child !== item.background && child.text === undefined)
                    items.push(child)
            }
            return items
        }
        var referenceCaret = caretItems(reference)
        var inputCaret = caretItems(input)
        compare(inputCaret.length, referenceCaret.length)
        if (referenceCaret.length > 0) {
            compare(String(inputCaret[0].color), String(referenceCaret[0].color))
            compare(inputCaret[0].width, referenceCaret[0].width)
            verify(inputCaret[0].visible)
        }
        compare(input.color, reference.color)

        // An empty text field's caret stands at the start of its text; it blinks.
        reference.forceActiveFocus()
        tryCompare(reference, "activeFocus", true)
        if (!grabbed(reference))
            return
        var middle = Math.floor(reference.height / 2)
        var caretX = Math.round(reference.cursorRectangle.x)
        var caret
        tryVerify(function() {
            var image = grabImage(reference)
            caret = image.pixel(caretX, middle)
            return !sameColour(caret, image.pixel(reference.width - reference.rightPadding - 1,
                                                  middle), 0.1)
        }, 3000, "the text field's caret")
        focusOctet(pair.field, 1)
        var at = input.mapToItem(pair.field, input.cursorRectangle.x, 0)
        tryVerify(function() {
            var image = grabImage(pair.field)
            for (var x = Math.floor(at.x) - 1; x <= Math.ceil(at.x) + 1; ++x) {
                if (sameColour(image.pixel(x, middle), caret, 0.1))
                    return true
            }
            return false
        }, 3000, "a caret of the colour " + caret)
    }

    Component {
        id: narrowComponent
        Rectangle {
            property alias field: field
            width: 300
            height: field.height
            color: "#123456"
            DotquadField { id: field; width: 60; address: "192.168.100.200" }
        }
    }

    // Octet, dot, octet, ... side by side, the row as wide as they are, in any font the frame
    // takes: a wider font moves the dots and widens the field.
    function test_octetsAndDotsSideBySide() {
        var pair = createTemporaryObject(pairComponent, stage)
        var field = pair.field
        tryVerify(function() { return octet(field, 0) !== null })
        var row = findChild(field, "octetRow")
        var frame = frameOf(field)
        var narrowWidth = field.implicitWidth
        for (var size of [frame.font.pixelSize, 3 * frame.font.pixelSize]) {
            frame.font.pixelSize = size
            compare(octet(field, 0).font.pixelSize, size)
            var items = row.children
            compare(items.length, 7)
            var x = 0
            for (var i = 0; i < items.length; ++i) {
                compare(items[i] === octet(field, i / 2), i % 2 === 0, "item " + i)
                verify(items[i].width > 0, "item " + i)
                compare(items[i].x, x, "item " + i + " at " + size)
                x += items[i].width
            }
            compare(row.implicitWidth, x)
            compare(frame.implicitWidth, x + frame.leftPadding + frame.rightPadding)
        }
        verify(field.implicitWidth > 2 * narrowWidth)
    }

    function test_narrowFrameClipsItsOctets() {
        var stand = createTemporaryObject(narrowComponent, stage)
        var field = stand.field
        tryVerify(function() { return octet(field, 0) !== null })
        var frame = frameOf(field)
        verify(field.implicitWidth > field.width)
        // Each octet shows only inside the frame's text area: an item between it and the field
        // clips it there.
        for (var i = 0; i < 4; ++i) {
            var clipper = octet(field, i).parent
            while (clipper !== frame && !clipper.clip)
                clipper = clipper.parent
            verify(clipper.clip, "octet " + i + " unclipped")
            var area = clipper.mapToItem(frame, 0, 0, clipper.width, clipper.height)
            verify(area.x >= frame.leftPadding, "octet " + i)
            verify(area.x + area.width <= frame.width - frame.rightPadding, "octet " + i)
        }
        // Nothing drawn beside the field.
        var image = grabbed(stand)
        if (!image)
            return
        var beside = []
        for (var x = Math.ceil(field.width); x < stand.width; ++x) {
            for (var y = 0; y < image.height; ++y) {
                if (!sameColour(image.pixel(x, y), stand.color, 0.02))
                    beside.push(x + "," + y)
            }
        }
        compare(beside, [])
        // Widened again, it shows the whole address, unclipped.
        field.width = field.implicitWidth
        verify(!findChild(field, "octetRow").clip)
    }

    function test_dialogWrapsItsTextInTheWindow() {
        var field = createField({ mode: DotquadField.NetmaskMode,
                                  warningStyle: DotquadField.DialogWarning })
        focusOctet(field, 0)
        type("100")
        tryVerify(function() { return findChild(field, "warningDialog") !== null })
        var dialog = findChild(field, "warningDialog")
        tryCompare(dialog, "opened", true)
        var label = findChild(field, "warningMessage")
        compare(label.text, "100 is not a valid netmask octet. Please specify 0, 128, 192, 224, "
                + "240, 248, 252, 254 or 255.")
        var window = dialog.parent
        // On one line the text is wider than the test's window.
        verify(label.implicitWidth > window.width)
        verify(dialog.x >= 0 && dialog.x + dialog.width <= window.width)
        verify(dialog.y >= 0 && dialog.y + dialog.height <= window.height)
        var shown = label.mapToItem(window, 0, 0, label.width, label.height)
        verify(shown.x >= 0 && shown.x + shown.width <= window.width)
        verify(label.lineCount > 1)
        verify(label.contentWidth <= label.width)
        verify(label.contentHeight <= label.height)
        mouseClick(dialog.standardButton(Dialog.Ok))
        tryVerify(function() { return !dialogShown(field) })

        // Shown again for a shorter message, the dialog is as a field's first for that one is.
        var fresh = createField({ warningStyle: DotquadField.DialogWarning })
        focusOctet(fresh, 1)
        type("300")
        var first = findChild(fresh, "warningDialog")
        tryCompare(first, "opened", true)
        var firstLabel = findChild(fresh, "warningMessage")
        var size = { width: first.width, height: first.height, lines: firstLabel.lineCount }
        mouseClick(first.standardButton(Dialog.Ok))
        tryVerify(function() { return !dialogShown(fresh) })

        field.mode = DotquadField.AddressMode
        focusOctet(field, 1)
        type("300")
        tryCompare(dialog, "opened", true)
        compare(label.text, firstLabel.text)
        compare(label.lineCount, size.lines)
        compare(dialog.width, size.width)
        compare(dialog.height, size.height)
        mouseClick(dialog.standardButton(Dialog.Ok))
        tryVerify(function() { return !dialogShown(field) })
    }
}
