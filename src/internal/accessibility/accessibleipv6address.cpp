// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "accessibleipv6address.h"
#include "dotquad6.h"
#include "dotquad6private.h"
#include "groupfield.h"

AccessibleIpv6Address::AccessibleIpv6Address(Dotquad6 *editor)
    : AccessibleAddress(editor, QLatin1Char(':'))
{
}

Dotquad6 *AccessibleIpv6Address::editor() const
{
    return static_cast<Dotquad6 *>(widget());
}

QList<DotquadPart *> AccessibleIpv6Address::fields() const
{
    QList<DotquadPart *> all;
    for (GroupField *field : Dotquad6Private::get(editor())->fields)
        all.append(field);
    return all;
}

FieldModel *AccessibleIpv6Address::model() const
{
    return &Dotquad6Private::get(editor())->model;
}

QString AccessibleIpv6Address::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return editor()->address();
    return AccessibleAddress::text(t);
}

QString AccessibleIpv6Address::wholeAddress() const
{
    const QString address = editor()->address();
    return address.isEmpty() ? readText() : address;
}
