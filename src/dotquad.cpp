// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquad.h"
#include "internal/addressrules.h"
#include "internal/dotquadpart.h"
#include "internal/dotquadprivate.h"
#include "internal/framevalidator.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace {

// Tells assistive technology that field `index` of `editor`, which now holds `texts`, held
// `removed` before: a text update for readers of the editor's text, a value change for those
// of its value.
void announceChange(Dotquad *editor, const QStringList &texts, int index, const QString &removed)
{
    int position = 0;
    for (int i = 0; i < index; ++i)
        position += texts.at(i).length() + 1;
    QAccessibleTextUpdateEvent textEvent(editor, position, removed, texts.at(index));
    QAccessible::updateAccessibility(&textEvent);
    QAccessibleValueChangeEvent valueEvent(editor, AddressRules::dotted(texts));
    QAccessible::updateAccessibility(&valueEvent);
}

} // namespace

Dotquad::Dotquad(QWidget *parent)
    : QLineEdit(parent)
{
    initDotquad();
}

Dotquad::~Dotquad()
{
    // Qt 6's QWidget destructor clears the focus of a field before the children go; the focus
    // unit must not answer it with calls on an editor that is half destroyed.
    DotquadPrivate::of(partLineEdits[0])->detach();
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
    d->attach(partLineEdits);
    setValidator(new FrameValidator(partLineEdits[0], this));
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
    // While focus is inside, the field that has it becomes the proxy (see DotquadPrivate).
    setFocusProxy(partLineEdits[0]);

    for (int i = 0; i < 3; ++i)
        partLineEdits[i]->setNextLineEdit(partLineEdits[i + 1]);
    for (int i = 1; i < 4; ++i)
        partLineEdits[i]->setPrevLineEdit(partLineEdits[i - 1]);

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
    layout->setContentsMargins(1, 1, 2, 1);
    setLayout(layout);
}

void Dotquad::slot_text_Changed(const QString &text)
{
    // Null only while the editor is being destroyed.
    QPointer<DotquadPrivate> d = DotquadPrivate::of(partLineEdits[0]);
    // The other fields matter too: read them all.
    const QStringList texts = partLineEdits[0]->texts();
    for (int i = 0; i < 4; ++i) {
        if (d && sender() == partLineEdits[i]) {
            const QString removed = d->fieldChanged(i, text);
            // Before the signal: the host's slot may delete the editor.
            if (QAccessible::isActive())
                announceChange(this, texts, i, removed);
        }
    }
    Q_EMIT sigTextChanged(AddressRules::dotted(texts));
    if (d)
        d->addressMayHaveChanged();
}

QString Dotquad::getTextFromLineEdit()
{
    const QStringList texts = partLineEdits[0]->texts();
    if (texts.contains(QString()))
        return QStringLiteral("Error");
    return AddressRules::dotted(texts);
}

void Dotquad::setTextToLineEdit(const QString &text)
{
    const QStringList octets = AddressRules::splitAddress(text, partLineEdits[0]->constraints());
    if (octets.isEmpty())
        return;
    const DotquadPrivate::AddressBatch batch(this);
    for (int i = 0; i < 4; ++i)
        partLineEdits[i]->setText(octets.at(i));
}

void Dotquad::clearTextInLineEdit()
{
    const DotquadPrivate::AddressBatch batch(this);
    for (DotquadPart *field : partLineEdits)
        field->clear();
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
    return partLineEdits[0]->address();
}

void Dotquad::setAddress(const QString &address)
{
    const DotquadPrivate::AddressBatch batch(this);
    if (address.isEmpty())
        clearTextInLineEdit();
    else
        setTextToLineEdit(address);
}

Dotquad::Mode Dotquad::mode() const
{
    return partLineEdits[0]->mode() == AddressRules::Mode::Netmask ? NetmaskMode : AddressMode;
}

void Dotquad::setMode(Mode mode)
{
    const AddressRules::Mode rule =
            mode == NetmaskMode ? AddressRules::Mode::Netmask : AddressRules::Mode::Address;
    // The texts stay, but what they mean may not: addressChanged follows.
    const DotquadPrivate::AddressBatch batch(this);
    for (DotquadPart *field : partLineEdits)
        field->setMode(rule);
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
    if (field >= 0 && field < 4 && AddressRules::isValidRange(minimum, maximum)) {
        const DotquadPrivate::AddressBatch batch(this);
        partLineEdits[field]->setRange({minimum, maximum});
    }
}

int Dotquad::fieldMinimum(int field) const
{
    return field >= 0 && field < 4 ? partLineEdits[field]->range().minimum : -1;
}

int Dotquad::fieldMaximum(int field) const
{
    return field >= 0 && field < 4 ? partLineEdits[field]->range().maximum : -1;
}

quint32 Dotquad::toIPv4Address(bool *ok) const
{
    return AddressRules::numberOf(address(), ok);
}

void Dotquad::setIPv4Address(quint32 address)
{
    setTextToLineEdit(AddressRules::fromNumber(address));
}

static_assert(int(Dotquad::DialogWarning) == DotquadPart::DialogWarning
                      && int(Dotquad::ToolTipWarning) == DotquadPart::ToolTipWarning
                      && int(Dotquad::NoWarning) == DotquadPart::NoWarning,
              "the fields take the editor's warning style as it is");

Dotquad::WarningStyle Dotquad::warningStyle() const
{
    return WarningStyle(partLineEdits[0]->warning());
}

void Dotquad::setWarningStyle(WarningStyle style)
{
    partLineEdits[0]->setWarning(DotquadPart::Warning(style));
}

bool Dotquad::isReadOnly() const
{
    return partLineEdits[0]->isReadOnly();
}

void Dotquad::setReadOnly(bool readOnly)
{
    for (DotquadPart *field : partLineEdits)
        field->setReadOnly(readOnly);
}
