// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ACCESSIBLETREE_H
#define ACCESSIBLETREE_H

#include <QAccessible>
#include <QList>
#include <QString>

// The interfaces under `iface` with `role`, depth first.
inline void collect(QAccessibleInterface *iface, QAccessible::Role role,
                    QList<QAccessibleInterface *> *out)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child)
            continue;
        if (child->role() == role)
            out->append(child);
        collect(child, role, out);
    }
}

// Whether a field's separator ("." or ":") is in the tree as a text of its own: the separators
// are drawn, not read.
inline bool readsSeparator(QAccessibleInterface *iface, const QString &separator)
{
    QList<QAccessibleInterface *> statics;
    collect(iface, QAccessible::StaticText, &statics);
    for (QAccessibleInterface *text : qAsConst(statics)) {
        if (text->text(QAccessible::Name) == separator)
            return true;
    }
    return false;
}

#endif // ACCESSIBLETREE_H
