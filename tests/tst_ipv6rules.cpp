// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What an IPv6 group and address are, asked of the rules alone: every text form of RFC 4291
// read, RFC 5952's text written, over generated addresses and forms with QHostAddress as the
// oracle; what a paste gives; and the texts a person sees, in every language.

#include "ipv6rules.h"
#include "messages.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTest>
#include <QTranslator>

using Ipv6Rules::Address;
using Ipv6Rules::PasteVerdict;

// QFETCH and addColumn() carry these enums in a QVariant, which needs them declared as metatypes.
// The macro must stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(PasteVerdict::Outcome)
Q_DECLARE_METATYPE(PasteVerdict::Refusal)

namespace {

// Qt keeps the sixteen bytes in network order, the high byte of each group first: 0x20 and 0x01
// make 0x2001.
Address fromQt(const QHostAddress &host)
{
    const Q_IPV6ADDR bytes = host.toIPv6Address();
    Address address;
    for (int i = 0; i < Ipv6Rules::groupCount; ++i)
        address[i] = quint16(bytes[2 * i] << 8 | bytes[2 * i + 1]);
    return address;
}

QHostAddress toQt(const Address &address)
{
    Q_IPV6ADDR bytes;
    for (int i = 0; i < Ipv6Rules::groupCount; ++i) {
        // The reverse of fromQt(): 0x0DB8 is split into 0x0D and 0xB8.
        bytes[2 * i] = quint8(address[i] >> 8);
        bytes[2 * i + 1] = quint8(address[i] & 0xFF);
    }
    return QHostAddress(bytes);
}

// Writes all eight groups in hex with no "::", such as 2001:db8:0:0:0:0:0:1. It uses nothing of
// Ipv6Rules' own writing, so an error in canonical() cannot hide in the expected text.
QString show(const Address &address)
{
    QStringList groups;
    for (const quint16 group : address)
        groups << QString::number(group, 16);
    return groups.join(QLatin1Char(':'));
}

// Only the IPv4-compatible addresses (::/96 above ::ffff) get a dotted tail from QHostAddress
// (Qt 5.15 and Qt 6 alike) where RFC 5952 keeps them hex.
bool qtWritesDotted(const Address &address)
{
    for (int i = 0; i < 6; ++i) {
        if (address[i] != 0)
            return false;
    }
    // Group 6 decides: ::1:0 has 1 there and Qt writes it dotted, while ::ffff has 0 there and
    // stays hex. A mapped address fails the loop at group 5, and both sides write that one dotted
    // anyway.
    return address[6] != 0;
}

// Addresses with the zero runs that compression is about, mapped and compatible ones among them.
class AddressGenerator
{
public:
    // The same seed gives the same sequence, so a failure comes back on the next run. Any added or
    // removed pick() shifts all that follows it.
    explicit AddressGenerator(quint32 seed)
        : rng(seed)
    {
    }

    Address address()
    {
        Address a;
        // Four groups in ten are zero, two are below 16 and four are anything up to ffff. So many
        // zeros make several runs in one address common, ties among them.
        for (quint16 &group : a) {
            const int kind = pick(10);
            group = kind < 4 ? 0 : kind < 6 ? quint16(pick(16)) : quint16(pick(0x10000));
        }
        // One address in ten becomes mapped and one in twenty gets six leading zero groups; chance
        // alone would hardly give them. The last two groups keep the values drawn above.
        const int special = pick(20);
        if (special < 2)
            a = {0, 0, 0, 0, 0, 0xFFFF, a[6], a[7]};
        else if (special < 3)
            a = {0, 0, 0, 0, 0, 0, a[6], a[7]};
        return a;
    }

    // The text with what a test may expect of QHostAddress for it: ascii says whether it can be
    // asked at all, qtReads which answer it should give.
    struct Form
    {
        QString text;
        bool ascii = true; // no full-width character
        bool qtReads = true; // no leading zero in a dotted tail, which QHostAddress refuses
    };

