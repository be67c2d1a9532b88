// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Dotquad 1.0

// The completion check and the check on leaving an octet, with the widget's verdicts,
// replacements and texts, told in each warning style after octetRejected.
FieldTestCase {
    id: test
    name: "Checks"

    readonly property string above255: " is not valid. Please specify a value between 0 and 255."

    // What octetRejected reported, with what stood around it while the slot ran.
    property var rejections: []
    Component {
        id: recorder
        Connections {
            function onOctetRejected(field, text, message) {
                test.rejections.push({ field: field, text: text, message: message,
                                       textThen: octet(target, field).text,
                                       warningShownThen: tipShown(target) || dialogShown(target) })
            }
        }
    }
    function createChecked(props) {
        var field = createField(props)
        rejections = []
        createTemporaryObject(recorder, test, { target: field })
        return field
    }
    function closeDialog(field, expectedText) {
        tryVerify(function() { return findChild(field, "warningDialog") !== null })
        var dialog = findChild(field, "warningDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Error")
        compare(findChild(field, "warningMessage").text, expectedText)
        var ok = dialog.standardButton(Dialog.Ok)
        verify(ok !== null)
        compare(dialog.standardButtons, Dialog.Ok)
        mouseClick(ok)
        tryVerify(function() { return !dialogShown(field) })
    }

    // The dialog is modal to the host's paste() too: a refused paste's dialog would take the
    // open one's replacement away, and the refused entry would stay.
    function test_pasteWaitsForTheDialog() {
        var field = createChecked({ warningStyle: DotquadField.DialogWarning })
        focusOctet(field, 0)
        type("256")
        tryVerify(function() { return findChild(field, "warningDialog") !== null })
        setClipboard("300.1.1.1")
        field.paste()
        closeDialog(field, "256" + above255)
        compare(texts(field), ["255", "", "", ""])
        compare(rejections.length, 1)
    }

    function test_refusal_data() {
        var rows = []
        var styles = [{ name: "dialog", style: DotquadField.DialogWarning },
                      { name: "tool tip", style: DotquadField.ToolTipWarning },
                      { name: "no warning", style: DotquadField.NoWarning }]
        var cases = [
            { name: "256 becomes 255", props: {}, field: 0, keys: "256", after: "255",
              message: "256" + above255 },
            { name: "999 in the last field becomes 255", props: {}, field: 3, keys: "999", after: "255",
              message: "999" + above255 },
            { name: "a netmask's 250 becomes 248", props: { mode: DotquadField.NetmaskMode }, field: 1,
              keys: "250", after: "248",
              message: "250 is not a valid netmask octet. Please specify 0, 128, 192, 224, 240, 248, 252, 254 or 255." },
            { name: "255 above a range of 1 to 254 becomes 254", range: [2, 1, 254], props: {}, field: 2,
              keys: "255", after: "254",
              message: "255 is not valid. Please specify a value between 1 and 254." },
            { name: "100 below a range of 120 to 130 becomes 120", range: [0, 120, 130], props: {}, field: 0,
              keys: "100", after: "120",
              message: "100 is not valid. Please specify a value between 120 and 130." },
        ]
        for (var s = 0; s < styles.length; ++s) {
            for (var c = 0; c < cases.length; ++c) {
                var row = Object.assign({}, cases[c])
                row.tag = styles[s].name + ": " + cases[c].name
                row.style = styles[s].style
                rows.push(row)
            }
        }
        return rows
    }

    function test_refusal(data) {
        var props = Object.assign({ warningStyle: data.style }, data.props)
        var field = createChecked(props)
        if (data.range)
            field.setFieldRange(data.range[0], data.range[1], data.range[2])
        focusOctet(field, data.field)
        type(data.keys)

        if (data.style === DotquadField.DialogWarning)
            closeDialog(field, data.message)
        compare(rejections.length, 1)
        compare(rejections[0].field, data.field)
        compare(rejections[0].text, data.keys)
        compare(rejections[0].message, data.message)
        // First: nothing replaced and nothing shown yet.
        compare(rejections[0].textThen, data.keys)
        compare(rejections[0].warningShownThen, false)
        tryCompare(octet(field, data.field), "text", data.after)

        var next = Math.min(data.field + 1, 3)
        if (data.style === DotquadField.DialogWarning) {
            // Focus moves on after the dialog, as after a valid entry.
            tryCompare(test, "focusItem", octet(field, next))
            compare(tipShown(field), false)
            return
        }
        // Without a dialog the person stays, over the selected replacement.
        compare(focusItem, octet(field, data.field))
        compare(octet(field, data.field).selectedText, data.after)
        compare(findChild(field, "warningDialog"), null)
        if (data.style === DotquadField.ToolTipWarning)
            expectTip(field, data.message)
        else
            compare(tipShown(field), false)
    }

    function test_tipHidesOnNextKey() {
        var field = createChecked()
        focusOctet(field, 0)
        type("300")
        var tip = findChild(field, "warningTip")
        tryCompare(tip, "visible", true)
        type("1")
        tryCompare(tip, "visible", false)
        compare(texts(field), ["1", "", "", ""])
    }

    function test_tipHidesWhenFocusLeaves() {
        var field = createChecked()
        focusOctet(field, 3)
        type("300")
        var tip = findChild(field, "warningTip")
        tryCompare(tip, "visible", true)
        var elsewhere = createTemporaryQmlObject("import QtQuick 2.15; TextInput { y: 100; width: 50; height: 20 }", stage)
        elsewhere.forceActiveFocus()
        compare(focusItem, elsewhere)
        tryCompare(tip, "visible", false)
    }

    function test_tipHidesAfterAFewSeconds() {
        var field = createChecked()
        focusOctet(field, 0)
        type("300")
        var tip = findChild(field, "warningTip")
        tryCompare(tip, "visible", true)
        wait(3000)
        compare(tip.visible, true)
        tryCompare(tip, "visible", false, 5000)
    }

    function test_checkWhenFocusLeaves_data() {
        return [
            { tag: "a netmask's 25 becomes 0", mode: DotquadField.NetmaskMode, field: 1, keys: "25",
              after: "0", message: "25 is not a valid netmask octet. Please specify 0, 128, 192, 224, 240, 248, 252, 254 or 255." },
            { tag: "0 below a gateway's 1 to 254 becomes 1", range: [3, 1, 254], field: 3, keys: "0",
              after: "1", message: "0 is not valid. Please specify a value between 1 and 254." },
            { tag: "a mask octet stays", mode: DotquadField.NetmaskMode, field: 1, keys: "0", after: "0" },
            { tag: "a default field is not checked", field: 1, keys: "25", after: "25" },
        ]
    }

    function test_checkWhenFocusLeaves(data) {
        var field = createChecked({ mode: data.mode || DotquadField.AddressMode })
        if (data.range)
            field.setFieldRange(data.range[0], data.range[1], data.range[2])
        focusOctet(field, data.field)
        type(data.keys)
        var target = data.field > 0 ? 0 : 1
        octet(field, target).forceActiveFocus()
        tryCompare(octet(field, data.field), "text", data.after)
        wait(0)
        compare(rejections.length, data.message ? 1 : 0)
        if (data.message)
            compare(rejections[0].message, data.message)
        compare(focusItem, octet(field, target))
    }

    function test_dialogOnLeavingKeepsTheFocusWhereItWent() {
        var field = createChecked({ mode: DotquadField.NetmaskMode,
                                    warningStyle: DotquadField.DialogWarning })
        focusOctet(field, 1)
        type("25")
        keyClick(Qt.Key_Tab)
        closeDialog(field, "25 is not a valid netmask octet. Please specify 0, 128, 192, 224, 240, 248, 252, 254 or 255.")
        tryCompare(octet(field, 1), "text", "0")
        tryCompare(test, "focusItem", octet(field, 2))
    }

    // Left for another control, the field has no octet to pass the dialog its keys: the
    // dialog takes them, keeps them from the control behind it, and gives the focus back.
    function test_dialogOnLeavingTheFieldTakesItsKeys_data() {
        return [
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Enter", key: Qt.Key_Enter },
            { tag: "Space", key: Qt.Key_Space },
            { tag: "Escape", key: Qt.Key_Escape },
        ]
    }
    function test_dialogOnLeavingTheFieldTakesItsKeys(data) {
        var field = createChecked({ mode: DotquadField.NetmaskMode,
                                    warningStyle: DotquadField.DialogWarning })
        var elsewhere = createTemporaryQmlObject(
                "import QtQuick 2.15; TextInput { y: 100; width: 50; height: 20; activeFocusOnTab: true }", stage)
        focusOctet(field, 3)
        type("25")
        keyClick(Qt.Key_Tab)
        tryVerify(function() { return findChild(field, "warningDialog") !== null })
        tryCompare(findChild(field, "warningDialog"), "opened", true)
        compare(findChild(field, "warningMessage").text, "25 is not a valid netmask octet. Please specify 0, 128, 192, 224, 240, 248, 252, 254 or 255.")
        keyClick("7")
        compare(elsewhere.text, "")
        keyClick(data.key)
        tryVerify(function() { return !dialogShown(field) })
        compare(octet(field, 3).text, "0")
        tryCompare(test, "focusItem", elsewhere)
        keyClick("7")
        compare(elsewhere.text, "7")
        compare(rejections.length, 1)
    }

    function test_contiguity_data() {
        return [
            { tag: "255.255.255.0 is a mask", texts: ["255", "255", "255", "0"], address: "255.255.255.0", prefix: 24 },
            { tag: "255.0.255.0 is none", texts: ["255", "0", "255", "0"], address: "", prefix: -1 },
            { tag: "0.0.0.0 is the mask of /0", texts: ["0", "0", "0", "0"], address: "0.0.0.0", prefix: 0 },
            { tag: "128.0.0.1 is none", texts: ["128", "0", "0", "1"], address: "", prefix: -1 },
        ]
    }

    function test_contiguity(data) {
        var field = createChecked({ mode: DotquadField.NetmaskMode })
        focusOctet(field, 0)
        for (var i = 0; i < 4; ++i) {
            type(data.texts[i])
            if (data.texts[i].length < 3)
                keyClick(Qt.Key_Period)
        }
        compare(texts(field), data.texts)
        tryCompare(field, "address", data.address)
        compare(field.acceptableInput, data.address !== "")
        compare(field.prefixLength, data.prefix)
        compare(rejections.length, 0)
    }

    function test_wholeNetmaskOnLeaving_data() {
        var notContiguous = " is not a valid netmask. The ones must come first, as in 255.255.255.0."
        return [
            { tag: "tool tip: 255.0.255.0 becomes 255.0.0.0", style: DotquadField.ToolTipWarning,
              keys: "255.0.255.0", after: ["255", "0", "0", "0"], field: 2, text: "255.0.255.0",
              message: "255.0.255.0" + notContiguous },
            { tag: "dialog: 255.128.255.0 becomes 255.128.0.0", style: DotquadField.DialogWarning,
              keys: "255.128.255.0", after: ["255", "128", "0", "0"], field: 2, text: "255.128.255.0",
              message: "255.128.255.0" + notContiguous },
            { tag: "no warning: 0.0.0.255 becomes 0.0.0.0", style: DotquadField.NoWarning,
              keys: "0.0.0.255", after: ["0", "0", "0", "0"], field: 3, text: "0.0.0.255",
              message: "0.0.0.255" + notContiguous },
            { tag: "a contiguous mask stays", style: DotquadField.ToolTipWarning,
              keys: "255.255.192.0", after: ["255", "255", "192", "0"] },
            { tag: "an incomplete mask stays", style: DotquadField.ToolTipWarning,
              keys: "255.0.255", after: ["255", "0", "255", ""] },
        ]
    }

    function test_wholeNetmaskOnLeaving(data) {
        var field = createChecked({ mode: DotquadField.NetmaskMode, warningStyle: data.style })
        var elsewhere = createTemporaryQmlObject(
                "import QtQuick 2.15; TextInput { y: 100; width: 50; height: 20; activeFocusOnTab: true }", stage)
        focusOctet(field, 0)
        type(data.keys)
        // Moving between the octets checks nothing whole.
        focusOctet(field, 1)
        compare(rejections.length, 0)
        elsewhere.forceActiveFocus()
        if (data.style === DotquadField.DialogWarning)
            closeDialog(field, data.message)
        tryCompare(field, "text", data.after.join("."))
        compare(rejections.length, data.message ? 1 : 0)
        if (!data.message)
            return
        compare(rejections[0].field, data.field)
        compare(rejections[0].text, data.text)
        compare(rejections[0].message, data.message)
        compare(rejections[0].textThen, data.keys.split(".")[data.field])
        compare(rejections[0].warningShownThen, false)
        compare(field.address, data.after.join("."))
        if (data.style === DotquadField.ToolTipWarning)
            expectTip(field, data.message)
        else
            compare(tipShown(field), false)
    }

    function test_wholeNetmaskOnReturn() {
        var field = createChecked({ mode: DotquadField.NetmaskMode })
        var accepted = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: 'accepted' }", test)
        accepted.target = field
        focusOctet(field, 0)
        type("255.0.255.0")
        keyClick(Qt.Key_Return)
        compare(rejections.length, 1)
        compare(rejections[0].field, 2)
        compare(rejections[0].text, "255.0.255.0")
        compare(field.text, "255.0.0.0")
        compare(accepted.count, 0)
        keyClick(Qt.Key_Return)
        compare(accepted.count, 1)
        compare(rejections.length, 1)
    }

    function test_readOnlyWarnsOfNothing() {
        var field = createChecked({ address: "1.2.3.4", readOnly: true })
        focusOctet(field, 0)
        type("9")
        compare(texts(field), ["1", "2", "3", "4"])
        compare(rejections.length, 0)
    }
}
