// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What the octet inputs' events do: the keys that move between them, separators, Return,
// focus, input methods and the clipboard's keys.

#include "dotquadfield.h"
#include "dotquadfieldprivate.h"
#include "addressrules.h"
#include "separatorkeys.h"
#include "textmembers.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>


bool DotquadFieldPrivate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view) {
        if (event->type() == QEvent::MouseButtonPress)
            framePressed();
        return false;
    }
    const int field = indexOf(watched);
    if (field < 0 || watched == forwarding)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // The address is reported as the key's event ends, as the widget reports it: a slot
        // may delete the field then, and nothing here touches it after.
        const AddressModel::Change change(&model);
        return keyPress(field, static_cast<QKeyEvent *>(event));
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == closingKey && !key->isAutoRepeat())
            closingKey = 0;
        return false;
    }
    case QEvent::InputMethod: {
        if (dialogOpen) {
            event->ignore();
            return true;
        }
        const AddressModel::Change change(&model);
        return inputMethod(field, static_cast<QInputMethodEvent *>(event));
    }
    case QEvent::FocusOut:
        focusOutReason = static_cast<QFocusEvent *>(event)->reason();
        return false;
    default:
        return false;
    }
}

void DotquadFieldPrivate::framePressed()
{
    // As a text field takes the focus on a press; one that has it keeps its octet.
    if (inputs[0] && !q->hasActiveFocus())
        inputs[0]->forceActiveFocus(Qt::MouseFocusReason);
}

void DotquadFieldPrivate::followTabChain()
{
    for (QQuickItem *input : inputs) {
        if (input)
            input->setActiveFocusOnTab(q->activeFocusOnTab());
    }
}

// Lets the input handle `event` itself, from inside this filter.
void DotquadFieldPrivate::forward(int field, QEvent *event)
{
    QQuickItem *input = inputs[field];
    forwarding = input;
    QCoreApplication::sendEvent(input, event);
    forwarding = nullptr;
}

bool DotquadFieldPrivate::keyPress(int field, QKeyEvent *event)
{
    // A key held to close the dialog goes on repeating after it closed: the repeats are
    // still the dialog's, up to the key's release.
    if (closingKey) {
        if (event->isAutoRepeat() && event->key() == closingKey) {
            event->accept();
            return true;
        }
        closingKey = 0;
    }
    // Modal: no key reaches the octet while the dialog is open; these close it, as OK does.
    if (dialogOpen) {
        event->accept();
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Space:
            if (!event->isAutoRepeat()) {
                closingKey = event->key();
                presenter().closeDialog();
            }
            break;
        default:
            break;
        }
        return true;
    }
    if (tipShown)
        hideTip();
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteInto(field);
        return true;
    }
    if (event->matches(QKeySequence::Copy)
        && inputs[field]->property("selectedText").toString().isEmpty()) {
        event->accept();
        copyFrom(field);
        return true;
    }
    // Qt's TextInput cuts the character after the cursor when nothing is selected, uncopied;
    // a line edit cuts nothing then.
    if (event->matches(QKeySequence::Cut)
        && inputs[field]->property("selectedText").toString().isEmpty()) {
        event->accept();
        return true;
    }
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
        // A netmask that is none is refused instead of finished.
        if (model.mode() == AddressRules::Mode::Netmask && refuseWholeMask())
            return true;
        // An on-screen keyboard's digits may have no ".": Enter moves on to the next octet
        // until the address is complete.
        if (field < 3 && model.address().isEmpty())
            moveToNext(field);
        else
            finish(true);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            && tabKey(field,
                      event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier))) {
            event->accept();
            return true;
        }
        break;
    case Qt::Key_Backspace:
        if (field > 0 && model.text(field).isEmpty()) {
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
        if (field < 3) {
            event->accept();
            moveToNext(field);
            return true;
        }
        break;
    default:
        break;
    }

    handlingKey = field;
    forward(field, event);
    handlingKey = -1;
    repairCursor(field);
    if (!pendingEntry.isNull()) {
        const QString entry = pendingEntry;
        pendingEntry.clear();
        completeEntry(field, entry);
    }
    return true;
}

// Qt's TextInput, as Qt's line edit (5.15 and 6.4 alike), restores on redo the cursor of an
// undo step's marker, which can lie past the text: "1", Home, End, "2", undo twice and redo
// leave the cursor at 2 in "1". The next edit builds its text from there, the validator refuses
// it, and the rollback leaves a space in the octet. Undo and redo come with whatever keys the
// platform binds to them, so every key the input handles is followed by the repair.
void DotquadFieldPrivate::repairCursor(int field)
{
    QQuickItem *input = inputs[field];
    const int length = model.text(field).length();
    const int cursor = input->property("cursorPosition").toInt();
    if (cursor >= 0 && cursor <= length && input->property("selectionStart").toInt() >= 0
        && input->property("selectionEnd").toInt() <= length)
        return;
    members->deselect.invoke(input);
    input->setProperty("cursorPosition", length);
}

