// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What the address setter must accept, written out by hand and independently of the library's
// regular expression, so that tests can judge it against any input.

#ifndef ADDRESSRULE_H
#define ADDRESSRULE_H

#include <QString>
#include <QStringList>

// The decimal digits of the Basic Multilingual Plane (Unicode 15, general category Nd): ten
// consecutive code points from each of these zeros.
inline bool isDecimalDigit(char16_t c)
{
    static const char16_t zeros[] = {0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6,
                                     0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0,
                                     0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80,
                                     0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900,
                                     0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
    for (const char16_t zero : zeros) {
        if (c >= zero && c <= zero + 9)
            return true;
    }
    return false;
}

// One group: one or two digits of any script; three only as 0 or 1 and two digits, 2, 0 to 4
// and a digit, or 25 and 0 to 5, the named digits being ASCII ones.
inline bool isOctetGroup(const QString &group)
{
    for (const QChar c : group) {
        if (!isDecimalDigit(c.unicode()))
            return false;
    }
    switch (group.size()) {
    case 1:
    case 2:
        return true;
    case 3: {
        const char16_t a = group.at(0).unicode();
        const char16_t b = group.at(1).unicode();
        const char16_t c = group.at(2).unicode();
        return a == u'0' || a == u'1' || (a == u'2' && b >= u'0' && b <= u'4')
                || (a == u'2' && b == u'5' && c >= u'0' && c <= u'5');
    }
    default:
        return false;
    }
}

inline bool isDottedAddress(const QString &text)
{
    const QStringList groups = text.split(QLatin1Char('.'));
    if (groups.size() != 4)
        return false;
    for (const QString &group : groups) {
        if (!isOctetGroup(group))
            return false;
    }
    return true;
}

#endif // ADDRESSRULE_H
