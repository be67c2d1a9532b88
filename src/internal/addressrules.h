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

// What an editor asks of its octets beyond 0 to 255: a netmask's octets, and a range per field.
enum class Mode { Address, Netmask };

struct Range
{
    int minimum = 0;
    int maximum = 255;
};

bool isDefaultRange(const Range &range);
// 0 <= minimum <= maximum <= 255.
bool isValidRange(int minimum, int maximum);

struct Constraints
{
    Mode mode = Mode::Address;
    Range ranges[4];
};

// One of 0, 128, 192, 224, 240, 248, 252, 254 and 255.
bool isMaskOctet(int value);

// The number of leading ones of a contiguous mask (ones, then zeros), 0 to 32; -1 for any
// other number.
int prefixOfMask(quint32 mask);
// The mask of `prefix` leading ones; `prefix` is 0 to 32.
quint32 maskOfPrefix(int prefix);

// Whether an octet of `value` may stand in a field with `range` of an editor in `mode`.
bool fitsField(int value, Mode mode, const Range &range);

// The canonical address of four texts when each is an octet within its field's range and, for
// a netmask, they form a contiguous mask; empty otherwise.
QString canonical(const QStringList &texts, const Constraints &constraints);

// splitAddress(), for an address that canonical() with `constraints` accepts; empty otherwise.
QStringList splitAddress(const QString &text, const Constraints &constraints);

// The value of a canonical address (as canonical() gives it) as a number; false in `ok` and 0
// for an empty or other text.
quint32 numberOf(const QString &address, bool *ok);

// The prefix length of a pasted "/N" or "N" (blanks around it allowed, one or two ASCII digits,
// 0 to 32); -1 for anything else.
int pastedPrefix(const QString &text);

// A pasted "a.b.c.d/N" (blanks around it allowed): the four octet texts of the address and the
// prefix length N, 0 to 32; no octets and -1 for anything else.
struct Cidr
{
    QStringList octets;
    int prefix = -1;
};
Cidr pastedCidr(const QString &text);

// The completion check of an entry: whether a field with `range` of an editor in `mode`
// refuses it, why, the value to name in the warning and the text that replaces it.
struct Refusal
{
    enum Kind { None, OutOfRange, NotMaskOctet };
    Kind kind = None;
    QString refused;
    QString replacement;
};
Refusal checkEntry(const QString &entry, Mode mode, const Range &range);

} // namespace AddressRules

#endif // ADDRESSRULES_H
