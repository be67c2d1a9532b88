// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// Laws of the netmask, prefix and range rules over generated inputs, judged against rules
// written out here by hand; the whole netmask's check; and the warning each refusal gets.

#include "addressrule.h"
#include "addressrules.h"
#include "constraintsof.h"
#include "messages.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QTranslator>

using AddressRules::PasteVerdict;
using AddressRules::Refusal;

// Runs the address rules over random and tabled input and compares their answers with small
// reference functions that share no code with them. The random tests draw an entry, a range or
// four octets from a generator with a fixed seed, so a failure comes back on the next run. The
// tabled tests take their rows from the slot of the same name ending in _data;
// PasteVerdict::Outcome is made a metatype so that it can be a column there. The last tests feed
// hand-built refusals to Messages, first in English and then through a translator that must be
// installed only after the English texts are collected.
Q_DECLARE_METATYPE(PasteVerdict::Outcome)

namespace {

// The ascending order matters: maskReplacementIsTheLargestBelow() keeps the last octet smaller
// than the value. The count matters too, since contiguityLaws() draws an index below 9 and
// wholeNetmaskLaws() loops to 9.
const int maskOctets[] = {0, 128, 192, 224, 240, 248, 252, 254, 255};

// The -1 that handValue() gives for a signed entry is not in the table, so such an entry counts as
// no mask octet.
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
            // The shift binds tighter than the &, so this picks out a single bit. Only bits 7 to 0
            // are read, so the values must lie in 0 to 255.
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
    // ASCII digits are mixed with digits from other scripts, so one entry can combine both and
    // still has one decimal value.
    static const char16_t digits[] = {u'0', u'1', u'2',   u'4',   u'5',
                                      u'8', u'9', 0x0662, 0x0665, 0x0966};
    QString entry;
    const int length = 1 + int(rng.bounded(3));
    for (int i = 0; i < length; ++i) {
        // A sign can stand only in the first place, with a chance of one in six. At length 1 the
        // entry is then a sign with no digit after it.
        if (i == 0 && rng.bounded(6) == 0)
            entry += rng.bounded(2) ? QLatin1Char('-') : QLatin1Char('+');
        else
            entry += QChar(digits[rng.bounded(int(std::size(digits)))]);
    }
    return entry;
}

// Gives the default range one time in four, because completionCheckLaws() has a separate law for
// it that two random bounds would hardly ever reach.
AddressRules::Range randomRange(QRandomGenerator &rng)
{
    if (rng.bounded(4) == 0)
        return {};
    int a = int(rng.bounded(256));
    int b = int(rng.bounded(256));
    // Keeps minimum <= maximum. Equal draws are left as they are and give a range of a single
    // value.
    if (a > b)
        std::swap(a, b);
    return {a, b};
}

// Reads the entry digit by digit, whatever the script, and gives -1 as soon as a character is no
// digit: "025" is 25, "-5" is -1. Entries from randomEntry() have at most three digits, so the
// result stays at or below 999.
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

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table from which the slot without the suffix fetches its values, so both names must change
// together.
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
    void netmaskReplacementInRange_data();
    void netmaskReplacementInRange();
    void wholeNetmask_data();
    void wholeNetmask();
    void wholeNetmaskLaws();
    void messages_data();
    void messages();
    void messagesInEveryLanguage_data();
    void messagesInEveryLanguage();
};

