// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Dotquad 1.0

// An IPv4 settings page: pasting "192.168.1.10/24" into the address fills the netmask, and the
// gateway's last octet is a host's, 1 to 254. Beside it an IPv6 page: pasting "2001:db8::20/64"
// into the address fills the prefix length. The warning style and read-only switches apply to
// all the fields. Each field is named after its label, as a screen reader reads it.
ApplicationWindow {
    id: window

    readonly property var fields: [addressField, netmaskField, gatewayField, address6Field,
                                   gateway6Field]

    // What a host does with NoWarning: the message where the person looks anyway.
    function showRefusal(name, field, text, message) {
        //: %1 is the field's label; %2 the octet's place, 1 to 4; %3 what was typed; %4 the warning
        refusal.text = qsTr("%1, octet %2, %3: %4").arg(name).arg(field + 1).arg(text).arg(message)
    }
    function showRefusal6(name, group, text, message) {
        //: %1 is the field's label; %2 the group's place, 1 to 8; %3 what was pasted; %4 the warning
        refusal.text = qsTr("%1, group %2, %3: %4").arg(name).arg(group + 1).arg(text).arg(message)
    }

    title: qsTr("Dotquad Qt Quick demo")
    // As wide as the IPv6 fields need, which show eight groups of four digits.
    width: Math.max(440, page.implicitWidth + 2 * page.anchors.margins)
    height: page.implicitHeight + 2 * page.anchors.margins
    visible: true

    ColumnLayout {
        id: page
        anchors.fill: parent
        anchors.margins: 11

        GroupBox {
            title: qsTr("Network")
            Layout.fillWidth: true

            GridLayout {
                anchors.fill: parent
                columns: 2

                Label { id: addressLabel; text: qsTr("IPv4 address") }
                DotquadField {
                    id: addressField
                    objectName: "addressField"
                    Layout.fillWidth: true
                    Accessible.name: addressLabel.text
                    readOnly: readOnlySwitch.checked
                    onPrefixPasted: (prefixLength) => netmaskField.prefixLength = prefixLength
                    onOctetRejected: (field, text, message) => window.showRefusal(addressLabel.text, field, text, message)
                }

                Label { id: netmaskLabel; text: qsTr("Netmask") }
                DotquadField {
                    id: netmaskField
                    objectName: "netmaskField"
                    Layout.fillWidth: true
                    Accessible.name: netmaskLabel.text
                    mode: DotquadField.NetmaskMode
                    prefixLength: 24
                    readOnly: readOnlySwitch.checked
                    onOctetRejected: (field, text, message) => window.showRefusal(netmaskLabel.text, field, text, message)
                }

                Label { id: gatewayLabel; text: qsTr("Gateway") }
                DotquadField {
                    id: gatewayField
                    objectName: "gatewayField"
                    Layout.fillWidth: true
                    Accessible.name: gatewayLabel.text
                    readOnly: readOnlySwitch.checked
                    Component.onCompleted: setFieldRange(3, 1, 254)
                    onOctetRejected: (field, text, message) => window.showRefusal(gatewayLabel.text, field, text, message)
                }
            }
        }

        GridLayout {
            columns: 2
            Layout.fillWidth: true

            Label { text: qsTr("Refused") }
            Label {
                id: refusal
                objectName: "refusal"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }

            Label { id: warningsLabel; text: qsTr("Warnings") }
            // The fields' warning styles, the one in use chosen.
            ComboBox {
                id: warnings
                objectName: "warnings"
                Layout.fillWidth: true
                Accessible.name: warningsLabel.text
                textRole: "text"
                valueRole: "style"
                model: [
                    { text: qsTr("Dialog box"), style: DotquadField.DialogWarning },
                    { text: qsTr("Tool tip"), style: DotquadField.ToolTipWarning },
                    { text: qsTr("None (the label above)"), style: DotquadField.NoWarning }
                ]
                Component.onCompleted: currentIndex = indexOfValue(addressField.warningStyle)
                onActivated: {
                    for (const field of window.fields)
                        field.warningStyle = currentValue
                }
            }

            Item { width: 1; height: 1 }
            CheckBox {
                id: readOnlySwitch
                objectName: "readOnly"
                text: qsTr("Read only")
            }
        }

        // After the switches, as in the widget demo: the IPv4 page's Tab chain leads to them
        // first.
        GroupBox {
            title: qsTr("IPv6")
            Layout.fillWidth: true

            GridLayout {
                anchors.fill: parent
                columns: 2

                Label { id: address6Label; text: qsTr("IPv6 address") }
                Dotquad6Field {
                    id: address6Field
                    objectName: "address6Field"
                    Layout.fillWidth: true
                    Accessible.name: address6Label.text
                    readOnly: readOnlySwitch.checked
                    onPrefixPasted: (prefixLength) => prefixField.value = prefixLength
                    onGroupRejected: (group, text, message) => window.showRefusal6(address6Label.text, group, text, message)
                }

                Label { id: prefixLabel; text: qsTr("Prefix length") }
                SpinBox {
                    id: prefixField
                    objectName: "prefixField"
                    Accessible.name: prefixLabel.text
                    from: 0
                    to: 128
                    value: 64
                    editable: true
                }

                // Not "Gateway" alone: a reader names the field after it, beside the IPv4 one.
                Label { id: gateway6Label; text: qsTr("IPv6 gateway") }
                Dotquad6Field {
                    id: gateway6Field
                    objectName: "gateway6Field"
                    Layout.fillWidth: true
                    Accessible.name: gateway6Label.text
                    address: "fe80::1"
                    readOnly: readOnlySwitch.checked
                    onGroupRejected: (group, text, message) => window.showRefusal6(gateway6Label.text, group, text, message)
                }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
