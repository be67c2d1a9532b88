// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "addresstext.h"

#include "dotquadpart.h"

namespace {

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

} // namespace AddressText
