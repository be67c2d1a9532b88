// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquad6.h"
#include "internal/dotquad6private.h"
#include "internal/groupfield.h"

#include <QHostAddress>
#include <QLayout>

Dotquad6::Dotquad6(QWidget *parent)
    : QLineEdit(parent)
    , d(new Dotquad6Private(this))
{
}

Dotquad6::~Dotquad6()
{
    // Runs while this is still a Dotquad6; the child widgets go only later, in the base class's
    // destructor.
    d->detach();
}

QString Dotquad6::address() const
{
    return d->model.address();
}

void Dotquad6::setAddress(const QString &address)
{
    if (address.isEmpty())
        d->model.clear();
    else
        d->model.setAddressText(address);
}

void Dotquad6::writeAddress(const QString &address)
{
    // The comparison is of text, so another spelling of the same address still goes through.
    // Writing an empty string while the address is incomplete does nothing, which keeps half-typed
    // groups.
    if (address != this->address())
        setAddress(address);
}

QHostAddress Dotquad6::hostAddress() const
{
    Ipv6Rules::Address groups;
    if (!d->model.groups(&groups))
        return QHostAddress();
    Q_IPV6ADDR bytes;
    for (int i = 0; i < Ipv6Rules::groupCount; ++i) {
        // High byte first, the network order Q_IPV6ADDR holds: group 0x2001 becomes 0x20, then
        // 0x01.
        bytes[2 * i] = quint8(groups[i] >> 8);
        bytes[2 * i + 1] = quint8(groups[i] & 0xff);
    }
    return QHostAddress(bytes);
}

void Dotquad6::setHostAddress(const QHostAddress &address)
{
    // An IPv4 or null address leaves the fields as they are; it does not clear them.
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return;
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    Ipv6Rules::Address groups;
    for (int i = 0; i < Ipv6Rules::groupCount; ++i)
        groups[i] = quint16(bytes[2 * i] << 8 | bytes[2 * i + 1]);
    d->model.setAddress(groups);
}

// Gives text for an incomplete address too; eight empty fields read as seven colons, which
// DotquadDelegate tests for. QLineEdit::text() is not virtual, so a base pointer reaches the
// frame's own text.
QString Dotquad6::text() const
{
    return d->model.joinedText();
}

static_assert(int(Dotquad6::DialogWarning) == FieldModel::DialogWarning
                      && int(Dotquad6::ToolTipWarning) == FieldModel::ToolTipWarning
                      && int(Dotquad6::NoWarning) == FieldModel::NoWarning,
              "the model takes the editor's warning style as it is");

Dotquad6::WarningStyle Dotquad6::warningStyle() const
{
    return WarningStyle(d->model.warningStyle());
}

void Dotquad6::setWarningStyle(WarningStyle style)
{
    d->model.setWarningStyle(style);
}

bool Dotquad6::isReadOnly() const
{
    return d->model.isReadOnly();
}

void Dotquad6::setReadOnly(bool readOnly)
{
    d->model.setReadOnly(readOnly);
}

void Dotquad6::clear()
{
    d->model.clear();
}

void Dotquad6::setCurrentFocus()
{
    d->fields[0]->setFocus(Qt::OtherFocusReason);
    d->fields[0]->selectAll();
}

QSize Dotquad6::sizeHint() const
{
    return minimumSizeHint();
}

QSize Dotquad6::minimumSizeHint() const
{
    const QSize own = QLineEdit::minimumSizeHint();
    // Takes the larger of each dimension: 100x24 and 300x20 give 300x24.
    return layout() ? own.expandedTo(layout()->totalMinimumSize()) : own;
}
