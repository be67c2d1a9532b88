// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "messages.h"

#include <QCoreApplication>
#include <QStringList>

namespace Messages {

namespace {

    // Values in a sentence: "0, 128, 192".
    QString listOf(const QList<int> &values)
    {
        //: Separates the values of a list in a warning, such as "128, 192, 224"
        const QString separator = QCoreApplication::translate("DotquadPart", ", ");
        QStringList texts;
        for (const int value : values)
            texts.append(QString::number(value));
        return texts.join(separator);
    }

    // The one value a field takes.
    QString onlyValue(const QString &refused, int value)
    {
        //: %1 is the refused value, such as 7; %2 the one value the field takes, such as 5
        return QCoreApplication::translate("DotquadPart", "%1 is not valid. Please specify %2.")
                .arg(refused, QString::number(value));
    }

    // A netmask's field with a range: only the mask octets inside it are named.
    QString netmaskRefusal(const AddressRules::Refusal &refusal, const AddressRules::Range &range)
    {
        const QList<int> taken = AddressRules::maskOctetsIn(range);
        if (taken.isEmpty()) {
            //: %1 is the refused value; %2 and %3 are the bounds of a range that holds no
            //: netmask octet (0, 128, 192, 224, 240, 248, 252, 254 or 255), such as 1 and 127
            return QCoreApplication::translate("DotquadPart",
                                               "%1 is not valid. No netmask octet lies between %2 "
                                               "and %3.")
                    .arg(refusal.refused, QString::number(range.minimum),
                         QString::number(range.maximum));
        }
        if (taken.size() == 1)
            return onlyValue(refusal.refused, taken.first());
        if (refusal.kind == AddressRules::Refusal::NotMaskOctet) {
            //: %1 is the refused octet of a netmask, such as 250; %2 the netmask octets the
            //: field takes, such as "0, 128, 192"
            return QCoreApplication::translate("DotquadPart",
                                               "%1 is not a valid netmask octet. Please specify "
                                               "one of %2.")
                    .arg(refusal.refused, listOf(taken));
        }
        //: %1 is the refused octet of a netmask, a netmask octet outside the field's range,
        //: such as 255; %2 the netmask octets the field takes, such as "0, 128, 192"
        return QCoreApplication::translate("DotquadPart",
                                           "%1 is not valid. Please specify one of %2.")
                .arg(refusal.refused, listOf(taken));
    }

} // namespace

QString refusal(const AddressRules::Refusal &refusal, AddressRules::Mode mode,
                const AddressRules::Range &range)
{
    if (refusal.kind == AddressRules::Refusal::NotContiguous) {
        //: %1 is a netmask whose ones do not all come first, such as 255.0.255.0
        return QCoreApplication::translate("DotquadPart",
                                           "%1 is not a valid netmask. The ones must come first, "
                                           "as in 255.255.255.0.")
                .arg(refusal.refused);
    }
    if (refusal.kind == AddressRules::Refusal::BadPrefix) {
        //: %1 is the refused prefix length of a pasted address, such as 33
        return QCoreApplication::translate("DotquadPart",
                                           "%1 is not a valid prefix length. Please specify a "
                                           "value between 0 and 32.")
                .arg(refusal.refused);
    }
    const bool defaultRange = AddressRules::isDefaultRange(range);
    if (mode == AddressRules::Mode::Netmask && !defaultRange)
        return netmaskRefusal(refusal, range);
    if (refusal.kind == AddressRules::Refusal::NotMaskOctet) {
        //: %1 is the refused octet of a netmask, such as 250
        return QCoreApplication::translate("DotquadPart",
                                           "%1 is not a valid netmask octet. Please specify 0, "
                                           "128, 192, 224, 240, 248, 252, 254 or 255.")
                .arg(refusal.refused);
    }
    if (defaultRange) {
        //: %1 is the refused octet value, such as 256
        return QCoreApplication::translate(
                       "DotquadPart", "%1 is not valid. Please specify a value between 0 and 255.")
                .arg(refusal.refused);
    }
    if (range.minimum == range.maximum)
        return onlyValue(refusal.refused, range.minimum);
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

QString ipv6Refusal(Ipv6Rules::PasteVerdict::Refusal refusal, const QString &refused)
{
    if (refusal == Ipv6Rules::PasteVerdict::BadPrefix) {
        //: %1 is the refused prefix length of a pasted IPv6 address, such as 129
        return QCoreApplication::translate("DotquadPart",
                                           "%1 is not a valid prefix length. Please specify a "
                                           "value between 0 and 128.")
                .arg(refused);
    }
    //: %1 is a pasted text that is written like an IPv6 address but is none, such as
    //: 2001:db8:::1
    return QCoreApplication::translate("DotquadPart", "%1 is not a valid IPv6 address.")
            .arg(refused);
}

QString groupName(int index, const QString &editorName)
{
    if (editorName.isEmpty()) {
        //: Spoken name of one field of an IPv6 address editor; %1 is its place, 1 to 8
        return QCoreApplication::translate("AccessibleOctet", "Group %1 of 8").arg(index + 1);
    }
    //: Spoken name of one field of an IPv6 address editor; %1 is the editor's name, such as
    //: "Gateway", %2 the field's place, 1 to 8
    return QCoreApplication::translate("AccessibleOctet", "%1, group %2 of 8")
            .arg(editorName, QString::number(index + 1));
}

} // namespace Messages
