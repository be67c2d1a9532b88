// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef IPV6RULES_H
#define IPV6RULES_H

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// What a group and an IPv6 address are, in one place, beside AddressRules for IPv4. Plain strings
// in and out; QtCore only.
//
// A group is one to four hex digits in either case. An input method's full-width hex digits and
// colon (U+FF10-FF19, U+FF21-FF26, U+FF41-FF46, U+FF1A) are read as the ASCII ones; no other
// script's digits are, since a group mixes digits and letters of one alphabet.
namespace Ipv6Rules {

constexpr int groupCount = 8;
constexpr int longestGroup = 4;
constexpr int longestPrefix = 128;
// Six groups of four digits and a dotted tail of four octets of three digits.
constexpr int longestAddress = 6 * 5 + 15;

using Address = std::array<quint16, groupCount>;

// The value of a hex digit, ASCII or full-width; -1 for anything else.
int hexValue(QChar c);
// The ASCII hex digit `c` stands for, its case kept; a null QChar for anything else.
QChar asciiHex(QChar c);
// ":" or an input method's full-width "：".
bool isColon(QChar c);

// The value of one to four hex digits; -1 for an empty text, a longer one or any other character.
int groupValue(QStringView text);

// Text in any form of RFC 4291 section 2.2, nothing around it: eight groups; "::" once, anywhere,
// for one or more zero groups; the last two groups as a dotted IPv4 tail of four octets of one to
// three decimal digits each, at most 255 (leading zeros allowed, as Dotquad's octets allow them).
// False, and `address` untouched, for anything else. Linear in the text.
bool parse(QStringView text, Address *address);

// RFC 5952's text: lower case, no leading zeros, "::" for the longest run of two or more zero
// groups (the first on a tie, never one group alone), an IPv4-mapped address (::ffff:0:0/96)
// with a dotted tail. No other address gets a dotted tail: the IPv4-compatible ::/96 is
// deprecated, and RFC 5952 names only the mapped form.
QString canonical(const Address &address);

// The canonical text of eight field texts when each is a group; empty otherwise (an empty field,
// a fifth digit, a letter beyond "f").
QString canonical(const QStringList &groups);

// The eight groups' texts as the fields show a settled address: lower case, no leading zeros.
QStringList groupTexts(const Address &address);

// What a pasted or dropped text gives the editor: Taken, an `address`, with `prefix` (0 to 128,
// else -1) and `zone` (else empty) reported; Refused, with `refusal` and `refusedText` (the address
// part as written, or the prefix's digits in ASCII); or, for a text that is not address-shaped,
// NoAddress when it is short enough to be typed into one group (the group's own paste, through
// its validator), else Ignored.
//
// Blanks around the text are dropped. A text is address-shaped when it is
//   A, A/N, A%Z, A%Z/N, [A], [A%Z] or [A]:P, [A%Z]:P
// where A holds only hex digits, colons and dots ("." and the full-width "．" and ideographic
// "。"), at least one colon or dot, and no more characters than the longest address; Z is
// one or more characters other than blanks, "%", "/", "[" and "]"; N is one or more decimal
// digits of any script (after "/" or the full-width "／"); P one or more decimal digits, a port,
// dropped unread (it is not the editor's). So "12:30" and "1.2.3.4" are address-shaped and
// refused, with the warning's reason in sight, while a word, a sentence or a URL is Ignored as
// IPv4's judgePaste() ignores a long text that holds no address. A prefix above 128 or of more
// than three digits is refused once the address is taken. Linear in the text.
struct PasteVerdict
{
    enum Outcome { NoAddress, Taken, Refused, Ignored };
    enum Refusal { None, NotAddress, BadPrefix };
    Outcome outcome = NoAddress;
    Address address {};
    int prefix = -1;
    QString zone;
    Refusal refusal = None;
    QString refusedText;
};
PasteVerdict judgePaste(const QString &text);

} // namespace Ipv6Rules

#endif // IPV6RULES_H
