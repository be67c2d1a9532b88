// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef FRAMEVALIDATOR_H
#define FRAMEVALIDATOR_H

#include <QValidator>

class DotquadPart;

// The validator of the editor's read-only frame. It judges the four fields, not the frame's
// own text, so that QLineEdit::hasAcceptableInput(), which Qt's delegates, QDataWidgetMapper
// and QWizard ask of any line edit, answers for the address: acceptable while it is complete
// or wholly empty, never an outright refusal.
class FrameValidator : public QValidator
{
public:
    // `firstField` leads the four linked fields.
    FrameValidator(const DotquadPart *firstField, QObject *parent);

    State validate(QString &input, int &pos) const override;

private:
    const DotquadPart *const firstField;
};

#endif // FRAMEVALIDATOR_H
