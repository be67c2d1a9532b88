// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// A field's clipboard: what pasting, dropping and copying do, and its context menu.

#include "dotquadpart.h"
#include "messages.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

namespace {

// The action of a standard context menu that is connected to `slot` of `edit`, found by its
// connection, which holds in every language; it is disconnected from it.
template<typename Method>
QAction *takeStandardAction(QMenu *menu, QLineEdit *edit, const char *slot, Method method)
{
    for (QAction *action : menu->actions()) {
        if (QObject::disconnect(action, SIGNAL(triggered()), edit, slot)
            || QObject::disconnect(action, &QAction::triggered, edit, method))
            return action;
    }
    return nullptr;
}

} // namespace

// Ctrl+V, Shift+Insert and Copy with nothing selected; true when the key was taken.
bool DotquadPart::pasteOrCopyKey(QKeyEvent *event)
{
    // No platform binds a plain digit to Paste or Copy: typing skips the walk through the key
    // bindings that matches() makes.
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isDigit()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        if (!pasteText(QGuiApplication::clipboard()->text()))
            return false;
        event->accept();
        return true;
    }
    if (event->matches(QKeySequence::Copy) && !hasSelectedText()
        && !addressModel->address().isEmpty()) {
        event->accept();
        copyAddress();
        return true;
    }
    return false;
}

void DotquadPart::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);

    QAction *paste = takeStandardAction(menu, this, SLOT(paste()), &QLineEdit::paste);
    if (paste) {
        // After the menu is done: a host may delete the editor on the change, and the menu
        // with it.
        connect(paste, &QAction::triggered, this,
                [this] { QTimer::singleShot(0, this, [this] { pasteFromClipboard(); }); });
    }
    if (QAction *undo = takeStandardAction(menu, this, SLOT(undo()), &QLineEdit::undo))
        connect(undo, &QAction::triggered, this, [this] { undoOrRedo(false); });
    if (QAction *redo = takeStandardAction(menu, this, SLOT(redo()), &QLineEdit::redo))
        connect(redo, &QAction::triggered, this, [this] { undoOrRedo(true); });

    auto *copyWhole = new QAction(Messages::copyAddress(), menu);
    copyWhole->setEnabled(addressModel && !addressModel->address().isEmpty());
    connect(copyWhole, &QAction::triggered, this, &DotquadPart::copyAddress);
    if (paste) {
        menu->insertAction(paste, copyWhole); // beside Copy
    } else if (QAction *copy = takeStandardAction(menu, this, SLOT(copy()), &QLineEdit::copy)) {
        // A read-only field's menu has no Paste: after Copy all the same.
        connect(copy, &QAction::triggered, this, &QLineEdit::copy);
        const QList<QAction *> actions = menu->actions();
        menu->insertAction(actions.value(actions.indexOf(copy) + 1), copyWhole);
    } else {
        menu->addAction(copyWhole);
    }

    menu->popup(event->globalPos());
    event->accept();
}

void DotquadPart::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()
        && addressModel) {
        const AddressModel::Change change(addressModel);
        if (pasteText(clipboard->text(QClipboard::Selection))) {
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void DotquadPart::dropEvent(QDropEvent *event)
{
    if (!addressModel) {
        QLineEdit::dropEvent(event);
        return;
    }
    const AddressModel::Change change(addressModel);
    const AddressModel::Paste paste = isReadOnly() || !event->mimeData()->hasText()
            ? AddressModel::Paste()
            : addressModel->judgePaste(fieldIndex, event->mimeData()->text());
    if (paste.outcome == AddressModel::Paste::NoAddress) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Takes away the drop cursor that the drag drew.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    if (paste.outcome == AddressModel::Paste::Ignored) {
        // Nothing is taken, so a move leaves the text where it came from.
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    takePaste(paste);
}

// True when `text` held an address, which then was taken or refused whole, or was too long for
// the field's own paste and so changed nothing.
bool DotquadPart::pasteText(const QString &text)
{
    const AddressModel::Paste paste = addressModel->judgePaste(fieldIndex, text);
    if (paste.outcome == AddressModel::Paste::NoAddress)
        return false;
    const AddressModel::Change change(addressModel);
    takePaste(paste);
    return true;
}

void DotquadPart::takePaste(const AddressModel::Paste &paste)
{
    QPointer<DotquadPart> alive(this);
    if (!addressModel->paste(paste, AddressModel::Source::Person) || !alive)
        return;
    if (paste.outcome == AddressModel::Paste::Refused)
        warn(paste.message);
    if (paste.outcome != AddressModel::Paste::Taken)
        return;
    // Focus goes to the field after the pasted octets, or stays at the end of the last one.
    const int last = paste.first + paste.octets.size() - 1;
    DotquadPart *field = this;
    while (field->fieldIndex < last && field->nextLineEdit)
        field = field->nextLineEdit;
    while (field->fieldIndex > last && field->prevLineEdit)
        field = field->prevLineEdit;
    if (field->nextLineEdit) {
        field->nextLineEdit->setFocus(Qt::OtherFocusReason);
        field->nextLineEdit->selectAll();
    } else {
        field->setFocus(Qt::OtherFocusReason);
        field->setCursorPosition(field->text().length());
    }
}

void DotquadPart::pasteFromClipboard()
{
    if (!addressModel)
        return;
    const AddressModel::Change change(addressModel);
    if (!pasteText(QGuiApplication::clipboard()->text()))
        paste();
}

void DotquadPart::copyAddress()
{
    const QString whole = addressModel ? addressModel->address() : QString();
    if (!whole.isEmpty())
        QGuiApplication::clipboard()->setText(whole);
}
