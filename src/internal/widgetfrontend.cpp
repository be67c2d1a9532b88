// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "widgetfrontend.h"
#include "dotquadpart.h"
#include "editorframe.h"

#include <QKeyEvent>

// Carries the controller's decisions to the fields by index, and passes the fields' text changes
// the other way, to the model and then the frame. link() has to run before a text change or
// detach() arrives, as the model and frame pointers are null until then. A change the model itself
// is showing is parked in shownChange until takeShownChange() collects it.
FieldController::Options WidgetFrontEnd::options()
{
    FieldController::Options options;
    options.tipAfterKeyRelease = true;
    return options;
}

void WidgetFrontEnd::link(QLineEdit *editor, FieldModel *model, FieldController *controller)
{
    this->model = model;
    // The frame comes before the loop, which hands it to each field as focus watcher; fields[0]
    // must already be appended.
    frame = new EditorFrame(editor, model, fields[0]);
    for (int i = 0; i < fields.size(); ++i) {
        fields[i]->setModel(model, controller, i);
        fields[i]->setFocusWatcher(frame);
    }
}

void WidgetFrontEnd::detach()
{
    for (DotquadPart *field : fields) {
        // Passing the field's own index back keeps its place while the model and controller go.
        field->setModel(nullptr, nullptr, field->index());
        field->setFocusWatcher(nullptr);
    }
    frame->detach();
}

void WidgetFrontEnd::setReadOnly(bool readOnly)
{
    for (DotquadPart *field : fields)
        field->setReadOnly(readOnly);
}

bool WidgetFrontEnd::fieldTextChanged(int field, const QString &text)
{
    model->fieldChanged(field, text);
    frame->fieldChanged();
    if (!model->isShowing(field))
        return true;
    // One slot is enough for one pending field: after a parked change of field 2,
    // takeShownChange(2) answers true once, then false.
    shownChange = field;
    return false;
}

bool WidgetFrontEnd::takeShownChange(int field)
{
    if (shownChange != field)
        return false;
    shownChange = -1;
    return true;
}

bool WidgetFrontEnd::hasSelectedText(int field) const
{
    return fields[field]->hasSelectedText();
}

bool WidgetFrontEnd::hasFocus(int field) const
{
    return fields[field]->hasFocus();
}

void WidgetFrontEnd::focusField(int field, Qt::FocusReason reason,
                                FieldController::Selection selection)
{
    DotquadPart *part = fields[field];
    part->setFocus(reason);
    // Any other Selection value leaves the cursor and selection as setFocus() left them.
    if (selection == FieldController::Selection::All)
        part->selectAll();
    else if (selection == FieldController::Selection::CursorAtEnd)
        part->setCursorPosition(part->text().length());
}

void WidgetFrontEnd::selectAll(int field)
{
    fields[field]->selectAll();
}

void WidgetFrontEnd::forward(int field, QEvent *event)
{
    fields[field]->forwardEvent(event);
}

void WidgetFrontEnd::repairCursor(int field)
{
    fields[field]->repairCursor();
}

void WidgetFrontEnd::showWarning(FieldModel::WarningStyle style, int field, const QString &message)
{
    // The box runs an event loop in which the editor may be deleted, so nothing here touches a
    // member afterwards.
    if (style == FieldModel::DialogWarning)
        fields[field]->showWarningBox(message);
    else
        fields[field]->showWarningTip(message);
}

void WidgetFrontEnd::hideWarning()
{
    // Any field would do: WarningPresenter::hideTip() compares parent widgets, not fields.
    fields[0]->hideWarningTip();
}

void WidgetFrontEnd::closeWarning()
{
    // The message box runs to its end inside showWarning().
}

void WidgetFrontEnd::finish(int field, QKeyEvent *returnKey)
{
    // Return reaches the editor's own line edit through the field's, which ignores it; focus
    // leaving the editor is the frame's (EditorFrame::fieldFocusOut).
    if (returnKey)
        fields[field]->forwardEvent(returnKey);
}
