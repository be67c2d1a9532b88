// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Dotquad 1.0

// An IPv4 settings page: pasting "192.168.1.10/24" into the address fills the netmask, and the
// gateway's last octet is a host's, 1 to 254. The warning style and read-only switches apply
// to all three fields. Each field is named after its label, as a screen reader reads it.
ApplicationWindow {
    id: window

    readonly property var fields: [addressField, netmaskField, gatewayField]

    // What a host does with NoWarning: the message where the person looks anyway.
    function showRefusal(name, field, text, message) {
        //: %1 is the field's label; %2 the octet's place, 1 to 4; %3 what was typed; %4 the warning
        refusal.text = qsTr("%1, octet %2, %3: %4").arg(name).arg(field + 1).arg(text).arg(message)
    }

    title: qsTr("Dotquad Qt Quick demo")
    width: 440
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

        Item { Layout.fillHeight: true }
    }
}
