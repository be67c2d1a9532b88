// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtTest 1.15
import Dotquad 1.0

// The keys that move between the octets, and what typing leaves in them.
FieldTestCase {
    id: test
    name: "Keys"

    function test_keys_data() {
        var t = ["1", "23", "", "45"]
        // cursor, cursorAfter: -1 for the whole text selected
        return [
            { tag: "period after digits in field 0 goes to field 1", texts: t, field: 0, cursor: 1,
              key: Qt.Key_Period, modifiers: Qt.NoModifier, focusAfter: 1, cursorAfter: -1, textsAfter: t },
            { tag: "period in empty field 2 stays", texts: t, field: 2, cursor: 0,
              key: Qt.Key_Period, modifiers: Qt.NoModifier, focusAfter: 2, cursorAfter: 0, textsAfter: t },
            { tag: "period over selected text stays", texts: t, field: 1, cursor: -1,
              key: Qt.Key_Period, modifiers: Qt.NoModifier, focusAfter: 1, cursorAfter: -1, textsAfter: t },
            { tag: "period in last field stays", texts: t, field: 3, cursor: 2,
              key: Qt.Key_Period, modifiers: Qt.NoModifier, focusAfter: 3, cursorAfter: 2, textsAfter: t },
            { tag: "period from the keypad goes to the next field", texts: t, field: 1, cursor: 2,
              key: Qt.Key_Period, modifiers: Qt.KeypadModifier, focusAfter: 2, cursorAfter: -1, textsAfter: t },
            { tag: "comma goes to the next field", texts: t, field: 1, cursor: 2,
              key: Qt.Key_Comma, modifiers: Qt.NoModifier, focusAfter: 2, cursorAfter: -1, textsAfter: t },
            { tag: "backspace in empty field 2 goes to field 1, deleting nothing", texts: t, field: 2, cursor: 0,
              key: Qt.Key_Backspace, modifiers: Qt.NoModifier, focusAfter: 1, cursorAfter: 2, textsAfter: t },
            { tag: "backspace in a field with text deletes and stays", texts: t, field: 1, cursor: 2,
              key: Qt.Key_Backspace, modifiers: Qt.NoModifier, focusAfter: 1, cursorAfter: 1,
              textsAfter: ["1", "2", "", "45"] },
            { tag: "backspace in empty field 0 stays", texts: ["", "23", "", ""], field: 0, cursor: 0,
              key: Qt.Key_Backspace, modifiers: Qt.NoModifier, focusAfter: 0, cursorAfter: 0,
              textsAfter: ["", "23", "", ""] },
            { tag: "left goes to the previous field, cursor at its end", texts: t, field: 3, cursor: 0,
              key: Qt.Key_Left, modifiers: Qt.NoModifier, focusAfter: 2, cursorAfter: 0, textsAfter: t },
            { tag: "left from the middle of a field goes too", texts: t, field: 1, cursor: 1,
              key: Qt.Key_Left, modifiers: Qt.NoModifier, focusAfter: 0, cursorAfter: 1, textsAfter: t },
            { tag: "shift+left goes to the previous field", texts: t, field: 1, cursor: 2,
              key: Qt.Key_Left, modifiers: Qt.ShiftModifier, focusAfter: 0, cursorAfter: 1, textsAfter: t },
            { tag: "down goes to the previous field", texts: t, field: 2, cursor: 0,
              key: Qt.Key_Down, modifiers: Qt.NoModifier, focusAfter: 1, cursorAfter: 2, textsAfter: t },
            { tag: "right goes to the next field, its text selected", texts: t, field: 0, cursor: 0,
              key: Qt.Key_Right, modifiers: Qt.NoModifier, focusAfter: 1, cursorAfter: -1, textsAfter: t },
            { tag: "control+right goes to the next field", texts: t, field: 2, cursor: 0,
              key: Qt.Key_Right, modifiers: Qt.ControlModifier, focusAfter: 3, cursorAfter: -1, textsAfter: t },
            { tag: "up goes to the next field", texts: t, field: 1, cursor: 0,
              key: Qt.Key_Up, modifiers: Qt.NoModifier, focusAfter: 2, cursorAfter: -1, textsAfter: t },
            { tag: "left in field 0 only moves its cursor", texts: t, field: 0, cursor: 1,
              key: Qt.Key_Left, modifiers: Qt.NoModifier, focusAfter: 0, cursorAfter: 0, textsAfter: t },
            { tag: "right in the last field only moves its cursor", texts: t, field: 3, cursor: 0,
              key: Qt.Key_Right, modifiers: Qt.NoModifier, focusAfter: 3, cursorAfter: 1, textsAfter: t },
            { tag: "a letter changes nothing", texts: t, field: 1, cursor: 1,
              key: Qt.Key_A, modifiers: Qt.NoModifier, focusAfter: 1, cursorAfter: 1, textsAfter: t },
            { tag: "cut with nothing selected deletes nothing", texts: t, field: 1, cursor: 1,
              key: Qt.Key_X, modifiers: Qt.ControlModifier, focusAfter: 1, cursorAfter: 1, textsAfter: t },
        ]
    }

    function test_keys(data) {
        var field = createField()
        setTexts(field, data.texts)
        focusOctet(field, data.field)
        if (data.cursor >= 0)
            octet(field, data.field).cursorPosition = data.cursor
        compare(octet(field, data.field).selectedText,
                data.cursor < 0 ? data.texts[data.field] : "")

        keyClick(data.key, data.modifiers)

        compare(focused(field), data.focusAfter)
        var input = octet(field, data.focusAfter)
        if (data.cursorAfter < 0) {
            compare(input.selectedText, input.text)
        } else {
            compare(input.selectedText, "")
            compare(input.cursorPosition, data.cursorAfter)
        }
        compare(texts(field), data.textsAfter)
    }

    function test_typing_data() {
        return [
            { tag: "two digits stay", field: 0, keys: "19", textsAfter: ["19", "", "", ""], focusAfter: 0 },
            { tag: "a third digit advances", field: 0, keys: "192", textsAfter: ["192", "", "", ""], focusAfter: 1 },
            { tag: "255 passes", field: 1, keys: "255", textsAfter: ["", "255", "", ""], focusAfter: 2 },
            { tag: "-12 passes and advances", field: 0, keys: "-12", textsAfter: ["-12", "", "", ""], focusAfter: 1 },
            { tag: "-1 is a legal entry that stays", field: 0, keys: "-1", textsAfter: ["-1", "", "", ""], focusAfter: 0 },
            { tag: "192 in the last field stays", field: 3, keys: "192", textsAfter: ["", "", "", "192"], focusAfter: 3 },
            { tag: "a whole address with auto-advance", field: 0, keys: "192.168.1.20",
              textsAfter: ["192", "168", "1", "20"], focusAfter: 3 },
            { tag: "a short address with dots", field: 0, keys: "10.0.0.1",
              textsAfter: ["10", "0", "0", "1"], focusAfter: 3 },
            { tag: "letters are refused", field: 0, keys: "1a2", textsAfter: ["12", "", "", ""], focusAfter: 0 },
            { tag: "a comma advances as a dot does and is never inserted", field: 0, keys: "1,2",
              textsAfter: ["1", "2", "", ""], focusAfter: 1 },
            { tag: "an address with commas", field: 0, keys: "10,0,0,1",
              textsAfter: ["10", "0", "0", "1"], focusAfter: 3 },
        ]
    }

    function test_typing(data) {
        var field = createField()
        focusOctet(field, data.field)
        type(data.keys)
        compare(texts(field), data.textsAfter)
        tryCompare(test, "focusItem", octet(field, data.focusAfter))
    }

    // Qt's TextInput restores on redo the cursor of an undo step's marker, which can lie past
    // the text; the next key must still find a cursor inside it.
    function test_redoLeavesTheCursorInTheText_data() {
        return [
            { tag: "a letter after undo, undo, redo", keys: "a", textAfter: "1" },
            { tag: "a blank after undo, undo, redo", keys: "\u00a0", textAfter: "1" },
            { tag: "a digit after undo, undo, redo", keys: "3", textAfter: "13" },
        ]
    }

    function test_redoLeavesTheCursorInTheText(data) {
        var field = createField()
        focusOctet(field, 0)
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_Home)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
        compare(octet(field, 0).text, "1")
        verify(octet(field, 0).cursorPosition <= 1)
        type(data.keys)
        compare(texts(field), [data.textAfter, "", "", ""])
    }

    function test_completionSelectsNextField_data() {
        return [
            { tag: "after a valid entry", keys: "192" },
            { tag: "after a dot", keys: "19." },
        ]
    }

    function test_completionSelectsNextField(data) {
        var field = createField()
        setTexts(field, ["", "77", "", ""])
        focusOctet(field, 0)
        type(data.keys)
        tryCompare(test, "focusItem", octet(field, 1))
        compare(octet(field, 1).selectedText, "77")
    }

    function test_focusInSelectsAll_data() {
        return [
            { tag: "tab", key: Qt.Key_Tab, from: 0, to: 1 },
            { tag: "backtab", key: Qt.Key_Backtab, from: 2, to: 1 },
        ]
    }

    function test_focusInSelectsAll(data) {
        var field = createField({ address: "10.20.30.40" })
        focusOctet(field, data.from)
        keyClick(data.key)
        compare(focused(field), data.to)
        compare(octet(field, data.to).selectedText, octet(field, data.to).text)
    }

    Component {
        id: formComponent
        Column {
            property alias field: inForm
            TextInput { objectName: "before"; width: 50; height: 20; activeFocusOnTab: true }
            DotquadField { id: inForm; address: "10.20.30.40" }
            TextInput { objectName: "after"; width: 50; height: 20; activeFocusOnTab: true }
        }
    }

    function test_tabLeavesTheControl() {
        var form = createTemporaryObject(formComponent, stage)
        var before = findChild(form, "before")
        var after = findChild(form, "after")
        tryVerify(function() { return octet(form.field, 0) !== null })
        before.forceActiveFocus()
        var order = [0, 1, 2, 3]
        for (var i = 0; i < order.length; ++i) {
            keyClick(Qt.Key_Tab)
            compare(test.focusItem, octet(form.field, order[i]))
        }
        keyClick(Qt.Key_Tab)
        compare(test.focusItem, after)
        for (i = 3; i >= 0; --i) {
            keyClick(Qt.Key_Backtab)
            compare(test.focusItem, octet(form.field, i))
        }
        keyClick(Qt.Key_Backtab)
        compare(test.focusItem, before)
    }

    function test_tapSelectsTheOctet() {
        var field = createField({ address: "10.20.30.40" })
        focusOctet(field, 0)
        var input = octet(field, 2)
        mouseClick(input, input.width / 2, input.height / 2)
        compare(test.focusItem, input)
        compare(input.selectedText, "30")
        // A second tap, in the focused octet, places the cursor as a text input does.
        mouseClick(input, 1, input.height / 2)
        compare(input.selectedText, "")
    }

    function test_touchSelectsTheOctet() {
        var field = createField({ address: "10.20.30.40" })
        focusOctet(field, 0)
        var input = octet(field, 1)
        var touch = touchEvent(input)
        touch.press(0, input, input.width / 2, input.height / 2).commit()
        touch.release(0, input, input.width / 2, input.height / 2).commit()
        tryCompare(test, "focusItem", input)
        compare(input.selectedText, "20")
    }

    function test_focusOnTheFieldGoesToAnOctet() {
        var field = createField()
        field.forceActiveFocus()
        compare(test.focusItem, octet(field, 0))
    }

    function test_enterMovesOn() {
        var field = createField()
        var accepted = createTemporaryObject(spyComponent, test,
                                             { target: field, signalName: "accepted" })
        focusOctet(field, 0)
        type("10")
        keyClick(Qt.Key_Return)
        compare(focused(field), 1)
        type("0")
        keyClick(Qt.Key_Enter)
        type("0")
        keyClick(Qt.Key_Return)
        type("1")
        compare(texts(field), ["10", "0", "0", "1"])
        compare(accepted.count, 0)
        keyClick(Qt.Key_Return)
        compare(accepted.count, 1)
        compare(focused(field), 3)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: mirroredComponent
        Item {
            property alias field: mirrored
            width: 300
            height: 60
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            DotquadField { id: mirrored; address: "1.2.3.4" }
        }
    }

    function test_leftToRightInARightToLeftLayout() {
        var host = createTemporaryObject(mirroredComponent, stage)
        tryVerify(function() { return octet(host.field, 0) !== null })
        for (var i = 0; i < 3; ++i) {
            var left = octet(host.field, i).mapToItem(host, 0, 0).x
            var right = octet(host.field, i + 1).mapToItem(host, 0, 0).x
            verify(left < right, "octet " + i + " at " + left + ", octet " + (i + 1) + " at " + right)
        }
    }
}
