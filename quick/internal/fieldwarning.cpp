// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// How the controller's refusals are told: a tool tip or a dialog, always after octetRejected.

#include "quickfieldprivate.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

void QuickFieldPrivate::showWarning(FieldModel::WarningStyle style, int field,
                                    const QString &message)
{
    if (style == FieldModel::DialogWarning)
        showDialog(field, message);
    else
        showTip(field, message);
}

void QuickFieldPrivate::hideWarning()
{
    if (tipShown)
        hideTip();
}

void QuickFieldPrivate::closeWarning()
{
    if (warnings)
        warnings->closeDialog();
}

void QuickFieldPrivate::showTip(int field, const QString &message)
{
    presenter().showTip(field, message);
    tipShown = true;
}

void QuickFieldPrivate::hideTip()
{
    tipShown = false;
    if (warnings)
        warnings->hideTip();
}

void QuickFieldPrivate::showDialog(int field, const QString &message)
{
    const QQuickWindow *window = editor->window();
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

QuickWarningPresenter &QuickFieldPrivate::presenter()
{
    if (!warnings)
        warnings = std::make_unique<QuickWarningPresenter>(this, fieldView);
    return *warnings;
}
