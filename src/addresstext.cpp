// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "addresstext.h"

#include "dotquadpart.h"

#include <QRegExp>

namespace {

// The longest whole address: four groups of three digits and three dots.
constexpr int longestAddress = 15;

// 0 to 255 for one to three decimal digits of any script, -1 for anything else.
int octetValue(const QString &text)
{
    if (text.isEmpty() || text.size() > 3)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            return -1;
        value = value * 10 + c.digitValue();
    }
    return value <= 255 ? value : -1;
}

} // namespace

namespace AddressText {

QString dotted(const Fields &fields)
{
    // One multi-argument substitution: successive arg() calls would also replace a "%2" that
    // an earlier octet brought in.
    return QStringLiteral("%1.%2.%3.%4")
            .arg(fields[0]->text(), fields[1]->text(), fields[2]->text(), fields[3]->text());
}

QString canonical(const Fields &fields)
{
    int values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = octetValue(fields[i]->text());
        if (values[i] < 0)
            return QString();
    }
    return QStringLiteral("%1.%2.%3.%4")
            .arg(values[0])
            .arg(values[1])
            .arg(values[2])
            .arg(values[3]);
}

bool allEmpty(const Fields &fields)
{
    for (const DotquadPart *field : fields) {
        if (!field->text().isEmpty())
            return false;
    }
    return true;
}

// \d is any Unicode decimal digit.
bool isDotted(const QString &text)
{
    const QRegExp address(
            QStringLiteral(
                    "((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)"),
            Qt::CaseSensitive, QRegExp::RegExp);
    return address.exactMatch(text);
}

QStringList pastedOctets(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Nothing longer can be an address; the pattern never sees a clipboard's worth of text.
    if (trimmed.size() > longestAddress)
        return {};
    if (isDotted(trimmed))
        return trimmed.split(QLatin1Char('.'));
    const QStringList groups = trimmed.split(QLatin1Char('.'));
    if (groups.size() != 2 && groups.size() != 3)
        return {};
    for (const QString &group : groups) {
        if (octetValue(group) < 0)
            return {};
    }
    return groups;
}

} // namespace AddressText
