// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadfieldprivate.h"
#include "dotquadfield.h"
#include "octetvalidator.h"

#include <QPointer>

// Connects an AddressModel to the four octet inputs and to the public field's signals. The model's
// View calls update the inputs or are emitted as signals, as are the base class's report hooks.
// The base receives the model's address before the model is constructed, so it can only store it
// at that point.
DotquadFieldPrivate::DotquadFieldPrivate(DotquadField *field)
    : QuickFieldPrivate(field, &model)
    , model(field, this)
    , q(field)
{
    validator = new OctetValidator(this);
}

FieldView *DotquadFieldPrivate::makeView()
{
    // Without an "x", "000" is measured as one string, and each input gets that width plus 4.
    static const FieldView::Shape shape = {"FieldView.qml", 4, "000"};
    return FieldView::create(q, shape);
}

QString DotquadFieldPrivate::joinedText() const
{
    return model.dottedText();
}

void DotquadFieldPrivate::reportText(const QString &text)
{
    Q_EMIT q->textChanged(text);
}

void DotquadFieldPrivate::reportAcceptable()
{
    Q_EMIT q->acceptableInputChanged();
}

void DotquadFieldPrivate::reportAccepted()
{
    Q_EMIT q->accepted();
}

void DotquadFieldPrivate::reportEditingFinished()
{
    Q_EMIT q->editingFinished();
}

void DotquadFieldPrivate::showText(int field, const QString &text)
{
    showFieldText(field, text);
}

void DotquadFieldPrivate::textShown(int field)
{
    Q_UNUSED(field)
    fieldTextShown();
}

void DotquadFieldPrivate::addressChanged(const QString &address)
{
    // One address change raises three signals, whether or not the prefix length differs, and a
    // handler of any may delete the field. Hence the test before each further step: if the field
    // is deleted during ipv4AddressChanged, neither prefixLengthChanged nor addressReported()
    // follows.
    QPointer<QObject> guard(q);
    Q_EMIT q->addressChanged(address);
    if (guard)
        Q_EMIT q->ipv4AddressChanged();
    if (guard)
        Q_EMIT q->prefixLengthChanged();
    if (guard)
        addressReported();
}

void DotquadFieldPrivate::octetRejected(int field, const QString &text, const QString &message,
                                        AddressModel::Source source)
{
    alertRefusal(field, source);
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
    // Ahead of the signal, after which the field may be gone.
    readOnlyShown();
    Q_EMIT q->readOnlyChanged(model.isReadOnly());
}
