// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquad6private.h"
#include "dotquad6.h"
#include "groupfield.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

// Stands between the IPv6 model and the editor's widgets. The constructor builds the row of group
// fields and colons and then hands the fields to the front end. Model texts enter a field through
// showText(); a field's change comes back through fieldTextChanged() and, once the front end
// agrees, leaves as textChanged with the joined text. The model's other reports become editor
// signals.
Dotquad6Private::Dotquad6Private(Dotquad6 *editor)
    : QObject(editor)
    , model(this, this)
    , controller(&model, &frontEnd, this, WidgetFrontEnd::options())
    , editor(editor)
{
    editor->QLineEdit::setReadOnly(true);
    // Left to right in every language, set before the fields exist (see Dotquad).
    editor->setLayoutDirection(Qt::LeftToRight);
    auto *layout = new QHBoxLayout(editor);
    // colons[i - 1] sits between fields[i - 1] and fields[i]: i = 0 adds just a field, i = 1 adds
    // colons[0] and then fields[1].
    for (int i = 0; i < Ipv6Rules::groupCount; ++i) {
        if (i > 0) {
            colons[i - 1] = new QLabel(QStringLiteral(":"), editor);
            colons[i - 1]->setAlignment(Qt::AlignCenter);
            layout->addWidget(colons[i - 1]);
        }
        fields[i] = new GroupField(editor);
        layout->addWidget(fields[i]);
        if (i > 0)
            QWidget::setTabOrder(fields[i - 1], fields[i]);
        GroupField *field = fields[i];
        connect(field, &QLineEdit::textChanged, this,
                [this, i](const QString &text) { fieldTextChanged(i, text); });
    }
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 2, 1);
    editor->setFocusProxy(fields[0]);
    // Last, because it takes the whole array: every field must exist by now.
    frontEnd.attach(editor, &model, &controller, fields);
}

Dotquad6Private *Dotquad6Private::get(const Dotquad6 *editor)
{
    return editor->d;
}

void Dotquad6Private::fieldTextChanged(int field, const QString &text)
{
    if (frontEnd.fieldTextChanged(field, text))
        reportFieldChange();
}

void Dotquad6Private::reportFieldChange()
{
    const QString joined = model.joinedText();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(editor, model.address());
        QAccessible::updateAccessibility(&event);
    }
    // After the accessibility event: a slot may delete the editor, and this child object with it.
    Q_EMIT editor->textChanged(joined);
}

void Dotquad6Private::showText(int field, const QString &text)
{
    // When the text differs, setText() emits textChanged before it returns, so fieldTextChanged()
    // runs inside this call.
    fields[field]->setText(text);
}

void Dotquad6Private::textShown(int field)
{
    if (frontEnd.takeShownChange(field))
        reportFieldChange();
}

void Dotquad6Private::addressChanged(const QString &address)
{
    Q_EMIT editor->addressChanged(address);
}

void Dotquad6Private::groupRejected(int field, const QString &text, const QString &message,
                                    FieldModel::Source source)
{
    // A slot may delete the editor and this object with it, so `alive` is tested before any member
    // is touched.
    QPointer<Dotquad6> alive(editor);
    Q_EMIT editor->groupRejected(field, text, message);
    if (!alive || !QAccessible::isActive() || !controller.alertsRefusal(source))
        return;
    QAccessibleEvent event(fields[field], QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void Dotquad6Private::prefixPasted(int prefixLength)
{
    Q_EMIT editor->prefixPasted(prefixLength);
}

void Dotquad6Private::zonePasted(const QString &zone)
{
    Q_EMIT editor->zonePasted(zone);
}

void Dotquad6Private::warningStyleChanged()
{
    Q_EMIT editor->warningStyleChanged(editor->warningStyle());
}

void Dotquad6Private::readOnlyChanged()
{
    frontEnd.setReadOnly(model.isReadOnly());
    Q_EMIT editor->readOnlyChanged(model.isReadOnly());
}
