// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The completion check of the octets and how a refusal is told: a tool tip, a dialog or
// nothing, always after octetRejected.

#include "dotquadfield.h"
#include "dotquadfieldprivate.h"
#include "addressrules.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

void DotquadFieldPrivate::completeEntry(int field, const QString &entry)
{
    if (model.text(field) != entry)
        return; // edited again before this entry's turn came
    const AddressRules::Refusal refusal = model.checkEntry(field, entry);
    if (refusal.kind != AddressRules::Refusal::None) {
        refuse(field, entry, refusal, true);
        return;
    }
    if (field < 3)
        moveToNext(field);
}

void DotquadFieldPrivate::checkLeftEntry(int field, const QString &entry)
{
    if (model.text(field) != entry)
        return;
    const AddressRules::Refusal refusal = model.checkEntry(field, entry);
    if (refusal.kind != AddressRules::Refusal::None)
        refuse(field, entry, refusal, false);
}

// Four mask octets with a one after a zero are no netmask: told at the octet that breaks the
// order, then replaced by the mask of its leading ones. True when refused.
bool DotquadFieldPrivate::refuseWholeMask()
{
    if (dialogOpen || model.isReadOnly())
        return false;
    const AddressRules::MaskCheck check = model.checkMask();
    if (check.field < 0)
        return false;
    const QStringList refused = model.fieldTexts();
    const QString message = model.refusalMessage(check.field, check.refusal);
    if (!model.reject(check.field, check.refusal.refused, message, AddressModel::Source::Person))
        return true;
    if (model.warningStyle() == AddressModel::DialogWarning) {
        showDialog(message, [this, refused] { model.replaceMask(refused); });
        return true;
    }
    // The replacement reports the address, and a slot may delete the field.
    QPointer<QObject> guard(q);
    if (!model.replaceMask(refused) || !guard)
        return true;
    if (model.warningStyle() == AddressModel::ToolTipWarning)
        showTip(check.field, message);
    return true;
}

// The host hears of the refusal first; then the person sees it in the warning style, and the
// replacement takes the entry's place. After a dialog, a completed entry moves on; without
// one the person stays to type the octet again over the selected replacement.
void DotquadFieldPrivate::refuse(int field, const QString &entry,
                                 const AddressRules::Refusal &refusal, bool moveOn)
{
    const QString message = model.refusalMessage(field, refusal);
    if (!model.reject(field, entry, message, AddressModel::Source::Person))
        return;
    // Read after the signal, whose slot may change it. A read-only field warns of nothing.
    const AddressModel::WarningStyle style =
            model.isReadOnly() ? AddressModel::NoWarning : model.warningStyle();
    if (style == AddressModel::DialogWarning) {
        showDialog(message, [this, field, entry, moveOn] {
            QPointer<QObject> guard(q);
            if (!model.replace(field, entry) || !guard)
                return;
            if (moveOn && field < 3 && !model.isReadOnly())
                moveToNext(field);
        });
        return;
    }
    QPointer<QObject> guard(q);
    if (!model.replace(field, entry) || !guard)
        return;
    if (inputs[field]->hasActiveFocus())
        selectAllOf(field);
    if (style == AddressModel::ToolTipWarning)
        showTip(field, message);
}

// The warning of a refusal that replaced nothing, such as a refused paste, in the style's way.
void DotquadFieldPrivate::warn(int field, const QString &message)
{
    if (model.isReadOnly())
        return;
    if (model.warningStyle() == AddressModel::DialogWarning)
        showDialog(message, nullptr);
    else if (model.warningStyle() == AddressModel::ToolTipWarning)
        showTip(field, message);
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

void DotquadFieldPrivate::showDialog(const QString &message, std::function<void()> then)
{
    dialogOpen = true;
    // After the focus has left the field, no octet passes the dialog its keys.
    const QQuickWindow *window = q->window();
    QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    const bool takesKeys = !isOctet(focused);
    presenter().showDialog(message, takesKeys, takesKeys ? focused : nullptr,
                           [this, then = std::move(then)] {
                               dialogOpen = false;
                               if (then)
                                   then();
                           });
}

QuickWarningPresenter &DotquadFieldPrivate::presenter()
{
    if (!warnings)
        warnings = std::make_unique<QuickWarningPresenter>(this, fieldView);
    return *warnings;
}
