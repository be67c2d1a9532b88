// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtTest 1.15
import Dotquad 1.0

// The field as an application binds it: a setting that follows the field and is bound back.
FieldTestCase {
    id: test
    name: "Bindings"

    // The usual two-way pattern: the field shows a setting, and the setting follows the field.
    Component {
        id: addressSetting
        Item {
            property alias field: bound
            property QtObject settings: QtObject {
                property string gateway: "192.168.1.1"
            }
            DotquadField {
                id: bound
                address: settings.gateway
                onAddressChanged: function(address) { settings.gateway = address }
            }
            function setting() { return settings.gateway }
        }
    }
    Component {
        id: numberSetting
        Item {
            property alias field: bound
            property QtObject settings: QtObject {
                property double gateway: 0xC0A80101
            }
            DotquadField {
                id: bound
                ipv4Address: settings.gateway
                onIpv4AddressChanged: settings.gateway = bound.ipv4Address
            }
            function setting() { return settings.gateway }
        }
    }

    function test_bindingKeepsTyping_data() {
        return [
            { tag: "address", component: addressSetting, incomplete: "", done: "192.168.1.254" },
            { tag: "ipv4Address", component: numberSetting, incomplete: 0, done: 0xC0A801FE },
        ]
    }

    // Backspace makes the address incomplete; the binding writes its "" (or 0) back, which
    // must leave the octets as the person left them.
    function test_bindingKeepsTyping(data) {
        var host = createTemporaryObject(data.component, stage)
        var field = host.field
        tryVerify(function() { return octet(field, 0) !== null })
        compare(field.address, "192.168.1.1")
        focusOctet(field, 3)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_Backspace)
        compare(host.setting(), data.incomplete)
        wait(0)
        compare(texts(field), ["192", "168", "1", ""])
        type("254")
        compare(texts(field), ["192", "168", "1", "254"])
        compare(field.address, "192.168.1.254")
        compare(host.setting(), data.done)
    }

    // A written value other than the one it holds still takes effect; clear() clears.
    function test_writtenValues() {
        var host = createTemporaryObject(addressSetting, stage)
        var field = host.field
        tryVerify(function() { return octet(field, 0) !== null })
        focusOctet(field, 3)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_Backspace)
        field.address = ""
        compare(texts(field), ["192", "168", "1", ""])
        field.address = "10.0.0.1"
        compare(texts(field), ["10", "0", "0", "1"])
        compare(host.setting(), "10.0.0.1")
        field.address = ""
        compare(texts(field), ["", "", "", ""])
        field.address = "010.0.0.1"
        field.address = "10.0.0.1"
        compare(texts(field), ["010", "0", "0", "1"])
        field.clear()
        compare(texts(field), ["", "", "", ""])
        field.ipv4Address = 0
        compare(texts(field), ["", "", "", ""])
        field.mode = DotquadField.NetmaskMode
        field.prefixLength = 24
        compare(field.address, "255.255.255.0")
        field.address = "255.255.255.000"
        field.prefixLength = 24
        compare(texts(field), ["255", "255", "255", "000"])
    }
}