    // One of the texts that mean `a`: any run of zero groups (or none) as "::", any case, leading
    // zeros, now and then a dotted tail and full-width characters.
    Form form(const Address &a)
    {
        // Every run of consecutive zero groups is a compression choice.
        QList<QPair<int, int>> runs;
        // The pairs are a first group and the one after the last. In 1:0:0:2:3:4:5:6 they are {1,
        // 2}, {1, 3} and {2, 3}, so "::" may also stand for only part of a run. An address of
        // zeros has 36 such pairs.
        for (int i = 0; i < 8; ++i) {
            for (int j = i; j < 8 && a[j] == 0; ++j)
                runs.append({i, j + 1});
        }
        // -1 means no "::" in this text: i never equals it, and the test for a dotted tail below
        // still passes. Where there is a run, one is used three times in four.
        int from = -1;
        int to = -1;
        if (!runs.isEmpty() && pick(4) > 0) {
            const auto run = runs.at(pick(int(runs.size())));
            from = run.first;
            to = run.second;
        }
        // A dotted tail spells groups 6 and 7, so a "::" that reaches into them rules it out. With
        // no compression, to is -1 and the tail is allowed.
        const bool tail = to <= 6 && pick(3) == 0;
        const int hexGroups = tail ? 6 : 8;
        Form form;
        QString text;
        for (int i = 0; i < hexGroups; ++i) {
            // The "::" follows the last group directly, with no colon of its own. Setting i to the
            // run's last group lets the loop's step go on with the first group after it.
            if (i == from) {
                text += QStringLiteral("::");
                i = to - 1;
                continue;
            }
            // No colon at the start, and none after "::", which already separates.
            if (!text.isEmpty() && !text.endsWith(QLatin1Char(':')))
                text += QLatin1Char(':');
            QString digits = QString::number(a[i], 16);
            // Pads to at most four digits: "db8" gets no zero or one, "1" up to three, and for
            // four digits pick(1) can only give 0.
            digits = digits.rightJustified(int(digits.size()) + pick(5 - int(digits.size())),
                                           QLatin1Char('0'));
            // A third of the groups are all upper case, and a third of the rest are mixed letter
            // by letter.
            if (pick(3) == 0)
                digits = digits.toUpper();
            else if (pick(3) == 0)
                for (QChar &c : digits)
                    c = pick(2) ? c.toUpper() : c;
            text += digits;
        }
        if (tail) {
            if (!text.isEmpty() && !text.endsWith(QLatin1Char(':')))
                text += QLatin1Char(':');
            // The high byte comes first: c000 and 0201 give 192, 0, 2 and 1.
            const int octets[] = {a[6] >> 8, a[6] & 0xFF, a[7] >> 8, a[7] & 0xFF};
            for (int i = 0; i < 4; ++i) {
                QString digits = QString::number(octets[i]);
                // A zero goes only before one or two digits, so an octet never exceeds the three
                // the rules read. One such octet is enough for QHostAddress to refuse the whole
                // text.
                if (pick(8) == 0 && digits.size() < 3) {
                    digits.prepend(QLatin1Char('0'));
                    form.qtReads = false;
                }
                text += (i ? QStringLiteral(".") : QString()) + digits;
            }
        }
        // One text in six is a candidate, and about half its characters then move to the
        // full-width forms, which lie 0xFEE0 above ASCII: "1" is U+0031 and becomes U+FF11. Dots
        // stay as they are; a row of parse_data() covers full-width ones. If no character is
        // moved, ascii stays true.
        if (pick(6) == 0) {
            for (QChar &c : text) {
                if (pick(2) && c != QLatin1Char('.')) {
                    c = QChar(char16_t(c.unicode() + 0xFEE0));
                    form.ascii = false;
                }
            }
        }
        form.text = text;
        return form;
    }

    // A value from 0 up to count - 1. count must be at least 1; the padding above keeps to that
    // because a group has at most four digits.
    int pick(int count) { return int(rng.bounded(count)); }

private:
    QRandomGenerator rng;
};

} // namespace

class tst_Ipv6Rules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void groups_data();
    void groups();
    void parse_data();
    void parse();
    void canonical_data();
    void canonical();
    void generatedAddresses();
    void generatedForms();
    void generatedNonAddresses();
    void qtText_data();
    void qtText();
    void generatedPastes();
    void paste_data();
    void paste();
    void messages();
    void messagesInEveryLanguage_data();
    void messagesInEveryLanguage();
};

void tst_Ipv6Rules::groups_data()
{
    // The value is an int so that -1, for a text that is no group, lies outside 0 to ffff.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("one digit") << "0" << 0;
    QTest::newRow("four") << "ffff" << 0xFFFF;
    QTest::newRow("either case") << "DbA8" << 0xDBA8;
    QTest::newRow("leading zeros") << "0001" << 1;
    QTest::newRow("full-width") << QString::fromUtf8("\uFF10\uFF44\uFF22\uFF18") << 0x0DB8;
    QTest::newRow("empty") << "" << -1;
    // Five digits are refused by their number, although the value would be 1.
    QTest::newRow("five digits") << "00001" << -1;
    QTest::newRow("beyond f") << "db8g" << -1;
    // Unicode counts this as a digit, and QChar::isDigit() would accept it. A group takes the
    // ASCII and full-width digits but not this one.
    QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("\u0661") << -1;
    QTest::newRow("sign") << "+1" << -1;
}

void tst_Ipv6Rules::groups()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(Ipv6Rules::groupValue(text), value);
}

