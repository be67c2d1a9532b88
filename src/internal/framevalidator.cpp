// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "framevalidator.h"
#include "dotquadpart.h"

FrameValidator::FrameValidator(const DotquadPart *firstField, QObject *parent)
    : QValidator(parent)
    , firstField(firstField)
{
}

// An empty address alone cannot tell blank fields from a half-made entry, so the four texts are
// compared too: 10 in one field alone gives Intermediate.
QValidator::State FrameValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(input)
    Q_UNUSED(pos)
    if (!firstField->address().isEmpty()
        || firstField->texts() == QStringList({QString(), QString(), QString(), QString()}))
        return Acceptable;
    return Intermediate;
}
