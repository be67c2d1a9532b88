// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "groupvalidator.h"
#include "ipv6rules.h"

// Accepts zero to four ASCII hex digits, so an emptied field passes, and answers Invalid, never
// Intermediate, to everything else.
QValidator::State GroupValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos)
    if (input.size() > Ipv6Rules::longestGroup)
        return Invalid;
    for (const QChar c : input) {
        // hexValue() alone would also let full-width digits through.
        if (Ipv6Rules::hexValue(c) < 0 || c.unicode() > 0x7f)
            return Invalid;
    }
    return Acceptable;
}
