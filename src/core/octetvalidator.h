// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef OCTETVALIDATOR_H
#define OCTETVALIDATOR_H

#include <QIntValidator>

// The integer validator of an octet field, with no range: the field checks 255 itself.
// It refuses the locale's digit-group separator, which QIntValidator lets through ("1,2" in
// English, "10." in German), and accepts decimal digits of any script, which the host may set:
// QLineEdit only refuses an edit that spoils a valid text, so a host-set octet that the locale
// did not know would let every following keystroke in.
class OctetValidator : public QIntValidator
{
public:
    explicit OctetValidator(QObject *parent);

    State validate(QString &input, int &pos) const override;
};

#endif // OCTETVALIDATOR_H
