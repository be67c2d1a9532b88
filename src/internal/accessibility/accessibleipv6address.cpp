// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "accessibleipv6address.h"
#include "dotquad6.h"
#include "dotquad6private.h"
#include "groupfield.h"

// Presents the IPv6 editor to assistive technology through the base class, overriding what depends
// on its groups and on the shortened address form. While address() is empty, readText(), fieldAt()
// and offsetAt() all fall back to the base class's joined text; otherwise all three work on the
// canonical string, whose characters places() maps to groups. The three must keep the same test,
// or offsets would refer to a different text than the one read out.
AccessibleIpv6Address::AccessibleIpv6Address(Dotquad6 *editor)
    : AccessibleAddress(editor, QLatin1Char(':'))
{
}

Dotquad6 *AccessibleIpv6Address::editor() const
{
    // The cast holds because the constructor accepts nothing but a Dotquad6.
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

QString AccessibleIpv6Address::readText() const
{
    const QString address = editor()->address();
    return address.isEmpty() ? AccessibleAddress::readText() : address;
}

// Yields one Place per character, in order, so an index into the result is an offset into
// `address`; fieldAt() and offsetAt() rely on this. "2001:db8::1" gives 11 places.
QVector<AccessibleIpv6Address::Place> AccessibleIpv6Address::places(const QString &address) const
{
    const QList<DotquadPart *> all = fields();
    QVector<Place> found;
    found.reserve(address.size());
    // The pieces before and after "::", each a group but a dotted tail, which is two.
    const int gap = address.indexOf(QLatin1String("::"));
    const QString before = gap < 0 ? address : address.left(gap);
    const QString after = gap < 0 ? QString() : address.mid(gap + 2);
    const QStringList left = before.isEmpty() ? QStringList() : before.split(QLatin1Char(':'));
    const QStringList right = after.isEmpty() ? QStringList() : after.split(QLatin1Char(':'));
    // A dotted tail can only be the last piece, so checking that one is enough; the bool adds 1
    // for its second group.
    auto groupsIn = [](const QStringList &pieces) {
        return pieces.size() + (!pieces.isEmpty() && pieces.last().contains(QLatin1Char('.')));
    };
    auto place = [&](const QStringList &pieces, int field) {
        for (int i = 0; i < pieces.size(); ++i, ++field) {
            const QString &piece = pieces.at(i);
            const int length = all.at(field)->text().length();
            if (piece.contains(QLatin1Char('.'))) {
                // Two octets in each of the last two groups, the dot between them in the colon.
                int dots = 0;
                for (const QChar c : piece) {
                    const bool between = c == QLatin1Char('.') && ++dots == 2;
                    found.append(between ? Place {field, length} : Place {field + (dots >= 2), 0});
                }
                continue;
            }
            // Aligned to the group's right end: "db8" shown as "0db8" starts at offset 1.
            for (int j = 0; j < piece.size(); ++j)
                found.append({field, qMax(0, length - int(piece.size())) + j});
            if (i + 1 < pieces.size())
                found.append({field, length});
        }
    };
    place(left, 0);
    if (gap >= 0) {
        const int first = groupsIn(left);
        // The last zero group: for "2001:db8::1" it is 8 - 1 - 1 = 6, leaving index 7 to the "1".
        const int last = Ipv6Rules::groupCount - groupsIn(right) - 1;
        if (!left.isEmpty())
            found.append({first - 1, int(all.at(first - 1)->text().length())});
        else
            found.append({first, 0});
        found.append({last, int(all.at(last)->text().length())});
        place(right, last + 1);
    }
    return found;
}

DotquadPart *AccessibleIpv6Address::fieldAt(int offset, int *fieldOffset) const
{
    const QString address = editor()->address();
    if (address.isEmpty())
        return AccessibleAddress::fieldAt(offset, fieldOffset);
    const QVector<Place> found = places(address);
    // The offset just past the last character is valid, as a cursor can stand there; beyond it
    // `*fieldOffset` stays unwritten.
    if (offset < 0 || offset > found.size())
        return nullptr;
    const QList<DotquadPart *> all = fields();
    if (offset == found.size()) {
        *fieldOffset = all.last()->text().length();
        return all.last();
    }
    *fieldOffset = found.at(offset).offset;
    return all.at(found.at(offset).field);
}

int AccessibleIpv6Address::offsetAt(const DotquadPart *field, int fieldOffset) const
{
    const QString address = editor()->address();
    if (address.isEmpty())
        return AccessibleAddress::offsetAt(field, fieldOffset);
    const int index = fields().indexOf(const_cast<DotquadPart *>(field));
    if (index < 0)
        return -1;
    // The first character at or after the place; a zero group within "::" is at its colons.
    const QVector<Place> found = places(address);
    // Places ascend by field, so the first match is the nearest. In "2001:db8::1", index 3 has no
    // place of its own and gets 9, the second colon of the "::".
    for (int i = 0; i < found.size(); ++i) {
        const Place &at = found.at(i);
        if (at.field > index || (at.field == index && at.offset >= fieldOffset))
            return i;
    }
    return found.size();
}
