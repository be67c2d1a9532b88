// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ACCESSIBLEMEMBERS_H
#define ACCESSIBLEMEMBERS_H

#include <QMetaProperty>
#include <qqml.h>

QT_BEGIN_NAMESPACE
class QQmlContext;
QT_END_NAMESPACE

// The properties of Qt Quick's attached Accessible that the field writes, and the function that
// finds an item's attached object, looked up once by name: a QQmlProperty of "Accessible.name"
// parses its name and searches the imports at every write.
struct AccessibleMembers
{
    // From an octet input of a view and its context.
    static const AccessibleMembers &of(QObject *input, QQmlContext *context);

    // The octet's attached object; its Accessible.role has made it already. For the field, made
    // by the host's Accessible.name if at all: then `create` is false.
    QObject *attachedTo(QObject *object, bool create = true) const;

    QQmlAttachedPropertiesFunc attached = nullptr;
    QMetaProperty name;
    QMetaProperty description;
    QMetaMethod nameChanged;
    QMetaProperty readOnly;
    QMetaProperty editable;
};

#endif // ACCESSIBLEMEMBERS_H