void tst_Ipv6Rules::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("groups"); // as show() writes them; empty when refused
    QTest::newRow("full") << "2001:db8:85a3:0:0:8a2e:370:7334"
                          << "2001:db8:85a3:0:0:8a2e:370:7334";
    QTest::newRow("leading zeros") << "2001:0db8:0000:0000:0000:0000:0000:0001"
                                   << "2001:db8:0:0:0:0:0:1";
    QTest::newRow(":: inside") << "2001:db8::1"
                               << "2001:db8:0:0:0:0:0:1";
    QTest::newRow(":: first") << "::1"
                              << "0:0:0:0:0:0:0:1";
    QTest::newRow(":: last") << "fe80::"
                             << "fe80:0:0:0:0:0:0:0";
    QTest::newRow(":: alone") << "::"
                              << "0:0:0:0:0:0:0:0";
    // "::" may stand for a single group when read, though canonical() does not write it so.
    QTest::newRow(":: for one group") << "1:2:3:4:5:6:7::"
                                      << "1:2:3:4:5:6:7:0";
    // 192 is c0 and 0 is 00, which make c000; 2 and 1 make 0201, shown as 201.
    QTest::newRow("mapped tail") << "::ffff:192.0.2.1"
                                 << "0:0:0:0:0:ffff:c000:201";
    QTest::newRow("translated tail") << "64:ff9b::192.0.2.33"
                                     << "64:ff9b:0:0:0:0:c000:221";
    QTest::newRow("tail of six groups") << "1:2:3:4:5:6:1.2.3.4"
                                        << "1:2:3:4:5:6:102:304";
    // Octets with leading zeros are decimal, not octal: 010 is 10, or 0a, so the group is a00.
    QTest::newRow("tail, leading zeros") << "::ffff:010.000.001.002"
                                         << "0:0:0:0:0:ffff:a00:102";
    QTest::newRow("full-width") << QString::fromUtf8("\uFF12\uFF10\uFF10\uFF11\uFF1A\uFF1A\uFF11")
                                << "2001:0:0:0:0:0:0:1";
    // U+FF0E and the ideographic full stop U+3002 both count as dots.
    QTest::newRow("full-width dots")
            << QString::fromUtf8("::ffff:1\uFF0E2\u30023.4") << "0:0:0:0:0:ffff:102:304";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("seven groups") << "1:2:3:4:5:6:7"
                                  << "";
    QTest::newRow("nine groups") << "1:2:3:4:5:6:7:8:9"
                                 << "";
    // Eight groups are written out, so "::" would stand for none.
    QTest::newRow(":: for no group") << "1:2:3:4::5:6:7:8"
                                     << "";
    QTest::newRow("two ::") << "1::2::3"
                            << "";
    QTest::newRow(":::") << "1:::2"
                         << "";
    QTest::newRow("one colon first") << ":1::2"
                                     << "";
    QTest::newRow("one colon last") << "1::2:"
                                    << "";
    QTest::newRow("five digits") << "00001::1"
                                 << "";
    // Blanks, a zone and brackets are refused here because parse() takes a bare address.
    // judgePaste() is the one that strips them.
    QTest::newRow("blank around") << " ::1"
                                  << "";
    QTest::newRow("zone") << "fe80::1%eth0"
                          << "";
    QTest::newRow("brackets") << "[::1]"
                              << "";
    QTest::newRow("tail above 255") << "::ffff:256.1.1.1"
                                    << "";
    QTest::newRow("tail of three octets") << "::1.2.3"
                                          << "";
    QTest::newRow("tail of five octets") << "::1.2.3.4.5"
                                         << "";
    QTest::newRow("tail, four digits") << "::ffff:0001.2.3.4"
                                       << "";
    // The tail counts as two groups, so seven before it make nine.
    QTest::newRow("tail too late") << "1:2:3:4:5:6:7:1.2.3.4"
                                   << "";
    QTest::newRow("tail not last") << "::1.2.3.4:1"
                                   << "";
    QTest::newRow("hex in tail") << "::1.2.3.a"
                                 << "";
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0661::\u0662") << "";
}

void tst_Ipv6Rules::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, groups);
    // Ones are the mark of an untouched address: a refused text must leave them all, even if its
    // first groups could be read. The address is shown and compared in either case.
    Address address {1, 1, 1, 1, 1, 1, 1, 1};
    const bool read = Ipv6Rules::parse(text, &address);
    QCOMPARE(read, !groups.isEmpty());
    QCOMPARE(show(address), read ? groups : QStringLiteral("1:1:1:1:1:1:1:1"));
}

