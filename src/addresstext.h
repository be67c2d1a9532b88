// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ADDRESSTEXT_H
#define ADDRESSTEXT_H

#include <QString>
#include <QStringList>

class DotquadPart;

// How the editor reads addresses: out of its four fields, from the host's dotted text, and
// from a pasted text.
namespace AddressText {

using Fields = DotquadPart *const[4];

// "%1.%2.%3.%4" with the fields' texts as they stand, empty ones included.
QString dotted(const Fields &fields);

// The address in canonical dotted decimal ("010" reads as 10, other scripts' digits as their
// values), or an empty string unless every field holds an octet of 0 to 255.
QString canonical(const Fields &fields);

bool allEmpty(const Fields &fields);

// Four groups of 0 to 255 separated by dots, as the setter accepts them.
bool isDotted(const QString &text);

// The octets a pasted text fills, in order: four for a whole address the setter accepts, two
// or three for a run of dotted octets (each one to three decimal digits, at most 255); none
// for anything else. Surrounding whitespace is ignored. Linear in the length of the text.
QStringList pastedOctets(const QString &text);

} // namespace AddressText

#endif // ADDRESSTEXT_H
