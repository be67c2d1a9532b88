// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ADDRESSRULES_H
#define ADDRESSRULES_H

#include <QList>
#include <QString>
#include <QStringList>

// What an octet and an address are, in one place and with no widget in sight. AddressModel asks
// here for every verdict on a text (the setter, the address, an entry's check, a netmask's, a
// paste's), the octet validator and the separator keys for the characters a field takes, the
// messages for a netmask's octets, and both front ends for a prefix length's mask. Plain
// strings in and out; QtCore only.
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

// The setter's split: the four octet texts of a whole address ("a.b.c.d", each an octet, nothing
// around it), as written; empty for anything else. Only "." separates and no blank is allowed,
// as since 1.0: a host's text is exact. Looser text (other separators, blanks around it, a
// prefix) is what a person pastes, and judgePaste() reads it.
QStringList splitAddress(const QString &text);

// What separates octets in a pasted text, as the keys move on: ".", ",", and an input method's
// full-width "．" and "，" and ideographic "。".
bool isSeparator(QChar c);

// The 32-bit number of four octet values in host byte order, most significant octet first.
quint32 toNumber(const int values[4]);
QString fromNumber(quint32 address);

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

// The completion check of an entry: whether a field with `range` of an editor in `mode`
// refuses it, why, the value to name in the warning and the text that replaces it. In a
// netmask the replacement is a mask octet inside the range; where the range holds none, no
// value passes and the replacement is empty.
struct Refusal
{
    // NotContiguous is a whole netmask's (checkMask), BadPrefix a pasted prefix length's.
    enum Kind { None, OutOfRange, NotMaskOctet, NotContiguous, BadPrefix };
    Kind kind = None;
    QString refused;
    QString replacement;
};
Refusal checkEntry(const QString &entry, Mode mode, const Range &range);

// The mask octets a field with `range` takes, smallest first.
QList<int> maskOctetsIn(const Range &range);

// The check of a whole netmask: four texts that each pass their field's check in a netmask
// but do not form a contiguous mask are refused. `field` is the first field that holds a one
// after a zero, `refusal` (NotContiguous) names the mask in canonical form, and `replacement`
// holds the four texts of the mask of its leading ones (255.0.255.0 gives 255.0.0.0); where a
// range refuses that mask's zeros, the shortest longer mask the ranges take, else the leading
// ones' mask all the same. field -1 and kind None for anything else: an address editor, an
// empty or refused field, a contiguous mask.
struct MaskCheck
{
    int field = -1;
    Refusal refusal;
    QStringList replacement;
};
MaskCheck checkMask(const QStringList &texts, const Constraints &constraints);

// What a text pasted or dropped into field `field` fills: Taken, `octets` for the fields from
// `first` on, and `prefix` (0 to 32) of an "a.b.c.d/N"; or Refused, for the value of
// `refusedField` (the first offending octet's; the field pasted into for a prefix) with the
// refusal that value would get typed, and `refusedText`, the part refused as written (the
// octet, the prefix's digits, a netmask's address; a netmask's pasted prefix, whichever of its
// mask's octets is refused); or, for a text that holds no address, NoAddress when it is short
// enough to be typed into one field (the field's own paste, through its validator), else
// Ignored: nothing changes, as a paste that kept a field's first three characters would leave
// an address nobody entered.
//
// A text holds an address, blanks around it allowed, when it is
// - four groups of digits between separators (isSeparator(), mixed or not): all four fields;
// - two or three such groups that fit from `field` on: those fields;
// - four such groups, "/" (or the full-width "／") and digits: all four fields and a prefix;
// - in a netmask, one or two digits, after a "/" or not: the prefix's mask in all four fields.
// Digits are those of any script. Taken when every octet passes its field's check (in a
// netmask, four make a contiguous mask) and the prefix is 0 to 32; Refused when a group is
// above 255 (four or more digits are), fails its field's check, the four form no contiguous
// mask (NotContiguous), or the prefix is above 32 or has more than two digits (BadPrefix).
// Anything else holds no address: a single group (an address editor's lone number, a
// netmask's three digits), an empty group, a sign, a blank inside, letters, five groups, or
// more characters than "255.255.255.255/32". Blanks around the text do not count towards its
// length. Linear in the length of the text; a text longer than that is let go after one pass
// over its blanks.
struct PasteVerdict
{
    enum Outcome { NoAddress, Taken, Refused, Ignored };
    Outcome outcome = NoAddress;
    QStringList octets;
    int first = 0;
    int prefix = -1;
    int refusedField = -1;
    Refusal refusal;
    QString refusedText;
};
PasteVerdict judgePaste(const QString &text, int field, const Constraints &constraints);

} // namespace AddressRules

#endif // ADDRESSRULES_H