void tst_Ipv6Rules::canonical_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical");
    QTest::newRow("lower case") << "2001:DB8::ABCD"
                                << "2001:db8::abcd";
    QTest::newRow("no leading zeros") << "2001:0db8:0000:0000:0000:0000:0000:0001"
                                      << "2001:db8::1";
    // Groups 1 and 2 are a run of two, and groups 4 to 6 a run of three. The longer one is
    // compressed and the other stays written out.
    QTest::newRow("longest run") << "1:0:0:1:0:0:0:1"
                                 << "1:0:0:1::1";
    QTest::newRow("first run on a tie") << "1:0:0:2:0:0:3:4"
                                        << "1::2:0:0:3:4";
    // A lone zero group is written as 0, and the next row holds the same for the last group, even
    // though it was read from "::".
    QTest::newRow("one zero group stays") << "1:0:2:3:4:5:6:7"
                                          << "1:0:2:3:4:5:6:7";
    QTest::newRow("last group zero") << "1:2:3:4:5:6:7::"
                                     << "1:2:3:4:5:6:7:0";
    QTest::newRow("leading run") << "0:0:0:0:0:0:0:1"
                                 << "::1";
    QTest::newRow("trailing run") << "0:1:0:0:0:0:0:0"
                                  << "0:1::";
    QTest::newRow("all zero") << "0:0:0:0:0:0:0:0"
                              << "::";
    QTest::newRow("mapped") << "::ffff:c000:201"
                            << "::ffff:192.0.2.1";
    // The dotted tail depends on the ffff prefix alone, so it stays when both last groups are
    // zero.
    QTest::newRow("mapped zero") << "::ffff:0:0"
                                 << "::ffff:0.0.0.0";
    // Dotted on the way in, hex on the way out: only mapped addresses are written with a dotted
    // tail.
    QTest::newRow("compatible stays hex") << "::1.2.3.4"
                                          << "::102:304";
    QTest::newRow("translated stays hex") << "64:ff9b::192.0.2.33"
                                          << "64:ff9b::c000:221";
    // ffff is in its place, but the group before it is 1, so this is not a mapped address.
    QTest::newRow("near mapped") << "0:0:0:0:1:ffff:1.2.3.4"
                                 << "::1:ffff:102:304";
}

void tst_Ipv6Rules::canonical()
{
    QFETCH(QString, text);
    QFETCH(QString, canonical);
    Address address;
    QVERIFY(Ipv6Rules::parse(text, &address));
    // The second overload takes the eight group texts, as the fields of an editor hold them, and
    // must write the same address.
    QCOMPARE(Ipv6Rules::canonical(address), canonical);
    QCOMPARE(Ipv6Rules::canonical(Ipv6Rules::groupTexts(address)), canonical);
}

// The canonical text reads back as the address, and is Qt's text but for the compatible
// addresses Qt writes dotted (::102:304 is Qt's ::1.2.3.4).
void tst_Ipv6Rules::generatedAddresses()
{
    AddressGenerator generator(20270104);
    // Counts the addresses on which Qt's text differs, so the check after the loop can tell that
    // this branch was really tried.
    int differing = 0;
    for (int n = 0; n < 20000; ++n) {
        const Address address = generator.address();
        const QString text = Ipv6Rules::canonical(address);
        Address read;
        QVERIFY2(Ipv6Rules::parse(text, &read), qPrintable(text));
        QCOMPARE(show(read), show(address));
        QVERIFY2(text == text.toLower(), qPrintable(text));
        // Splitting at "::" gives empty parts, which pass because they are shorter than 2, as does
        // a lone "0".
        for (const QString &group : text.split(QLatin1Char(':'))) {
            // No leading zero; a dotted tail's octets neither.
            for (const QString &part : group.split(QLatin1Char('.')))
                QVERIFY2(part.size() < 2 || !part.startsWith(QLatin1Char('0')), qPrintable(text));
        }
        // count() also finds overlapping matches, so ":::" would count as two and fail here.
        QVERIFY2(text.count(QLatin1String("::")) <= 1, qPrintable(text));
        const QString qt = toQt(address).toString();
        if (qtWritesDotted(address)) {
            ++differing;
            QVERIFY2(qt.contains(QLatin1Char('.')) && qt != text, qPrintable(qt));
            // Qt reads its own dotted text back to the same address: the two differ in spelling,
            // not in value.
            QCOMPARE(fromQt(QHostAddress(qt)), address);
        } else {
            QCOMPARE(text, qt);
        }
        QCOMPARE(Ipv6Rules::canonical(Ipv6Rules::groupTexts(address)), text);
    }
    // About one address in twenty is made compatible and some six in ten of those have a group 6
    // above zero, so near 600 of the 20000 are expected. A change to the generator that starved
    // this case would fail here.
    QVERIFY(differing > 100);
}

// Every form of an address reads as it, and QHostAddress reads the ASCII ones alike.
void tst_Ipv6Rules::generatedForms()
{
    AddressGenerator generator(4291);
    for (int n = 0; n < 40000; ++n) {
        const Address address = generator.address();
        const AddressGenerator::Form form = generator.form(address);
        Address read;
        QVERIFY2(Ipv6Rules::parse(form.text, &read), qPrintable(form.text));
        QVERIFY2(read == address, qPrintable(form.text));
        if (form.ascii) {
            QHostAddress host;
            // setAddress() must succeed exactly when the form has no zero-led octet in its tail.
            // The rules read such an octet, as the check above has shown. Full-width forms are not
            // put to Qt.
            QVERIFY2(host.setAddress(form.text) == form.qtReads, qPrintable(form.text));
            if (form.qtReads)
                QVERIFY2(fromQt(host) == address, qPrintable(form.text));
        }
    }
}

