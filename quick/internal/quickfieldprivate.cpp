// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "quickfieldprivate.h"
#include "accessiblemembers.h"
#include "fieldview.h"
#include "textmembers.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QValidator>
#include <QVariant>

namespace {

// Enter moves on while the address is incomplete, as an on-screen keyboard may have no
// separator; the dialog lives in the field's view and eats its keys.
FieldController::Options quickOptions()
{
    FieldController::Options options;
    options.enterMovesOn = true;
    options.dialogInEditor = true;
    return options;
}

} // namespace

QuickFieldPrivate::QuickFieldPrivate(QQuickItem *editor, FieldModel *model)
    : controller(model, this, editor, quickOptions())
    , editor(editor)
    , model(model)
{
    // By index, which costs each field less than a functor's connection.
    static const int tabChainChanged =
            QQuickItem::staticMetaObject.indexOfSignal("activeFocusOnTabChanged(bool)");
    static const int tabChainSlot = slot("followTabChain()");
    QMetaObject::connect(editor, tabChainChanged, this, tabChainSlot);
}

QuickFieldPrivate::~QuickFieldPrivate()
{
    forgetReader();
    if (fieldView)
        fieldView->detach();
}

int QuickFieldPrivate::slot(const char *signature)
{
    return staticMetaObject.indexOfSlot(signature);
}

void QuickFieldPrivate::createView()
{
    if (frame || !qmlEngine(editor))
        return;
    fieldView = makeView();
    if (!fieldView)
        return;
    frame = fieldView->frame();
    const int count = fieldCount();
    for (int i = 0; i < count; ++i)
        inputs[i] = fieldView->octet(i);
    members = &fieldView->members();
    QQmlContext *context = qmlContext(frame);
    accessible = &AccessibleMembers::of(inputs[0], context);
    static const int textChangedSlot = slot("deliverTextChanged()");
    static const int activeFocusSlot = slot("deliverActiveFocusChanged(bool)");
    const QVariant fieldValidator = QVariant::fromValue(validator);
    frame->installEventFilter(this);
    for (int i = 0; i < count; ++i) {
        QQuickItem *input = inputs[i];
        members->validator.write(input, fieldValidator);
        if (!model->text(i).isEmpty())
            members->text.write(input, model->text(i));
        input->installEventFilter(this);
        QMetaObject::connect(input, members->activeFocusChanged.methodIndex(), this,
                             activeFocusSlot);
        QMetaObject::connect(input, members->textChanged.methodIndex(), this, textChangedSlot);
    }
    // The inputs are named after the editor, as the widget's fields: a reader says the focused
    // field's name, not the editor's that holds it.
    followName();
    describeOctets();
    if (QObject *own = accessible->attachedTo(editor, false)) {
        static const int nameSlot = slot("followName()");
        QMetaObject::connect(own, accessible->nameChanged.methodIndex(), this, nameSlot);
    }
    if (model->isReadOnly())
        showReadOnly();
    fieldView->complete();
    if (!editor->activeFocusOnTab())
        followTabChain();
}

void QuickFieldPrivate::followName()
{
    QObject *own = accessible->attachedTo(editor, false);
    const QString name = own ? accessible->name.read(own).toString() : QString();
    // Most editors are named alike: their fields share the last editor's names, held once for
    // all. The first name, translated now, tells whether they still apply: it names the number
    // of fields too.
    static QString names[FieldView::mostFields];
    const int count = fieldCount();
    const QString first = model->fieldName(0, name);
    if (first != names[0]) {
        names[0] = first;
        for (int i = 1; i < count; ++i)
            names[i] = model->fieldName(i, name);
    }
    for (int i = 0; i < count; ++i)
        accessible->name.write(accessible->attachedTo(inputs[i]), names[i]);
}

void QuickFieldPrivate::deliverActiveFocusChanged(bool focused)
{
    const int field = indexOf(sender());
    if (focused) {
        followEdits(field);
        describeOctets();
    }
    inputFocusChanged(field, focused);
}

void QuickFieldPrivate::followEdits(int field)
{
    static const int textEditedSlot = slot("deliverTextEdited()");
    QMetaObject::connect(inputs[field], members->textEdited.methodIndex(), this, textEditedSlot,
                         Qt::UniqueConnection);
}

void QuickFieldPrivate::showReadOnly()
{
    const bool readOnly = model->isReadOnly();
    for (int i = 0; i < fieldCount(); ++i) {
        QQuickItem *input = inputs[i];
        members->readOnly.write(input, readOnly);
        QObject *attached = accessible->attachedTo(input);
        accessible->readOnly.write(attached, readOnly);
        // The editable-text role alone makes an octet editable to Qt, read-only or not.
        accessible->editable.write(attached, !readOnly);
    }
}

