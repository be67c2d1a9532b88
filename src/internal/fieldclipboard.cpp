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
#include <QMenu>
#include <QMimeData>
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
        && controller) {
        const FieldModel::Change change(addressModel);
        if (controller->paste(fieldIndex, clipboard->text(QClipboard::Selection))) {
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
    if (!controller) {
        QLineEdit::dropEvent(event);
        return;
    }
    const FieldModel::Change change(addressModel);
    const FieldModel::Paste paste = isReadOnly() || !event->mimeData()->hasText()
            ? FieldModel::Paste()
            : addressModel->judgePaste(fieldIndex, event->mimeData()->text());
    if (paste.outcome == FieldModel::Paste::NoAddress) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Takes away the drop cursor that the drag drew.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    if (paste.outcome == FieldModel::Paste::Ignored) {
        // Nothing is taken, so a move leaves the text where it came from.
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    controller->takePaste(fieldIndex, paste);
}

void DotquadPart::pasteFromClipboard()
{
    if (!controller)
        return;
    const FieldModel::Change change(addressModel);
    if (!controller->paste(fieldIndex, QGuiApplication::clipboard()->text()))
        paste();
}

void DotquadPart::copyAddress()
{
    if (controller)
        controller->copyAddress();
}
