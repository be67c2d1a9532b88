// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "fieldcontroller.h"
#include "separatorkeys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>

FieldController::FieldController(FieldModel *model, FrontEnd *frontEnd, QObject *owner,
                                 const Options &options)
    : model(model)
    , frontEnd(frontEnd)
    , owner(owner)
    , opts(options)
{
}

bool FieldController::keyPress(int field, QKeyEvent *event)
{
    // Reports wait until the key's handling is over, the dialog's closing included: a slot may
    // delete the editor.
    const FieldModel::Change change(model);
    pendingTipField = -1;
    // A key held to close the dialog goes on repeating after it closed: the repeats are
    // still the dialog's, up to the key's release.
    if (closingKey) {
        if (event->isAutoRepeat() && event->key() == closingKey) {
            event->accept();
            return true;
        }
        closingKey = 0;
    }
    if (dialogOpen) {
        event->accept();
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Space:
            if (!event->isAutoRepeat()) {
                closingKey = event->key();
                frontEnd->closeWarning();
            }
            break;
        default:
            break;
        }
        return true;
    }
    // A warning is done with at the next key.
    frontEnd->hideWarning();
    if (pasteOrCopyKey(field, event))
        return true;
    if (model->spellsKeys() && spelledKey(field, event))
        return true;
    if (isSeparatorKey(event)) {
        // Never typed into the field: the validator would refuse it anyway.
        event->accept();
        if (canAdvance(field))
            moveToNext(field);
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return returnKey(field, event);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            break;
        if (!tab(field, event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier)))
            return false;
        event->accept();
        return true;
    case Qt::Key_Backspace:
        if (field > 0 && model->text(field).isEmpty()) {
            event->accept();
            moveToPrev(field);
            return true;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        if (field > 0) {
            event->accept();
            moveToPrev(field);
            return true;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        if (!isLast(field)) {
            event->accept();
            moveToNext(field);
            return true;
        }
        break;
    default:
        break;
    }

    handlingKey = field;
    frontEnd->forward(field, event);
    handlingKey = -1;
    // Undo and redo reach the input through whatever keys the platform binds to them.
    frontEnd->repairCursor(field);
    if (!pendingEntry.isNull()) {
        const QString entry = pendingEntry;
        pendingEntry.clear();
        // May delete the editor: nothing here is touched afterwards.
        QPointer<QObject> alive(owner);
        keyCompletion = true;
        completeEntry(field, entry);
        if (alive)
            keyCompletion = false;
    }
    return true;
}

// Paste, and Copy or Cut with nothing selected; true when the key was taken.
bool FieldController::pasteOrCopyKey(int field, QKeyEvent *event)
{
    // No platform binds a plain digit to Paste or Copy: typing skips the walk through the key
    // bindings that matches() makes.
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isDigit()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (event->matches(QKeySequence::Paste)) {
        // A text with no address is the input's own paste, through its validator.
        if (!paste(field, QGuiApplication::clipboard()->text()))
            return false;
        event->accept();
        return true;
    }
    if (event->matches(QKeySequence::Copy) && !frontEnd->hasSelectedText(field)) {
        if (!copyAddress())
            return false;
        event->accept();
        return true;
    }
    // An input would cut the character after the cursor when nothing is selected, uncopied.
    if (event->matches(QKeySequence::Cut) && !frontEnd->hasSelectedText(field)) {
        event->accept();
        return true;
    }
    return false;
}

