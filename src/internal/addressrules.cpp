// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "addressrules.h"

namespace AddressRules {

int digitsValue(const QString &text)
{
    if (text.isEmpty() || text.size() > longestOctet)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            return -1;
        value = value * 10 + c.digitValue();
    }
    return value;
}

int octetValue(const QString &text)
{
    const int value = digitsValue(text);
    return value <= 255 ? value : -1;
}

bool isSignedDigits(const QString &text)
{
    const int start = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'));
    if (text.size() == start)
        return false;
    for (int i = start; i < text.size(); ++i) {
        if (!text.at(i).isDigit())
            return false;
    }
    return true;
}

QStringList splitAddress(const QString &text)
{
    if (text.size() > longestAddress)
        return {};
    QStringList octets = text.split(QLatin1Char('.'));
    if (octets.size() != 4)
        return {};
    for (const QString &octet : octets) {
        if (octetValue(octet) < 0)
            return {};
    }
    return octets;
}

QString dotted(const QStringList &texts)
{
    // One multi-argument substitution: successive arg() calls would also replace a "%2" that
    // an earlier text brought in.
    return QStringLiteral("%1.%2.%3.%4").arg(texts.at(0), texts.at(1), texts.at(2), texts.at(3));
}

QString canonical(const QStringList &texts)
{
    int values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = octetValue(texts.at(i));
        if (values[i] < 0)
            return QString();
    }
    return fromNumber(toNumber(values));
}

quint32 toNumber(const int values[4])
{
    return quint32(values[0]) << 24 | quint32(values[1]) << 16 | quint32(values[2]) << 8
            | quint32(values[3]);
}

QString fromNumber(quint32 address)
{
    return QStringLiteral("%1.%2.%3.%4")
            .arg(address >> 24)
            .arg((address >> 16) & 0xFF)
            .arg((address >> 8) & 0xFF)
            .arg(address & 0xFF);
}

QStringList pastedOctets(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() > longestAddress)
        return {};
    const QStringList groups = trimmed.split(QLatin1Char('.'));
    if (groups.size() < 2 || groups.size() > 4)
        return {};
    for (const QString &group : groups) {
        if (octetValue(group) < 0)
            return {};
    }
    return groups;
}

} // namespace AddressRules
