// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquad.h"
#include "accessibleaddress.h"
#include "accessiblefactory.h"
#include "addresstext.h"
#include "dotquadpart.h"
#include "framevalidator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>

Dotquad::Dotquad(QWidget *parent)
    : QLineEdit(parent)
{
    installDotquadAccessibility();
    initDotquad();
}

Dotquad::~Dotquad() = default;

void Dotquad::initDotquad()
{
    setReadOnly(true);
    // An address reads left to right in every language: in a right-to-left application the
    // layout would otherwise put the first octet on the right. Set before the children exist,
    // so they inherit it rather than each being told of a change.
    setLayoutDirection(Qt::LeftToRight);
    initPartLineEdit();
    initLayout();
    setValidator(new FrameValidator(partLineEdits, this));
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
    // While focus is inside, the field that has it becomes the proxy (see DotquadPart).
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
    if (auto *field = qobject_cast<DotquadPart *>(sender())) {
        field->markChanged();
        // Before the signal: the host's slot may delete the editor.
        AccessibleAddress::announceChange(this, field, text);
    }
    // The other fields matter too: read them all.
    Q_EMIT sigTextChanged(AddressText::dotted(partLineEdits));
}

QString Dotquad::getTextFromLineEdit()
{
    for (DotquadPart *field : partLineEdits) {
        if (field->text().isEmpty())
            return QStringLiteral("Error");
    }
    return AddressText::dotted(partLineEdits);
}

void Dotquad::setTextToLineEdit(const QString &text)
{
    if (!AddressText::isDotted(text))
        return;
    const QStringList octets = text.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        partLineEdits[i]->setText(octets.at(i));
}

void Dotquad::clearTextInLineEdit()
{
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
    return AddressText::canonical(partLineEdits);
}

void Dotquad::setAddress(const QString &address)
{
    if (address.isEmpty())
        clearTextInLineEdit();
    else
        setTextToLineEdit(address);
}
