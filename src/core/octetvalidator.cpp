// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "octetvalidator.h"
#include "addressrules.h"

#include <QLocale>

// Narrows what QIntValidator accepts through its locale at construction, then overrules some of
// its refusals in validate().
OctetValidator::OctetValidator(QObject *parent)
    : QIntValidator(parent)
{
    QLocale numbers = locale();
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::RejectGroupSeparator);
    // locale() returned a copy, so the added option takes effect only here.
    setLocale(numbers);
}

QValidator::State OctetValidator::validate(QString &input, int &pos) const
{
    const State state = QIntValidator::validate(input, pos);
    // Only Invalid is reconsidered; an empty input stays Intermediate.
    if (state == Invalid && AddressRules::isSignedDigits(input))
        return Acceptable;
    return state;
}