// A printable key or Backspace, read by the model as the text the keys spell; true when taken.
// A read-only field, and the shortcuts, are the field's own.
bool FieldController::spelledKey(int field, QKeyEvent *event)
{
    if (model->isReadOnly()
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    QChar key;
    if (event->key() != Qt::Key_Backspace) {
        const QString typed = event->text();
        if (typed.size() != 1 || !typed.at(0).isPrint())
            return false;
        key = typed.at(0);
    }
    event->accept();
    spell(field, key);
    return true;
}

void FieldController::spell(int field, QChar key)
{
    bool selectNow = false;
    const int to =
            model->spell(field, key, frontEnd->hasSelectedText(field), spellingStale, &selectNow);
    if (to < 0)
        return;
    spellingStale = false;
    QPointer<QObject> alive(owner);
    spellingMove = true;
    frontEnd->focusField(to, Qt::OtherFocusReason,
                         selectNow ? Selection::All : Selection::CursorAtEnd);
    if (alive)
        spellingMove = false;
}

// Return finishes the editor; a netmask that is none is refused instead.
bool FieldController::returnKey(int field, QKeyEvent *event)
{
    if (model->checksWhole()) {
        QPointer<QObject> alive(owner);
        if (refuseWholeMask() || !alive)
            return true;
    }
    if (opts.enterMovesOn && !isLast(field) && model->address().isEmpty())
        moveToNext(field);
    else
        frontEnd->finish(field, event);
    return true;
}

void FieldController::keyRelease(int field, QKeyEvent *event)
{
    Q_UNUSED(field)
    if (event->isAutoRepeat())
        return;
    if (closingKey && event->key() == closingKey)
        closingKey = 0;
    if (pendingTipField < 0)
        return;
    const int at = pendingTipField;
    pendingTipField = -1;
    frontEnd->showWarning(FieldModel::ToolTipWarning, at, pendingTip);
}

bool FieldController::inputMethod(int field, QInputMethodEvent *event)
{
    if (dialogOpen) {
        event->ignore();
        return true;
    }
    const FieldModel::Change change(model);
    if (model->spellsKeys() && !model->isReadOnly() && !event->commitString().isEmpty()) {
        // A commit is read as the keys it spells, one by one; its preedit is the input's.
        const QString committed = event->commitString();
        QInputMethodEvent rest(event->preeditString(), event->attributes());
        frontEnd->forward(field, &rest);
        event->accept();
        QPointer<QObject> alive(owner);
        for (const QChar c : committed) {
            if (!alive)
                break;
            int at = field;
            for (int i = 0; i < model->fieldCount(); ++i) {
                if (frontEnd->hasFocus(i))
                    at = i;
            }
            spell(at, c);
        }
        return true;
    }
    if (!isSeparatorText(event->commitString())) {
        // Nothing a person does changes a read-only field, an input method's commit included,
        // its replacement of text around the cursor, which may commit nothing, and its preedit;
        // Qt 6's line edit would take them all.
        if (model->isReadOnly()) {
            event->ignore();
            return true;
        }
        frontEnd->forward(field, event);
        return true;
    }
    const bool advance = canAdvance(field);
    // The separator never lands in the field; a preedit in the same event is the input's.
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    frontEnd->forward(field, &rest);
    event->accept();
    if (advance)
        moveToNext(field);
    return true;
}

void FieldController::edited(int field, const QString &text)
{
    if (text.length() != model->fieldWidth())
        return;
    // The warning may delete the editor. Opened from here, it would return into the input's
    // edit handling on a deleted field, so the entry is completed once that handling is over:
    // at the end of the key, or on the next turn of the event loop for an input method, a drop
    // or a menu's paste. The address this edit makes is reported after the check.
    if (handlingKey == field) {
        pendingEntry = text;
        return;
    }
    model->holdReports();
    QTimer::singleShot(0, owner, [this, field, text] {
        QPointer<QObject> alive(owner);
        completeEntry(field, text);
        if (alive)
            model->releaseReports();
    });
}

bool FieldController::tab(int field, bool next)
{
    if (next ? isLast(field) : field == 0)
        return false;
    frontEnd->focusField(next ? field + 1 : field - 1,
                         next ? Qt::TabFocusReason : Qt::BacktabFocusReason, Selection::Kept);
    return true;
}

bool FieldController::paste(int field, const QString &text)
{
    // Modal to the host's paste() as to the keys: a refused paste's dialog would take the open
    // one's replacement away.
    if (model->isReadOnly() || dialogOpen)
        return true;
    const FieldModel::Paste verdict = model->judgePaste(field, text);
    if (verdict.outcome == FieldModel::Paste::NoAddress)
        return false;
    const FieldModel::Change change(model);
    takePaste(field, verdict);
    return true;
}

void FieldController::takePaste(int field, const FieldModel::Paste &paste)
{
    // Longer than a field and no address: the input's paste would keep its first characters.
    if (paste.outcome == FieldModel::Paste::Ignored)
        return;
    // The address is reported on the way, and a slot may delete the editor.
    QPointer<QObject> alive(owner);
    if (!model->paste(paste, FieldModel::Source::Person) || !alive)
        return;
    if (paste.outcome == FieldModel::Paste::Refused) {
        warn(field, paste.message);
        return;
    }
    // Focus goes to the field after the pasted ones, or stays at the end of the last.
    const int after = paste.first + paste.octets.size();
    if (after < model->fieldCount())
        frontEnd->focusField(after, Qt::OtherFocusReason, Selection::All);
    else
        frontEnd->focusField(after - 1, Qt::OtherFocusReason, Selection::CursorAtEnd);
}

bool FieldController::copyAddress()
{
    const QString whole = model->address();
    if (whole.isEmpty())
        return false;
    QGuiApplication::clipboard()->setText(whole);
    return true;
}

void FieldController::focusEntered(int field)
{
    if (!spellingMove)
        spellingStale = true;
    frontEnd->selectAll(field);
}

// A netmask's field and one with a range of its own are checked when focus leaves them too:
// "25" is no mask octet and "5" is below a minimum of 10 before any third digit. Not while the
// window loses the focus or a menu takes it, nor for the editor's own dialog; and once the
// move is over, since a warning may run an event loop and a slot may delete the editor.
void FieldController::focusLeft(int field, bool byPerson, bool leavesEditor)
{
    if (dialogOpen)
        return;
    if (leavesEditor)
        frontEnd->hideWarning(); // the warning's cause is behind the person now
    const bool fieldCheck = byPerson && !model->isReadOnly() && model->checksOnLeaving(field)
            && !model->text(field).isEmpty();
    // A netmask is checked whole once focus leaves the editor, after this field's own check.
    const bool maskCheck = byPerson && leavesEditor && model->checksWhole() && !model->isReadOnly();
    if (!fieldCheck && !maskCheck && !leavesEditor)
        return;
    const QString entry = fieldCheck ? model->text(field) : QString();
    QTimer::singleShot(0, owner, [this, field, entry, maskCheck, leavesEditor] {
        QPointer<QObject> alive(owner);
        if (!entry.isNull())
            checkLeftEntry(field, entry);
        if (alive && maskCheck)
            refuseWholeMask();
        if (alive && leavesEditor)
            frontEnd->finish(field, nullptr);
    });
}

void FieldController::warningClosed()
{
    dialogOpen = false;
    const After then = after;
    after = After::Nothing;
    if (then == After::Nothing)
        return;
    QPointer<QObject> alive(owner);
    if (then == After::ReplaceMask) {
        const QStringList refused = afterMask;
        afterMask.clear();
        if (model->replaceMask(refused) && alive)
            selectFocused();
        return;
    }
    const QString entry = afterEntry;
    afterEntry.clear();
    if (!model->replace(afterField, entry) || !alive)
        return;
    if (afterMoveOn && !isLast(afterField) && !model->isReadOnly())
        moveToNext(afterField);
    else
        selectFocused();
}

// After a dialog, as the focus coming back from it selects a field.
void FieldController::selectFocused()
{
    for (int field = 0; field < model->fieldCount(); ++field) {
        if (frontEnd->hasFocus(field)) {
            frontEnd->selectAll(field);
            return;
        }
    }
}

bool FieldController::alertsRefusal(FieldModel::Source source) const
{
    return source == FieldModel::Source::Assistive
            || (source == FieldModel::Source::Person
                && model->warningStyle() == FieldModel::ToolTipWarning && !model->isReadOnly());
}

bool FieldController::canAdvance(int field) const
{
    return !isLast(field) && !model->text(field).isEmpty() && !frontEnd->hasSelectedText(field);
}

void FieldController::moveToPrev(int field)
{
    frontEnd->focusField(field - 1, Qt::OtherFocusReason, Selection::CursorAtEnd);
}

void FieldController::moveToNext(int field)
{
    frontEnd->focusField(field + 1, Qt::OtherFocusReason, Selection::All);
}

void FieldController::completeEntry(int field, const QString &entry)
{
    if (model->text(field) != entry)
        return; // edited again before this entry's turn came
    const FieldModel::Change change(model);
    const AddressRules::Refusal refusal = model->checkEntry(field, entry);
    if (refusal.kind != AddressRules::Refusal::None) {
        refuse(field, entry, refusal, true);
        return;
    }
    if (!isLast(field))
        moveToNext(field);
}

void FieldController::checkLeftEntry(int field, const QString &entry)
{
    if (model->text(field) != entry)
        return;
    const FieldModel::Change change(model);
    const AddressRules::Refusal refusal = model->checkEntry(field, entry);
    if (refusal.kind != AddressRules::Refusal::None)
        refuse(field, entry, refusal, false);
}

// Every refusal of an entry comes here: the host hears of it first, then the warning style
// says what the person sees, then the replacement takes the entry's place. After a dialog a
// completed entry moves on; without one the person stays to type the field again over the
// selected replacement. False when the editor was deleted, or the dialog is still open.
bool FieldController::refuse(int field, const QString &entry, const AddressRules::Refusal &refusal,
                             bool moveOn)
{
    frontEnd->hideWarning();
    QPointer<QObject> alive(owner);
    const QString message = model->refusalMessage(field, refusal);
    if (!model->reject(field, entry, message, FieldModel::Source::Person) || !alive)
        return false;
    // Read after the signal, whose slot may change it. A read-only field warns of nothing: an
    // entry made just before it became read-only is only corrected.
    const FieldModel::WarningStyle style =
            model->isReadOnly() ? FieldModel::NoWarning : model->warningStyle();
    if (style == FieldModel::DialogWarning) {
        if (opts.dialogInEditor) {
            dialogOpen = true;
            after = After::Replace;
            afterField = field;
            afterEntry = entry;
            afterMoveOn = moveOn;
            frontEnd->showWarning(style, field, message);
            return false;
        }
        frontEnd->showWarning(style, field, message);
        if (!alive || !model->replace(field, entry) || !alive)
            return false;
        if (moveOn && !isLast(field) && !model->isReadOnly())
            moveToNext(field);
        else
            selectFocused();
        return true;
    }
    if (!model->replace(field, entry) || !alive)
        return false;
    if (frontEnd->hasFocus(field))
        frontEnd->selectAll(field);
    if (style == FieldModel::ToolTipWarning)
        showTip(field, message);
    return true;
}

// A netmask whose fields hold mask octets but not ones, then zeros: told at the field that
// breaks the order, then replaced by the mask of its leading ones. True when refused.
bool FieldController::refuseWholeMask()
{
    if (dialogOpen || model->isReadOnly())
        return false;
    const AddressRules::MaskCheck check = model->checkMask();
    if (check.field < 0)
        return false;
    frontEnd->hideWarning();
    const FieldModel::Change change(model);
    QPointer<QObject> alive(owner);
    const QStringList refused = model->fieldTexts();
    const QString message = model->refusalMessage(check.field, check.refusal);
    if (!model->reject(check.field, check.refusal.refused, message, FieldModel::Source::Person)
        || !alive)
        return true;
    const FieldModel::WarningStyle style = model->warningStyle();
    if (style == FieldModel::DialogWarning) {
        if (opts.dialogInEditor) {
            dialogOpen = true;
            after = After::ReplaceMask;
            afterMask = refused;
            frontEnd->showWarning(style, check.field, message);
            return true;
        }
        frontEnd->showWarning(style, check.field, message);
        if (!alive)
            return true;
    }
    if (!model->replaceMask(refused) || !alive)
        return true;
    if (style == FieldModel::DialogWarning)
        selectFocused();
    else if (style == FieldModel::ToolTipWarning)
        showTip(check.field, message);
    return true;
}

// The warning of a refusal that replaced nothing, such as a refused paste, in the style's way.
void FieldController::warn(int field, const QString &message)
{
    frontEnd->hideWarning();
    if (model->isReadOnly())
        return;
    const FieldModel::WarningStyle style = model->warningStyle();
    if (style == FieldModel::DialogWarning) {
        if (opts.dialogInEditor) {
            dialogOpen = true;
            after = After::Nothing;
        }
        frontEnd->showWarning(style, field, message);
    } else if (style == FieldModel::ToolTipWarning) {
        showTip(field, message);
    }
}

void FieldController::showTip(int field, const QString &message)
{
    if (opts.tipAfterKeyRelease && keyCompletion) {
        pendingTipField = field;
        pendingTip = message;
        return;
    }
    frontEnd->showWarning(FieldModel::ToolTipWarning, field, message);
}