int QuickFieldPrivate::indexOf(const QObject *input) const
{
    for (int i = 0; i < fieldCount(); ++i) {
        if (inputs[i] == input)
            return i;
    }
    return -1;
}

bool QuickFieldPrivate::isInput(const QQuickItem *item) const
{
    return item && indexOf(item) >= 0;
}

int QuickFieldPrivate::focusedField(int fallback) const
{
    for (int i = 0; i < fieldCount(); ++i) {
        if (inputs[i] && inputs[i]->hasActiveFocus())
            return i;
    }
    return fallback;
}

namespace {

// Qt Quick tells assistive technology only of the cursor's moves while a person edits an input: a
// reader would neither name the character Backspace took nor show the typed digits in braille. The
// change is told as the characters it took and put, between the unchanged ones around them.
void announceTextChange(QObject *input, const QString &before, const QString &after)
{
    int head = 0;
    const int shorter = qMin(before.length(), after.length());
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    int tail = 0;
    while (tail < shorter - head
           && before.at(before.length() - 1 - tail) == after.at(after.length() - 1 - tail))
        ++tail;
    const QString removed = before.mid(head, before.length() - head - tail);
    const QString inserted = after.mid(head, after.length() - head - tail);
    if (removed.isEmpty() && inserted.isEmpty())
        return;
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(input, head, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(input, head, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(input, head, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

QString QuickFieldPrivate::inputText(int field) const
{
    return members->text.read(inputs[field]).toString();
}

void QuickFieldPrivate::deliverTextChanged()
{
    const int field = indexOf(sender());
    const QString text = inputText(field);
    // Qt tells of a text set through the property itself: the model's, code's and assistive
    // technology's.
    if (personEditing() && QAccessible::isActive())
        announceTextChange(inputs[field], model->text(field), text);
    if (!model->isShowing(field) && !personEditing() && text != model->text(field)) {
        // Neither the model nor the person's own editing: assistive technology, or code, set
        // the text property. It passes the same gate as a person's entry, or is taken back.
        QPointer<QObject> guard(editor);
        if (!model->requestText(field, text, FieldModel::Source::Assistive) && guard
            && inputText(field) != model->text(field))
            members->text.write(inputs[field], model->text(field));
        return;
    }
    model->fieldChanged(field, text);
    changedSinceFinished = true;
    describeOctets();
    // A change the model made is reported at textShown(), outside the input's own code.
    if (model->isShowing(field))
        return;
    QPointer<QObject> guard(editor);
    reportText(joinedText());
    if (guard)
        updateAcceptable();
}

bool QuickFieldPrivate::personEditing() const
{
    return forwarding || personPasting;
}

void QuickFieldPrivate::deliverTextEdited()
{
    const int field = indexOf(sender());
    controller.edited(field, inputText(field));
}

void QuickFieldPrivate::updateAcceptable()
{
    const bool now = model->isAcceptable();
    if (now == acceptable)
        return;
    acceptable = now;
    reportAcceptable();
}

void QuickFieldPrivate::showFieldText(int field, const QString &text)
{
    // An input already holding the text, as after an assistive edit, tells nothing by itself.
    if (inputs[field] && inputText(field) != text) {
        members->text.write(inputs[field], text);
    } else {
        model->fieldChanged(field, text);
        changedSinceFinished = true;
        describeOctets();
    }
}

void QuickFieldPrivate::fieldTextShown()
{
    QPointer<QObject> guard(editor);
    reportText(joinedText());
    if (guard)
        updateAcceptable();
}

void QuickFieldPrivate::addressReported()
{
    updateAcceptable();
}

void QuickFieldPrivate::alertRefusal(int field, FieldModel::Source source)
{
    if (inputs[field] && QAccessible::isActive() && controller.alertsRefusal(source)) {
        QAccessibleEvent alert(inputs[field], QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void QuickFieldPrivate::readOnlyShown()
{
    if (frame)
        showReadOnly();
}

void QuickFieldPrivate::pasteInto(int field)
{
    if (!inputs[field] || controller.paste(field, QGuiApplication::clipboard()->text()))
        return;
    // No address: the input's own paste, through its validator.
    followEdits(field);
    personPasting = true;
    members->paste.invoke(inputs[field]);
    personPasting = false;
}

void QuickFieldPrivate::copyFrom(int field)
{
    if (inputs[field] && hasSelectedText(field))
        members->copy.invoke(inputs[field]);
    else
        controller.copyAddress();
}

void QuickFieldPrivate::selectAllOf(int field)
{
    if (inputs[field])
        members->selectAll.invoke(inputs[field]);
}
