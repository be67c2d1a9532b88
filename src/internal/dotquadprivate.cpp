// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadprivate.h"
#include "dotquad.h"
#include "dotquadpart.h"
#include "editorframe.h"

#include <QAccessible>
#include <QPointer>

namespace {

AccessibilityNotifier *accessibilityNotifier = nullptr;

} // namespace

void AccessibilityNotifier::install(AccessibilityNotifier *notifier)
{
    accessibilityNotifier = notifier;
}

void AccessibilityNotifier::warningShown(QWidget *field, const QString &message)
{
    if (accessibilityNotifier && QAccessible::isActive())
        accessibilityNotifier->tipShown(field, message);
}

namespace {

// The widget's line edits place the cursor where a press lands; Return finishes at once; Qt's
// tool tip waits for the key's release; the message box is modal and runs to its end.
FieldController::Options widgetOptions()
{
    FieldController::Options options;
    options.tipAfterKeyRelease = true;
    return options;
}

} // namespace

DotquadPrivate::DotquadPrivate(Dotquad *editor)
    : QObject(editor)
    , model(this, this)
    , controller(&model, this, this, widgetOptions())
    , editor(editor)
{
}

DotquadPrivate *DotquadPrivate::get(const Dotquad *editor)
{
    // A Dotquad's fields hold its AddressModel.
    auto *model = static_cast<AddressModel *>(editor->partLineEdits[0]->model());
    return model ? static_cast<DotquadPrivate *>(model->view()) : nullptr;
}

DotquadPart *DotquadPrivate::field(const Dotquad *editor, int index)
{
    return editor->partLineEdits[index];
}

void DotquadPrivate::attach()
{
    frame = new EditorFrame(editor, &model, editor->partLineEdits[0]);
    for (int i = 0; i < 4; ++i) {
        editor->partLineEdits[i]->setModel(&model, &controller, i);
        editor->partLineEdits[i]->setFocusWatcher(frame);
    }
}

void DotquadPrivate::detach()
{
    for (DotquadPart *field : editor->partLineEdits) {
        field->setModel(nullptr, nullptr, field->index());
        field->setFocusWatcher(nullptr);
    }
    frame->detach();
}

void DotquadPrivate::fieldTextChanged(int field, const QString &text)
{
    model.fieldChanged(field, text);
    frame->fieldChanged();
    // A change the model makes is reported once the field's setText() is over (textShown): a
    // slot may delete the editor. The person's own typing is reported from inside Qt's
    // line-edit code, as it always was.
    if (model.isShowing(field))
        shownChange = field;
    else
        reportFieldChange(field);
}

void DotquadPrivate::reportFieldChange(int field)
{
    if (accessibilityNotifier && QAccessible::isActive()) {
        QString removed = model.text(field);
        removed.swap(announced[field]);
        // Before the signal: the host's slot may delete the editor.
        accessibilityNotifier->fieldChanged(editor, model.fieldTexts(), field, removed);
    } else {
        announced[field] = model.text(field);
    }
    Q_EMIT editor->sigTextChanged(model.dottedText());
}

void DotquadPrivate::showText(int field, const QString &text)
{
    editor->partLineEdits[field]->setText(text);
}

void DotquadPrivate::textShown(int field)
{
    // setText() of the text a field holds changes nothing, and Qt says nothing of it.
    if (shownChange != field)
        return;
    shownChange = -1;
    reportFieldChange(field);
}

void DotquadPrivate::addressChanged(const QString &address)
{
    Q_EMIT editor->addressChanged(address);
}

void DotquadPrivate::octetRejected(int field, const QString &text, const QString &message,
                                   AddressModel::Source source)
{
    QPointer<Dotquad> alive(editor);
    Q_EMIT editor->octetRejected(field, text, message);
    if (!alive || !accessibilityNotifier || !QAccessible::isActive())
        return;
    // Assistive technology hears of its own refused edit; a person of a refusal that no box
    // tells.
    if (controller.alertsRefusal(source))
        accessibilityNotifier->alert(editor->partLineEdits[field]);
}

void DotquadPrivate::prefixPasted(int prefixLength)
{
    Q_EMIT editor->prefixPasted(prefixLength);
}

void DotquadPrivate::modeChanged()
{
    Q_EMIT editor->modeChanged(editor->mode());
}

void DotquadPrivate::warningStyleChanged()
{
    Q_EMIT editor->warningStyleChanged(editor->warningStyle());
}

void DotquadPrivate::readOnlyChanged()
{
    for (DotquadPart *field : editor->partLineEdits)
        field->setReadOnly(model.isReadOnly());
    Q_EMIT editor->readOnlyChanged(model.isReadOnly());
}

bool DotquadPrivate::hasSelectedText(int field) const
{
    return editor->partLineEdits[field]->hasSelectedText();
}

bool DotquadPrivate::hasFocus(int field) const
{
    return editor->partLineEdits[field]->hasFocus();
}

void DotquadPrivate::focusField(int field, Qt::FocusReason reason,
                                FieldController::Selection selection)
{
    DotquadPart *part = editor->partLineEdits[field];
    part->setFocus(reason);
    if (selection == FieldController::Selection::All)
        part->selectAll();
    else if (selection == FieldController::Selection::CursorAtEnd)
        part->setCursorPosition(part->text().length());
}

void DotquadPrivate::selectAll(int field)
{
    editor->partLineEdits[field]->selectAll();
}

void DotquadPrivate::forward(int field, QEvent *event)
{
    editor->partLineEdits[field]->forwardEvent(event);
}

void DotquadPrivate::repairCursor(int field)
{
    editor->partLineEdits[field]->repairCursor();
}

void DotquadPrivate::showWarning(AddressModel::WarningStyle style, int field,
                                 const QString &message)
{
    if (style == AddressModel::DialogWarning)
        editor->partLineEdits[field]->showWarningBox(message);
    else
        editor->partLineEdits[field]->showWarningTip(message);
}

void DotquadPrivate::hideWarning()
{
    editor->partLineEdits[0]->hideWarningTip();
}

void DotquadPrivate::closeWarning()
{
    // The message box runs to its end inside showWarning().
}

void DotquadPrivate::finish(int field, QKeyEvent *returnKey)
{
    // Return reaches the editor's own line edit through the field's, which ignores it; focus
    // leaving the editor is the frame's (EditorFrame::fieldFocusOut).
    if (returnKey)
        editor->partLineEdits[field]->forwardEvent(returnKey);
}
