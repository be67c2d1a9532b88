// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "ipv6rules.h"
#include "pastetext.h"

namespace Ipv6Rules {

// Reads, writes and judges IPv6 text without keeping any state. parse() turns text into eight
// 16-bit groups, and canonical() and groupTexts() turn groups back into text. judgePaste() first
// splits a text by its shape into address, zone and prefix, and hands only the address part to
// parse(). The small character tests are shared by parsing and pasting, so a character added to
// one of them is accepted in both. The writers fill fixed buffers whose sizes rest on
// longestAddress and longestGroup.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= 0xFF10 && u <= 0xFF19) // FULLWIDTH DIGIT ZERO to NINE
        return u - 0xFF10;
    if (u >= 0xFF21 && u <= 0xFF26) // FULLWIDTH LATIN CAPITAL LETTER A to F
        return u - 0xFF21 + 10;
    if (u >= 0xFF41 && u <= 0xFF46) // FULLWIDTH LATIN SMALL LETTER A to F
        return u - 0xFF41 + 10;
    return -1;
}

QChar asciiHex(QChar c)
{
    const char16_t u = c.unicode();
    // Past this test, a character from 0xFF00 up can only be a full-width hex digit: U+FF21 less
    // 0xFEE0 is 0x41, "A".
    if (hexValue(c) < 0)
        return {};
    // The full-width forms lie 0xFEE0 above their ASCII ones.
    return u >= 0xFF00 ? QChar(char16_t(u - 0xFEE0)) : c;
}

bool isColon(QChar c)
{
    return c == QLatin1Char(':') || c.unicode() == 0xFF1A; // FULLWIDTH COLON
}

int groupValue(QStringView text)
{
    // The length limit also keeps the value within 16 bits: four digits give at most 0xFFFF.
    if (text.isEmpty() || text.size() > longestGroup)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        const int digit = hexValue(c);
        if (digit < 0)
            return -1;
        value = value << 4 | digit;
    }
    return value;
}

namespace {

    bool isDot(QChar c)
    {
        // FULLWIDTH FULL STOP, IDEOGRAPHIC FULL STOP: what an input method gives for "."
        return c == QLatin1Char('.') || c.unicode() == 0xFF0E || c.unicode() == 0x3002;
    }

    // A decimal digit of the tail: ASCII or full-width, as the groups' digits are.
    int decimalValue(QChar c)
    {
        const int value = hexValue(c);
        // Letters have values from 10 up and become -1; the -1 of other characters passes through
        // unchanged.
        return value < 10 ? value : -1;
    }

    // Four dotted octets filling `text` from `begin` to its end, as two groups; false otherwise.
    bool parseTail(QStringView text, int begin, quint16 *high, quint16 *low)
    {
        quint32 number = 0;
        int i = begin;
        for (int octet = 0; octet < 4; ++octet) {
            if (octet > 0) {
                // A dot is required before the second, third and fourth octets. The end is tested
                // first, so that at() stays in range.
                if (i == text.size() || !isDot(text.at(i)))
                    return false;
                ++i;
            }
            int value = 0;
            int digits = 0;
            for (; i < text.size() && decimalValue(text.at(i)) >= 0; ++i) {
                // Digits are counted apart from the value, so "0001" is refused although it is
                // only 1, and the value cannot pass 999.
                if (++digits > 3)
                    return false;
                value = value * 10 + decimalValue(text.at(i));
            }
            // No digits means an empty octet, as in "1..2.3".
            if (digits == 0 || value > 255)
                return false;
            number = number << 8 | quint32(value);
        }
        // Text left after the fourth octet, such as a fifth one, makes the tail invalid.
        if (i != text.size())
            return false;
        *high = quint16(number >> 16);
        *low = quint16(number & 0xFFFF);
        return true;
    }

} // namespace

bool parse(QStringView text, Address *address)
{
    const int size = int(text.size());
    // The shortest address is "::", and two characters are also what the look at the first two
    // below needs.
    if (size < 2 || size > longestAddress)
        return false;
    quint16 groups[groupCount + 1];
    int count = 0;
    int gap = -1; // the number of groups before "::"
    int i = 0;
    // A text may start with two colons but not with one. With "::" in front, no group precedes the
    // gap.
    if (isColon(text.at(0))) {
        if (!isColon(text.at(1)))
            return false;
        gap = 0;
        i = 2;
    }
    while (i < size) {
        const int start = i;
        int value = 0;
        for (; i < size && hexValue(text.at(i)) >= 0; ++i)
            value = (value << 4 | hexValue(text.at(i))) & 0xFFFF; // too long is refused below
        if (i < size && isDot(text.at(i))) {
            // The tail fills two groups, so room for both is checked before anything is written.
            // It must also end the text, which is why the loop stops after it.
            if (count + 2 > groupCount
                || !parseTail(text, start, &groups[count], &groups[count + 1]))
                return false;
            count += 2;
            break;
        }
        // Refuses an empty group, a fifth digit and a ninth group, the last before it could be
        // stored.
        if (i == start || i - start > longestGroup || count == groupCount)
            return false;
        groups[count++] = quint16(value);
        if (i == size)
            break;
        // The increment steps over the colon, so "1:" ends here and is refused, while "1::" goes
        // on to the second colon.
        if (!isColon(text.at(i)) || ++i == size)
            return false; // another character, or one colon at the end
        if (isColon(text.at(i))) {
            // A second "::" would leave the length of both gaps undecided.
            if (gap >= 0)
                return false;
            gap = count;
            ++i;
        }
    }
    // "::" stands for one zero group at least.
    if (gap < 0 ? count != groupCount : count > groupCount - 1)
        return false;
    // The caller's array is written only from here on, when nothing can fail any more. For
    // "2001:db8::1", count is 3 and gap is 2, so the output is 2001, db8, five zeros and 1.
    // Without a "::", count is 8 and zeros is 0.
    const int zeros = groupCount - count;
    int out = 0;
    for (int g = 0; g < count; ++g) {
        if (g == gap)
            for (int z = 0; z < zeros; ++z)
                (*address)[out++] = 0;
        (*address)[out++] = groups[g];
    }
    while (out < groupCount)
        (*address)[out++] = 0; // "::" at the end
    return true;
}

