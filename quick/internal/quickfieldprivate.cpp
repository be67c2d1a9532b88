// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadfieldprivate.h"
#include "accessiblemembers.h"
#include "dotquadfield.h"
#include "fieldview.h"
#include "messages.h"
#include "octetvalidator.h"
#include "textmembers.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

namespace {

// Enter moves on while the address is incomplete, as an on-screen keyboard may have no "."; the
// dialog lives in the field's view and eats its keys.
FieldController::Options quickOptions()
{
    FieldController::Options options;
    options.enterMovesOn = true;
    options.dialogInEditor = true;
    return options;
}

} // namespace

DotquadFieldPrivate::DotquadFieldPrivate(DotquadField *editor)
    : model(editor, this)
    , controller(&model, this, editor, quickOptions())
    , q(editor)
    , validator(new OctetValidator(this))
{
    // By index, which costs each field less than a functor's connection.
    static const int tabChainChanged =
            QQuickItem::staticMetaObject.indexOfSignal("activeFocusOnTabChanged(bool)");
    static const int tabChainSlot = slot("followTabChain()");
    QMetaObject::connect(editor, tabChainChanged, this, tabChainSlot);
}

DotquadFieldPrivate::~DotquadFieldPrivate()
{
    if (fieldView)
        fieldView->detach();
}

int DotquadFieldPrivate::slot(const char *signature)
{
    return staticMetaObject.indexOfSlot(signature);
}

void DotquadFieldPrivate::createView()
{
    if (frame || !qmlEngine(q))
        return;
    fieldView = FieldView::create(q);
    if (!fieldView)
        return;
    frame = fieldView->frame();
    for (int i = 0; i < 4; ++i)
        inputs[i] = fieldView->octet(i);
    members = &fieldView->members();
    QQmlContext *context = qmlContext(frame);
    accessible = &AccessibleMembers::of(inputs[0], context);
    static const int textChangedSlot = slot("deliverTextChanged()");
    static const int activeFocusSlot = slot("deliverActiveFocusChanged(bool)");
    const QVariant octetValidator = QVariant::fromValue(validator);
    frame->installEventFilter(this);
    for (int i = 0; i < 4; ++i) {
        QQuickItem *input = inputs[i];
        members->validator.write(input, octetValidator);
        if (!model.text(i).isEmpty())
            members->text.write(input, model.text(i));
        input->installEventFilter(this);
        QMetaObject::connect(input, members->activeFocusChanged.methodIndex(), this,
                             activeFocusSlot);
        QMetaObject::connect(input, members->textChanged.methodIndex(), this, textChangedSlot);
    }
    // The octets are named after the field, as the widget's after the editor: a reader says the
    // focused octet's name, not the field's that holds it.
    followName();
    describeOctets();
    if (QObject *own = accessible->attachedTo(q, false)) {
        static const int nameSlot = slot("followName()");
        QMetaObject::connect(own, accessible->nameChanged.methodIndex(), this, nameSlot);
    }
    if (model.isReadOnly())
        showReadOnly();
    fieldView->complete();
    if (!q->activeFocusOnTab())
        followTabChain();
}

void DotquadFieldPrivate::followName()
{
    QObject *own = accessible->attachedTo(q, false);
    const QString name = own ? accessible->name.read(own).toString() : QString();
    // Most fields are named alike: their octets share the last field's names, held once for
    // all. The first name, translated now, tells whether they still apply.
    static QString names[4];
    const QString first = Messages::octetName(0, name);
    if (first != names[0]) {
        names[0] = first;
        for (int i = 1; i < 4; ++i)
            names[i] = Messages::octetName(i, name);
    }
    for (int i = 0; i < 4; ++i)
        accessible->name.write(accessible->attachedTo(inputs[i]), names[i]);
}

void DotquadFieldPrivate::deliverActiveFocusChanged(bool focused)
{
    const int field = indexOf(sender());
    if (focused) {
        followEdits(field);
        describeOctets();
    }
    inputFocusChanged(field, focused);
}

void DotquadFieldPrivate::followEdits(int field)
{
    static const int textEditedSlot = slot("deliverTextEdited()");
    QMetaObject::connect(inputs[field], members->textEdited.methodIndex(), this, textEditedSlot,
                         Qt::UniqueConnection);
}

void DotquadFieldPrivate::showReadOnly()
{
    const bool readOnly = model.isReadOnly();
    for (QQuickItem *input : inputs) {
        members->readOnly.write(input, readOnly);
        QObject *attached = accessible->attachedTo(input);
        accessible->readOnly.write(attached, readOnly);
        // The editable-text role alone makes an octet editable to Qt, read-only or not.
        accessible->editable.write(attached, !readOnly);
    }
}

