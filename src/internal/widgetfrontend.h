// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef WIDGETFRONTEND_H
#define WIDGETFRONTEND_H

#include "fieldcontroller.h"

#include <QVarLengthArray>

class DotquadPart;
class EditorFrame;

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

// The controller's front end for a widget editor, whatever its family: it carries out the
// controller's answers on the editor's fields (octets or groups, DotquadPart either way), links
// them to the model, the controller and the editor's frame, and tells the model of their text
// changes. The editor's private class keeps what is its family's own: its signals and what
// assistive technology hears.
class WidgetFrontEnd final : public FieldController::FrontEnd
{
public:
    // The widget's line edits place the cursor where a press lands; Return finishes at once; Qt's
    // tool tip waits for the key's release; the message box is modal and runs to its end.
    static FieldController::Options options();

    // Links `fields`, left to right, to `model` and `controller`, and makes the frame that turns
    // them into one line edit for Qt's machinery (EditorFrame).
    template<class Field, int count>
    void attach(QLineEdit *editor, FieldModel *model, FieldController *controller,
                Field *const (&fields)[count])
    {
        for (Field *field : fields)
            this->fields.append(field);
        link(editor, model, controller);
    }
    // Unlinks the fields: the editor is being destroyed, and QWidget's destructor moves the
    // focus out of a field before it deletes the children, which may go in any order.
    void detach();

    DotquadPart *field(int index) const { return fields[index]; }
    void setReadOnly(bool readOnly);

    // Every change of field `field`'s text, from its textChanged: true when the change is to be
    // reported now. A change the model makes is reported once the field's setText() is over
    // (takeShownChange() from the model's textShown): a slot may delete the editor.
    bool fieldTextChanged(int field, const QString &text);
    // Whether the model's change of field `field`, done now, is yet to be reported. setText() of
    // the text a field holds changes nothing, and Qt says nothing of it.
    bool takeShownChange(int field);

    bool hasSelectedText(int field) const override;
    bool hasFocus(int field) const override;
    void focusField(int field, Qt::FocusReason reason,
                    FieldController::Selection selection) override;
    void selectAll(int field) override;
    void forward(int field, QEvent *event) override;
    void repairCursor(int field) override;
    void showWarning(FieldModel::WarningStyle style, int field, const QString &message) override;
    void hideWarning() override;
    void closeWarning() override;
    void finish(int field, QKeyEvent *returnKey) override;

private:
    void link(QLineEdit *editor, FieldModel *model, FieldController *controller);

    QVarLengthArray<DotquadPart *, 8> fields;
    FieldModel *model = nullptr;
    EditorFrame *frame = nullptr;
    // The field whose change by the model is yet to be reported.
    int shownChange = -1;
};

#endif // WIDGETFRONTEND_H
