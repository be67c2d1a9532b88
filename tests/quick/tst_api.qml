// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtTest 1.15
import Dotquad 1.0

// The properties, their change signals, the invokables, the clipboard and read-only.
FieldTestCase {
    id: test
    name: "Api"

    Component {
        id: spyComponent
        SignalSpy {}
    }
    function spy(field, signalName) {
        return createTemporaryObject(spyComponent, test, { target: field, signalName: signalName })
    }

    function test_defaults() {
        var field = createField()
        compare(field.address, "")
        compare(field.text, "...")
        compare(field.acceptableInput, true)
        compare(field.mode, DotquadField.AddressMode)
        compare(field.warningStyle, DotquadField.ToolTipWarning)
        compare(field.readOnly, false)
        compare(field.prefixLength, -1)
        compare(field.ipv4Address, 0)
        compare(field.fieldMinimum(0), 0)
        compare(field.fieldMaximum(3), 255)
        compare(field.fieldMinimum(4), -1)
        compare(field.fieldMaximum(-1), -1)
    }

    function test_setAddress_data() {
        return [
            { tag: "a whole address", value: "192.168.1.20", address: "192.168.1.20", texts: ["192", "168", "1", "20"] },
            { tag: "leading zeros stay as written", value: "010.0.0.1", address: "10.0.0.1", texts: ["010", "0", "0", "1"] },
            { tag: "above 255 is ignored", value: "1.2.3.256", address: "5.6.7.8", texts: ["5", "6", "7", "8"] },
            { tag: "three octets are ignored", value: "1.2.3", address: "5.6.7.8", texts: ["5", "6", "7", "8"] },
            { tag: "an empty text clears", value: "", address: "", texts: ["", "", "", ""] },
        ]
    }

    function test_setAddress(data) {
        var field = createField({ address: "5.6.7.8" })
        var changes = spy(field, "addressChanged")
        field.address = data.value
        compare(field.address, data.address)
        compare(texts(field), data.texts)
        compare(changes.count, data.address === "5.6.7.8" ? 0 : 1)
    }

    function test_signalsFollowTyping() {
        var field = createField()
        var addressChanges = spy(field, "addressChanged")
        var textChanges = spy(field, "textChanged")
        var acceptable = spy(field, "acceptableInputChanged")
        focusOctet(field, 0)
        type("10.0.0.")
        compare(field.acceptableInput, false)
        compare(field.text, "10.0.0.")
        compare(addressChanges.count, 0)
        type("1")
        tryCompare(field, "address", "10.0.0.1")
        compare(addressChanges.count, 1)
        compare(addressChanges.signalArguments[0][0], "10.0.0.1")
        compare(field.text, "10.0.0.1")
        compare(textChanges.signalArguments[textChanges.count - 1][0], "10.0.0.1")
        compare(field.acceptableInput, true)
        compare(acceptable.count, 2)
        compare(field.ipv4Address, 0x0A000001)
    }

    function test_numbersAndPrefix() {
        var field = createField({ mode: DotquadField.NetmaskMode })
        var prefixChanges = spy(field, "prefixLengthChanged")
        field.prefixLength = 24
        compare(field.address, "255.255.255.0")
        compare(field.prefixLength, 24)
        compare(prefixChanges.count, 1)
        field.prefixLength = 33
        compare(field.address, "255.255.255.0")
        field.ipv4Address = 0xFFFF0000
        compare(field.address, "255.255.0.0")
        compare(field.prefixLength, 16)
        // Not a mask: the netmask field ignores it.
        field.ipv4Address = 0xC0A80114
        compare(field.address, "255.255.0.0")
        field.mode = DotquadField.AddressMode
        field.ipv4Address = 0xC0A80114
        compare(field.address, "192.168.1.20")
        compare(field.prefixLength, -1)
        // Numbers that are no 32-bit address are ignored.
        field.ipv4Address = -1
        field.ipv4Address = 0x100000000
        field.ipv4Address = 1.5
        compare(field.address, "192.168.1.20")
        field.ipv4Address = 0xFFFFFFFF
        compare(field.address, "255.255.255.255")
        compare(field.ipv4Address, 4294967295)
    }

    function test_changeSignalsOnlyOnRealChanges() {
        var field = createField()
        var modes = spy(field, "modeChanged")
        var styles = spy(field, "warningStyleChanged")
        var readOnlys = spy(field, "readOnlyChanged")
        field.mode = DotquadField.AddressMode
        field.mode = 7
        field.warningStyle = DotquadField.ToolTipWarning
        field.warningStyle = 9
        field.readOnly = false
        compare([modes.count, styles.count, readOnlys.count], [0, 0, 0])
        compare(field.mode, DotquadField.AddressMode)
        compare(field.warningStyle, DotquadField.ToolTipWarning)
        field.mode = DotquadField.NetmaskMode
        field.warningStyle = DotquadField.NoWarning
        field.readOnly = true
        compare([modes.count, styles.count, readOnlys.count], [1, 1, 1])
    }

    function test_modeChangesTheAddress() {
        var field = createField({ address: "255.0.255.0" })
        var changes = spy(field, "addressChanged")
        field.mode = DotquadField.NetmaskMode
        compare(field.address, "")
        compare(field.acceptableInput, false)
        compare(changes.count, 1)
    }

    function test_ranges() {
        var field = createField()
        field.setFieldRange(3, 1, 254)
        compare(field.fieldMinimum(3), 1)
        compare(field.fieldMaximum(3), 254)
        field.setFieldRange(3, 200, 100)
        field.setFieldRange(3, -1, 10)
        field.setFieldRange(4, 1, 2)
        compare(field.fieldMinimum(3), 1)
        compare(field.fieldMaximum(3), 254)
        field.address = "10.0.0.255"
        compare(field.address, "")
        field.address = "10.0.0.254"
        compare(field.address, "10.0.0.254")
    }

    function test_paste_data() {
        return [
            { tag: "a whole address from field 2", clip: "192.168.1.20", field: 2, texts: ["192", "168", "1", "20"],
              focusAfter: 3, prefix: -1 },
            { tag: "with blanks around it", clip: "  10.0.0.1\n", field: 0, texts: ["10", "0", "0", "1"],
              focusAfter: 3, prefix: -1 },
            { tag: "a run of two octets fills from the focused field", clip: "1.2", field: 1,
              texts: ["", "1", "2", ""], focusAfter: 3, prefix: -1 },
            { tag: "a run too long for the fields after is refused", clip: "1.2.3", field: 2,
              texts: ["", "", "", ""], focusAfter: 2, prefix: -1 },
            { tag: "an address above 255 is refused whole", clip: "1.2.3.256", field: 0,
              texts: ["", "", "", ""], focusAfter: 0, prefix: -1,
              rejected: [3, "256", "256 is not valid. Please specify a value between 0 and 255."] },
            { tag: "a CIDR fills the address and tells the prefix", clip: "10.1.2.3/8", field: 0,
              texts: ["10", "1", "2", "3"], focusAfter: 3, prefix: 8 },
            { tag: "a CIDR with a prefix above 32 is refused", clip: "10.1.2.3/33", field: 0,
              texts: ["", "", "", ""], focusAfter: 0, prefix: -1,
              rejected: [0, "33", "33 is not a valid prefix length. Please specify a value between 0 and 32."] },
            { tag: "one octet goes in as typed", clip: "42", field: 1, texts: ["", "42", "", ""],
              focusAfter: 1, prefix: -1 },
            { tag: "a word changes nothing", clip: "router", field: 1, texts: ["", "", "", ""],
              focusAfter: 1, prefix: -1 },
            { tag: "a netmask's /24", clip: "/24", field: 0, mode: DotquadField.NetmaskMode,
              texts: ["255", "255", "255", "0"], focusAfter: 3, prefix: -1 },
            { tag: "a netmask's bare 16", clip: "16", field: 0, mode: DotquadField.NetmaskMode,
              texts: ["255", "255", "0", "0"], focusAfter: 3, prefix: -1 },
            { tag: "no mask is refused whole in a netmask", clip: "255.0.255.0", field: 0,
              mode: DotquadField.NetmaskMode, texts: ["", "", "", ""], focusAfter: 0, prefix: -1,
              rejected: [2, "255.0.255.0",
                         "255.0.255.0 is not a valid netmask. The ones must come first, as in 255.255.255.0."] },
        ]
    }

    function test_paste(data) {
        var field = createField({ mode: data.mode || DotquadField.AddressMode })
        var prefixes = spy(field, "prefixPasted")
        var rejections = spy(field, "octetRejected")
        setClipboard(data.clip)
        focusOctet(field, data.field)
        keyClick(Qt.Key_V, Qt.ControlModifier)
        compare(texts(field), data.texts)
        compare(focused(field), data.focusAfter)
        compare(prefixes.count, data.prefix < 0 ? 0 : 1)
        if (data.prefix >= 0)
            compare(prefixes.signalArguments[0][0], data.prefix)
        // A refused address is refused whole, told as a typed one is, in the field's style.
        var rejected = data.rejected || null
        compare(rejections.count, rejected ? 1 : 0)
        if (!rejected)
            return
        compare(rejections.signalArguments[0][0], rejected[0])
        compare(rejections.signalArguments[0][1], rejected[1])
        compare(rejections.signalArguments[0][2], rejected[2])
        expectTip(field, rejected[2])
    }

    function test_pasteByShiftInsertAndInvokable() {
        var field = createField()
        setClipboard("10.20.30.40")
        focusOctet(field, 0)
        keyClick(Qt.Key_Insert, Qt.ShiftModifier)
        compare(field.address, "10.20.30.40")
        field.clear()
        compare(texts(field), ["", "", "", ""])
        field.paste()
        compare(field.address, "10.20.30.40")
    }

    function test_copy_data() {
        return [
            { tag: "complete, no selection: the address", texts: ["010", "0", "0", "1"], select: false, clip: "10.0.0.1" },
            { tag: "incomplete: clipboard untouched", texts: ["10", "", "0", "1"], select: false, clip: "before" },
            { tag: "with a selection: the selection", texts: ["10", "20", "30", "40"], select: true, clip: "40" },
        ]
    }

    function test_copy(data) {
        var field = createField()
        setTexts(field, data.texts)
        setClipboard("before")
        focusOctet(field, 3)
        if (!data.select)
            octet(field, 3).cursorPosition = 0
        keyClick(Qt.Key_C, Qt.ControlModifier)
        compare(clipboardText(), data.clip)
        setClipboard("before")
        field.copy()
        compare(clipboardText(), data.clip)
    }

    function test_readOnly_data() {
        return [
            { tag: "a digit over the selection", keys: function() { keyClick("9") } },
            { tag: "Backspace at the end", keys: function() { keyClick(Qt.Key_End); keyClick(Qt.Key_Backspace) } },
            { tag: "Delete at the start", keys: function() { keyClick(Qt.Key_Home); keyClick(Qt.Key_Delete) } },
            { tag: "Ctrl+X", keys: function() { keyClick(Qt.Key_X, Qt.ControlModifier) } },
            { tag: "Ctrl+V of an address", keys: function() { setClipboard("9.9.9.9"); keyClick(Qt.Key_V, Qt.ControlModifier) } },
            { tag: "paste() of an address", keys: function() { setClipboard("9.9.9.9"); test.readOnlyField.paste() } },
        ]
    }
    property var readOnlyField

    function test_readOnly(data) {
        var field = createField({ address: "10.20.30.40", readOnly: true })
        readOnlyField = field
        var changes = spy(field, "addressChanged")
        focusOctet(field, 1)
        data.keys()
        compare(texts(field), ["10", "20", "30", "40"])
        compare(changes.count, 0)
        // Select and copy still work, and so do host calls.
        focusOctet(field, 2)
        compare(octet(field, 2).selectedText, "30")
        octet(field, 2).cursorPosition = 0
        keyClick(Qt.Key_C, Qt.ControlModifier)
        compare(clipboardText(), "10.20.30.40")
        field.address = "1.2.3.4"
        compare(field.address, "1.2.3.4")
    }

    function test_editingFinished() {
        var field = createField()
        var finished = spy(field, "editingFinished")
        var elsewhere = createTemporaryQmlObject(
                "import QtQuick 2.15; TextInput { y: 100; width: 50; height: 20; activeFocusOnTab: true }", stage)
        focusOctet(field, 0)
        type("10.0.0.1")
        keyClick(Qt.Key_Tab)
        compare(focused(field), -1)
        // Tab out of the last octet left the field, after a change, with an acceptable address.
        tryCompare(finished, "count", 1)
        // Leaving again without a change finishes nothing.
        focusOctet(field, 2)
        elsewhere.forceActiveFocus()
        wait(0)
        compare(finished.count, 1)
        focusOctet(field, 2)
        type("5")
        elsewhere.forceActiveFocus()
        tryCompare(finished, "count", 2)
        // Moving between the octets is no leaving.
        focusOctet(field, 0)
        keyClick(Qt.Key_Tab)
        wait(0)
        compare(finished.count, 2)
        // Nor is an incomplete address finished.
        keyClick(Qt.Key_Backspace)
        elsewhere.forceActiveFocus()
        wait(0)
        compare(field.acceptableInput, false)
        compare(finished.count, 2)
    }

    function test_inputHints() {
        var field = createField()
        for (var i = 0; i < 4; ++i) {
            verify(octet(field, i).inputMethodHints & Qt.ImhFormattedNumbersOnly)
            verify(octet(field, i).inputMethodHints & Qt.ImhNoPredictiveText)
        }
    }
}
