// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef EDITORFRAME_H
#define EDITORFRAME_H

#include "dotquadpart.h"

#include <QValidator>

class FieldModel;

// What makes the editor's read-only frame pass, to Qt's machinery, for the line edit that its
// four fields are together: QDataWidgetMapper, item delegates, QWizard and Designer treat any
// line edit by its validator, its read-only flag, its focus events and editingFinished.
//
// - As the frame's validator it judges the address, not the frame's own empty text, so that
//   hasAcceptableInput() holds while the address is complete or wholly empty.
// - It takes back QLineEdit::setReadOnly(false), which a QLineEdit pointer reaches: the frame is
//   never edited.
// - It makes the four fields one unit of focus: the editor receives FocusIn when focus comes
//   into a field from outside and FocusOut when it leaves them, never for a move between them,
//   and editingFinished when focus leaves after a change.
class EditorFrame : public QValidator, public FieldFocusWatcher
{
public:
    // Installs itself on `editor`, whose state `model` holds and whose first field is
    // `firstField`.
    EditorFrame(QLineEdit *editor, const FieldModel *model, DotquadPart *firstField);

    State validate(QString &input, int &pos) const override;

    // A field's text changed: editingFinished is due when focus leaves.
    void fieldChanged() { changedSinceFinished = true; }
    // The editor is being destroyed.
    void detach();

    void fieldFocusIn(DotquadPart *field, Qt::FocusReason reason) override;
    void fieldFocusOut(DotquadPart *field, Qt::FocusReason reason) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOwnWindow(const QWidget *window) const;

    QLineEdit *editor;
    const FieldModel *const model;
    DotquadPart *const firstField;
    // The field through which the editor, as one unit, holds the focus; null while it does not.
    DotquadPart *holder = nullptr;
    // QLineEdit's rule for editingFinished on focus loss: only after a change since the last.
    bool changedSinceFinished = false;
};

#endif // EDITORFRAME_H
