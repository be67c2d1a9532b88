// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadfield.h"
#include "internal/dotquadfieldprivate.h"

#include <cmath>

// Puts the public IPv4 field item over its private object, whose model holds the octets, mode,
// ranges and warning style. Prefix lengths and numbers are not stored: they are computed from the
// model's number when read, and written as address text, so every form of the address ends in
// setAddress() or the model's setAddressText(). The write functions behind the properties first
// compare with the value now read, then call the plain setters.
static_assert(int(DotquadField::DialogWarning) == AddressModel::DialogWarning
                      && int(DotquadField::ToolTipWarning) == AddressModel::ToolTipWarning
                      && int(DotquadField::NoWarning) == AddressModel::NoWarning,
              "the model takes the field's warning style as it is");

DotquadField::DotquadField(QQuickItem *parent)
    : QQuickItem(parent)
    , d(new DotquadFieldPrivate(this))
{
    // Focus given to the field goes to the octet that holds the scope's focus: the first, but
    // for a return of the window's focus.
    setFlag(ItemIsFocusScope);
    // In the Tab chain as a text field is; its octets are the stops.
    setActiveFocusOnTab(true);
    // A tool tip under the field is the Qt Quick way; a modal box interrupts a touch screen.
    d->model.setWarningStyle(AddressModel::ToolTipWarning);
}

DotquadField::~DotquadField() = default;

void DotquadField::componentComplete()
{
    // QML has assigned the initial property values by now, so the view is built over a model that
    // already holds them.
    QQuickItem::componentComplete();
    d->createView();
}

QString DotquadField::address() const
{
    return d->model.address();
}

void DotquadField::setAddress(const QString &address)
{
    if (address.isEmpty())
        d->model.clear();
    else
        d->model.setAddressText(address);
}

void DotquadField::writeAddress(const QString &address)
{
    if (address != this->address())
        setAddress(address);
}

QString DotquadField::text() const
{
    return d->model.dottedText();
}

bool DotquadField::hasAcceptableInput() const
{
    return d->model.isAcceptable();
}

DotquadField::Mode DotquadField::mode() const
{
    return d->model.mode() == AddressRules::Mode::Netmask ? NetmaskMode : AddressMode;
}

void DotquadField::setMode(Mode mode)
{
    // QML can write any int here; a number that matches neither value falls through and leaves the
    // mode as it was.
    if (mode == AddressMode)
        d->model.setMode(AddressRules::Mode::Address);
    else if (mode == NetmaskMode)
        d->model.setMode(AddressRules::Mode::Netmask);
}

int DotquadField::prefixLength() const
{
    bool ok = false;
    const quint32 number = d->model.number(&ok);
    return ok ? AddressRules::prefixOfMask(number) : -1;
}

void DotquadField::setPrefixLength(int prefixLength)
{
    if (prefixLength >= 0 && prefixLength <= 32)
        setIPv4Address(AddressRules::maskOfPrefix(prefixLength));
}

void DotquadField::writePrefixLength(int prefixLength)
{
    if (prefixLength != this->prefixLength())
        setPrefixLength(prefixLength);
}

quint32 DotquadField::toIPv4Address(bool *ok) const
{
    return d->model.number(ok);
}

void DotquadField::setIPv4Address(quint32 address)
{
    d->model.setAddressText(AddressRules::fromNumber(address));
}

double DotquadField::ipv4AddressNumber() const
{
    // A double holds every 32-bit integer exactly, so nothing is lost on the way to QML.
    return toIPv4Address();
}

void DotquadField::setIPv4AddressNumber(double address)
{
    // The order matters: NaN fails the first comparison, and the bounds rule out values whose cast
    // to quint32 would be undefined. 1.5 fails the floor test, and 0 written over an incomplete
    // address equals what is read, so the typed octets stay.
    if (address >= 0 && address <= 4294967295.0 && address == std::floor(address)
        && address != ipv4AddressNumber())
        setIPv4Address(quint32(address));
}

bool DotquadField::isReadOnly() const
{
    return d->model.isReadOnly();
}

void DotquadField::setReadOnly(bool readOnly)
{
    d->model.setReadOnly(readOnly);
}

DotquadField::WarningStyle DotquadField::warningStyle() const
{
    return WarningStyle(d->model.warningStyle());
}

void DotquadField::setWarningStyle(WarningStyle style)
{
    d->model.setWarningStyle(style);
}

void DotquadField::setFieldRange(int field, int minimum, int maximum)
{
    d->model.setRange(field, minimum, maximum);
}

int DotquadField::fieldMinimum(int field) const
{
    // An index outside 0 to 3 never reaches the model; -1 cannot be mistaken for an octet's limit.
    return field >= 0 && field < 4 ? d->model.range(field).minimum : -1;
}

int DotquadField::fieldMaximum(int field) const
{
    return field >= 0 && field < 4 ? d->model.range(field).maximum : -1;
}

void DotquadField::clear()
{
    d->model.clear();
}

void DotquadField::paste()
{
    d->pasteInto(d->focusedField(0));
}

void DotquadField::copy()
{
    d->copyFrom(d->focusedField(0));
}

void DotquadField::selectAll()
{
    d->selectAllOf(d->focusedField(0));
}
