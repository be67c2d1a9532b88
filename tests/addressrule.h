// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What the address setter must accept, written out by hand and independently of the library's
// rules, so that tests can judge it against any input.

#ifndef ADDRESSRULE_H
#define ADDRESSRULE_H

#include <QString>
#include <QStringList>

// The decimal digits of the Basic Multilingual Plane (Unicode 15, general category Nd): ten
// consecutive code points from each of these zeros. The digit's value, or -1 for no digit.
inline int decimalDigitValue(char16_t c)
{
    static const char16_t zeros[] = {0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6,
                                     0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0,
                                     0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80,
                                     0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900,
                                     0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
    for (const char16_t zero : zeros) {
        if (c >= zero && c <= zero + 9)
            return c - zero;
    }
    return -1;
}

inline bool isDecimalDigit(char16_t c)
{
    return decimalDigitValue(c) >= 0;
}

// One group: one to three digits of any script, read as a number of at most 255.
inline bool isOctetGroup(const QString &group)
{
    if (group.isEmpty() || group.size() > 3)
        return false;
    int value = 0;
    for (const QChar c : group) {
        const int digit = decimalDigitValue(c.unicode());
        if (digit < 0)
            return false;
        value = value * 10 + digit;
    }
    return value <= 255;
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
