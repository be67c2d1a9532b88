// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// A field's clipboard: what pasting, dropping and copying do, and its context menu.

#include "addressrules.h"
#include "dotquadpart.h"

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
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        const Paste paste = pasteOf(QGuiApplication::clipboard()->text());
        if (paste.octets.isEmpty())
            return false;
        event->accept();
        applyPaste(paste);
        return true;
    }
    if (event->matches(QKeySequence::Copy) && !hasSelectedText() && !address().isEmpty()) {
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

    //: Context menu entry that copies the whole address, such as 192.168.1.20
    auto *copyWhole = new QAction(tr("Copy Address"), menu);
    copyWhole->setEnabled(!address().isEmpty());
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
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        const Paste paste = pasteOf(clipboard->text(QClipboard::Selection));
        if (!paste.octets.isEmpty()) {
            event->accept();
            applyPaste(paste);
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void DotquadPart::dropEvent(QDropEvent *event)
{
    const Paste paste = isReadOnly() || !event->mimeData()->hasText()
            ? Paste()
            : pasteOf(event->mimeData()->text());
    if (paste.octets.isEmpty()) {
        QLineEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // Takes away the drop cursor that the drag drew.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    applyPaste(paste);
}

// A whole address (also of a netmask's "/N" or "N", or of an "a.b.c.d/N") fills all four
// fields, a run of octets this field and the ones after it. No octets when the text is none of
// these, or the editor's mode or ranges refuse them as the setter and the completion check do.
DotquadPart::Paste DotquadPart::pasteOf(const QString &text) const
{
    const AddressRules::Constraints rules = constraints();
    if (rules.mode == AddressRules::Mode::Netmask) {
        const int prefix = AddressRules::pastedPrefix(text);
        if (prefix >= 0) {
            const QString mask = AddressRules::fromNumber(AddressRules::maskOfPrefix(prefix));
            return {AddressRules::splitAddress(mask, rules)};
        }
    }
    const AddressRules::Cidr cidr = AddressRules::pastedCidr(text);
    if (cidr.prefix >= 0) {
        if (AddressRules::canonical(cidr.octets, rules).isEmpty())
            return {};
        return {cidr.octets, cidr.prefix};
    }
    const QStringList octets = AddressRules::pastedOctets(text);
    if (octets.size() == 4)
        return {AddressRules::canonical(octets, rules).isEmpty() ? QStringList() : octets};
    int room = 0;
    for (const DotquadPart *field = this; field; field = field->nextLineEdit)
        ++room;
    if (octets.size() > room)
        return {};
    const int first = 4 - room;
    for (int i = 0; i < octets.size(); ++i) {
        if (!AddressRules::fitsField(AddressRules::octetValue(octets.at(i)), rules.mode,
                                     rules.ranges[first + i]))
            return {};
    }
    return {octets};
}

void DotquadPart::applyPaste(const Paste &paste)
{
    QPointer<DotquadPart> alive(this);
    pasteOctets(paste.octets);
    if (paste.prefix >= 0 && alive && fieldWatcher)
        fieldWatcher->prefixPasted(paste.prefix);
}

void DotquadPart::pasteOctets(const QStringList &octets)
{
    DotquadPart *field = octets.size() == 4 ? firstField() : this;
    QPointer<DotquadPart> alive(this);
    if (fieldWatcher)
        fieldWatcher->pasteStarted();
    // As the setter does it: one field after the other with setText, so each change is
    // reported and none is taken for typing.
    DotquadPart *last = nullptr;
    for (const QString &octet : octets) {
        field->setText(octet);
        last = field;
        field = field->nextLineEdit;
    }
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    } else {
        last->setFocus(Qt::OtherFocusReason);
        last->setCursorPosition(last->text().length());
    }
    // Last: the address may now be reported, and the host may delete the editor on it.
    if (alive && fieldWatcher)
        fieldWatcher->pasteFinished();
}

void DotquadPart::pasteFromClipboard()
{
    const Paste whole = pasteOf(QGuiApplication::clipboard()->text());
    if (whole.octets.isEmpty())
        paste();
    else
        applyPaste(whole);
}

void DotquadPart::copyAddress()
{
    const QString whole = address();
    if (!whole.isEmpty())
        QGuiApplication::clipboard()->setText(whole);
}
