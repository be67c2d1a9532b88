// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadfieldprivate.h"
#include "dotquadfield.h"
#include "messages.h"
#include "octetvalidator.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>

DotquadFieldPrivate::DotquadFieldPrivate(DotquadField *field)
    : model(field, this)
    , q(field)
    , validator(new OctetValidator(this))
{
}

DotquadFieldPrivate::~DotquadFieldPrivate() = default;

void DotquadFieldPrivate::createView()
{
    QQmlEngine *engine = qmlEngine(q);
    if (!engine || view)
        return;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/dotquad/FieldView.qml")));
    QObject *object = component.beginCreate(qmlContext(q));
    view = qobject_cast<QQuickItem *>(object);
    if (!view) {
        qWarning("DotquadField: %s", qPrintable(component.errorString()));
        delete object;
        return;
    }
    view->setParent(q);
    view->setParentItem(q);
    component.completeCreate();
    QStringList names;
    for (int i = 0; i < 4; ++i)
        names.append(Messages::octetName(i, QString()));
    view->setProperty("octetNames", names);
    view->setProperty("readOnly", model.isReadOnly());

    const QVariantList octets = view->property("octets").toList();
    for (int i = 0; i < 4; ++i) {
        QQuickItem *input = octets.value(i).value<QQuickItem *>();
        inputs[i] = input;
        input->setProperty("validator", QVariant::fromValue(validator));
        input->setProperty("text", model.text(i));
        input->installEventFilter(this);
        connect(input, &QQuickItem::activeFocusChanged, this,
                [this, i](bool focused) { inputFocusChanged(i, focused); });
        connect(input, SIGNAL(textChanged()), this, SLOT(deliverTextChanged()));
        connect(input, SIGNAL(textEdited()), this, SLOT(deliverTextEdited()));
    }
    // Within the view's focus scope, which the field's focus reaches first.
    inputs[0]->setFocus(true);
    connect(view, SIGNAL(warningClosed()), this, SLOT(deliverWarningClosed()));
    q->setImplicitSize(view->implicitWidth(), view->implicitHeight());
    connect(view, &QQuickItem::implicitWidthChanged, q,
            [this] { q->setImplicitWidth(view->implicitWidth()); });
    connect(view, &QQuickItem::implicitHeightChanged, q,
            [this] { q->setImplicitHeight(view->implicitHeight()); });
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

QString DotquadFieldPrivate::octetText(int field) const
{
    return inputs[field]->property("text").toString();
}

void DotquadFieldPrivate::deliverTextChanged()
{
    const int field = indexOf(sender());
    const QString text = octetText(field);
    if (!model.isShowing(field) && !personEditing() && text != model.text(field)) {
        // Neither the model nor the person's own editing: assistive technology, or code, set
        // the text property. It passes the same gate as a person's entry, or is taken back.
        QPointer<QObject> guard(q);
        if (!model.requestText(field, text, AddressModel::Source::Assistive) && guard
            && octetText(field) != model.text(field))
            inputs[field]->setProperty("text", model.text(field));
        return;
    }
    model.fieldChanged(field, text);
    changedSinceFinished = true;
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
    const QString text = octetText(field);
    if (text.length() != AddressRules::longestOctet)
        return;
    // The warning may delete the field: it waits until the input's key handling is over, or
    // for the next turn of the event loop after an input method's commit.
    if (handlingKey == field) {
        pendingEntry = text;
    } else {
        QTimer::singleShot(0, this, [this, field, text] { completeEntry(field, text); });
    }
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
        inputs[field]->setProperty("text", text);
    } else {
        model.fieldChanged(field, text);
        changedSinceFinished = true;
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
    // Assistive technology hears of its refused edit; the person's warning follows elsewhere.
    if (source == AddressModel::Source::Assistive && inputs[field] && QAccessible::isActive()) {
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
    if (view)
        view->setProperty("readOnly", model.isReadOnly());
    Q_EMIT q->readOnlyChanged(model.isReadOnly());
}

void DotquadFieldPrivate::pasteInto(int field)
{
    // Modal to the host's paste() as to the keys: a refused paste's dialog would take the open
    // one's replacement away.
    if (model.isReadOnly() || !inputs[field] || dialogOpen)
        return;
    const AddressModel::Paste paste =
            model.judgePaste(field, QGuiApplication::clipboard()->text());
    if (paste.outcome == AddressModel::Paste::NoAddress) {
        // Anything else is the input's own paste, through its validator.
        personPasting = true;
        QMetaObject::invokeMethod(inputs[field], "paste");
        personPasting = false;
        return;
    }
    // The address is reported on the way, and a slot may delete the field.
    QPointer<QObject> guard(q);
    if (!model.paste(paste, AddressModel::Source::Person) || !guard)
        return;
    if (paste.outcome == AddressModel::Paste::Refused) {
        warn(field, paste.message);
        return;
    }
    // Focus goes to the octet after the pasted ones, or stays at the end of the last.
    const int after = paste.first + paste.octets.size();
    if (after < 4) {
        inputs[after]->forceActiveFocus(Qt::OtherFocusReason);
        selectAllOf(after);
    } else {
        inputs[3]->forceActiveFocus(Qt::OtherFocusReason);
        inputs[3]->setProperty("cursorPosition", model.text(3).length());
    }
}

void DotquadFieldPrivate::copyFrom(int field)
{
    if (inputs[field] && !inputs[field]->property("selectedText").toString().isEmpty())
        QMetaObject::invokeMethod(inputs[field], "copy");
    else if (!model.address().isEmpty())
        QGuiApplication::clipboard()->setText(model.address());
}

void DotquadFieldPrivate::selectAllOf(int field)
{
    if (inputs[field])
        QMetaObject::invokeMethod(inputs[field], "selectAll");
}
