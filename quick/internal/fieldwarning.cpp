// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// How the controller's refusals are told: a tool tip or a dialog, always after octetRejected.

#include "dotquadfield.h"
#include "dotquadfieldprivate.h"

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
    if (warnings)
        warnings->closeDialog();
}

void DotquadFieldPrivate::showTip(int field, const QString &message)
{
    presenter().showTip(field, message);
    tipShown = true;
}

void DotquadFieldPrivate::hideTip()
{
    tipShown = false;
    if (warnings)
        warnings->hideTip();
}

void DotquadFieldPrivate::showDialog(const QString &message)
{
    // After the focus has left the field, no octet passes the dialog its keys.
    const QQuickWindow *window = q->window();
    QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    const bool takesKeys = !isOctet(focused);
    presenter().showDialog(message, takesKeys, takesKeys ? focused : nullptr,
                           [this] { controller.warningClosed(); });
}

QuickWarningPresenter &DotquadFieldPrivate::presenter()
{
    if (!warnings)
        warnings = std::make_unique<QuickWarningPresenter>(this, fieldView);
    return *warnings;
}
