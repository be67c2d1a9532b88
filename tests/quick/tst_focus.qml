// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Dotquad 1.0

// Where focus given to the field lands: from code, from a press on its frame, by Tab and
// Backtab; and the field taken out of the Tab chain.
FieldTestCase {
    id: test
    name: "Focus"

    // A form row: an input before the field, the field as wide as the row, an input after it.
    function createForm(fieldProperties) {
        var form = createTemporaryQmlObject(
                "import QtQuick 2.15; import QtQuick.Layouts 1.15; import Dotquad 1.0\n"
                + "ColumnLayout { width: 380\n"
                + "  property alias field: inForm; property alias before: before; property alias after: after\n"
                + "  TextInput { id: before; Layout.fillWidth: true; height: 20; activeFocusOnTab: true }\n"
                + "  DotquadField { id: inForm; Layout.fillWidth: true; address: \"10.20.30.40\"; "
                + (fieldProperties || "") + " }\n"
                + "  TextInput { id: after; Layout.fillWidth: true; height: 20; activeFocusOnTab: true }\n"
                + "}", stage)
        verify(form !== null)
        tryVerify(function() { return octet(form.field, 0) !== null })
        return form
    }

    function test_focusFromCodeEntersAtTheFirstOctet_data() {
        return [
            { tag: "forceActiveFocus()", give: function(field) { field.forceActiveFocus() } },
            { tag: "focus = true", give: function(field) { field.focus = true } },
            { tag: "forceActiveFocus() before any octet had it", fresh: true,
              give: function(field) { field.forceActiveFocus() } },
        ]
    }

    // The octet used last was 3; the field, given the focus again, starts at 0.
    function test_focusFromCodeEntersAtTheFirstOctet(data) {
        var form = createForm()
        if (!data.fresh) {
            focusOctet(form.field, 3)
            form.after.forceActiveFocus()
            tryCompare(test, "focusItem", form.after)
        }
        data.give(form.field)
        tryCompare(test, "focusItem", octet(form.field, 0))
        compare(octet(form.field, 0).selectedText, "10")
    }

    // clear(); forceActiveFocus(), then typing: the whole address lands.
    function test_clearFocusAndType() {
        var form = createForm()
        focusOctet(form.field, 2)
        type("9")
        form.after.forceActiveFocus()
        tryCompare(test, "focusItem", form.after)
        form.field.clear()
        form.field.forceActiveFocus()
        tryCompare(test, "focusItem", octet(form.field, 0))
        type("192.168.1.20")
        compare(form.field.address, "192.168.1.20")
    }

    // Tab enters at the first octet, Backtab at the last, whichever was used last.
    function test_tabAndBacktabEnter() {
        var form = createForm()
        focusOctet(form.field, 2)
        form.before.forceActiveFocus()
        tryCompare(test, "focusItem", form.before)
        keyClick(Qt.Key_Tab)
        compare(test.focusItem, octet(form.field, 0))
        focusOctet(form.field, 1)
        form.after.forceActiveFocus()
        tryCompare(test, "focusItem", form.after)
        keyClick(Qt.Key_Backtab)
        compare(test.focusItem, octet(form.field, 3))
    }

    // A popup that took the focus, such as a menu, gives it back to the octet that had it, in
    // an application window, whose content is a focus scope of its own.
    function test_popupGivesTheFocusBack() {
        var app = createTemporaryQmlObject(
                "import QtQuick 2.15; import QtQuick.Controls 2.15; import Dotquad 1.0\n"
                + "ApplicationWindow { width: 300; height: 200; visible: true\n"
                + "  property alias field: inApp; property alias popup: popup\n"
                + "  DotquadField { id: inApp; address: \"10.20.30.40\" }\n"
                + "  Popup { id: popup; y: 60; focus: true; TextField { focus: true } } }", test)
        app.requestActivate()
        tryCompare(app, "active", true)
        tryVerify(function() { return octet(app.field, 0) !== null })
        octet(app.field, 2).forceActiveFocus()
        tryCompare(app, "activeFocusItem", octet(app.field, 2))
        app.popup.open()
        tryCompare(app, "activeFocusItem", app.popup.contentItem.children[0])
        app.popup.close()
        tryCompare(app, "activeFocusItem", octet(app.field, 2))
        app.close()
    }

    // The test window is active again after a test that activated a window of its own.
    function cleanup() {
        if (!test.Window.window.active) {
            test.Window.window.requestActivate()
            tryCompare(test.Window.window, "active", true)
        }
    }

    function test_pressOnTheFrame_data() {
        return [
            { tag: "beside the octets, the field left from octet 3", x: -8, from: 3, to: 0 },
            { tag: "on a dot, the field left from octet 2", dot: true, from: 2, to: 0 },
            { tag: "beside the octets, with no octet used yet", x: -8, from: -1, to: 0 },
            // As on the widget: the octet that has the focus keeps it.
            { tag: "beside the octets while octet 2 has the focus", x: -8, from: 2, stay: true, to: 2 },
        ]
    }

    // Most of a wide field's frame lies beside its octets: a press there focuses the field.
    function test_pressOnTheFrame(data) {
        var form = createForm()
        var field = form.field
        verify(field.width > field.implicitWidth + 100)
        if (data.from >= 0) {
            focusOctet(field, data.from)
            if (!data.stay) {
                form.after.forceActiveFocus()
                tryCompare(test, "focusItem", form.after)
            }
        }
        if (data.dot) {
            var left = octet(field, 1).mapToItem(field, 0, 0)
            mouseClick(field, left.x - 2, field.height / 2)
        } else {
            mouseClick(field, field.width + data.x, field.height / 2)
        }
        tryCompare(test, "focusItem", octet(field, data.to))
        compare(octet(field, data.to).selectedText, octet(field, data.to).text)
    }

    // activeFocusOnTab: false in the file loads and takes the field out of the chain; Item's
    // other revisioned properties are there too.
    function test_outOfTheTabChain() {
        var form = createForm("activeFocusOnTab: false; containmentMask: null")
        compare(form.field.activeFocusOnTab, false)
        form.before.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        compare(test.focusItem, form.after)
        keyClick(Qt.Key_Backtab)
        compare(test.focusItem, form.before)
        // Focused otherwise, it still moves between its octets by Tab.
        form.field.forceActiveFocus()
        tryCompare(test, "focusItem", octet(form.field, 0))
        keyClick(Qt.Key_Tab)
        compare(test.focusItem, octet(form.field, 1))
        keyClick(Qt.Key_Backtab)
        compare(test.focusItem, octet(form.field, 0))
    }

    // Set from JavaScript, both ways.
    function test_tabChainFromScript() {
        var form = createForm()
        compare(form.field.activeFocusOnTab, true)
        form.field.activeFocusOnTab = false
        form.before.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        compare(test.focusItem, form.after)
        form.field.activeFocusOnTab = true
        keyClick(Qt.Key_Backtab)
        compare(test.focusItem, octet(form.field, 3))
        for (var i = 3; i > 0; --i)
            keyClick(Qt.Key_Backtab)
        compare(test.focusItem, octet(form.field, 0))
        keyClick(Qt.Key_Backtab)
        compare(test.focusItem, form.before)
    }

    // The only stop of the window: Tab and Backtab go round its octets.
    function test_onlyStopGoesRound() {
        var field = createField({ address: "1.2.3.4" })
        focusOctet(field, 3)
        keyClick(Qt.Key_Tab)
        compare(test.focusItem, octet(field, 0))
        keyClick(Qt.Key_Backtab)
        compare(test.focusItem, octet(field, 3))
    }
}