int DotquadFieldPrivate::indexOf(const QObject *input) const
{
    for (int i = 0; i < 4; ++i) {
        if (inputs[i] == input)
            return i;
    }
    return -1;
}

bool DotquadFieldPrivate::isOctet(const QQuickItem *item) const
{
    return item && indexOf(item) >= 0;
}

int DotquadFieldPrivate::focusedField(int fallback) const
{
    for (int i = 0; i < 4; ++i) {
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

QString DotquadFieldPrivate::octetText(int field) const
{
    return members->text.read(inputs[field]).toString();
}

void DotquadFieldPrivate::deliverTextChanged()
{
    const int field = indexOf(sender());
    const QString text = octetText(field);
    // Qt tells of a text set through the property itself: the model's, code's and assistive
    // technology's.
    if (personEditing() && QAccessible::isActive())
        announceTextChange(inputs[field], model.text(field), text);
    if (!model.isShowing(field) && !personEditing() && text != model.text(field)) {
        // Neither the model nor the person's own editing: assistive technology, or code, set
        // the text property. It passes the same gate as a person's entry, or is taken back.
        QPointer<QObject> guard(q);
        if (!model.requestText(field, text, AddressModel::Source::Assistive) && guard
            && octetText(field) != model.text(field))
            members->text.write(inputs[field], model.text(field));
        return;
    }
    model.fieldChanged(field, text);
    changedSinceFinished = true;
    describeOctets();
    // A change the model made is reported at textShown(), outside the input's own code.
    if (model.isShowing(field))
        return;
    QPointer<QObject> guard(q);
    Q_EMIT q->textChanged(model.dottedText());
    if (guard)
        updateAcceptable();
}

bool DotquadFieldPrivate::personEditing() const
{
    return forwarding || personPasting;
}

void DotquadFieldPrivate::deliverTextEdited()
{
    const int field = indexOf(sender());
    controller.edited(field, octetText(field));
}

void DotquadFieldPrivate::updateAcceptable()
{
    const bool now = model.isAcceptable();
    if (now == acceptable)
        return;
    acceptable = now;
    Q_EMIT q->acceptableInputChanged();
}

void DotquadFieldPrivate::showText(int field, const QString &text)
{
    // An input already holding the text, as after an assistive edit, tells nothing by itself.
    if (inputs[field] && octetText(field) != text) {
        members->text.write(inputs[field], text);
    } else {
        model.fieldChanged(field, text);
        changedSinceFinished = true;
        describeOctets();
    }
}

void DotquadFieldPrivate::textShown(int field)
{
    Q_UNUSED(field)
    QPointer<QObject> guard(q);
    Q_EMIT q->textChanged(model.dottedText());
    if (guard)
        updateAcceptable();
}

void DotquadFieldPrivate::addressChanged(const QString &address)
{
    QPointer<QObject> guard(q);
    Q_EMIT q->addressChanged(address);
    if (guard)
        Q_EMIT q->ipv4AddressChanged();
    if (guard)
        Q_EMIT q->prefixLengthChanged();
    if (guard)
        updateAcceptable();
}

void DotquadFieldPrivate::octetRejected(int field, const QString &text, const QString &message,
                                        AddressModel::Source source)
{
    if (inputs[field] && QAccessible::isActive() && controller.alertsRefusal(source)) {
        QAccessibleEvent alert(inputs[field], QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    Q_EMIT q->octetRejected(field, text, message);
}

void DotquadFieldPrivate::prefixPasted(int prefixLength)
{
    Q_EMIT q->prefixPasted(prefixLength);
}

void DotquadFieldPrivate::modeChanged()
{
    Q_EMIT q->modeChanged(q->mode());
}

void DotquadFieldPrivate::warningStyleChanged()
{
    Q_EMIT q->warningStyleChanged(q->warningStyle());
}

void DotquadFieldPrivate::readOnlyChanged()
{
    if (frame)
        showReadOnly();
    Q_EMIT q->readOnlyChanged(model.isReadOnly());
}

void DotquadFieldPrivate::pasteInto(int field)
{
    if (!inputs[field] || controller.paste(field, QGuiApplication::clipboard()->text()))
        return;
    // No address: the input's own paste, through its validator.
    followEdits(field);
    personPasting = true;
    members->paste.invoke(inputs[field]);
    personPasting = false;
}

void DotquadFieldPrivate::copyFrom(int field)
{
    if (inputs[field] && hasSelectedText(field))
        members->copy.invoke(inputs[field]);
    else
        controller.copyAddress();
}

void DotquadFieldPrivate::selectAllOf(int field)
{
    if (inputs[field])
        members->selectAll.invoke(inputs[field]);
}
