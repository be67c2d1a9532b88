// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// How the controller's refusals are told: a tool tip or a dialog, always after octetRejected.

#include "dotquadfield.h"
#include "dotquadfieldprivate.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

void DotquadFieldPrivate::showWarning(AddressModel::WarningStyle style, int field,
                                      const QString &message)
{
    if (style == AddressModel::DialogWarning)
        showDialog(field, message);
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

void DotquadFieldPrivate::showDialog(int field, const QString &message)
{
    const QQuickWindow *window = q->window();
    QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    // The dialog's keys are the controller's, as an octet's while it is open: it closes the
    // dialog, and the key that closed it goes on repeating into the octet while it is held.
    const auto keys = [this, field](QKeyEvent *key) {
        if (key->type() == QEvent::KeyPress)
            return controller.keyPress(field, key);
        controller.keyRelease(field, key);
        return false;
    };
    presenter().showDialog(message, focused, keys, [this] { controller.warningClosed(); });
}

QuickWarningPresenter &DotquadFieldPrivate::presenter()
{
    if (!warnings)
        warnings = std::make_unique<QuickWarningPresenter>(this, fieldView);
    return *warnings;
}
