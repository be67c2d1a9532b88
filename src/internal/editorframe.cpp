// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "editorframe.h"
#include "fieldmodel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>

EditorFrame::EditorFrame(QLineEdit *editor, const FieldModel *model, DotquadPart *firstField)
    : QValidator(editor)
    , editor(editor)
    , model(model)
    , firstField(firstField)
{
    editor->setValidator(this);
    // Return finishes the editor through QLineEdit's own handling of the key, which reaches the
    // frame; a later focus loss without a change then finishes nothing.
    connect(editor, &QLineEdit::editingFinished, this, [this] { changedSinceFinished = false; });
    editor->installEventFilter(this);
}

QValidator::State EditorFrame::validate(QString &input, int &pos) const
{
    Q_UNUSED(input)
    Q_UNUSED(pos)
    // Never an outright refusal: the frame's own text is nobody's to type.
    return editor && model->isAcceptable() ? Acceptable : Intermediate;
}

void EditorFrame::detach()
{
    editor->removeEventFilter(this);
    holder = nullptr;
    editor = nullptr;
}

bool EditorFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The fields are Dotquad::setReadOnly()'s; QLineEdit::setReadOnly(false) reaches the frame.
    if (watched == editor && event->type() == QEvent::ReadOnlyChange
        && !editor->QLineEdit::isReadOnly())
        editor->QLineEdit::setReadOnly(true);
    return false;
}

void EditorFrame::fieldFocusIn(DotquadPart *field, Qt::FocusReason reason)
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
    // Qt's delegates and QDataWidgetMapper watch the editor's own focus events.
    QFocusEvent in(QEvent::FocusIn, reason);
    QCoreApplication::sendEvent(editor, &in);
    editor->deselect(); // QLineEdit selects on Tab; the frame's own text is no one's to edit
}

void EditorFrame::fieldFocusOut(DotquadPart *field, Qt::FocusReason reason)
{
    if (holder != field)
        return;
    // QApplication already names the widget that takes the focus; none when the window was
    // deactivated.
    QWidget *now = QApplication::focusWidget();
    auto *sibling = qobject_cast<DotquadPart *>(now);
    if (sibling && sibling != field && sibling->parentWidget() == editor) {
        holder = sibling;
        return;
    }
    // This field's warning: the entry is still being made. The window system may deactivate
    // the host's window before it activates the box, so an open modal box of ours counts too.
    if (isOwnWindow(now ? now->window() : QApplication::activeWindow())
        || isOwnWindow(QApplication::activeModalWidget()))
        return;

    holder = nullptr;
    editor->setFocusProxy(firstField);
    // The frame itself is never edited, so QLineEdit would not finish it: the fields' changes
    // count instead.
    const bool finished = changedSinceFinished && model->isAcceptable();
    changedSinceFinished = false;
    QFocusEvent out(QEvent::FocusOut, reason);
    QPointer<QLineEdit> alive(editor);
    QCoreApplication::sendEvent(editor, &out);
    if (finished && alive)
        Q_EMIT editor->editingFinished();
}

// A window the editor opened: the warning of one of its fields.
bool EditorFrame::isOwnWindow(const QWidget *window) const
{
    for (const QWidget *w = window; w; w = w->parentWidget()) {
        if (w == editor)
            return true;
    }
    return false;
}
