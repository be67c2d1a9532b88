// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The editor's checks written as a row writes them, for the tests of the rules.

#ifndef CONSTRAINTSOF_H
#define CONSTRAINTSOF_H

#include "addressrules.h"

#include <QString>

// "netmask" and ranges such as "3:1-254", separated by blanks; "" for an address editor.
inline AddressRules::Constraints constraintsOf(const QString &written)
{
    AddressRules::Constraints constraints;
    for (const QString &part : written.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("netmask")) {
            constraints.mode = AddressRules::Mode::Netmask;
            continue;
        }
        const int colon = part.indexOf(QLatin1Char(':'));
        const int dash = part.indexOf(QLatin1Char('-'));
        constraints.ranges[part.left(colon).toInt()] = {
                part.mid(colon + 1, dash - colon - 1).toInt(), part.mid(dash + 1).toInt()};
    }
    return constraints;
}

#endif // CONSTRAINTSOF_H
