// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ACCESSIBLEIPV6ADDRESS_H
#define ACCESSIBLEIPV6ADDRESS_H

#include "accessibleaddress.h"

#include <QVector>

class Dotquad6;

// The IPv6 editor as Dotquad's is seen, over its eight groups: its value is the canonical
// address, set through the model as the setter takes it. Its text is the canonical address too
// once every group holds one, so that a reader says one address in one form ("2001:db8::1", not
// its eight groups as well), and each group's description says it; while a group is empty, the
// groups as they are shown, joined by ":".
class AccessibleIpv6Address : public AccessibleAddress
{
public:
    explicit AccessibleIpv6Address(Dotquad6 *editor);

    QString text(QAccessible::Text t) const override;

protected:
    QList<DotquadPart *> fields() const override;
    FieldModel *model() const override;
    QString readText() const override;
    DotquadPart *fieldAt(int offset, int *fieldOffset) const override;
    int offsetAt(const DotquadPart *field, int fieldOffset) const override;

private:
    // Where each character of the canonical text `address` is shown: a digit in its group (a
    // group's leading zeros have none), a ":" after the group before it; the "::" at the start
    // of the zero groups and after them; a dotted tail in the last two groups.
    struct Place
    {
        int field;
        int offset;
    };
    QVector<Place> places(const QString &address) const;

    Dotquad6 *editor() const;
};

#endif // ACCESSIBLEIPV6ADDRESS_H
