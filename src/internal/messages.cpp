// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "messages.h"

#include <QCoreApplication>

namespace Messages {

QString refusal(const AddressRules::Refusal &refusal, AddressRules::Mode mode,
                const AddressRules::Range &range)
{
    Q_UNUSED(mode)
    if (refusal.kind == AddressRules::Refusal::NotMaskOctet) {
        //: %1 is the refused octet of a netmask, such as 250
        return QCoreApplication::translate("DotquadPart",
                                           "%1 is not a valid netmask octet. Please specify 0, "
                                           "128, 192, 224, 240, 248, 252, 254 or 255.")
                .arg(refusal.refused);
    }
    if (AddressRules::isDefaultRange(range)) {
        //: %1 is the refused octet value, such as 256
        return QCoreApplication::translate(
                       "DotquadPart", "%1 is not valid. Please specify a value between 0 and 255.")
                .arg(refusal.refused);
    }
    //: %1 is the refused octet value, such as 0; %2 and %3 are the lowest and highest allowed
    return QCoreApplication::translate("DotquadPart",
                                       "%1 is not valid. Please specify a value between %2 and %3.")
            .arg(refusal.refused, QString::number(range.minimum), QString::number(range.maximum));
}

QString errorTitle()
{
    return QCoreApplication::translate("DotquadPart", "Error");
}

QString copyAddress()
{
    //: Context menu entry that copies the whole address, such as 192.168.1.20
    return QCoreApplication::translate("DotquadPart", "Copy Address");
}

QString octetName(int index, const QString &editorName)
{
    if (editorName.isEmpty()) {
        //: Spoken name of one field of an IPv4 address editor; %1 is its place, 1 to 4
        return QCoreApplication::translate("AccessibleOctet", "Octet %1 of 4").arg(index + 1);
    }
    //: Spoken name of one field of an IPv4 address editor; %1 is the editor's name, such as
    //: "Gateway", %2 the field's place, 1 to 4
    return QCoreApplication::translate("AccessibleOctet", "%1, octet %2 of 4")
            .arg(editorName, QString::number(index + 1));
}

} // namespace Messages
