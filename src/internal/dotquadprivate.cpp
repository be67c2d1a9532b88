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
}

DotquadPrivate::~DotquadPrivate()
{
    // Made before the fields, so destroyed before them: they must not call back.
    for (DotquadPart *field : fields) {
        if (field)
            field->setFocusWatcher(nullptr);
    }
}

DotquadPrivate *DotquadPrivate::of(const DotquadPart *field)
{
    return static_cast<DotquadPrivate *>(field->watcher());
}

void DotquadPrivate::attach(DotquadPart *const (&all)[4])
{
    for (int i = 0; i < 4; ++i) {
        fields[i] = all[i];
        fields[i]->setFocusWatcher(this);
    }
}

void DotquadPrivate::detach()
{
    detached = true;
    holder = nullptr;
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
    if (detached)
        return;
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
    if (holder != field || detached)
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
