// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ADDRESSTEXT_H
#define ADDRESSTEXT_H

#include <QString>

class DotquadPart;

// How the editor reads the address out of its four fields.
namespace AddressText {

using Fields = DotquadPart *const[4];

// "%1.%2.%3.%4" with the fields' texts as they stand, empty ones included.
QString dotted(const Fields &fields);

// The address in canonical dotted decimal ("010" reads as 10, other scripts' digits as their
// values), or an empty string unless every field holds an octet of 0 to 255.
QString canonical(const Fields &fields);

bool allEmpty(const Fields &fields);

} // namespace AddressText

#endif // ADDRESSTEXT_H