// A form spoilt in one way is no address, for the rules and for QHostAddress.
void tst_Ipv6Rules::generatedNonAddresses()
{
    AddressGenerator generator(5952);
    int checked = 0;
    for (int n = 0; n < 40000; ++n) {
        const Address address = generator.address();
        AddressGenerator::Form form = generator.form(address);
        // Only forms that QHostAddress reads are spoilt. Otherwise its refusal below could come
        // from something other than the change made here.
        if (!form.ascii || !form.qtReads)
            continue;
        QString text = form.text;
        const bool compressed = text.contains(QLatin1String("::"));
        // A continue in these cases drops the round, not just the switch. It is used where the
        // change does not fit the form or could leave a valid address.
        switch (generator.pick(6)) {
        case 0: { // a fifth digit in a group
            const int colon = int(text.lastIndexOf(QLatin1Char(':')));
            if (text.contains(QLatin1Char('.')) || colon == text.size() - 1)
                continue;
            // The last group is padded to four digits and gets a 1 in front: "2001:db8::1" becomes
            // "2001:db8::10001". Texts that end in a colon or a dotted tail have no hex group
            // there.
            text = text.left(colon + 1) + QStringLiteral("1")
                    + text.mid(colon + 1).rightJustified(4, u'0');
            break;
        }
        case 1: // a ninth group
            // Beside "::" one more group may still be valid. Without it the eight are complete,
            // and ":1" after a dotted tail is wrong as well.
            if (compressed)
                continue;
            text += QStringLiteral(":1");
            break;
        case 2: { // a second "::"
            // Finds the last colon with no colon on either side, and the insertion doubles it:
            // "1::2:3" becomes "1::2::3". The text must already have a "::", or this would be the
            // first one and not the second.
            int single = -1;
            for (int i = 1; i + 1 < text.size(); ++i) {
                if (text.at(i) == QLatin1Char(':') && text.at(i - 1) != QLatin1Char(':')
                    && text.at(i + 1) != QLatin1Char(':'))
                    single = i;
            }
            if (!compressed || single < 0)
                continue;
            text.insert(single, QLatin1Char(':'));
            break;
        }
        case 3: // a letter beyond f
            // Any position is open, both ends included, hence the size plus one.
            text.insert(generator.pick(int(text.size()) + 1), QLatin1Char('g'));
            break;
        case 4: // one colon at the end
            // After a final "::" this would make ":::", which is a different mistake.
            if (text.endsWith(QLatin1Char(':')))
                continue;
            text += QLatin1Char(':');
            break;
        case 5: { // as many groups beside "::" as leave it none to stand for
            if (!compressed || text.contains(QLatin1Char('.')))
                continue;
            int groups = 0;
            // "::" splits into empty strings, so only the written groups are counted.
            for (const QString &group : text.split(QLatin1Char(':')))
                groups += !group.isEmpty();
            // Fills up to eight written groups: "1::2" has two and becomes "1::2:1:1:1:1:1:1". A
            // text that ends in "::" takes its first 1 without a colon.
            for (; groups < 8; ++groups)
                text += text.endsWith(QLatin1Char(':')) ? QStringLiteral("1")
                                                        : QStringLiteral(":1");
            break;
        }
        }
        Address read;
        QVERIFY2(!Ipv6Rules::parse(text, &read), qPrintable(text));
        // QHostAddress built from a text it cannot read is null.
        QVERIFY2(QHostAddress(text).isNull(), qPrintable(text));
        ++checked;
    }
    // Many rounds are skipped above; this makes sure that enough of them got as far as the two
    // checks.
    QVERIFY(checked > 10000);
}

void tst_Ipv6Rules::qtText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical");
    QTest::addColumn<QString>("qt");
    QTest::newRow("compatible") << "::1.2.3.4"
                                << "::102:304"
                                << "::1.2.3.4";
    // Group 6 is 1 and group 7 is 0, which Qt writes as the octets 0, 1, 0 and 0.
    QTest::newRow("compatible, one octet") << "::1:0"
                                           << "::1:0"
                                           << "::0.1.0.0";
    QTest::newRow("mapped") << "::ffff:c000:201"
                            << "::ffff:192.0.2.1"
                            << "::ffff:192.0.2.1";
    QTest::newRow("one zero group") << "1:0:2:3:4:5:6:7"
                                    << "1:0:2:3:4:5:6:7"
                                    << "1:0:2:3:4:5:6:7";
    QTest::newRow("tie") << "1:0:0:2:0:0:3:4"
                         << "1::2:0:0:3:4"
                         << "1::2:0:0:3:4";
    QTest::newRow("loopback") << "::1"
                              << "::1"
                              << "::1";
    // Group 6 is zero here, so Qt keeps the hex text too.
    QTest::newRow("below ::1:0") << "::ffff"
                                 << "::ffff"
                                 << "::ffff";
}

