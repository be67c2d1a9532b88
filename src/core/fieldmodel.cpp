// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "fieldmodel.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

FieldModel::FieldModel(QObject *owner, View *view, int count, int width, bool spellsKeys)
    : owner(owner)
    , reportsTo(view)
    , count(count)
    , width(width)
    , spelling(spellsKeys)
{
}

FieldModel::~FieldModel()
{
    // Changes live in callers' scopes and can outlast the model when a report deletes it. Marking
    // the whole chain, not just the innermost, lets each one end without touching freed memory.
    for (Change *change = innermostChange; change; change = change->outer)
        change->modelGone = true;
}

FieldModel::Change::Change(FieldModel *model)
    : model(model)
    , outer(model->innermostChange)
{
    // The open changes form a stack linked through outer, so they must close in the reverse order
    // of opening.
    model->innermostChange = this;
    ++model->openChanges;
}

FieldModel::Change::~Change()
{
    if (modelGone)
        return;
    model->innermostChange = outer;
    --model->openChanges;
    // Runs after the count drops: with two nested changes, the inner one leaves openChanges at 1
    // and settle() returns, and the outer one leaves 0 and reports.
    model->settle();
}

void FieldModel::setWarningStyle(int value)
{
    if (value < DialogWarning || value > NoWarning || value == style)
        return;
    style = WarningStyle(value);
    reportsTo->warningStyleChanged();
}

void FieldModel::setReadOnly(bool value)
{
    if (value == readOnly)
        return;
    readOnly = value;
    reportsTo->readOnlyChanged();
}

void FieldModel::show(int field, const QString &text)
{
    showing = field;
    reportsTo->showText(field, text);
    showing = -1;
}

void FieldModel::showRequested(int field, const QString &text)
{
    if (text == this->text(field))
        return;
    QPointer<QObject> guard(owner);
    // Ends after textShown(), so the field's own report comes before addressChanged.
    const Change change(this);
    show(field, text);
    if (guard)
        reportsTo->textShown(field);
}

bool FieldModel::showAll(int first, const QStringList &texts)
{
    QPointer<QObject> guard(owner);
    // Texts past the last field are dropped: with 4 fields, first = 2 and three texts, only fields
    // 2 and 3 are filled.
    for (int i = 0; i < texts.size() && first + i < count; ++i) {
        show(first + i, texts.at(i));
        if (!guard)
            return false;
        reportsTo->textShown(first + i);
        if (!guard)
            return false;
    }
    return true;
}

bool FieldModel::paste(const Paste &paste, Source source)
{
    // Tested before readOnly, so a refusal is reported even when the fields can't be changed.
    if (paste.outcome == Paste::Refused)
        return reject(paste.refusedField, paste.refused, paste.message, source);
    if (paste.outcome != Paste::Taken || readOnly)
        return true;
    QPointer<QObject> guard(owner);
    {
        // The inner block closes this change before the return below, so guard also sees a
        // deletion made by the address, prefix or zone reports.
        const Change change(this);
        pendingPrefix = paste.prefix;
        pendingZone = paste.zone;
        if (!showAll(paste.first, paste.octets))
            return false;
    }
    return guard;
}

void FieldModel::settle()
{
    if (reportsHeld())
        return;
    const QString now = address();
    if (pendingPrefix < 0 && pendingZone.isEmpty()) {
        // Every key ends here: no guard needed, as nothing follows the report.
        if (now != reportedAddress) {
            // Stored before the report, so a slot that changes a field again is compared with the
            // address it was just told.
            reportedAddress = now;
            reportsTo->addressChanged(now);
        }
        return;
    }
    QPointer<QObject> guard(owner);
    if (now != reportedAddress) {
        reportedAddress = now;
        reportsTo->addressChanged(now);
        if (!guard)
            return;
    }
    if (pendingPrefix >= 0) {
        const int prefix = pendingPrefix;
        // Cleared before the report, or a nested settle() would report the same prefix twice. Zero
        // is a real prefix, hence -1 for none.
        pendingPrefix = -1;
        reportsTo->prefixPasted(prefix);
        if (!guard)
            return;
    }
    if (!pendingZone.isEmpty()) {
        QString zone;
        zone.swap(pendingZone);
        reportsTo->zonePasted(zone);
    }
}

void FieldModel::releaseReports()
{
    --holds;
    settle();
}

void FieldModel::changed()
{
    if (openChanges > 0 || holds > 0 || settlePosted)
        return;
    // A change from outside any request, such as the context menu's Cut: Qt's line-edit code
    // is still on the stack, and a slot on addressChanged may delete the editor.
    settlePosted = true;
    // With owner as context, the call is dropped if the owner dies first. Further changes before
    // it runs share this one report.
    QTimer::singleShot(0, owner, [this] {
        settlePosted = false;
        settle();
    });
}

int FieldModel::spell(int field, QChar key, bool selected, bool restart, bool *selectNow)
{
    Q_UNUSED(field)
    Q_UNUSED(key)
    Q_UNUSED(selected)
    Q_UNUSED(restart)
    Q_UNUSED(selectNow)
    return -1;
}
