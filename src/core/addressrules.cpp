// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "addressrules.h"
#include "pastetext.h"

namespace AddressRules {

int digitsValue(const QString &text)
{
    if (text.isEmpty() || text.size() > longestOctet)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            return -1;
        value = value * 10 + c.digitValue();
    }
    return value;
}

int octetValue(const QString &text)
{
    const int value = digitsValue(text);
    return value <= 255 ? value : -1;
}

bool isSignedDigits(const QString &text)
{
    const int start = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'));
    if (text.size() == start)
        return false;
    for (int i = start; i < text.size(); ++i) {
        if (!text.at(i).isDigit())
            return false;
    }
    return true;
}

QStringList splitAddress(const QString &text)
{
    if (text.size() > longestAddress)
        return {};
    QStringList octets = text.split(QLatin1Char('.'));
    if (octets.size() != 4)
        return {};
    for (const QString &octet : octets) {
        if (octetValue(octet) < 0)
            return {};
    }
    return octets;
}

bool isSeparator(QChar c)
{
    switch (c.unicode()) {
    case u'.':
    case u',':
    case 0xFF0E: // FULLWIDTH FULL STOP
    case 0xFF0C: // FULLWIDTH COMMA
    case 0x3002: // IDEOGRAPHIC FULL STOP
        return true;
    default:
        return false;
    }
}

quint32 toNumber(const int values[4])
{
    return quint32(values[0]) << 24 | quint32(values[1]) << 16 | quint32(values[2]) << 8
            | quint32(values[3]);
}

QString fromNumber(quint32 address)
{
    // By hand rather than with arg(): every settled address is built here.
    QChar digits[longestAddress];
    int length = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const int octet = (address >> shift) & 0xFF;
        if (octet >= 100)
            digits[length++] = QLatin1Char(char('0' + octet / 100));
        if (octet >= 10)
            digits[length++] = QLatin1Char(char('0' + octet / 10 % 10));
        digits[length++] = QLatin1Char(char('0' + octet % 10));
        if (shift > 0)
            digits[length++] = QLatin1Char('.');
    }
    return QString(digits, length);
}

bool isDefaultRange(const Range &range)
{
    return range.minimum == 0 && range.maximum == 255;
}

bool isValidRange(int minimum, int maximum)
{
    return 0 <= minimum && minimum <= maximum && maximum <= 255;
}

namespace {

    const int maskOctets[] = {0, 128, 192, 224, 240, 248, 252, 254, 255};

    // The mask octet that replaces a refused `value` (over 255 included; -1 for a signed text):
    // the largest one below it that lies in `range`, else the one nearest to the range. A range
    // without a mask octet takes no value: then nothing.
    QString maskReplacement(int value, const Range &range)
    {
        int below = -1;
        int inRange = -1;
        for (const int octet : maskOctets) {
            if (octet < range.minimum || octet > range.maximum)
                continue;
            if (inRange < 0)
                inRange = octet;
            if (octet <= value)
                below = octet;
        }
        if (below >= 0)
            return QString::number(below);
        return inRange >= 0 ? QString::number(inRange) : QString();
    }

} // namespace

bool isMaskOctet(int value)
{
    for (const int octet : maskOctets) {
        if (octet == value)
            return true;
    }
    return false;
}

int prefixOfMask(quint32 mask)
{
    const quint32 zeros = ~mask;
    // Contiguous exactly when the zeros are a run at the low end: zeros + 1 is a power of two.
    if (zeros & (zeros + 1))
        return -1;
    int prefix = 32;
    for (quint32 z = zeros; z; z >>= 1)
        --prefix;
    return prefix;
}

quint32 maskOfPrefix(int prefix)
{
    return prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
}

bool fitsField(int value, Mode mode, const Range &range)
{
    if (value < range.minimum || value > range.maximum)
        return false;
    return mode == Mode::Address || isMaskOctet(value);
}

namespace {

    // The number of four octet texts when `constraints` take them; false when they do not.
    bool acceptedNumber(const QStringList &texts, const Constraints &constraints, quint32 *number)
    {
        int values[4];
        for (int i = 0; i < 4; ++i) {
            values[i] = octetValue(texts.at(i));
            if (values[i] < 0 || !fitsField(values[i], constraints.mode, constraints.ranges[i]))
                return false;
        }
        *number = toNumber(values);
        return constraints.mode == Mode::Address || prefixOfMask(*number) >= 0;
    }

} // namespace

QString canonical(const QStringList &texts, const Constraints &constraints)
{
    quint32 number = 0;
    return acceptedNumber(texts, constraints, &number) ? fromNumber(number) : QString();
}

