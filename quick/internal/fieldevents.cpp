// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The field inputs' events, turned into the controller's calls, and what the controller has
// the inputs do.

#include "quickfieldprivate.h"
#include "textmembers.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

bool QuickFieldPrivate::eventFilter(QObject *watched, QEvent *event)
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

void QuickFieldPrivate::framePressed()
{
    // As a text field takes the focus on a press; one that has it keeps its octet.
    if (inputs[0] && !editor->hasActiveFocus())
        inputs[0]->forceActiveFocus(Qt::MouseFocusReason);
}

void QuickFieldPrivate::followTabChain()
{
    for (int i = 0; i < fieldCount(); ++i) {
        if (inputs[i])
            inputs[i]->setActiveFocusOnTab(editor->activeFocusOnTab());
    }
}

// Lets the input handle `event` itself, from inside this filter.
void QuickFieldPrivate::forward(int field, QEvent *event)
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
void QuickFieldPrivate::repairCursor(int field)
{
    QQuickItem *input = inputs[field];
    const int length = model->text(field).length();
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
bool QuickFieldPrivate::tabOut(int field, bool forward)
{
    // Out of the chain, the outer octets' Tab is the host's items', as any item's is.
    if (!editor->activeFocusOnTab())
        return false;
    const Qt::FocusReason reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    QQuickItem *next = inputs[field]->nextItemInFocusChain(forward);
    if (next == editor)
        next = editor->nextItemInFocusChain(forward);
    // Around the window and back: the field is its only stop.
    if (!next || next == editor || isInput(next))
        next = inputs[forward ? 0 : fieldCount() - 1];
    next->forceActiveFocus(reason);
    return true;
}

bool QuickFieldPrivate::hasSelectedText(int field) const
{
    return !inputs[field]->property("selectedText").toString().isEmpty();
}

bool QuickFieldPrivate::hasFocus(int field) const
{
    return inputs[field] && inputs[field]->hasActiveFocus();
}

void QuickFieldPrivate::focusField(int field, Qt::FocusReason reason,
                                   FieldController::Selection selection)
{
    QQuickItem *input = inputs[field];
    input->forceActiveFocus(reason);
    if (selection == FieldController::Selection::All)
        selectAllOf(field);
    else if (selection == FieldController::Selection::CursorAtEnd)
        input->setProperty("cursorPosition", model->text(field).length());
}

void QuickFieldPrivate::selectAll(int field)
{
    selectAllOf(field);
}

void QuickFieldPrivate::finish(int field, QKeyEvent *returnKey)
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

void QuickFieldPrivate::inputFocusChanged(int field, bool focused)
{
    // Whatever gave the focus, a tap included: the press has placed the cursor by now.
    if (focused) {
        controller.focusEntered(field);
        return;
    }
    // The field's own dialog takes the focus for a while; that is no leaving.
    if (controller.isDialogOpen())
        return;
    QQuickWindow *window = editor->window();
    const bool active = window && window->isActive();
    const bool leaves = !window || !isInput(window->activeFocusItem());
    // Focus left the control. The field's focus, given again from code or by a press on the
    // frame, enters at the first octet; the window's, given back after a switch or a popup,
    // returns to the octet that had it.
    if (leaves && active && focusOutReason != Qt::ActiveWindowFocusReason
        && focusOutReason != Qt::PopupFocusReason && !inPopup(window->activeFocusItem()))
        inputs[0]->setFocus(true);
    controller.focusLeft(field, active, leaves);
}

void QuickFieldPrivate::finish(bool returnPressed)
{
    const bool finished = (returnPressed || changedSinceFinished) && model->isAcceptable();
    if (finished)
        changedSinceFinished = false;
    QPointer<QObject> guard(editor);
    if (returnPressed && model->isAcceptable()) {
        reportAccepted();
        if (!guard)
            return;
    }
    if (finished)
        reportEditingFinished();
}
