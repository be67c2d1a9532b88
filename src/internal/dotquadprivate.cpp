// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadprivate.h"
#include "dotquad.h"
#include "dotquadpart.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>

DotquadPrivate::DotquadPrivate(Dotquad *editor)
    : QObject(editor)
    , editor(editor)
{
    // Return finishes the editor through QLineEdit's own handling of the key, which reaches the
    // frame; a later focus loss without a change then finishes nothing.
    connect(editor, &QLineEdit::editingFinished, this, [this] { changedSinceFinished = false; });
    editor->installEventFilter(this);
}

DotquadPrivate *DotquadPrivate::of(const DotquadPart *field)
{
    return static_cast<DotquadPrivate *>(field->watcher());
}

DotquadPrivate *DotquadPrivate::get(const Dotquad *editor)
{
    // The first child but QLineEdit's own, unless a host reparented children of the editor's.
    for (QObject *child : editor->children()) {
        if (auto *d = dynamic_cast<DotquadPrivate *>(child))
            return d;
    }
    return nullptr;
}

void DotquadPrivate::attach(DotquadPart *const (&all)[4])
{
    for (int i = 0; i < 4; ++i) {
        fields[i] = all[i];
        fields[i]->setWatcher(this);
    }
}

DotquadPrivate::AddressBatch::AddressBatch(const Dotquad *editor)
    : d(DotquadPrivate::get(editor))
{
    ++d->openBatches;
}

DotquadPrivate::AddressBatch::~AddressBatch()
{
    // The host may delete the editor on any of the batch's changes.
    if (!d)
        return;
    --d->openBatches;
    d->addressMayHaveChanged();
}

void DotquadPrivate::addressMayHaveChanged()
{
    if (openBatches > 0)
        return;
    const QString address = editor->address();
    if (address == reportedAddress)
        return;
    reportedAddress = address;
    Q_EMIT editor->addressChanged(address);
}

void DotquadPrivate::entryRefused(int field, const QString &text, const QString &message)
{
    Q_EMIT editor->octetRejected(field, text, message);
}

void DotquadPrivate::pasteStarted()
{
    ++openBatches;
}

void DotquadPrivate::pasteFinished()
{
    --openBatches;
    addressMayHaveChanged();
}

void DotquadPrivate::prefixPasted(int prefixLength)
{
    Q_EMIT editor->prefixPasted(prefixLength);
}

void DotquadPrivate::detach()
{
    // Before any child goes: raise() and lower() reorder the children, so the fields may be
    // deleted before this object, or after it.
    for (DotquadPart *field : fields)
        field->setWatcher(nullptr);
    holder = nullptr;
    editor->removeEventFilter(this);
}

bool DotquadPrivate::eventFilter(QObject *watched, QEvent *event)
{
    // The frame is never edited: QLineEdit::setReadOnly(false), called through a QLineEdit
    // pointer, is taken back at once. The fields are Dotquad::setReadOnly()'s.
    if (watched == editor && event->type() == QEvent::ReadOnlyChange
        && !editor->QLineEdit::isReadOnly())
        editor->QLineEdit::setReadOnly(true);
    return false;
}

QString DotquadPrivate::fieldChanged(int field, const QString &text)
{
    changedSinceFinished = true;
    QString previous = text;
    previous.swap(announced[field]);
    return previous;
}

bool DotquadPrivate::isField(const QWidget *widget) const
{
    for (const DotquadPart *field : fields) {
        if (field == widget)
            return true;
    }
    return false;
}

void DotquadPrivate::fieldFocusIn(DotquadPart *field, Qt::FocusReason reason)
{
    // QWidget::hasFocus() follows the focus proxy, so the editor answers true for any field.
    editor->setFocusProxy(field);
    if (holder == field)
        return; // back from this field's own warning
    // A sibling may still hold it: after the warning, focus moves on while the window is
    // inactive, and the field gets its focus back only as the window is activated.
    const bool siblingHolds = holder;
    holder = field;
    if (siblingHolds)
        return;
    QFocusEvent in(QEvent::FocusIn, reason);
    QCoreApplication::sendEvent(editor, &in);
    editor->deselect(); // QLineEdit selects on Tab; the frame's own text is no one's to edit
}

void DotquadPrivate::fieldFocusOut(DotquadPart *field, Qt::FocusReason reason)
{
    if (holder != field)
        return;
    // QApplication already names the widget that takes the focus; none when the window was
    // deactivated.
    QWidget *now = QApplication::focusWidget();
    if (now != field && isField(now)) {
        holder = static_cast<DotquadPart *>(now);
        return;
    }
    // This field's warning: the entry is still being made. The window system may deactivate
    // the host's window before it activates the box, so an open modal box of ours counts too.
    if (isOwnWindow(now ? now->window() : QApplication::activeWindow())
        || isOwnWindow(QApplication::activeModalWidget()))
        return;

    holder = nullptr;
    editor->setFocusProxy(fields[0]);
    // The frame itself is never edited, so QLineEdit would not finish it: the fields' changes
    // count instead.
    const bool finished = changedSinceFinished && editor->hasAcceptableInput();
    changedSinceFinished = false;
    QFocusEvent out(QEvent::FocusOut, reason);
    QPointer<Dotquad> alive(editor);
    QCoreApplication::sendEvent(editor, &out);
    if (finished && alive)
        Q_EMIT editor->editingFinished();
}

// A window the editor opened: the warning of one of its fields.
bool DotquadPrivate::isOwnWindow(const QWidget *window) const
{
    for (const QWidget *w = window; w; w = w->parentWidget()) {
        if (w == editor)
            return true;
    }
    return false;
}
