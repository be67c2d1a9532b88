// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef GROUPVALIDATOR_H
#define GROUPVALIDATOR_H

#include <QValidator>

// The validator of an IPv6 group field, for both front ends: up to four ASCII hex digits. An
// input method's full-width ones come through the typing model, which maps them first.
class GroupValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};

#endif // GROUPVALIDATOR_H
