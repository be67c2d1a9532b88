// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquad6fieldprivate.h"
#include "dotquad6field.h"
#include "groupvalidator.h"

#include <QPointer>

// Passes calls between an Ipv6Model and the public field. The model's reports arrive through its
// View overrides and become a change in the inputs or a signal of the field; the base class's
// report hooks end as signals too. The base is built before the model, so its constructor may
// store the model's address but not use the model.
Dotquad6FieldPrivate::Dotquad6FieldPrivate(Dotquad6Field *field)
    : QuickFieldPrivate(field, &model)
    , model(field, this)
    , q(field)
{
    validator = new GroupValidator(this);
}

// Each input gets four times the width of the font's widest hex digit, plus 4. Null if the QML
// file doesn't declare groupCount inputs and one separator fewer.
FieldView *Dotquad6FieldPrivate::makeView()
{
    // "x": the widest hex digit.
    static const FieldView::Shape shape = {"Field6View.qml", Ipv6Rules::groupCount, "xxxx"};
    return FieldView::create(q, shape);
}

QString Dotquad6FieldPrivate::joinedText() const
{
    return model.joinedText();
}

QString Dotquad6FieldPrivate::spokenText() const
{
    // Complete, the address is read in one form, the canonical one, as the widget Dotquad6
    // reads it; until then as its groups show it.
    const QString address = model.address();
    return address.isEmpty() ? model.joinedText() : address;
}

void Dotquad6FieldPrivate::reportText(const QString &text)
{
    Q_EMIT q->textChanged(text);
}

void Dotquad6FieldPrivate::reportAcceptable()
{
    Q_EMIT q->acceptableInputChanged();
}

void Dotquad6FieldPrivate::reportAccepted()
{
    Q_EMIT q->accepted();
}

void Dotquad6FieldPrivate::reportEditingFinished()
{
    Q_EMIT q->editingFinished();
}

void Dotquad6FieldPrivate::showText(int field, const QString &text)
{
    showFieldText(field, text);
}

void Dotquad6FieldPrivate::textShown(int field)
{
    Q_UNUSED(field)
    fieldTextShown();
}

void Dotquad6FieldPrivate::addressChanged(const QString &address)
{
    // A handler may delete the field, which clears the guard; addressReported() must not run then.
    QPointer<QObject> guard(q);
    Q_EMIT q->addressChanged(address);
    if (guard)
        addressReported();
}

void Dotquad6FieldPrivate::groupRejected(int field, const QString &text, const QString &message,
                                         FieldModel::Source source)
{
    // Before the signal: nothing here may touch the field once a handler could have deleted it.
    alertRefusal(field, source);
    Q_EMIT q->groupRejected(field, text, message);
}

void Dotquad6FieldPrivate::prefixPasted(int prefixLength)
{
    Q_EMIT q->prefixPasted(prefixLength);
}

void Dotquad6FieldPrivate::zonePasted(const QString &zone)
{
    Q_EMIT q->zonePasted(zone);
}

void Dotquad6FieldPrivate::warningStyleChanged()
{
    Q_EMIT q->warningStyleChanged(q->warningStyle());
}

void Dotquad6FieldPrivate::readOnlyChanged()
{
    readOnlyShown();
    Q_EMIT q->readOnlyChanged(model.isReadOnly());
}
