// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtTest 1.15
import Dotquad 1.0

// Dotquad6Field as an application uses it: its properties and signals, a setting bound both
// ways, the clipboard, read-only, and the focus moving as the person types.
FieldTestCase {
    id: test
    name: "Field6"

    fieldComponent: Component {
        Dotquad6Field {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
    function spy(field, signalName) {
        return createTemporaryObject(spyComponent, test, { target: field, signalName: signalName })
    }
    function createField6(props) {
        var field = createTemporaryObject(fieldComponent, stage, props || {})
        verify(field !== null)
        tryVerify(function() { return group(field, 7) !== null })
        return field
    }
    function group(field, i) {
        return findChild(field, "group" + i)
    }
    function groups(field) {
        var all = []
        for (var i = 0; i < 8; ++i)
            all.push(group(field, i).text)
        return all.join(" ")
    }
    function focusedGroup(field) {
        for (var i = 0; i < 8; ++i) {
            if (group(field, i).activeFocus)
                return i
        }
        return -1
    }
    function focusGroup(field, i) {
        group(field, i).forceActiveFocus()
        tryCompare(group(field, i), "activeFocus", true)
    }

    function test_defaults() {
        var field = createField6()
        compare(field.address, "")
        compare(field.text, ":::::::")
        compare(field.acceptableInput, true)
        compare(field.warningStyle, Dotquad6Field.ToolTipWarning)
        compare(field.readOnly, false)
        // Eight groups in one row, each as wide as four hex digits: ffff fits.
        verify(group(field, 7).x > group(field, 0).x)
        group(field, 0).text = "ffff"
        verify(group(field, 0).contentWidth <= group(field, 0).width)
        verify(field.implicitWidth > 8 * group(field, 0).width)
    }

    function test_setAddress_data() {
        return [
            { tag: "leading zeros and upper case", value: "2001:0DB8:0000:0000:0000:0000:0000:0001", address: "2001:db8::1", groups: "2001 db8 0 0 0 0 0 1" },
            { tag: "::", value: "::", address: "::", groups: "0 0 0 0 0 0 0 0" },
            { tag: "a dotted tail", value: "::ffff:192.0.2.1", address: "::ffff:192.0.2.1", groups: "0 0 0 0 0 ffff c000 201" },
            { tag: "blanks around", value: " fe80::1\n", address: "fe80::1", groups: "fe80 0 0 0 0 0 0 1" },
            { tag: "two :: are ignored", value: "1::2::3", address: "1::1", groups: "1 0 0 0 0 0 0 1" },
            { tag: "an IPv4 address is ignored", value: "192.168.1.1", address: "1::1", groups: "1 0 0 0 0 0 0 1" },
            { tag: "an empty text clears", value: "", address: "", groups: "       " },
        ]
    }

    function test_setAddress(data) {
        var field = createField6({ address: "1::1" })
        var changes = spy(field, "addressChanged")
        field.address = data.value
        compare(field.address, data.address)
        compare(groups(field), data.groups)
        compare(changes.count, data.address === "1::1" ? 0 : 1)
    }

    function test_signalsFollowTyping() {
        var field = createField6()
        var addressChanges = spy(field, "addressChanged")
        var textChanges = spy(field, "textChanged")
        var acceptable = spy(field, "acceptableInputChanged")
        focusGroup(field, 0)
        type("fe80:")
        compare(field.acceptableInput, false)
        compare(field.text, "fe80:::::::")
        compare(focusedGroup(field), 1)
        compare(addressChanges.count, 0)
        // "::" means the zero groups at once: the fields show fe80::, then fe80::1.
        type(":")
        tryCompare(field, "address", "fe80::")
        type("1")
        tryCompare(field, "address", "fe80::1")
        compare(addressChanges.count, 2)
        compare(addressChanges.signalArguments[0][0], "fe80::")
        compare(addressChanges.signalArguments[1][0], "fe80::1")
        compare(field.text, "fe80:0:0:0:0:0:0:1")
        compare(textChanges.signalArguments[textChanges.count - 1][0], "fe80:0:0:0:0:0:0:1")
        compare(field.acceptableInput, true)
        compare(acceptable.count, 2)
        compare(focusedGroup(field), 7)
    }

    function test_returnFinishes() {
        var field = createField6()
        var accepted = spy(field, "accepted")
        var finished = spy(field, "editingFinished")
        focusGroup(field, 0)
        type("::1")
        keyClick(Qt.Key_Return)
        compare(accepted.count, 1)
        compare(finished.count, 1)
    }

    function test_changeSignalsOnlyOnRealChanges() {
        var field = createField6()
        var styles = spy(field, "warningStyleChanged")
        var readOnlys = spy(field, "readOnlyChanged")
        field.warningStyle = Dotquad6Field.ToolTipWarning
        field.warningStyle = 9
        field.readOnly = false
        compare([styles.count, readOnlys.count], [0, 0])
        compare(field.warningStyle, Dotquad6Field.ToolTipWarning)
        field.warningStyle = Dotquad6Field.NoWarning
        field.readOnly = true
        compare([styles.count, readOnlys.count], [1, 1])
        compare(styles.signalArguments[0][0], Dotquad6Field.NoWarning)
        compare(readOnlys.signalArguments[0][0], true)
    }

    function test_readOnlyTakesNoKeys() {
        var field = createField6({ address: "2001:db8::1", readOnly: true })
        focusGroup(field, 0)
        type("ab:")
        keyClick(Qt.Key_Backspace)
        compare(groups(field), "2001 db8 0 0 0 0 0 1")
        compare(field.address, "2001:db8::1")
        compare(focusedGroup(field), 0)
    }

    // The usual two-way pattern; "" written back while the person types keeps the groups.
    Component {
        id: addressSetting
        Item {
            property alias field: bound
            property QtObject settings: QtObject {
                property string gateway: "fe80::1"
            }
            Dotquad6Field {
                id: bound
                address: settings.gateway
                onAddressChanged: function(address) { settings.gateway = address }
            }
        }
    }

    function test_bindingKeepsTyping() {
        var host = createTemporaryObject(addressSetting, stage)
        var field = host.field
        tryVerify(function() { return group(field, 7) !== null })
        compare(groups(field), "fe80 0 0 0 0 0 0 1")
        focusGroup(field, 7)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_Backspace)
        compare(host.settings.gateway, "")
        wait(0)
        compare(groups(field), "fe80 0 0 0 0 0 0 ")
        type("2")
        compare(field.address, "fe80::2")
        compare(host.settings.gateway, "fe80::2")
        host.settings.gateway = "2001:db8::"
        compare(groups(field), "2001 db8 0 0 0 0 0 0")
    }

    function test_copyAndPaste() {
        var field = createField6({ address: "2001:db8::1" })
        var prefixes = spy(field, "prefixPasted")
        var zones = spy(field, "zonePasted")
        focusGroup(field, 2)
        // Nothing selected: the canonical address.
        group(field, 2).deselect()
        field.copy()
        compare(clipboardText(), "2001:db8::1")
        setClipboard("[fe80::1%eth0]")
        field.paste()
        compare(field.address, "fe80::1")
        compare(zones.count, 1)
        compare(zones.signalArguments[0][0], "eth0")
        setClipboard("2001:db8::/48")
        keyClick(Qt.Key_V, Qt.ControlModifier)
        compare(field.address, "2001:db8::")
        compare(prefixes.count, 1)
        compare(prefixes.signalArguments[0][0], 48)
        field.clear()
        compare(field.text, ":::::::")
    }

    function test_refusedPasteWarns() {
        var field = createField6({ address: "1::1" })
        var refusals = spy(field, "groupRejected")
        focusGroup(field, 1)
        setClipboard("2001:db8::/129")
        keyClick(Qt.Key_V, Qt.ControlModifier)
        var message = "129 is not a valid prefix length. Please specify a value between 0 and 128."
        expectTip(field, message)
        compare(refusals.count, 1)
        compare(refusals.signalArguments[0][0], 1)
        compare(refusals.signalArguments[0][1], "129")
        compare(refusals.signalArguments[0][2], message)
        compare(field.address, "1::1")
    }

    // Tab walks the groups, then leaves the field.
    function test_tabWalksTheGroups() {
        var field = createField6()
        focusGroup(field, 0)
        for (var i = 1; i < 8; ++i) {
            keyClick(Qt.Key_Tab)
            compare(focusedGroup(field), i)
        }
        keyClick(Qt.Key_Backtab)
        compare(focusedGroup(field), 6)
    }
}
