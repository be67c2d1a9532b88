// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// Laws of the netmask, prefix and range rules over generated inputs, judged against rules
// written out here by hand.

#include "addressrule.h"
#include "addressrules.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

const int maskOctets[] = {0, 128, 192, 224, 240, 248, 252, 254, 255};

bool handMaskOctet(int value)
{
    return std::find(std::begin(maskOctets), std::end(maskOctets), value) != std::end(maskOctets);
}

// Contiguous: read bit by bit from the top, no one after the first zero.
bool handContiguous(const int values[4])
{
    bool zeroSeen = false;
    for (int i = 0; i < 4; ++i) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool one = values[i] >> bit & 1;
            if (one && zeroSeen)
                return false;
            zeroSeen = zeroSeen || !one;
        }
    }
    return true;
}

// An entry a field may hold: one to three characters of digits of several scripts after at
// most one sign.
QString randomEntry(QRandomGenerator &rng)
{
    static const char16_t digits[] = {u'0', u'1', u'2',   u'4',   u'5',
                                      u'8', u'9', 0x0662, 0x0665, 0x0966};
    QString entry;
    const int length = 1 + int(rng.bounded(3));
    for (int i = 0; i < length; ++i) {
        if (i == 0 && rng.bounded(6) == 0)
            entry += rng.bounded(2) ? QLatin1Char('-') : QLatin1Char('+');
        else
            entry += QChar(digits[rng.bounded(int(std::size(digits)))]);
    }
    return entry;
}

AddressRules::Range randomRange(QRandomGenerator &rng)
{
    if (rng.bounded(4) == 0)
        return {};
    int a = int(rng.bounded(256));
    int b = int(rng.bounded(256));
    if (a > b)
        std::swap(a, b);
    return {a, b};
}