bool DotquadFieldPrivate::inputMethod(int field, QInputMethodEvent *event)
{
    const bool separator = isSeparatorText(event->commitString());
    if (!separator) {
        // Nothing a person does changes a read-only field, an input method's commit included,
        // and its replacement of text around the cursor, which may commit nothing.
        if (model.isReadOnly()
            && (!event->commitString().isEmpty() || event->replacementLength() > 0)) {
            event->ignore();
            return true;
        }
        forward(field, event);
        return true;
    }
    const bool advance = canAdvance(field);
    // The separator never lands in the field; a preedit in the same event is the input's.
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    forward(field, &rest);
    event->accept();
    if (advance)
        moveToNext(field);
    return true;
}

// Tab and Backtab move between the octets, in the Tab chain or not: the field is one control.
// Out of the outer octets they lead where the chain leads. The field is a stop of the chain
// itself, as its activeFocusOnTab makes it, but one that hands the focus to an octet: Qt's own
// step, landing on it from its first octet or around the window's end, would stay.
bool DotquadFieldPrivate::tabKey(int field, bool forward)
{
    const Qt::FocusReason reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    if (forward ? field < 3 : field > 0) {
        inputs[forward ? field + 1 : field - 1]->forceActiveFocus(reason);
        return true;
    }
    // Out of the chain, the outer octets' Tab is the host's items', as any item's is.
    if (!q->activeFocusOnTab())
        return false;
    QQuickItem *next = inputs[field]->nextItemInFocusChain(forward);
    if (next == q)
        next = q->nextItemInFocusChain(forward);
    // Around the window and back: the field is its only stop.
    if (!next || next == q || isOctet(next))
        next = inputs[forward ? 0 : 3];
    next->forceActiveFocus(reason);
    return true;
}

bool DotquadFieldPrivate::canAdvance(int field) const
{
    return field < 3 && !model.text(field).isEmpty()
            && inputs[field]->property("selectedText").toString().isEmpty();
}

void DotquadFieldPrivate::moveToPrev(int field)
{
    QQuickItem *prev = inputs[field - 1];
    prev->forceActiveFocus(Qt::OtherFocusReason);
    prev->setProperty("cursorPosition", model.text(field - 1).length());
}

void DotquadFieldPrivate::moveToNext(int field)
{
    inputs[field + 1]->forceActiveFocus(Qt::OtherFocusReason);
    selectAllOf(field + 1);
}

namespace {

// Whether `item` lies in a Controls popup, a menu or a dialog, which gives the focus back as it
// closes: Qt 5's take it for no reason of their own.
bool inPopup(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

} // namespace

void DotquadFieldPrivate::inputFocusChanged(int field, bool focused)
{
    // Whatever gave the focus, a tap included: the press has placed the cursor by now.
    if (focused) {
        selectAllOf(field);
        return;
    }
    // The field's own dialog takes the focus for a while; that is no leaving.
    if (dialogOpen)
        return;
    QQuickWindow *window = q->window();
    // A netmask's octet and one with a range are checked on leaving too: "25" is no mask
    // octet, "5" is below a minimum of 10. Not while the window loses the focus.
    const QString entry = model.text(field);
    if (model.checksOnLeaving(field) && !model.isReadOnly() && !entry.isEmpty() && window
        && window->isActive()) {
        QTimer::singleShot(0, this, [this, field, entry] { checkLeftEntry(field, entry); });
    }
    if (window && isOctet(window->activeFocusItem()))
        return;
    // Focus left the control. The field's focus, given again from code or by a press on the
    // frame, enters at the first octet; the window's, given back after a switch or a popup,
    // returns to the octet that had it.
    if (window && window->isActive() && focusOutReason != Qt::ActiveWindowFocusReason
        && focusOutReason != Qt::PopupFocusReason && !inPopup(window->activeFocusItem()))
        inputs[0]->setFocus(true);
    // Focus left the control: a netmask is checked whole, once its octets' own checks are done.
    if (tipShown)
        hideTip();
    if (model.mode() == AddressRules::Mode::Netmask && !model.isReadOnly() && window
        && window->isActive())
        QTimer::singleShot(0, this, [this] { refuseWholeMask(); });
    // Once the checks are done, and Qt's focus change is over: a slot may delete the field.
    QTimer::singleShot(0, this, [this] { finish(false); });
}

void DotquadFieldPrivate::finish(bool returnPressed)
{
    const bool finished = (returnPressed || changedSinceFinished) && model.isAcceptable();
    if (finished)
        changedSinceFinished = false;
    QPointer<QObject> guard(q);
    if (returnPressed && model.isAcceptable()) {
        Q_EMIT q->accepted();
        if (!guard)
            return;
    }
    if (finished)
        Q_EMIT q->editingFinished();
}
