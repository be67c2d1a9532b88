// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The octet inputs' events, turned into the controller's calls, and what the controller has
// the octets do.

#include "dotquadfield.h"
#include "dotquadfieldprivate.h"
#include "textmembers.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

bool DotquadFieldPrivate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == frame) {
        if (event->type() == QEvent::MouseButtonPress)
            framePressed();
        return false;
    }
    const int field = indexOf(watched);
    if (field < 0 || watched == forwarding)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (controller.keyPress(field, key))
            return true;
        // Tab out of an outer octet: where the Tab chain leads, or the host's items'.
        if (!tabOut(field, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier)))
            return false;
        key->accept();
        return true;
    }
    case QEvent::KeyRelease:
        controller.keyRelease(field, static_cast<QKeyEvent *>(event));
        return false;
    case QEvent::InputMethod:
        return controller.inputMethod(field, static_cast<QInputMethodEvent *>(event));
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

// Qt's TextInput, as Qt's line edit (5.15 and 6.4 alike), restores on redo the cursor of an
// undo step's marker, which can lie past the text: "1", Home, End, "2", undo twice and redo
// leave the cursor at 2 in "1". The next edit builds its text from there, the validator refuses
// it, and the rollback leaves a space in the octet.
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

// The field is a stop of the Tab chain itself, as its activeFocusOnTab makes it, but one that
// hands the focus to an octet: Qt's own step, landing on it from its first octet or around the
// window's end, would stay.
bool DotquadFieldPrivate::tabOut(int field, bool forward)
{
    // Out of the chain, the outer octets' Tab is the host's items', as any item's is.
    if (!q->activeFocusOnTab())
        return false;
    const Qt::FocusReason reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    QQuickItem *next = inputs[field]->nextItemInFocusChain(forward);
    if (next == q)
        next = q->nextItemInFocusChain(forward);
    // Around the window and back: the field is its only stop.
    if (!next || next == q || isOctet(next))
        next = inputs[forward ? 0 : 3];
    next->forceActiveFocus(reason);
    return true;
}

bool DotquadFieldPrivate::hasSelectedText(int field) const
{
    return !inputs[field]->property("selectedText").toString().isEmpty();
}

bool DotquadFieldPrivate::hasFocus(int field) const
{
    return inputs[field] && inputs[field]->hasActiveFocus();
}

void DotquadFieldPrivate::focusField(int field, Qt::FocusReason reason,
                                     FieldController::Selection selection)
{
    QQuickItem *input = inputs[field];
    input->forceActiveFocus(reason);
    if (selection == FieldController::Selection::All)
        selectAllOf(field);
    else if (selection == FieldController::Selection::CursorAtEnd)
        input->setProperty("cursorPosition", model.text(field).length());
}

void DotquadFieldPrivate::selectAll(int field)
{
    selectAllOf(field);
}

void DotquadFieldPrivate::finish(int field, QKeyEvent *returnKey)
{
    Q_UNUSED(field)
    finish(returnKey != nullptr);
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
        controller.focusEntered(field);
        return;
    }
    // The field's own dialog takes the focus for a while; that is no leaving.
    if (controller.isDialogOpen())
        return;
    QQuickWindow *window = q->window();
    const bool active = window && window->isActive();
    const bool leaves = !window || !isOctet(window->activeFocusItem());
    // Focus left the control. The field's focus, given again from code or by a press on the
    // frame, enters at the first octet; the window's, given back after a switch or a popup,
    // returns to the octet that had it.
    if (leaves && active && focusOutReason != Qt::ActiveWindowFocusReason
        && focusOutReason != Qt::PopupFocusReason && !inPopup(window->activeFocusItem()))
        inputs[0]->setFocus(true);
    controller.focusLeft(field, active, leaves);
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
