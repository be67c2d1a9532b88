// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// How the controller's refusals are told: a tool tip or a dialog, always after octetRejected.

#include "dotquadfield.h"
#include "dotquadfieldprivate.h"
#include "messages.h"

#include <QQuickItem>
#include <QQuickWindow>

void DotquadFieldPrivate::showWarning(AddressModel::WarningStyle style, int field,
                                      const QString &message)
{
    if (style == AddressModel::DialogWarning)
        showDialog(message);
    else
        showTip(field, message);
}

void DotquadFieldPrivate::hideWarning()
{
    if (tipShown)
        hideTip();
}

void DotquadFieldPrivate::closeWarning()
{
    QMetaObject::invokeMethod(view, "closeDialog");
}

void DotquadFieldPrivate::showTip(int field, const QString &message)
{
    QMetaObject::invokeMethod(view, "showTip", Q_ARG(QVariant, field), Q_ARG(QVariant, message));
    tipShown = true;
}

void DotquadFieldPrivate::hideTip()
{
    tipShown = false;
    QMetaObject::invokeMethod(view, "hideTip");
}

void DotquadFieldPrivate::showDialog(const QString &message)
{
    // Connected at the first dialog, which most fields never show.
    connect(view, SIGNAL(warningClosed()), this, SLOT(deliverWarningClosed()),
            Qt::UniqueConnection);
    // After the focus has left the field, no octet passes the dialog its keys.
    const QQuickWindow *window = q->window();
    QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    const bool takesKeys = !isOctet(focused);
    QMetaObject::invokeMethod(
            view, "showDialog", Q_ARG(QVariant, Messages::errorTitle()), Q_ARG(QVariant, message),
            Q_ARG(QVariant, takesKeys),
            Q_ARG(QVariant, QVariant::fromValue<QObject *>(takesKeys ? focused : nullptr)));
}

void DotquadFieldPrivate::deliverWarningClosed()
{
    controller.warningClosed();
}
