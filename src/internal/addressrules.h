// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ADDRESSRULES_H
#define ADDRESSRULES_H

#include <QString>
#include <QStringList>

// What an octet and an address are, in one place and with no widget in sight: the fields, the
// validators, the setter, the getter, the paste judge, accessibility and the delegate all ask
// here. Plain strings in and out; QtCore only.
//
// An octet is one to three decimal digits of any script (QChar::isDigit, the digits the fields
// take) with a value of at most 255; leading zeros are allowed.
namespace AddressRules {

constexpr int longestOctet = 3;
// Four octets of three digits and three dots.
constexpr int longestAddress = 15;

// The value of one to three decimal digits of any script, over 255 included; -1 for an empty
// text, a longer one, or one with anything but digits (a sign, say).
int digitsValue(const QString &text);

// The value of an octet, 0 to 255; -1 for anything that is not an octet.
int octetValue(const QString &text);

// Digits of any script after at most one leading ASCII sign: what a field may hold.
bool isSignedDigits(const QString &text);

// The four octet texts of a whole address ("a.b.c.d", each an octet, nothing around it), as
// written; empty for anything else.
QStringList splitAddress(const QString &text);

// "%1.%2.%3.%4" with the four texts as they stand, empty ones included.
QString dotted(const QStringList &texts);

// The canonical dotted decimal of four octet texts ("010" reads as 10, other scripts' digits
// as their values); empty unless all four are octets.
QString canonical(const QStringList &texts);

// The 32-bit number of four octet values in host byte order, most significant octet first.
quint32 toNumber(const int values[4]);
QString fromNumber(quint32 address);

// The octets a pasted text fills, in order: four for a whole address (surrounding whitespace
// ignored), two or three for a run of dotted octets; none for anything else. Linear in the
// length of the text: anything longer than an address is refused before it is looked at.
QStringList pastedOctets(const QString &text);

} // namespace AddressRules

#endif // ADDRESSRULES_H
