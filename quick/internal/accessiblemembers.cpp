// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "accessiblemembers.h"

#include <QQmlProperty>

// Resolves the attached Accessible type once, from the first input and context passed in; later
// callers get the same table and their arguments go unread. attachedTo() then reaches an object's
// attached instance through the stored function.
const AccessibleMembers &AccessibleMembers::of(QObject *input, QQmlContext *context)
{
    // The attached type is a class of Qt Quick's, which outlives every engine.
    static const AccessibleMembers members = [input, context] {
        // The context's imports must make Accessible known: every lookup below starts from this
        // property's meta-object.
        const QMetaObject *meta =
                QQmlProperty(input, QStringLiteral("Accessible.name"), context).property()
                        .enclosingMetaObject();
        AccessibleMembers m;
        m.attached = qmlAttachedPropertiesFunction(nullptr, meta);
        m.name = meta->property(meta->indexOfProperty("name"));
        m.nameChanged = m.name.notifySignal();
        m.description = meta->property(meta->indexOfProperty("description"));
        m.readOnly = meta->property(meta->indexOfProperty("readOnly"));
        m.editable = meta->property(meta->indexOfProperty("editable"));
        return m;
    }();
    return members;
}

QObject *AccessibleMembers::attachedTo(QObject *object, bool create) const
{
    // Null when the object has no attached one and `create` is false.
    return qmlAttachedPropertiesObject(object, attached, create);
}