// Asked by every setter call: no canonical text is built only to be thrown away.
QStringList splitAddress(const QString &text, const Constraints &constraints)
{
    const QStringList octets = splitAddress(text);
    quint32 number = 0;
    if (octets.isEmpty() || !acceptedNumber(octets, constraints, &number))
        return {};
    return octets;
}

quint32 numberOf(const QString &address, bool *ok)
{
    const QStringList octets = splitAddress(address);
    if (ok)
        *ok = !octets.isEmpty();
    if (octets.isEmpty())
        return 0;
    int values[4];
    for (int i = 0; i < 4; ++i)
        values[i] = octetValue(octets.at(i));
    return toNumber(values);
}

namespace {

    // checkEntry() for a value, -1 for a signed text, named in the warning as `refused`.
    Refusal checkValue(int value, const QString &refused, Mode mode, const Range &range)
    {
        if (mode == Mode::Netmask && !isMaskOctet(value))
            return {Refusal::NotMaskOctet, refused, maskReplacement(value, range)};
        if (value < 0) {
            // A signed text is a legal entry in 1.1's default field; a field with a range of
            // its own holds only values, and a sign reads as below its minimum.
            if (isDefaultRange(range))
                return {};
            return {Refusal::OutOfRange, refused, QString::number(range.minimum)};
        }
        if (value >= range.minimum && value <= range.maximum)
            return {};
        const int bound = value > range.maximum ? range.maximum : range.minimum;
        // A netmask's bound may be no mask octet: the nearest one inside the range replaces it.
        return {Refusal::OutOfRange, refused,
                mode == Mode::Netmask ? maskReplacement(bound, range) : QString::number(bound)};
    }

} // namespace

Refusal checkEntry(const QString &entry, Mode mode, const Range &range)
{
    const int value = digitsValue(entry);
    return checkValue(value, value < 0 ? entry : QString::number(value), mode, range);
}

QList<int> maskOctetsIn(const Range &range)
{
    QList<int> octets;
    for (const int octet : maskOctets) {
        if (octet >= range.minimum && octet <= range.maximum)
            octets.append(octet);
    }
    return octets;
}

namespace {

    bool fitsAll(quint32 mask, const Constraints &constraints)
    {
        for (int i = 0; i < 4; ++i) {
            if (!fitsField(int(mask >> (24 - 8 * i) & 0xFF), Mode::Netmask, constraints.ranges[i]))
                return false;
        }
        return true;
    }

    QStringList textsOf(quint32 address)
    {
        return {QString::number(address >> 24), QString::number(address >> 16 & 0xFF),
                QString::number(address >> 8 & 0xFF), QString::number(address & 0xFF)};
    }

} // namespace

MaskCheck checkMask(const QStringList &texts, const Constraints &constraints)
{
    if (constraints.mode != Mode::Netmask || texts.size() != 4)
        return {};
    int values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = octetValue(texts.at(i));
        if (values[i] < 0 || !fitsField(values[i], Mode::Netmask, constraints.ranges[i]))
            return {};
    }
    const quint32 number = toNumber(values);
    if (prefixOfMask(number) >= 0)
        return {};
    int ones = 0;
    while (number >> (31 - ones) & 1)
        ++ones;
    // The ones that follow the first zero are the mistake; the bit after that zero's run is
    // the first of them.
    int stray = ones;
    while (!(number >> (31 - stray) & 1))
        ++stray;
    // The person's leading ones are what they surely meant. Their mask agrees with the texts up
    // to the field of the first zero and has zeros after it; where a range refuses a zero
    // there, a shorter mask has that zero too, so the nearest longer mask the ranges take
    // stands in.
    int prefix = ones;
    while (prefix <= 32 && !fitsAll(maskOfPrefix(prefix), constraints))
        ++prefix;
    if (prefix > 32)
        prefix = ones;
    MaskCheck check;
    check.field = stray / 8;
    check.refusal = {Refusal::NotContiguous, fromNumber(number), QString()};
    check.replacement = textsOf(maskOfPrefix(prefix));
    return check;
}

namespace {

    // The longest text that holds an address: "255.255.255.255/32".
    constexpr int longestPaste = longestAddress + 3;

    using PasteText::asciiDigits;
    using PasteText::isDigits;
    using PasteText::isSlash;

    // Groups of digits between separators; empty unless two to four, each of digits.
    QList<QStringView> digitGroups(QStringView text)
    {
        QList<QStringView> groups;
        int start = 0;
        for (int i = 0; i <= text.size(); ++i) {
            if (i < text.size() && !isSeparator(text.at(i)))
                continue;
            const QStringView group = text.mid(start, i - start);
            if (!isDigits(group) || groups.size() == 4)
                return {};
            groups.append(group);
            start = i + 1;
        }
        return groups.size() >= 2 ? groups : QList<QStringView>();
    }

