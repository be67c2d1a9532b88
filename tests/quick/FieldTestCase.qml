// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Dotquad 1.0

// What the test files share: a field in the shown test window, its octets, the focus as the
// window has it, and the clipboard.
TestCase {
    id: testCase

    property Component fieldComponent: Component {
        DotquadField {}
    }

    // The item with the window's focus, as the application has it.
    readonly property Item focusItem: Window.activeFocusItem

    // A TestCase is invisible, and so are its children, which Qt Quick's tab chain does not
    // expect: the items under test live in the window's visible content item.
    readonly property Item stage: parent

    when: windowShown
    width: 400
    height: 300

    // A shown field with `props`, its first octet focused.
    function createField(props) {
        var field = createTemporaryObject(fieldComponent, stage, props || {})
        verify(field !== null)
        tryVerify(function() { return octet(field, 0) !== null })
        return field
    }
    function octet(field, i) {
        return findChild(field, "octet" + i)
    }
    function texts(field) {
        return [octet(field, 0).text, octet(field, 1).text, octet(field, 2).text,
                octet(field, 3).text]
    }
    function setTexts(field, list) {
        for (var i = 0; i < 4; ++i)
            octet(field, i).text = list[i]
    }
    // Whether the field shows its warning tip, which it makes at its first warning.
    function tipShown(field) {
        var tip = findChild(field, "warningTip")
        return tip !== null && tip.visible
    }
    // Whether the field shows its warning dialog, which it makes at its first warning too and
    // keeps for the later ones.
    function dialogShown(field) {
        var dialog = findChild(field, "warningDialog")
        return dialog !== null && dialog.visible
    }
    // Waits for the tip with `message`.
    function expectTip(field, message) {
        tryVerify(function() { return tipShown(field) })
        compare(findChild(field, "warningTip").text, message)
    }
    // The octet with the window's focus, or -1.
    function focused(field) {
        for (var i = 0; i < 4; ++i) {
            if (octet(field, i).activeFocus)
                return i
        }
        return -1
    }
    function focusOctet(field, i) {
        octet(field, i).forceActiveFocus()
        tryCompare(octet(field, i), "activeFocus", true)
        compare(focusItem, octet(field, i))
    }
    function type(keys) {
        for (var i = 0; i < keys.length; ++i)
            keyClick(keys[i])
    }

    // The clipboard, through a text input's own copy and paste.
    property TextInput clipboard: TextInput { visible: false }
    function setClipboard(text) {
        clipboard.text = text
        clipboard.selectAll()
        clipboard.copy()
    }
    function clipboardText() {
        clipboard.text = ""
        clipboard.paste()
        return clipboard.text
    }
}
