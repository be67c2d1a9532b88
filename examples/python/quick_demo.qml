// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

import QtQuick 2.15
import QtQuick.Controls 2.15
import Dotquad 1.0

// An IPv4 settings page: pasting "192.168.1.20/24" into the address fills the netmask, and the
// gateway's last octet is a host's, 1 to 254. quick_demo.py finds the address by its name.
ApplicationWindow {
    title: "Dotquad Qt Quick demo"
    visible: true
    width: 360
    height: grid.implicitHeight + 24

    Grid {
        id: grid
        x: 12
        y: 12
        columns: 2
        spacing: 8
        verticalItemAlignment: Grid.AlignVCenter

        Label { id: addressLabel; text: "IPv4 address:" }
        DotquadField {
            objectName: "address"
            focus: true
            Accessible.name: addressLabel.text
            onPrefixPasted: function(prefixLength) { netmask.prefixLength = prefixLength }
        }
        Label { id: netmaskLabel; text: "Netmask:" }
        DotquadField {
            id: netmask
            mode: DotquadField.NetmaskMode
            prefixLength: 24
            Accessible.name: netmaskLabel.text
        }
        Label { id: gatewayLabel; text: "Gateway:" }
        DotquadField {
            Accessible.name: gatewayLabel.text
            Component.onCompleted: setFieldRange(3, 1, 254)
        }
    }
}
