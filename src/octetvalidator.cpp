// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "octetvalidator.h"

#include <QLocale>

namespace {

bool isSignedDigits(const QString &input)
{
    // The bool serves as an index, 1 past a sign and otherwise 0: "-12" is scanned from 1, while
    // "-" and an empty text have no digits left and fail.
    const int start = input.startsWith(QLatin1Char('-')) || input.startsWith(QLatin1Char('+'));
    if (input.size() == start)
        return false;
    for (int i = start; i < input.size(); ++i) {
        if (!input.at(i).isDigit())
            return false;
    }
    return true;
}

} // namespace

OctetValidator::OctetValidator(QObject *parent)
    : QIntValidator(parent)
{
    QLocale numbers = locale();
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::RejectGroupSeparator);
    setLocale(numbers);
}

QValidator::State OctetValidator::validate(QString &input, int &pos) const
{
    const State state = QIntValidator::validate(input, pos);
    // Digits too large for an int land here as well: 99999999999 becomes Acceptable, so that
    // answer does not bound the value.
    if (state == Invalid && isSignedDigits(input))
        return Acceptable;
    return state;
}