namespace {

    void appendHex(QChar *buffer, int *length, quint16 value)
    {
        bool started = false;
        for (int shift = 12; shift >= 0; shift -= 4) {
            const int digit = value >> shift & 0xF;
            // Leading zeros are skipped, but never the last digit: 0x0db8 gives "db8" and 0 gives
            // "0".
            if (!started && digit == 0 && shift > 0)
                continue;
            started = true;
            buffer[(*length)++] = QLatin1Char("0123456789abcdef"[digit]);
        }
    }

    void appendDecimal(QChar *buffer, int *length, int value)
    {
        if (value >= 100)
            buffer[(*length)++] = QLatin1Char(char('0' + value / 100));
        // The test is on the whole value, not on the tens digit, so 105 keeps its middle zero.
        if (value >= 10)
            buffer[(*length)++] = QLatin1Char(char('0' + value / 10 % 10));
        buffer[(*length)++] = QLatin1Char(char('0' + value % 10));
    }

} // namespace

QString canonical(const Address &address)
{
    // By hand rather than with arg(): every settled address is built here.
    QChar buffer[longestAddress];
    // The buffer holds 45 characters. Eight full groups with their colons need 39, and a mapped
    // address at most 22.
    int length = 0;
    const bool mapped = address[0] == 0 && address[1] == 0 && address[2] == 0 && address[3] == 0
            && address[4] == 0 && address[5] == 0xFFFF;
    if (mapped) {
        for (const char c : {':', ':', 'f', 'f', 'f', 'f', ':'})
            buffer[length++] = QLatin1Char(c);
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                buffer[length++] = QLatin1Char('.');
            // Octets 0 and 1 come from group 6, octets 2 and 3 from group 7, the high byte first:
            // 0xC000 gives 192 and 0.
            const quint16 group = address[6 + i / 2];
            appendDecimal(buffer, &length, i % 2 ? group & 0xFF : group >> 8);
        }
        return QString(buffer, length);
    }
    int bestStart = -1;
    int bestLength = 1; // a single zero group is never compressed
    for (int i = 0; i < groupCount;) {
        if (address[i] != 0) {
            ++i;
            continue;
        }
        int end = i;
        while (end < groupCount && address[end] == 0)
            ++end;
        // The strict comparison keeps the first of two equal runs: 2001:db8:0:0:1:0:0:1 becomes
        // "2001:db8::1:0:0:1".
        if (end - i > bestLength) {
            bestStart = i;
            bestLength = end - i;
        }
        i = end;
    }
    for (int i = 0; i < groupCount; ++i) {
        if (i == bestStart) {
            // The group before the run has already written its own colon, so one more makes "::".
            // A run at the very start has no such group and writes both.
            buffer[length++] = QLatin1Char(':');
            if (i == 0)
                buffer[length++] = QLatin1Char(':');
            // One less than the run, because the loop's own increment adds the last step.
            i += bestLength - 1;
            continue;
        }
        appendHex(buffer, &length, address[i]);
        if (i < groupCount - 1)
            buffer[length++] = QLatin1Char(':');
    }
    return QString(buffer, length);
}

QString canonical(const QStringList &groups)
{
    if (groups.size() != groupCount)
        return {};
    Address address;
    for (int i = 0; i < groupCount; ++i) {
        const int value = groupValue(groups.at(i));
        if (value < 0)
            return {};
        address[i] = quint16(value);
    }
    return canonical(address);
}

QStringList groupTexts(const Address &address)
{
    QStringList texts;
    texts.reserve(groupCount);
    for (const quint16 group : address) {
        // appendHex() writes at most four digits, which is exactly this buffer.
        QChar buffer[longestGroup];
        int length = 0;
        appendHex(buffer, &length, group);
        texts.append(QString(buffer, length));
    }
    return texts;
}

namespace {

    using PasteText::asciiDigits;
    using PasteText::isDigits;
    using PasteText::isSlash;

