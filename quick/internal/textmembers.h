// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef TEXTMEMBERS_H
#define TEXTMEMBERS_H

#include <QMetaMethod>
#include <QMetaProperty>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

// The signals and properties of Qt Quick's TextInput and Text that the field uses, looked up
// once in their C++ classes, which outlive every field: by name at each call, the look-ups
// cost more than the calls. Signals are connected by index, which spares Qt's checks of their
// signatures.
struct TextMembers
{
    // From one octet input and one dot of a view.
    static const TextMembers &of(const QObject *input, const QObject *dot);

    QMetaMethod textChanged;
    QMetaMethod textEdited;
    QMetaMethod fontChanged;
    QMetaMethod colorChanged;
    QMetaMethod selectionColorChanged;
    QMetaMethod selectedTextColorChanged;
    QMetaMethod activeFocusChanged;
    QMetaMethod implicitWidthChanged;
    QMetaMethod implicitHeightChanged;
    QMetaMethod paste;
    QMetaMethod copy;
    QMetaMethod selectAll;
    QMetaMethod deselect;
    QMetaProperty text;
    QMetaProperty font;
    QMetaProperty color;
    QMetaProperty selectionColor;
    QMetaProperty selectedTextColor;
    QMetaProperty readOnly;
    QMetaProperty validator;
    QMetaProperty dotFont;
    QMetaProperty dotColor;
    QMetaProperty anchors;
    QMetaProperty cursorDelegate;
    QMetaProperty leftPadding;
    QMetaProperty rightPadding;
};

#endif // TEXTMEMBERS_H
