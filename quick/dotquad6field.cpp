// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquad6field.h"
#include "internal/dotquad6fieldprivate.h"

// Joins the public IPv6 field item to its private object. Reads and setters go to d->model, while
// the clipboard and selection calls choose a group with d->focusedField(0) and hand it to the
// private object. The constructor sets only flags and the warning style; the view waits for
// componentComplete(). The assertions let a warning style cross to the model and back as a plain
// number.
static_assert(int(Dotquad6Field::DialogWarning) == FieldModel::DialogWarning
                      && int(Dotquad6Field::ToolTipWarning) == FieldModel::ToolTipWarning
                      && int(Dotquad6Field::NoWarning) == FieldModel::NoWarning,
              "the model takes the field's warning style as it is");

Dotquad6Field::Dotquad6Field(QQuickItem *parent)
    : QQuickItem(parent)
    , d(new Dotquad6FieldPrivate(this))
{
    // As DotquadField: a focus scope in the Tab chain, whose groups are the stops, warning in a
    // tool tip.
    setFlag(ItemIsFocusScope);
    setActiveFocusOnTab(true);
    d->model.setWarningStyle(FieldModel::ToolTipWarning);
}

// Defaulted here because the header only forward-declares the private class, and unique_ptr needs
// the complete type to delete it.
Dotquad6Field::~Dotquad6Field() = default;

void Dotquad6Field::componentComplete()
{
    QQuickItem::componentComplete();
    d->createView();
}

QString Dotquad6Field::address() const
{
    return d->model.address();
}

void Dotquad6Field::setAddress(const QString &address)
{
    if (address.isEmpty())
        d->model.clear();
    else
        d->model.setAddressText(address);
}

void Dotquad6Field::writeAddress(const QString &address)
{
    // With only "fe80" typed, address() is "", so a binding that writes "" back stops here;
    // setAddress("") would empty the groups.
    if (address != this->address())
        setAddress(address);
}

QString Dotquad6Field::text() const
{
    return d->model.joinedText();
}

bool Dotquad6Field::hasAcceptableInput() const
{
    return d->model.isAcceptable();
}

bool Dotquad6Field::isReadOnly() const
{
    return d->model.isReadOnly();
}

void Dotquad6Field::setReadOnly(bool readOnly)
{
    d->model.setReadOnly(readOnly);
}

Dotquad6Field::WarningStyle Dotquad6Field::warningStyle() const
{
    return WarningStyle(d->model.warningStyle());
}

void Dotquad6Field::setWarningStyle(WarningStyle style)
{
    d->model.setWarningStyle(style);
}

void Dotquad6Field::clear()
{
    d->model.clear();
}

void Dotquad6Field::paste()
{
    d->pasteInto(d->focusedField(0));
}

void Dotquad6Field::copy()
{
    d->copyFrom(d->focusedField(0));
}

void Dotquad6Field::selectAll()
{
    d->selectAllOf(d->focusedField(0));
}