// Where QHostAddress::toString() and RFC 5952 part, in Qt 5.15 and Qt 6 alike: the
// IPv4-compatible addresses, which Qt writes dotted.
void tst_Ipv6Rules::qtText()
{
    QFETCH(QString, text);
    QFETCH(QString, canonical);
    QFETCH(QString, qt);
    Address address;
    QVERIFY(Ipv6Rules::parse(text, &address));
    QCOMPARE(Ipv6Rules::canonical(address), canonical);
    QCOMPARE(toQt(address).toString(), qt);
}

// Every form the rules read is taken whole, in each wrapping a person copies it in: blanks,
// brackets, a port, a prefix, a zone; a prefix above 128 is refused.
void tst_Ipv6Rules::generatedPastes()
{
    AddressGenerator generator(3986);
    for (int n = 0; n < 20000; ++n) {
        const Address address = generator.address();
        const QString form = generator.form(address).text;
        // One paste in three has a zone, eth0 to eth3. Its first letter matters for the port case
        // below: the "%" before it is followed by "e", so the second arg() does not take it for a
        // place marker.
        const QString zone = generator.pick(3) ? QString() : QStringLiteral("eth%1").arg(n % 4);
        const QString zoned = zone.isEmpty() ? form : form + QLatin1Char('%') + zone;
        // Half the pastes have no prefix, which is -1. The others run from 0 to 139, so 129 to 139
        // must be refused.
        const int prefix = generator.pick(2) ? -1 : generator.pick(140);
        QString text;
        switch (generator.pick(3)) {
        case 0:
            text = zoned;
            break;
        case 1:
            text = QLatin1Char('[') + zoned + QLatin1Char(']');
            break;
        case 2:
            text = QStringLiteral("[%1]:%2").arg(zoned).arg(generator.pick(65536));
            break;
        }
        const bool bracketed = text.startsWith(QLatin1Char('['));
        // A prefix behind brackets is not one of the accepted forms, so none is added there, and
        // the verdict must then report -1 whatever was drawn.
        if (prefix >= 0 && !bracketed)
            text += QLatin1Char('/') + QString::number(prefix);
        if (generator.pick(4) == 0)
            text = QStringLiteral(" \t") + text + QStringLiteral("\n ");
        const PasteVerdict verdict = Ipv6Rules::judgePaste(text);
        if (prefix > 128 && !bracketed) {
            QVERIFY2(verdict.outcome == PasteVerdict::Refused, qPrintable(text));
            QCOMPARE(verdict.refusal, PasteVerdict::BadPrefix);
            // The refusal names the prefix alone, without the address before it.
            QCOMPARE(verdict.refusedText, QString::number(prefix));
            continue;
        }
        QVERIFY2(verdict.outcome == PasteVerdict::Taken, qPrintable(text));
        QVERIFY2(verdict.address == address, qPrintable(text));
        QCOMPARE(verdict.prefix, bracketed ? -1 : prefix);
        QCOMPARE(verdict.zone, zone);
    }
}