    PasteVerdict refusedAt(int field, const Refusal &refusal, QStringView text)
    {
        PasteVerdict verdict;
        verdict.outcome = PasteVerdict::Refused;
        verdict.refusedField = field;
        verdict.refusal = refusal;
        verdict.refusedText = text.toString();
        return verdict;
    }

    // The verdict on the octets of `groups` (of `address`, as written) in fields `first` on,
    // and then on `prefix` (digits, or empty for none).
    PasteVerdict judgeOctets(const QList<QStringView> &groups, QStringView address, int first,
                             QStringView prefix, int field, const Constraints &constraints)
    {
        PasteVerdict verdict;
        verdict.first = first;
        for (int i = 0; i < groups.size(); ++i) {
            const QStringView group = groups.at(i);
            const Range &range = constraints.ranges[first + i];
            // More digits than a field holds are above 255, whatever their value: named as
            // written.
            const Refusal refusal = group.size() > longestOctet
                    ? checkValue(256, asciiDigits(group), constraints.mode, range)
                    : checkEntry(group.toString(), constraints.mode, range);
            if (refusal.kind != Refusal::None)
                return refusedAt(first + i, refusal, group);
            verdict.octets.append(group.toString());
        }
        if (groups.size() == 4) {
            const MaskCheck mask = checkMask(verdict.octets, constraints);
            if (mask.refusal.kind != Refusal::None)
                return refusedAt(mask.field, mask.refusal, address);
        }
        if (!prefix.isEmpty()) {
            const int value = prefix.size() > 2 ? -1 : digitsValue(prefix.toString());
            if (value < 0 || value > 32)
                return refusedAt(field, {Refusal::BadPrefix, asciiDigits(prefix), QString()},
                                 prefix);
            verdict.prefix = value;
        }
        verdict.outcome = PasteVerdict::Taken;
        return verdict;
    }

    // A netmask's pasted prefix: its mask in all four fields, as the fields check it.
    PasteVerdict judgeMaskPrefix(QStringView digits, int field, const Constraints &constraints)
    {
        const int value = digits.size() > 2 ? -1 : digitsValue(digits.toString());
        if (value < 0 || value > 32)
            return refusedAt(field, {Refusal::BadPrefix, asciiDigits(digits), QString()}, digits);
        const QStringList texts = textsOf(maskOfPrefix(value));
        QList<QStringView> groups;
        for (const QString &text : texts)
            groups.append(text);
        PasteVerdict verdict = judgeOctets(groups, {}, 0, {}, field, constraints);
        // What the person pasted is the prefix, whichever of its mask's octets a range refuses.
        if (verdict.outcome == PasteVerdict::Refused)
            verdict.refusedText = digits.toString();
        return verdict;
    }

} // namespace

PasteVerdict judgePaste(const QString &text, int field, const Constraints &constraints)
{
    // Blanks around the text are skipped without a copy; what lies between is measured before
    // it is read.
    int begin = 0;
    int end = text.size();
    while (begin < end && text.at(begin).isSpace())
        ++begin;
    while (end > begin && text.at(end - 1).isSpace())
        --end;
    // What is not read as an address is the field's own to paste only if it could be typed.
    PasteVerdict unread;
    if (end - begin > longestOctet)
        unread.outcome = PasteVerdict::Ignored;
    if (end - begin > longestPaste)
        return unread;
    const QStringView trimmed = QStringView(text).mid(begin, end - begin);

    int slash = -1;
    for (int i = 0; i < trimmed.size(); ++i) {
        if (isSlash(trimmed.at(i))) {
            slash = i;
            break;
        }
    }
    const bool netmask = constraints.mode == Mode::Netmask;
    if (slash == 0) {
        const QStringView digits = trimmed.mid(1);
        return netmask && isDigits(digits) ? judgeMaskPrefix(digits, field, constraints) : unread;
    }
    if (slash > 0) {
        const QStringView address = trimmed.left(slash);
        const QList<QStringView> groups = digitGroups(address);
        const QStringView prefix = trimmed.mid(slash + 1);
        if (groups.size() != 4 || !isDigits(prefix))
            return unread;
        return judgeOctets(groups, address, 0, prefix, field, constraints);
    }
    if (netmask && trimmed.size() <= 2 && isDigits(trimmed))
        return judgeMaskPrefix(trimmed, field, constraints);
    const QList<QStringView> groups = digitGroups(trimmed);
    if (groups.size() == 4)
        return judgeOctets(groups, trimmed, 0, {}, field, constraints);
    if (groups.isEmpty() || field < 0 || field + groups.size() > 4)
        return unread;
    return judgeOctets(groups, trimmed, field, {}, field, constraints);
}

} // namespace AddressRules
