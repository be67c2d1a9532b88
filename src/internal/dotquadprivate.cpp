// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadprivate.h"
#include "dotquad.h"
#include "dotquadpart.h"

#include <QAccessible>
#include <QPointer>

namespace {

// Carries changes between the IPv4 model, the editor's fields and its signals, and tells assistive
// technology of them through one notifier shared by the whole process. A changed field arrives in
// fieldTextChanged(), or in textShown() for a text the model put there; the front end decides
// which of them goes on to reportFieldChange(). That tells the notifier first and the host second.
AccessibilityNotifier *accessibilityNotifier = nullptr;

} // namespace

// Replaces any earlier notifier without deleting it; with null, every announcement below is
// skipped.
void AccessibilityNotifier::install(AccessibilityNotifier *notifier)
{
    accessibilityNotifier = notifier;
}

void AccessibilityNotifier::warningShown(QWidget *field, const QString &message)
{
    if (accessibilityNotifier && QAccessible::isActive())
        accessibilityNotifier->tipShown(field, message);
}

DotquadPrivate::DotquadPrivate(Dotquad *editor)
    : QObject(editor)
    , model(this, this)
    , controller(&model, &frontEnd, this, WidgetFrontEnd::options())
    , editor(editor)
{
}

DotquadPrivate *DotquadPrivate::get(const Dotquad *editor)
{
    // A Dotquad's fields hold its AddressModel.
    auto *model = static_cast<AddressModel *>(editor->partLineEdits[0]->model());
    // The model's view is the DotquadPrivate that built it, which makes the downcast valid. Null
    // once the fields are unlinked from their model.
    return model ? static_cast<DotquadPrivate *>(model->view()) : nullptr;
}

DotquadPart *DotquadPrivate::field(const Dotquad *editor, int index)
{
    return editor->partLineEdits[index];
}

void DotquadPrivate::attach()
{
    frontEnd.attach(editor, &model, &controller, editor->partLineEdits);
}

void DotquadPrivate::fieldTextChanged(int field, const QString &text)
{
    // The person's own typing is reported from inside Qt's line-edit code, as it always was.
    if (frontEnd.fieldTextChanged(field, text))
        reportFieldChange(field);
}

void DotquadPrivate::reportFieldChange(int field)
{
    if (accessibilityNotifier && QAccessible::isActive()) {
        QString removed = model.text(field);
        // After the swap announced[field] holds the new text and `removed` the old: going from
        // "19" to "192", `removed` ends as "19".
        removed.swap(announced[field]);
        // Before the signal: the host's slot may delete the editor.
        accessibilityNotifier->fieldChanged(editor, model.fieldTexts(), field, removed);
    } else {
        // Kept current with nobody listening, so that the first announcement later on names the
        // right old text.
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
    if (frontEnd.takeShownChange(field))
        reportFieldChange(field);
}

void DotquadPrivate::addressChanged(const QString &address)
{
    Q_EMIT editor->addressChanged(address);
}

void DotquadPrivate::octetRejected(int field, const QString &text, const QString &message,
                                   AddressModel::Source source)
{
    // This object is the editor's child: if a slot deletes the editor, `controller` is gone too,
    // hence the early return.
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
    // The front end comes before the signal, so a slot that looks at the editor finds the new
    // state already passed on.
    frontEnd.setReadOnly(model.isReadOnly());
    Q_EMIT editor->readOnlyChanged(model.isReadOnly());
}