void tst_Ipv6Rules::paste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<PasteVerdict::Outcome>("outcome");
    QTest::addColumn<QString>("address"); // canonical
    QTest::addColumn<int>("prefix");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<PasteVerdict::Refusal>("refusal");
    QTest::addColumn<QString>("refused");
    // Short names keep each row on one line. With no as an empty text, a row that is not taken
    // expects an empty address and zone and a prefix of -1.
    const auto taken = PasteVerdict::Taken;
    const auto refused = PasteVerdict::Refused;
    const auto none = PasteVerdict::None;
    const auto notAddress = PasteVerdict::NotAddress;
    const auto badPrefix = PasteVerdict::BadPrefix;
    const QString no;
    // clang-format off
    QTest::newRow("canonical") << "2001:db8::1" << taken << "2001:db8::1" << -1 << no << none << no;
    QTest::newRow("full form") << "2001:0DB8:0:0:0:0:0:1" << taken << "2001:db8::1" << -1 << no << none << no;
    QTest::newRow("blanks around") << " \t2001:db8::1\n" << taken << "2001:db8::1" << -1 << no << none << no;
    QTest::newRow("mapped") << "::ffff:192.0.2.1" << taken << "::ffff:192.0.2.1" << -1 << no << none << no;
    QTest::newRow("brackets") << "[2001:db8::1]" << taken << "2001:db8::1" << -1 << no << none << no;
    QTest::newRow("port dropped") << "[2001:db8::1]:443" << taken << "2001:db8::1" << -1 << no << none << no;
    QTest::newRow("prefix") << "2001:db8::/32" << taken << "2001:db8::" << 32 << no << none << no;
    QTest::newRow("prefix 0") << "::/0" << taken << "::" << 0 << no << none << no;
    QTest::newRow("prefix 128") << "::1/128" << taken << "::1" << 128 << no << none << no;
    // Up to three digits are read as a number, so 064 is 64. The same value as 0064 is refused
    // below.
    QTest::newRow("prefix, leading zero") << "2001:db8::/064" << taken << "2001:db8::" << 64 << no << none << no;
    QTest::newRow("full-width solidus") << QString::fromUtf8("2001:db8::\uFF0F48") << taken << "2001:db8::" << 48 << no << none << no;
    QTest::newRow("zone") << "fe80::1%eth0" << taken << "fe80::1" << -1 << "eth0" << none << no;
    QTest::newRow("numeric zone") << "fe80::1%3" << taken << "fe80::1" << -1 << "3" << none << no;
    QTest::newRow("zone and prefix") << "fe80::1%eth0/64" << taken << "fe80::1" << 64 << "eth0" << none << no;
    QTest::newRow("zone in brackets") << "[fe80::1%eth0]:22" << taken << "fe80::1" << -1 << "eth0" << none << no;
    QTest::newRow("::") << "::" << taken << "::" << -1 << no << none << no;
    QTest::newRow("full-width") << QString::fromUtf8("\uFF26\uFF25\uFF18\uFF10\uFF1A\uFF1A\uFF11") << taken << "fe80::1" << -1 << no << none << no;
    // From here the paste is refused with a reason, and the last column holds the part that the
    // message names.
    QTest::newRow("not an address") << "2001:db8:::1" << refused << no << -1 << no << notAddress << "2001:db8:::1";
    QTest::newRow("nine groups") << "1:2:3:4:5:6:7:8:9" << refused << no << -1 << no << notAddress << "1:2:3:4:5:6:7:8:9";
    // Brackets and port are taken off before the address is judged, so the refusal names only what
    // stood between them. The next row shows the same for a prefix.
    QTest::newRow("named without brackets") << "[1::2::3]:80" << refused << no << -1 << no << notAddress << "1::2::3";
    QTest::newRow("named without prefix") << "1::2::3/64" << refused << no << -1 << no << notAddress << "1::2::3";
    QTest::newRow("an IPv4 address") << "192.0.2.1" << refused << no << -1 << no << notAddress << "192.0.2.1";
    QTest::newRow("a time") << "12:30" << refused << no << -1 << no << notAddress << "12:30";
    QTest::newRow("short, with a colon") << "1:2" << refused << no << -1 << no << notAddress << "1:2";
    QTest::newRow("prefix 129") << "2001:db8::/129" << refused << no << -1 << no << badPrefix << "129";
    QTest::newRow("prefix of four digits") << "2001:db8::/0064" << refused << no << -1 << no << badPrefix << "0064";
    // Twenty digits exceed even a 64-bit integer. The row keeps an overflow from passing as a
    // small prefix, and the text is given back whole.
    QTest::newRow("long prefix") << "::/99999999999999999999" << refused << no << -1 << no << badPrefix << "99999999999999999999";
    // Both parts are wrong; the address is named and not the prefix.
    QTest::newRow("address before prefix") << "1::2::3/129" << refused << no << -1 << no << notAddress << "1::2::3";
    // A text that could be the digits of one group is NoAddress, as are an empty one and blanks
    // further down. The rows between are Ignored: neither an address nor a group, and with no
    // refusal to report.
    QTest::newRow("a group's digits") << "db8" << PasteVerdict::NoAddress << no << -1 << no << none << no;
    QTest::newRow("four letters") << "abcd" << PasteVerdict::NoAddress << no << -1 << no << none << no;
    QTest::newRow("a word") << "hello" << PasteVerdict::Ignored << no << -1 << no << none << no;
    QTest::newRow("a sentence") << "use 2001:db8::1 here" << PasteVerdict::Ignored << no << -1 << no << none << no;
    QTest::newRow("a URL") << "http://[2001:db8::1]/" << PasteVerdict::Ignored << no << -1 << no << none << no;
    // Typed into the groups, these digits fill all eight, but a paste needs its colons.
    QTest::newRow("32 digits, no colon") << "20010db885a3000000008a2e03707334" << PasteVerdict::Ignored << no << -1 << no << none << no;
    QTest::newRow("blank inside") << "2001:db8:: 1" << PasteVerdict::Ignored << no << -1 << no << none << no;
    QTest::newRow("empty zone") << "fe80::1%" << PasteVerdict::Ignored << no << -1 << no << none << no;
    QTest::newRow("prefix in brackets") << "[2001:db8::]/32" << PasteVerdict::Ignored << no << -1 << no << none << no;
    QTest::newRow("empty prefix") << "2001:db8::/" << PasteVerdict::Ignored << no << -1 << no << none << no;
    QTest::newRow("unclosed bracket") << "[2001:db8::1" << PasteVerdict::Ignored << no << -1 << no << none << no;
    // The x matters: without it, 443 would be read as one more group and the text would be a valid
    // address.
    QTest::newRow("port without brackets") << "2001:db8::1:443x" << PasteVerdict::Ignored << no << -1 << no << none << no;
    // "::" and 44 digits make 46 characters, one more than the longest address text: six full
    // groups and a dotted tail of four three-digit octets take 45.
    QTest::newRow("too long") << QString(46, QLatin1Char('1')).replace(0, 2, QStringLiteral("::")) << PasteVerdict::Ignored << no << -1 << no << none << no;
    QTest::newRow("empty") << "" << PasteVerdict::NoAddress << no << -1 << no << none << no;
    QTest::newRow("blanks") << "   " << PasteVerdict::NoAddress << no << -1 << no << none << no;
    // clang-format on
}

