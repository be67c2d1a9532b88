// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "framevalidator.h"

// Judges the fields given at construction, not the string being validated: all empty or a
// non-empty canonical form is Acceptable, anything else Intermediate, never Invalid.
FrameValidator::FrameValidator(const AddressText::Fields &fields, QObject *parent)
    : QValidator(parent)
    , fields(fields)
{
}

QValidator::State FrameValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(input)
    Q_UNUSED(pos)
    if (AddressText::allEmpty(fields) || !AddressText::canonical(fields).isEmpty())
        return Acceptable;
    return Intermediate;
}
