// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "warningpresenter.h"
#include "dotquadprivate.h"
#include "messages.h"

#include <QMessageBox>
#include <QPointer>
#include <QToolTip>

namespace {

// The field whose warning the tool tip shows, if any: the tip belongs to the editor, the
// field's parent.
QPointer<QWidget> fieldWithTip;

} // namespace

void WarningPresenter::showBox(QWidget *field, const QString &message)
{
    hideTip(field);
    // On the heap, unlike QMessageBox::warning(): a box on the stack would not survive its
    // field's deletion while it runs its event loop.
    auto *box = new QMessageBox(QMessageBox::Warning, Messages::errorTitle(), message,
                                QMessageBox::Ok, field);
    box->setDefaultButton(QMessageBox::Ok);
    QPointer<QMessageBox> guard(box);
    box->exec();
    delete guard.data();
}

void WarningPresenter::showTip(QWidget *field, const QString &message)
{
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), message, field, QRect(),
                       6000);
    fieldWithTip = field;
    AccessibilityNotifier::warningShown(field, message);
}

void WarningPresenter::hideTip(const QWidget *field)
{
    if (fieldWithTip && fieldWithTip->parentWidget() == field->parentWidget()) {
        fieldWithTip = nullptr;
        QToolTip::hideText();
    }
}
