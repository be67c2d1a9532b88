// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "accessibleipv6address.h"
#include "dotquad6.h"
#include "dotquad6private.h"
#include "groupfield.h"

AccessibleIpv6Address::AccessibleIpv6Address(Dotquad6 *editor)
    : QAccessibleWidget(editor, QAccessible::EditableText)
{
}

Dotquad6 *AccessibleIpv6Address::editor() const
{
    return static_cast<Dotquad6 *>(widget());
}

QAccessible::State AccessibleIpv6Address::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (editor()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    return state;
}

QString AccessibleIpv6Address::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return editor()->address();
    return QAccessibleWidget::text(t);
}

void AccessibleIpv6Address::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value)
        Dotquad6Private::get(editor())->model.requestAddress(text, FieldModel::Source::Assistive);
    else
        QAccessibleWidget::setText(t, text);
}

int AccessibleIpv6Address::childCount() const
{
    return Ipv6Rules::groupCount;
}

QAccessibleInterface *AccessibleIpv6Address::child(int index) const
{
    if (index < 0 || index >= Ipv6Rules::groupCount)
        return nullptr;
    return QAccessible::queryAccessibleInterface(Dotquad6Private::get(editor())->fields[index]);
}

int AccessibleIpv6Address::indexOfChild(const QAccessibleInterface *child) const
{
    for (int i = 0; child && i < Ipv6Rules::groupCount; ++i) {
        if (child->object() == Dotquad6Private::get(editor())->fields[i])
            return i;
    }
    return -1;
}

QAccessibleInterface *AccessibleIpv6Address::focusChild() const
{
    for (GroupField *field : Dotquad6Private::get(editor())->fields) {
        if (field->hasFocus())
            return QAccessible::queryAccessibleInterface(field);
    }
    return nullptr;
}
