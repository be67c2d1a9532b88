// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ACCESSIBLEIPV6ADDRESS_H
#define ACCESSIBLEIPV6ADDRESS_H

#include "accessibleaddress.h"

class Dotquad6;

// The IPv6 editor as Dotquad's is seen, over its eight groups joined by ":": its text is the
// groups as they are shown, its value the canonical address, set through the model as the setter
// takes it.
class AccessibleIpv6Address : public AccessibleAddress
{
public:
    explicit AccessibleIpv6Address(Dotquad6 *editor);

    QString text(QAccessible::Text t) const override;
    // The canonical address once every group holds one: "2001:db8::1" says which address the
    // person is in more shortly than its eight groups do.
    QString wholeAddress() const override;

protected:
    QList<DotquadPart *> fields() const override;
    FieldModel *model() const override;

private:
    Dotquad6 *editor() const;
};

#endif // ACCESSIBLEIPV6ADDRESS_H