int handValue(const QString &entry)
{
    int value = 0;
    for (const QChar c : entry) {
        const int digit = decimalDigitValue(c.unicode());
        if (digit < 0)
            return -1;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

class tst_NetworkRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completionCheckLaws();
    void maskReplacementIsTheLargestBelow();
    void contiguityLaws();
    void prefixLaws();
    void pastedPrefixes_data();
    void pastedPrefixes();
};

// Whatever the entry, mode and range: what passes lies in the range (a mask octet for a
// netmask), the default field is 1.1's check, and a replacement passes the same check.
void tst_NetworkRules::completionCheckLaws()
{
    using AddressRules::Refusal;
    QRandomGenerator rng(18);
    for (int i = 0; i < 200000; ++i) {
        const QString entry = randomEntry(rng);
        const AddressRules::Range range = randomRange(rng);
        const bool netmask = rng.bounded(2);
        const AddressRules::Mode mode =
                netmask ? AddressRules::Mode::Netmask : AddressRules::Mode::Address;
        const Refusal refusal = AddressRules::checkEntry(entry, mode, range);
        const int value = handValue(entry);
        const bool defaultRange = range.minimum == 0 && range.maximum == 255;
        const QByteArray context = QStringLiteral("%1 in %2-%3 %4")
                                           .arg(entry)
                                           .arg(range.minimum)
                                           .arg(range.maximum)
                                           .arg(netmask ? "netmask" : "address")
                                           .toUtf8();

        if (refusal.kind == Refusal::None) {
            if (!netmask && defaultRange) {
                QVERIFY2(value <= 255, context);
            } else {
                QVERIFY2(value >= range.minimum && value <= range.maximum, context);
                QVERIFY2(!netmask || handMaskOctet(value), context);
            }
            continue;
        }
        if (!netmask && defaultRange) {
            QVERIFY2(value > 255 && refusal.replacement == QLatin1String("255"), context);
            QCOMPARE(refusal.kind, Refusal::OutOfRange);
        }
        QCOMPARE(refusal.kind == Refusal::NotMaskOctet, netmask && !handMaskOctet(value));
        QCOMPARE(refusal.refused, value < 0 ? entry : QString::number(value));
        bool rangeHoldsMask = false;
        for (const int octet : maskOctets)
            rangeHoldsMask = rangeHoldsMask || (octet >= range.minimum && octet <= range.maximum);
        if (!netmask || rangeHoldsMask) {
            QVERIFY2(AddressRules::checkEntry(refusal.replacement, mode, range).kind
                             == Refusal::None,
                     context + " replaced by " + refusal.replacement.toUtf8());
        }
    }
}

void tst_NetworkRules::maskReplacementIsTheLargestBelow()
{
    const AddressRules::Range all;
    for (int value = 0; value <= 999; ++value) {
        const QString entry = QString::number(value).rightJustified(3, u'0');
        const AddressRules::Refusal refusal =
                AddressRules::checkEntry(entry, AddressRules::Mode::Netmask, all);
        if (handMaskOctet(value)) {
            QCOMPARE(refusal.kind, AddressRules::Refusal::None);
            continue;
        }
        int below = 0;
        for (const int octet : maskOctets) {
            if (octet < value)
                below = octet;
        }
        QCOMPARE(refusal.replacement, QString::number(below));
    }
}

// canonical() of a netmask is the address exactly while the hand rule finds it contiguous, on
// octets drawn mostly from mask octets so that both answers come up often.
void tst_NetworkRules::contiguityLaws()
{
    QRandomGenerator rng(24);
    AddressRules::Constraints netmask;
    netmask.mode = AddressRules::Mode::Netmask;
    const AddressRules::Constraints address;
    int contiguous = 0;
    for (int i = 0; i < 100000; ++i) {
        int values[4];
        if (rng.bounded(2)) {
            // A mask, written out octet by octet, with one bit flipped half the time.
            const int prefix = int(rng.bounded(33));
            for (int o = 0; o < 4; ++o) {
                const int ones = qBound(0, prefix - 8 * o, 8);
                values[o] = (0xFF << (8 - ones)) & 0xFF;
            }
            if (rng.bounded(2))
                values[rng.bounded(4)] ^= 1 << rng.bounded(8);
        } else {
            for (int &value : values)
                value = rng.bounded(5) ? maskOctets[rng.bounded(9)] : int(rng.bounded(256));
        }
        QStringList texts;
        for (const int value : values)
            texts << QString::number(value);
        const QString dotted = texts.join(QLatin1Char('.'));
        const bool expected = handContiguous(values);
        contiguous += expected;
        QCOMPARE(AddressRules::canonical(texts, netmask), expected ? dotted : QString());
        QCOMPARE(AddressRules::splitAddress(dotted, netmask).isEmpty(), !expected);
        QCOMPARE(AddressRules::canonical(texts, address), dotted);
    }
    QVERIFY(contiguous > 20000);
}

void tst_NetworkRules::prefixLaws()
{
    for (int prefix = 0; prefix <= 32; ++prefix)
        QCOMPARE(AddressRules::prefixOfMask(AddressRules::maskOfPrefix(prefix)), prefix);
    QRandomGenerator rng(32);
    for (int i = 0; i < 100000; ++i) {
        const quint32 number = rng.generate();
        const int values[4] = {int(number >> 24), int(number >> 16 & 0xFF), int(number >> 8 & 0xFF),
                               int(number & 0xFF)};
        const int prefix = AddressRules::prefixOfMask(number);
        QCOMPARE(prefix >= 0, handContiguous(values));
        if (prefix >= 0)
            QCOMPARE(AddressRules::maskOfPrefix(prefix), number);
    }
}

void tst_NetworkRules::pastedPrefixes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("prefix");
    QTest::addColumn<int>("cidrPrefix"); // of pastedCidr("10.0.0.0" + text)

    // clang-format off
    QTest::newRow("/24") << "/24" << 24 << 24;
    QTest::newRow("24") << "24" << 24 << -1;
    QTest::newRow("/0") << "/0" << 0 << 0;
    QTest::newRow("/32") << "/32" << 32 << 32;
    QTest::newRow("/33") << "/33" << -1 << -1;
    QTest::newRow("/08 with its zero") << "/08" << 8 << 8;
    QTest::newRow("/008 is too long") << "/008" << -1 << -1;
    QTest::newRow("blanks around") << " /16\n" << 16 << -1; // inside a CIDR text, a blank
    QTest::newRow("a blank after the slash") << "/ 16" << -1 << -1;
    QTest::newRow("two slashes") << "//16" << -1 << -1;
    QTest::newRow("a sign") << "+16" << -1 << -1;
    QTest::newRow("Arabic digits") << QString::fromUtf8("/٢٤") << -1 << -1;
    QTest::newRow("full-width digits") << QString::fromUtf8("２４") << -1 << -1;
    QTest::newRow("a slash alone") << "/" << -1 << -1;
    QTest::newRow("nothing") << "" << -1 << -1;
    QTest::newRow("a second prefix") << "/8/8" << -1 << -1;
    // clang-format on
}

void tst_NetworkRules::pastedPrefixes()
{
    QFETCH(QString, text);
    QFETCH(int, prefix);
    QFETCH(int, cidrPrefix);
    QCOMPARE(AddressRules::pastedPrefix(text), prefix);
    const AddressRules::Cidr cidr = AddressRules::pastedCidr(QStringLiteral("10.0.0.0") + text);
    QCOMPARE(cidr.prefix, cidrPrefix);
    QCOMPARE(cidr.octets, cidrPrefix < 0 ? QStringList() : QStringList({"10", "0", "0", "0"}));
}

QTEST_GUILESS_MAIN(tst_NetworkRules)
#include "tst_networkrules.moc"