void tst_Ipv6Rules::paste()
{
    QFETCH(QString, text);
    QFETCH(PasteVerdict::Outcome, outcome);
    QFETCH(QString, address);
    QFETCH(int, prefix);
    QFETCH(QString, zone);
    QFETCH(PasteVerdict::Refusal, refusal);
    QFETCH(QString, refused);
    const PasteVerdict verdict = Ipv6Rules::judgePaste(text);
    QCOMPARE(verdict.outcome, outcome);
    // The address is looked at only when the paste was taken; for the other outcomes the row
    // expects an empty text.
    QCOMPARE(outcome == PasteVerdict::Taken ? Ipv6Rules::canonical(verdict.address) : QString(),
             address);
    QCOMPARE(verdict.prefix, prefix);
    QCOMPARE(verdict.zone, zone);
    QCOMPARE(verdict.refusal, refusal);
    QCOMPARE(verdict.refusedText, refused);
}

// The English texts exactly, as the issue gives them.
void tst_Ipv6Rules::messages()
{
    // No translator is installed at this point, so the source texts come back.
    QCOMPARE(Messages::ipv6Refusal(PasteVerdict::NotAddress, QStringLiteral("1::2::3")),
             QStringLiteral("1::2::3 is not a valid IPv6 address."));
    QCOMPARE(Messages::ipv6Refusal(PasteVerdict::BadPrefix, QStringLiteral("129")),
             QStringLiteral("129 is not a valid prefix length. Please specify a value between 0 "
                            "and 128."));
    // The index counts from 0 and the text from 1: index 7 is group 8. A label, where there is
    // one, goes in front.
    QCOMPARE(Messages::groupName(0, QString()), QStringLiteral("Group 1 of 8"));
    QCOMPARE(Messages::groupName(7, QString()), QStringLiteral("Group 8 of 8"));
    QCOMPARE(Messages::groupName(2, QStringLiteral("Gateway")),
             QStringLiteral("Gateway, group 3 of 8"));
}

void tst_Ipv6Rules::messagesInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Each name is also the end of a catalogue's file name, as in dotquad_pt_BR.
    for (const char *language : {"de", "es", "fr", "it", "ja", "pt_BR", "ru", "zh_CN"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Every catalogue translates the IPv6 texts, and each keeps what it names.
void tst_Ipv6Rules::messagesInEveryLanguage()
{
#ifndef DOTQUAD_QM_DIR
    QSKIP("The catalogues are not built (no lrelease)");
#else
    QFETCH(QString, language);
    // A lambda, because the same texts are asked for twice: once before the translator is
    // installed and once with it.
    const auto texts = [] {
        return QStringList {
                Messages::ipv6Refusal(PasteVerdict::NotAddress, QStringLiteral("1::2::3")),
                Messages::ipv6Refusal(PasteVerdict::BadPrefix, QStringLiteral("129")),
                Messages::groupName(4, QString()),
                Messages::groupName(4, QStringLiteral("Gateway")),
        };
    };
    // In the order of texts(): what the translation at the same index must still contain. Index 4
    // appears as 5, and 8 is the number of groups.
    const QList<QStringList> named = {
            {"1::2::3"}, {"129", "0", "128"}, {"5", "8"}, {"Gateway", "5", "8"}};
    const QStringList english = texts();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("dotquad_") + language, QStringLiteral(DOTQUAD_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QStringList translated = texts();
    // The translated texts are already stored, so the translator can go before the checks, which
    // may return early.
    QCoreApplication::removeTranslator(&translator);
    for (int i = 0; i < int(english.size()); ++i) {
        // A text missing from a catalogue comes back in English, so equality means it was not
        // translated. A "%" left over would be a place marker that the translation got wrong.
        QVERIFY2(translated.at(i) != english.at(i), qPrintable(translated.at(i)));
        QVERIFY2(!translated.at(i).contains(QLatin1Char('%')), qPrintable(translated.at(i)));
        for (const QString &name : named.at(i))
            QVERIFY2(translated.at(i).contains(name), qPrintable(translated.at(i)));
    }
#endif
}

// No window or clipboard is used here, so an application without a GUI is enough, and the tests
// run where there is no display. The translators still need an application object.
QTEST_GUILESS_MAIN(tst_Ipv6Rules)
#include "tst_ipv6rules.moc"
