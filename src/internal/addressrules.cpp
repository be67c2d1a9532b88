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

bool isDefaultRange(const Range &range)
{
    return range.minimum == 0 && range.maximum == 255;
}

bool isValidRange(int minimum, int maximum)
{
    return 0 <= minimum && minimum <= maximum && maximum <= 255;
}

namespace {

    const int maskOctets[] = {0, 128, 192, 224, 240, 248, 252, 254, 255};

    // A prefix of one or two ASCII digits, 0 to 32; -1 for anything else.
    int prefixValue(const QString &text)
    {
        if (text.isEmpty() || text.size() > 2)
            return -1;
        int value = 0;
        for (const QChar c : text) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return -1;
            value = value * 10 + (c.unicode() - u'0');
        }
        return value <= 32 ? value : -1;
    }

    // The mask octet that replaces a refused `value` (over 255 included; -1 for a signed text):
    // the largest one below it that lies in `range`, else the one nearest to the range, else the
    // range's bound, so that the replacement passes the check wherever the range allows.
    QString maskReplacement(int value, const Range &range)
    {
        int below = -1;
        int inRange = -1;
        for (const int octet : maskOctets) {
            if (octet < range.minimum || octet > range.maximum)
                continue;
            if (inRange < 0)
                inRange = octet;
            if (octet <= value)
                below = octet;
        }
        if (below >= 0)
            return QString::number(below);
        return QString::number(inRange >= 0 ? inRange : range.minimum);
    }

} // namespace

bool isMaskOctet(int value)
{
    for (const int octet : maskOctets) {
        if (octet == value)
            return true;
    }
    return false;
}

int prefixOfMask(quint32 mask)
{
    const quint32 zeros = ~mask;
    // Contiguous exactly when the zeros are a run at the low end: zeros + 1 is a power of two.
    if (zeros & (zeros + 1))
        return -1;
    int prefix = 32;
    for (quint32 z = zeros; z; z >>= 1)
        --prefix;
    return prefix;
}

quint32 maskOfPrefix(int prefix)
{
    return prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
}

bool fitsField(int value, Mode mode, const Range &range)
{
    if (value < range.minimum || value > range.maximum)
        return false;
    return mode == Mode::Address || isMaskOctet(value);
}

namespace {

    // The number of four octet texts when `constraints` take them; false when they do not.
    bool acceptedNumber(const QStringList &texts, const Constraints &constraints, quint32 *number)
    {
        int values[4];
        for (int i = 0; i < 4; ++i) {
            values[i] = octetValue(texts.at(i));
            if (values[i] < 0 || !fitsField(values[i], constraints.mode, constraints.ranges[i]))
                return false;
        }
        *number = toNumber(values);
        return constraints.mode == Mode::Address || prefixOfMask(*number) >= 0;
    }

} // namespace

QString canonical(const QStringList &texts, const Constraints &constraints)
{
    quint32 number = 0;
    return acceptedNumber(texts, constraints, &number) ? fromNumber(number) : QString();
}

// Asked by every setter call: no canonical text is built only to be thrown away.
QStringList splitAddress(const QString &text, const Constraints &constraints)
{
    const QStringList octets = splitAddress(text);
    quint32 number = 0;
    if (octets.isEmpty() || !acceptedNumber(octets, constraints, &number))
        return {};
    return octets;
}

quint32 numberOf(const QString &address, bool *ok)
{
    const QStringList octets = splitAddress(address);
    if (ok)
        *ok = !octets.isEmpty();
    if (octets.isEmpty())
        return 0;
    int values[4];
    for (int i = 0; i < 4; ++i)
        values[i] = octetValue(octets.at(i));
    return toNumber(values);
}

int pastedPrefix(const QString &text)
{
    const QString trimmed = text.trimmed();
    return prefixValue(trimmed.startsWith(QLatin1Char('/')) ? trimmed.mid(1) : trimmed);
}

Cidr pastedCidr(const QString &text)
{
    const QString trimmed = text.trimmed();
    const int slash = trimmed.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    const QStringList octets = splitAddress(trimmed.left(slash));
    const int prefix = prefixValue(trimmed.mid(slash + 1));
    if (octets.isEmpty() || prefix < 0)
        return {};
    return {octets, prefix};
}

Refusal checkEntry(const QString &entry, Mode mode, const Range &range)
{
    const int value = digitsValue(entry);
    const QString refused = value < 0 ? entry : QString::number(value);
    if (mode == Mode::Netmask && !isMaskOctet(value))
        return {Refusal::NotMaskOctet, refused, maskReplacement(value, range)};
    if (value < 0) {
        // A signed text is a legal entry in 1.1's default field; a field with a range of its
        // own holds only values, and a sign reads as below its minimum.
        if (isDefaultRange(range))
            return {};
        return {Refusal::OutOfRange, refused, QString::number(range.minimum)};
    }
    if (value >= range.minimum && value <= range.maximum)
        return {};
    const int bound = value > range.maximum ? range.maximum : range.minimum;
    // A netmask's bound may be no mask octet: the nearest one inside the range replaces it.
    return {Refusal::OutOfRange, refused,
            mode == Mode::Netmask ? maskReplacement(bound, range) : QString::number(bound)};
}

} // namespace AddressRules