    // Only the characters an address is written with, and a colon or a dot among them.
    bool isAddressShaped(QStringView text)
    {
        if (text.isEmpty() || text.size() > longestAddress)
            return false;
        // Hex digits alone are not enough: "cafe" could be a single group's text, so a colon or a
        // dot must be present.
        bool separated = false;
        for (const QChar c : text) {
            const bool separator = isColon(c) || isDot(c);
            if (!separator && hexValue(c) < 0)
                return false;
            separated = separated || separator;
        }
        return separated;
    }

    bool isZone(QStringView text)
    {
        if (text.isEmpty())
            return false;
        for (const QChar c : text) {
            if (c.isSpace() || c == QLatin1Char('%') || isSlash(c) || c == QLatin1Char('[')
                || c == QLatin1Char(']'))
                return false;
        }
        return true;
    }

    // The parts of an address-shaped text; `address` is empty for any other text.
    struct Shape
    {
        QStringView address;
        QStringView zone;
        QStringView prefix;
    };

    // "A" or "A%Z".
    bool splitZone(QStringView text, Shape *shape)
    {
        // The first "%" divides the text: "fe80::1%eth0" gives "fe80::1" and "eth0". A second one
        // falls into the zone, where isZone() refuses it.
        const qsizetype percent = text.indexOf(QLatin1Char('%'));
        shape->address = percent < 0 ? text : text.left(percent);
        if (percent >= 0) {
            shape->zone = text.mid(percent + 1);
            if (!isZone(shape->zone))
                return false;
        }
        return isAddressShaped(shape->address);
    }

    Shape shapeOf(QStringView text)
    {
        // The parts are views into the pasted text, so that text must outlive the Shape.
        Shape shape;
        bool shaped = false;
        if (text.startsWith(QLatin1Char('['))) {
            const qsizetype close = text.indexOf(QLatin1Char(']'));
            const QStringView after = close < 0 ? QStringView() : text.mid(close + 1);
            // After the bracket there may be nothing or a port, as in "[::1]:8080". A prefix is
            // not accepted there, so "[::1]/64" has no address shape.
            const bool port = after.isEmpty() || (isColon(after.at(0)) && isDigits(after.mid(1)));
            // Without a closing bracket, `after` is empty and passes as a port; the test of
            // `close` then rejects the text before mid() uses it.
            shaped = close > 0 && port && splitZone(text.mid(1, close - 1), &shape);
        } else {
            qsizetype slash = -1;
            // The first slash counts. A second one would be part of the prefix, which must be
            // digits only.
            for (qsizetype i = 0; i < text.size() && slash < 0; ++i) {
                if (isSlash(text.at(i)))
                    slash = i;
            }
            if (slash >= 0)
                shape.prefix = text.mid(slash + 1);
            shaped = (slash < 0 || isDigits(shape.prefix))
                    && splitZone(slash < 0 ? text : text.left(slash), &shape);
        }
        // splitZone() may have filled some parts before failing, so a failure returns a fresh,
        // empty Shape.
        return shaped ? shape : Shape();
    }

} // namespace

PasteVerdict judgePaste(const QString &text)
{
    int begin = 0;
    int end = int(text.size());
    while (begin < end && text.at(begin).isSpace())
        ++begin;
    while (end > begin && text.at(end - 1).isSpace())
        --end;
    const QStringView trimmed = QStringView(text).mid(begin, end - begin);
    const Shape shape = shapeOf(trimmed);
    PasteVerdict verdict;
    if (shape.address.isEmpty()) {
        // "beef" has four characters and stays NoAddress, to be pasted into the one group; "hello"
        // has five and is Ignored.
        if (trimmed.size() > longestGroup)
            verdict.outcome = PasteVerdict::Ignored;
        return verdict;
    }
    // The right characters do not yet make an address: "12:30" has only two groups and no "::", so
    // it is refused with its text.
    if (!parse(shape.address, &verdict.address)) {
        verdict.outcome = PasteVerdict::Refused;
        verdict.refusal = PasteVerdict::NotAddress;
        verdict.refusedText = shape.address.toString();
        return verdict;
    }
    if (!shape.prefix.isEmpty()) {
        int value = 0;
        // Only three digits are added up, so a long prefix cannot overflow. The size test then
        // refuses anything longer, even "0064". digitValue() reads digits of any script.
        for (const QChar c : shape.prefix.left(3))
            value = value * 10 + c.digitValue();
        if (shape.prefix.size() > 3 || value > longestPrefix) {
            // A new verdict is used because the first already holds the parsed address, which must
            // not go out with a refusal.
            PasteVerdict refused;
            refused.outcome = PasteVerdict::Refused;
            refused.refusal = PasteVerdict::BadPrefix;
            refused.refusedText = asciiDigits(shape.prefix);
            return refused;
        }
        verdict.prefix = value;
    }
    // The zone is copied out of the view, so the verdict does not depend on the pasted text.
    verdict.zone = shape.zone.toString();
    verdict.outcome = PasteVerdict::Taken;
    return verdict;
}

} // namespace Ipv6Rules
