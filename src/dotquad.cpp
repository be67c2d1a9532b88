// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquad.h"
#include "internal/dotquadpart.h"
#include "internal/dotquadprivate.h"

#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>

namespace {

AddressModel &modelOf(const Dotquad *editor)
{
    return DotquadPrivate::get(editor)->model;
}

} // namespace

Dotquad::Dotquad(QWidget *parent)
    : QLineEdit(parent)
{
    initDotquad();
}

Dotquad::~Dotquad()
{
    // Qt 6's QWidget destructor clears the focus of a field before the children go; nothing
    // may answer it with calls on an editor that is half destroyed.
    DotquadPrivate::get(this)->detach();
}

void Dotquad::initDotquad()
{
    QLineEdit::setReadOnly(true);
    // An address reads left to right in every language: in a right-to-left application the
    // layout would otherwise put the first octet on the right. Set before the children exist,
    // so they inherit it rather than each being told of a change.
    setLayoutDirection(Qt::LeftToRight);
    auto *d = new DotquadPrivate(this);
    initPartLineEdit();
    initLayout();
    d->attach();
}

void Dotquad::initPartLineEdit()
{
    for (DotquadPart *&field : partLineEdits)
        field = new DotquadPart(this);
    for (QLabel *&label : dotLabels) {
        label = new QLabel(this);
        label->setText(QStringLiteral("."));
        label->setAlignment(Qt::AlignCenter);
    }

    for (int i = 0; i < 3; ++i)
        QWidget::setTabOrder(partLineEdits[i], partLineEdits[i + 1]);
    // The frame itself is no stop for Tab, a click or the host's setFocus(): all lead to field 0.
    // While focus is inside, the field that has it becomes the proxy (see EditorFrame).
    setFocusProxy(partLineEdits[0]);

    for (DotquadPart *field : partLineEdits)
        connect(field, SIGNAL(textChanged(QString)), this, SLOT(slot_text_Changed(QString)));
}

void Dotquad::initLayout()
{
    setStyleSheet(QStringLiteral("QLineEdit{border-width:0.5;border-style:outset}"));

    auto *layout = new QHBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        layout->addWidget(partLineEdits[i]);
        layout->addWidget(dotLabels[i]);
    }
    layout->addWidget(partLineEdits[3]);
    layout->setSpacing(0);
    const QMargins margins = DotquadPrivate::layoutMargins();
    layout->setContentsMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
    setLayout(layout);
}

void Dotquad::slot_text_Changed(const QString &text)
{
    DotquadPrivate *d = DotquadPrivate::get(this);
    const QObject *field = sender(); // asked once: it locks
    for (int i = 0; i < 4 && d; ++i) {
        if (field == partLineEdits[i]) {
            d->fieldTextChanged(i, text);
            return;
        }
    }
}

QString Dotquad::getTextFromLineEdit()
{
    const AddressModel &model = modelOf(this);
    for (int i = 0; i < 4; ++i) {
        if (model.text(i).isEmpty())
            return QStringLiteral("Error");
    }
    return model.dottedText();
}

void Dotquad::setTextToLineEdit(const QString &text)
{
    modelOf(this).setAddressText(text);
}

void Dotquad::clearTextInLineEdit()
{
    modelOf(this).clear();
}

void Dotquad::setCurrentFocus()
{
    partLineEdits[0]->setFocus(Qt::OtherFocusReason);
    partLineEdits[0]->selectAll();
}

void Dotquad::setStyleSheetInLineEdit(const QString &styleSheet)
{
    for (DotquadPart *field : partLineEdits)
        field->setStyleSheet(styleSheet);
}

QString Dotquad::address() const
{
    return modelOf(this).address();
}

void Dotquad::setAddress(const QString &address)
{
    if (address.isEmpty())
        modelOf(this).clear();
    else
        modelOf(this).setAddressText(address);
}

void Dotquad::writeAddress(const QString &address)
{
    // A property keeps its value when written it; the call clears, as it always did.
    if (address != this->address())
        setAddress(address);
}

Dotquad::Mode Dotquad::mode() const
{
    return modelOf(this).mode() == AddressRules::Mode::Netmask ? NetmaskMode : AddressMode;
}

void Dotquad::setMode(Mode mode)
{
    if (mode != AddressMode && mode != NetmaskMode)
        return;
    modelOf(this).setMode(mode == NetmaskMode ? AddressRules::Mode::Netmask
                                              : AddressRules::Mode::Address);
}

int Dotquad::prefixLength() const
{
    bool ok = false;
    const quint32 number = toIPv4Address(&ok);
    return ok ? AddressRules::prefixOfMask(number) : -1;
}

void Dotquad::setPrefixLength(int prefixLength)
{
    if (prefixLength >= 0 && prefixLength <= 32)
        setIPv4Address(AddressRules::maskOfPrefix(prefixLength));
}

void Dotquad::setFieldRange(int field, int minimum, int maximum)
{
    modelOf(this).setRange(field, minimum, maximum);
}

int Dotquad::fieldMinimum(int field) const
{
    return field >= 0 && field < 4 ? modelOf(this).range(field).minimum : -1;
}

int Dotquad::fieldMaximum(int field) const
{
    return field >= 0 && field < 4 ? modelOf(this).range(field).maximum : -1;
}

quint32 Dotquad::toIPv4Address(bool *ok) const
{
    return modelOf(this).number(ok);
}

void Dotquad::setIPv4Address(quint32 address)
{
    modelOf(this).setAddressText(AddressRules::fromNumber(address));
}

QHostAddress Dotquad::hostAddress() const
{
    bool ok = false;
    const quint32 number = toIPv4Address(&ok);
    return ok ? QHostAddress(number) : QHostAddress();
}

void Dotquad::setHostAddress(const QHostAddress &address)
{
    if (address.protocol() == QAbstractSocket::IPv4Protocol)
        setIPv4Address(address.toIPv4Address());
}

static_assert(int(Dotquad::DialogWarning) == AddressModel::DialogWarning
                      && int(Dotquad::ToolTipWarning) == AddressModel::ToolTipWarning
                      && int(Dotquad::NoWarning) == AddressModel::NoWarning,
              "the model takes the editor's warning style as it is");

Dotquad::WarningStyle Dotquad::warningStyle() const
{
    return WarningStyle(modelOf(this).warningStyle());
}

void Dotquad::setWarningStyle(WarningStyle style)
{
    modelOf(this).setWarningStyle(style);
}

bool Dotquad::isReadOnly() const
{
    return modelOf(this).isReadOnly();
}

void Dotquad::setReadOnly(bool readOnly)
{
    modelOf(this).setReadOnly(readOnly);
}

QSize Dotquad::minimumSizeHint() const
{
    // The frame's own hint is a line edit's, one character wide; the fields' layout knows what
    // four octets and their dots take.
    const QSize own = QLineEdit::minimumSizeHint();
    return layout() ? own.expandedTo(layout()->totalMinimumSize()) : own;
}