// Whatever the entry, mode and range: what passes lies in the range (a mask octet for a
// netmask), the default field is 1.1's check, and a replacement passes the same check.
void tst_NetworkRules::completionCheckLaws()
{
    QRandomGenerator rng(18);
    for (int i = 0; i < 200000; ++i) {
        const QString entry = randomEntry(rng);
        const AddressRules::Range range = randomRange(rng);
        const bool netmask = rng.bounded(2);
        const AddressRules::Mode mode =
                netmask ? AddressRules::Mode::Netmask : AddressRules::Mode::Address;
        const Refusal refusal = AddressRules::checkEntry(entry, mode, range);
        const int value = handValue(entry);
        // Judged by the bounds and not by how the range was made, because two random draws can
        // also come out as 0 and 255.
        const bool defaultRange = range.minimum == 0 && range.maximum == 255;
        const QByteArray context = QStringLiteral("%1 in %2-%3 %4")
                                           .arg(entry)
                                           .arg(range.minimum)
                                           .arg(range.maximum)
                                           .arg(netmask ? "netmask" : "address")
                                           .toUtf8();

        if (refusal.kind == Refusal::None) {
            if (!netmask && defaultRange) {
                // There is no lower bound here: a signed entry has the value -1 and may pass in
                // the default address field.
                QVERIFY2(value <= 255, context);
            } else {
                // With a range of its own or in a netmask, the lower bound counts as well. Since
                // minimum is at least 0, the -1 of a signed entry can never pass.
                QVERIFY2(value >= range.minimum && value <= range.maximum, context);
                QVERIFY2(!netmask || handMaskOctet(value), context);
            }
            continue;
        }
        if (!netmask && defaultRange) {
            // The counterpart of the check for passing entries: only a value above 255 may be
            // refused here, so a signed entry must not be. For "256" the replacement is "255".
            QVERIFY2(value > 255 && refusal.replacement == QLatin1String("255"), context);
            QCOMPARE(refusal.kind, Refusal::OutOfRange);
        }
        // Compared as an equivalence, so it also settles the other kind: 128 in a netmask range of
        // 1-127 is a mask octet and must not be reported as NotMaskOctet, while "-5" in a netmask
        // must be.
        QCOMPARE(refusal.kind == Refusal::NotMaskOctet, netmask && !handMaskOctet(value));
        // A number is reported without leading zeros and in ASCII digits, so "007" becomes "7". An
        // entry with a sign has no such value and is reported as it was written.
        QCOMPARE(refusal.refused, value < 0 ? entry : QString::number(value));
        // Found by trying the table against the bounds: 81-163 holds 128, while 1-127 holds none.
        bool rangeHoldsMask = false;
        for (const int octet : maskOctets)
            rangeHoldsMask = rangeHoldsMask || (octet >= range.minimum && octet <= range.maximum);
        // A netmask's range without a mask octet takes no value: the field is emptied.
        if (netmask && !rangeHoldsMask) {
            QVERIFY2(refusal.replacement.isEmpty(), context);
        } else {
            // Feeds the replacement back through the same check. If it were refused again,
            // correcting a field would leave it with another value it does not take.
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
        // Padded to three digits, so small values carry leading zeros, as in "005"; the answer
        // must depend on the value and not on how it is written.
        const QString entry = QString::number(value).rightJustified(3, u'0');
        const AddressRules::Refusal refusal =
                AddressRules::checkEntry(entry, AddressRules::Mode::Netmask, all);
        if (handMaskOctet(value)) {
            QCOMPARE(refusal.kind, AddressRules::Refusal::None);
            continue;
        }
        // The start value is never the answer by accident: 0 is itself a mask octet and was
        // skipped above, so value is at least 1 here and the loop finds 0 or more. For 250 it ends
        // at 248, for 999 at 255.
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
    // Default constraints serve as the control: the same octets must come back unchanged there,
    // which shows that a refusal comes from the netmask mode and not from the octets.
    const AddressRules::Constraints address;
    int contiguous = 0;
    for (int i = 0; i < 100000; ++i) {
        int values[4];
        if (rng.bounded(2)) {
            // A mask, written out octet by octet, with one bit flipped half the time.
            const int prefix = int(rng.bounded(33));
            for (int o = 0; o < 4; ++o) {
                // The ones that fall to this octet, cut to 0 to 8. A prefix of 20 gives 8, 8, 4
                // and 0, and so 255.255.240.0.
                const int ones = qBound(0, prefix - 8 * o, 8);
                // The shift pushes ones above bit 7, and the & drops them: for 4 ones 0xFF0
                // becomes 0xF0, which is 240, and for 0 ones 0xFF00 becomes 0.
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
        // A mask that is not contiguous gives an empty string, not a corrected address.
        QCOMPARE(AddressRules::canonical(texts, netmask), expected ? dotted : QString());
        QCOMPARE(AddressRules::splitAddress(dotted, netmask).isEmpty(), !expected);
        QCOMPARE(AddressRules::canonical(texts, address), dotted);
    }
    // Keeps the test from passing on refusals alone. Half the rounds start from a mask and half of
    // those stay unflipped, so about 25000 of the 100000 are contiguous even before the lucky
    // draws.
    QVERIFY(contiguous > 20000);
}

void tst_NetworkRules::prefixLaws()
{
    // Covers all 33 prefixes, both ends included. The random numbers below hardly ever hit a mask,
    // so this loop is what really tests the accepted side.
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

// A prefix length as a person pastes it: alone into a netmask, where it gives its mask, and
// after an address, where it is reported with the address.
void tst_NetworkRules::pastedPrefixes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<PasteVerdict::Outcome>("maskOutcome"); // of the text in a netmask
    QTest::addColumn<QString>("mask");
    QTest::addColumn<PasteVerdict::Outcome>("cidrOutcome"); // of "10.0.0.0" + text
    QTest::addColumn<int>("cidrPrefix");

    const auto none = PasteVerdict::NoAddress;
    const auto ignored = PasteVerdict::Ignored;
    const auto taken = PasteVerdict::Taken;
    const auto refused = PasteVerdict::Refused;
    // clang-format off
    QTest::newRow("/24") << "/24" << taken << "255.255.255.0" << taken << 24;
    QTest::newRow("24: after an address, part of its last octet") << "24" << taken << "255.255.255.0" << taken << -1;
    QTest::newRow("/0") << "/0" << taken << "0.0.0.0" << taken << 0;
    QTest::newRow("/32") << "/32" << taken << "255.255.255.255" << taken << 32;
    // One above the longest prefix: it is read as a prefix length and refused, which differs from
    // Ignored, where the text is not taken as one.
    QTest::newRow("/33") << "/33" << refused << "" << refused << -1;
    QTest::newRow("/08 with its zero") << "/08" << taken << "255.0.0.0" << taken << 8;
    QTest::newRow("/008 is too long") << "/008" << refused << "" << refused << -1;
    QTest::newRow("blanks around") << " /16\n" << taken << "255.255.0.0" << ignored << -1; // inside a CIDR text, a blank
    QTest::newRow("a blank after the slash") << "/ 16" << ignored << "" << ignored << -1;
    QTest::newRow("two slashes") << "//16" << ignored << "" << ignored << -1;
    QTest::newRow("a sign") << "+16" << none << "" << ignored << -1;
    QTest::newRow("Arabic digits") << QString::fromUtf8("/٢٤") << taken << "255.255.255.0" << taken << 24;
    QTest::newRow("full-width digits") << QString::fromUtf8("２４") << taken << "255.255.255.0" << taken << -1;
    QTest::newRow("a slash alone") << "/" << none << "" << ignored << -1;
    QTest::newRow("nothing") << "" << none << "" << taken << -1;
    QTest::newRow("a second prefix") << "/8/8" << ignored << "" << ignored << -1;
    // clang-format on
}

void tst_NetworkRules::pastedPrefixes()
{
    QFETCH(QString, text);
    QFETCH(PasteVerdict::Outcome, maskOutcome);
    QFETCH(QString, mask);
    QFETCH(PasteVerdict::Outcome, cidrOutcome);
    QFETCH(int, cidrPrefix);

    const PasteVerdict inNetmask = AddressRules::judgePaste(text, 1, constraintsOf("netmask"));
    QCOMPARE(inNetmask.outcome, maskOutcome);
    // An empty list joins to an empty string, so the rows without a mask also check that no octets
    // are handed out.
    QCOMPARE(inNetmask.octets.join(QLatin1Char('.')), mask);
    // In a netmask the prefix has already been turned into the four octets, so it is not reported
    // a second time, not even for "/24".
    QCOMPARE(inNetmask.prefix, -1);
    if (maskOutcome == PasteVerdict::Refused)
        QCOMPARE(inNetmask.refusal.kind, Refusal::BadPrefix);

    const PasteVerdict cidr = AddressRules::judgePaste(QStringLiteral("10.0.0.0") + text, 2, {});
    QCOMPARE(cidr.outcome, cidrOutcome);
    QCOMPARE(cidr.prefix, cidrPrefix);
    if (cidrOutcome == PasteVerdict::Taken) {
        // The call passes 2, yet a whole address is placed from field 0 on.
        QCOMPARE(cidr.first, 0);
        // Without a slash the text is the rest of the last octet, as written.
        QCOMPARE(cidr.octets,
                 QStringList({"10", "0", "0", cidrPrefix < 0 ? QLatin1Char('0') + text : "0"}));
    }
    if (cidrOutcome == PasteVerdict::Refused)
        QCOMPARE(cidr.refusal.kind, Refusal::BadPrefix);
}

void tst_NetworkRules::netmaskReplacementInRange_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("replacement");

    // clang-format off
    QTest::newRow("1-127 holds no mask octet: 5 empties the field") << "5" << 1 << 127 << "";
    // 128 is a mask octet but lies outside the range, and with none inside there is nothing to
    // fall back to.
    QTest::newRow("1-127: 128 empties it too") << "128" << 1 << 127 << "";
    QTest::newRow("0-254: 255 becomes 254") << "255" << 0 << 254 << "254";
    QTest::newRow("0-254: 253 becomes 252") << "253" << 0 << 254 << "252";
    // 81-163 leaves out 0 and 192, the neighbours of 128, so any refused entry can only become
    // 128, here even upwards.
    QTest::newRow("81-163: 0 becomes the one mask octet inside") << "0" << 81 << 163 << "128";
    // The largest mask octet below 200 is 192, but that lies above 163, so the search has to go on
    // down to 128.
    QTest::newRow("81-163: 200 becomes 128") << "200" << 81 << 163 << "128";
    // No mask octet inside the range lies below 100, so the replacement goes up: 192 is still
    // under 200, and 224 is the first that fits.
    QTest::newRow("200-255: 100 becomes the smallest inside") << "100" << 200 << 255 << "224";
    QTest::newRow("200-255: a signed entry becomes the smallest inside") << "-5" << 200 << 255 << "224";
    QTest::newRow("5-5: 7 empties the field") << "7" << 5 << 5 << "";
    QTest::newRow("255-255: 250 becomes 255") << "250" << 255 << 255 << "255";
    // clang-format on
}

// The replacement is a value the field takes: a mask octet inside the range, whatever the
// entry; nothing where the range holds no mask octet.
void tst_NetworkRules::netmaskReplacementInRange()
{
    QFETCH(QString, entry);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, replacement);
    const AddressRules::Range range {minimum, maximum};
    const AddressRules::Refusal refusal =
            AddressRules::checkEntry(entry, AddressRules::Mode::Netmask, range);
    // Checked before the replacement, so that a row expecting an empty text cannot be satisfied by
    // an entry that was accepted.
    QVERIFY(refusal.kind != AddressRules::Refusal::None);
    QCOMPARE(refusal.replacement, replacement);
}

void tst_NetworkRules::wholeNetmask_data()
{
    QTest::addColumn<QString>("texts");
    // Written for constraintsOf(): the mode, then field:minimum-maximum for the fields with a
    // range, counted from 0. "netmask 3:128-255" limits the last field.
    QTest::addColumn<QString>("constraints");
    QTest::addColumn<int>("field"); // -1: no refusal
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("replacement");

    // clang-format off
    QTest::newRow("ones after a zero octet")
        << "255.0.255.0" << "netmask" << 2 << "255.0.255.0" << "255.0.0.0";
    // Each octet is a valid mask octet by itself. The ones stop after 9 bits and the next one is
    // bit 16, hence field 2 and the 9-bit mask 255.128.0.0.
    QTest::newRow("ones after a zero inside an octet")
        << "255.128.128.0" << "netmask" << 2 << "255.128.128.0" << "255.128.0.0";
    // With no leading ones the replacement is the mask of length 0, and the stray one is the first
    // bit of field 1.
    QTest::newRow("no leading ones")
        << "0.255.255.255" << "netmask" << 1 << "0.255.255.255" << "0.0.0.0";
    QTest::newRow("a break in the last field")
        << "255.255.0.128" << "netmask" << 3 << "255.255.0.128" << "255.255.0.0";
    QTest::newRow("written with leading zeros and other digits, named canonically")
        << QString::fromUtf8("255.000.٢٥٥.0") << "netmask" << 2 << "255.0.255.0" << "255.0.0.0";
    QTest::newRow("a range refuses the zeros of the leading ones' mask: the shortest longer one")
        << "255.0.255.255" << "netmask 3:128-255" << 2 << "255.0.255.255" << "255.255.255.128";
    QTest::newRow("no mask fits the ranges: the leading ones' mask")
        << "255.0.255.128" << "netmask 1:0-0 3:128-128" << 2 << "255.0.255.128" << "255.0.0.0";
    QTest::newRow("a contiguous mask passes") << "255.255.255.0" << "netmask" << -1 << "" << "";
    QTest::newRow("all zeros pass") << "0.0.0.0" << "netmask" << -1 << "" << "";
    QTest::newRow("all ones pass") << "255.255.255.255" << "netmask" << -1 << "" << "";
    QTest::newRow("an address editor checks no mask") << "255.0.255.0" << "" << -1 << "" << "";
    QTest::newRow("an empty field is the person's to fill") << "255..255.0" << "netmask" << -1 << "" << "";
    // 250 is no mask octet, so checkMask() stays silent and leaves the refusal to that field's own
    // check, although the ones are broken too.
    QTest::newRow("a field its own check refuses speaks first") << "255.0.250.0" << "netmask" << -1 << "" << "";
    QTest::newRow("a field outside its range speaks first") << "255.0.255.0" << "netmask 2:0-254" << -1 << "" << "";
    // clang-format on
}

void tst_NetworkRules::wholeNetmask()
{
    QFETCH(QString, texts);
    QFETCH(QString, constraints);
    QFETCH(int, field);
    QFETCH(QString, refused);
    QFETCH(QString, replacement);

    const AddressRules::MaskCheck check =
            AddressRules::checkMask(texts.split(QLatin1Char('.')), constraintsOf(constraints));
    QCOMPARE(check.field, field);
    // The field number and the kind of refusal must agree: a field is named only together with
    // NotContiguous.
    QCOMPARE(check.refusal.kind == AddressRules::Refusal::NotContiguous, field >= 0);
    if (field < 0) {
        QCOMPARE(check.refusal.kind, AddressRules::Refusal::None);
        QVERIFY(check.replacement.isEmpty());
        return;
    }
    QCOMPARE(check.refusal.refused, refused);
    QCOMPARE(check.replacement.join(QLatin1Char('.')), replacement);
}

// Over masks of mask octets: refused exactly when the hand rule finds no contiguity, at the
// first field where a one follows a zero, and replaced by the mask of the leading ones.
void tst_NetworkRules::wholeNetmaskLaws()
{
    AddressRules::Constraints netmask;
    netmask.mode = AddressRules::Mode::Netmask;
    // Runs through all 9 * 9 * 9 * 9 = 6561 combinations, so nothing here depends on chance.
    for (int a = 0; a < 9; ++a) {
        for (int b = 0; b < 9; ++b) {
            for (int c = 0; c < 9; ++c) {
                for (int d = 0; d < 9; ++d) {
                    const int values[4] = {maskOctets[a], maskOctets[b], maskOctets[c],
                                           maskOctets[d]};
                    QStringList texts;
                    quint32 number = 0;
                    for (const int value : values) {
                        texts << QString::number(value);
                        number = number << 8 | quint32(value);
                    }
                    const AddressRules::MaskCheck check = AddressRules::checkMask(texts, netmask);
                    const QByteArray context = texts.join(QLatin1Char('.')).toUtf8();
                    QVERIFY2((check.field < 0) == handContiguous(values), context);
                    // Also needed for the loops below. A mask that is not contiguous has a zero
                    // and a later one, so both loops stop before a shift by 32, which would be
                    // undefined.
                    if (check.field < 0)
                        continue;
                    int ones = 0;
                    while (number & (0x80000000u >> ones))
                        ++ones;
                    // Starts at the first zero and walks to the next one. For 0xFF00FF00, ones is
                    // 8 and stray is 16, so the field is 16 / 8 = 2.
                    int stray = ones;
                    while (!(number & (0x80000000u >> stray)))
                        ++stray;
                    QVERIFY2(check.field == stray / 8, context);
                    QCOMPARE(check.refusal.refused, texts.join(QLatin1Char('.')));
                    // Split under the netmask constraints, which gives an empty list for a mask
                    // that is not contiguous; four parts show that the replacement is itself
                    // accepted.
                    QCOMPARE(AddressRules::splitAddress(check.replacement.join(QLatin1Char('.')),
                                                        netmask)
                                     .size(),
                             4);
                    QCOMPARE(AddressRules::prefixOfMask(AddressRules::numberOf(
                                     check.replacement.join(QLatin1Char('.')), nullptr)),
                             ones);
                }
            }
        }
    }
}

void tst_NetworkRules::messages_data()
{
    // Carried as an int and cast back in messages(), so Refusal::Kind needs no metatype. The rows
    // must therefore stream an int as well.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<bool>("netmask");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("message");

    const int outOfRange = AddressRules::Refusal::OutOfRange;
    const int notMask = AddressRules::Refusal::NotMaskOctet;
    // clang-format off
    QTest::newRow("1.1's warning")
        << outOfRange << "256" << false << 0 << 255 << "256 is not valid. Please specify a value between 0 and 255.";
    QTest::newRow("a range")
        << outOfRange << "255" << false << 1 << 254 << "255 is not valid. Please specify a value between 1 and 254.";
    QTest::newRow("a range of one value says it")
        << outOfRange << "7" << false << 5 << 5 << "7 is not valid. Please specify 5.";
    QTest::newRow("a netmask names every mask octet")
        << notMask << "250" << true << 0 << 255 << "250 is not a valid netmask octet. Please specify 0, 128, 192, 224, 240, 248, 252, 254 or 255.";
    QTest::newRow("a netmask with a range names the mask octets inside it")
        << notMask << "250" << true << 0 << 254 << "250 is not a valid netmask octet. Please specify one of 0, 128, 192, 224, 240, 248, 252, 254.";
    QTest::newRow("a mask octet outside a netmask's range")
        << outOfRange << "255" << true << 0 << 254 << "255 is not valid. Please specify one of 0, 128, 192, 224, 240, 248, 252, 254.";
    // Only 128 lies inside 81-163, so the wording for a single value is used, although the range
    // itself spans many.
    QTest::newRow("a netmask's range that holds one mask octet says it")
        << outOfRange << "0" << true << 81 << 163 << "0 is not valid. Please specify 128.";
    // The single-value wording wins over the one for a netmask octet, even though the kind is
    // NotMaskOctet.
    QTest::newRow("a netmask's range of one value")
        << notMask << "250" << true << 255 << 255 << "250 is not valid. Please specify 255.";
    QTest::newRow("a netmask's range that holds no mask octet says so")
        << notMask << "5" << true << 1 << 127 << "5 is not valid. No netmask octet lies between 1 and 127.";
    QTest::newRow("a whole netmask")
        << int(AddressRules::Refusal::NotContiguous) << "255.0.255.0" << true << 0 << 255 << "255.0.255.0 is not a valid netmask. The ones must come first, as in 255.255.255.0.";
    QTest::newRow("a whole netmask whatever the field's range")
        << int(AddressRules::Refusal::NotContiguous) << "255.0.255.0" << true << 0 << 254 << "255.0.255.0 is not a valid netmask. The ones must come first, as in 255.255.255.0.";
    // The limits named are those of a prefix length, 0 and 32, not the field's own 1-223.
    QTest::newRow("a prefix length")
        << int(AddressRules::Refusal::BadPrefix) << "33" << false << 1 << 223 << "33 is not a valid prefix length. Please specify a value between 0 and 32.";
    QTest::newRow("a netmask's prefix length")
        << int(AddressRules::Refusal::BadPrefix) << "64" << true << 0 << 254 << "64 is not a valid prefix length. Please specify a value between 0 and 32.";
    // clang-format on
}

// The English texts exactly: each names only values the field takes.
void tst_NetworkRules::messages()
{
    QFETCH(int, kind);
    QFETCH(QString, refused);
    QFETCH(bool, netmask);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, message);
    // Built by hand with an empty replacement, so the text is tested apart from the checks that
    // produce refusals.
    const AddressRules::Refusal refusal {AddressRules::Refusal::Kind(kind), refused, QString()};
    QCOMPARE(Messages::refusal(refusal,
                               netmask ? AddressRules::Mode::Netmask : AddressRules::Mode::Address,
                               {minimum, maximum}),
             message);
}

void tst_NetworkRules::messagesInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "es", "fr", "it", "ja", "pt_BR", "ru", "zh_CN"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Every catalogue translates the texts that came with 1.3, and each keeps what it names.
void tst_NetworkRules::messagesInEveryLanguage()
{
#ifndef DOTQUAD_QM_DIR
    QSKIP("The catalogues are not built (no lrelease)");
#else
    QFETCH(QString, language);
    using AddressRules::Refusal;
    const AddressRules::Mode address = AddressRules::Mode::Address;
    const AddressRules::Mode netmask = AddressRules::Mode::Netmask;
    const struct
    {
        Refusal refusal;
        AddressRules::Mode mode;
        AddressRules::Range range;
        // Values that must survive translation. Words may change from one language to the next,
        // but these numbers have to appear in each message.
        QStringList named; // besides the refused text
    } cases[] = {
            // clang-format off
            {{Refusal::OutOfRange, QStringLiteral("7"), {}}, address, {5, 5}, {"5"}},
            {{Refusal::NotMaskOctet, QStringLiteral("5"), {}}, netmask, {1, 127}, {"1", "127"}},
            {{Refusal::NotMaskOctet, QStringLiteral("250"), {}}, netmask, {0, 254}, {"0", "128", "254"}},
            {{Refusal::OutOfRange, QStringLiteral("255"), {}}, netmask, {0, 254}, {"0", "128", "254"}},
            {{Refusal::NotContiguous, QStringLiteral("255.0.255.0"), {}}, netmask, {}, {"255.255.255.0"}},
            {{Refusal::BadPrefix, QStringLiteral("33"), {}}, address, {}, {"0", "32"}},
            // clang-format on
    };
    // Collected before the translator is installed. Afterwards the same calls would give
    // translated texts, and there would be nothing to compare with.
    QStringList english;
    for (const auto &c : cases)
        english << Messages::refusal(c.refusal, c.mode, c.range);

    QTranslator translator;
    // Looks for the catalogue dotquad_ plus the language in the build's directory. A missing
    // catalogue fails the row here instead of letting English texts through.
    QVERIFY(translator.load(QStringLiteral("dotquad_") + language, QStringLiteral(DOTQUAD_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const QString message = Messages::refusal(cases[i].refusal, cases[i].mode, cases[i].range);
        // Qt falls back to the source text when a translation is missing, so a message equal to
        // the English one means an untranslated text.
        QVERIFY2(message != english.at(i), qPrintable(message));
        // A percent sign left over points to a placeholder such as %1 that was never filled in,
        // for instance because a translation misnumbers it.
        QVERIFY2(!message.contains(QLatin1Char('%')), qPrintable(message));
        QVERIFY2(message.contains(cases[i].refusal.refused), qPrintable(message));
        for (const QString &named : cases[i].named)
            QVERIFY2(message.contains(named), qPrintable(message));
    }
    // The next row collects its English texts anew and needs the application without a translator
    // for that.
    QCoreApplication::removeTranslator(&translator);
#endif
}

// Creates a QCoreApplication, which installing a translator needs, and no GUI. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_NetworkRules)
#include "tst_networkrules.moc"
