// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What a pasted or dropped text fills, asked of the rules alone: every shape that holds an
// address, taken or refused whole, and what holds none; then laws over generated pastes, among
// them that whatever 1.2 took is taken as it was.

#include "addressrule.h"
#include "addressrules.h"
#include "constraintsof.h"
#include "messages.h"

#include <QRandomGenerator>
#include <QTest>

using AddressRules::Constraints;
using AddressRules::PasteVerdict;
using AddressRules::Refusal;

// Checks how the paste rules judge a text dropped or pasted into one field of a four-octet address
// or netmask. A table of single pastes fixes the outcome, the octets and the refusal message, a
// second table feeds texts of a megabyte, and a long loop of generated pastes checks laws that
// must hold for whatever comes up. That loop draws text, field and constraints from one seeded
// generator, judges them, and sets the verdict against a small model of the 1.2 reading kept here.
// It then judges the same paste again with blanks added and with its characters turned into ASCII,
// and expects the same answer.
Q_DECLARE_METATYPE(PasteVerdict::Outcome)
Q_DECLARE_METATYPE(Refusal::Kind)

namespace {

// 1.2's readings of a paste, dots and ASCII digits only, blanks around the text allowed.

// One or two digits, 0 to 32: their value; -1 for anything else.
int prefixValue12(const QString &digits)
{
    // Two digits at most keep the value at 99 or below, so the sum in the loop cannot overflow. A
    // leading zero passes: "08" gives 8, while "008" is already too long.
    if (digits.isEmpty() || digits.size() > 2)
        return -1;
    int value = 0;
    for (const QChar c : digits) {
        // The comparison is with ASCII digits and not isDigit(), which would let digits of other
        // scripts through and make this model read more than its description allows.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= 32 ? value : -1;
}

// A netmask's "/N" or "N": N; -1 for anything else.
int prefix12(const QString &text)
{
    const QString trimmed = text.trimmed();
    // One slash comes off and no more. "//24" leaves "/24", three characters, and "/ 24" leaves "
    // 24", so both give -1; blanks are trimmed around the text, not after the slash.
    return prefixValue12(trimmed.startsWith(QLatin1Char('/')) ? trimmed.mid(1) : trimmed);
}

// "a.b.c.d/N": the four octets and N; none and -1 for anything else.
struct Cidr12
{
    QStringList octets;
    int prefix = -1;
};

Cidr12 cidr12(const QString &text)
{
    const QString trimmed = text.trimmed();
    const int slash = trimmed.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    // No constraints are passed here: this step asks about the shape alone, and takenBy12 asks
    // afterwards whether the octets are allowed.
    const QStringList octets = AddressRules::splitAddress(trimmed.left(slash));
    const int prefix = prefixValue12(trimmed.mid(slash + 1));
    if (octets.isEmpty() || prefix < 0)
        return {};
    return {octets, prefix};
}

// Four octets for a whole address, two or three for a run; none for anything else.
QStringList octets12(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The length is tested before the split, so a long text is turned away without being cut into
    // groups.
    if (trimmed.size() > AddressRules::longestAddress)
        return {};
    const QStringList groups = trimmed.split(QLatin1Char('.'));
    // A single group is left out on purpose: a lone number is no run of octets, and in a netmask
    // takenBy12 has already tried it as a prefix.
    if (groups.size() < 2 || groups.size() > 4)
        return {};
    for (const QString &group : groups) {
        if (AddressRules::octetValue(group) < 0)
            return {};
    }
    return groups;
}

// 1.2's paste judge, from those readings: what it took, it took as this gives it; a text it
// did not take went to the field's own paste.
PasteVerdict takenBy12(const QString &text, int field, const Constraints &constraints)
{
    PasteVerdict taken;
    taken.outcome = PasteVerdict::Taken;
    if (constraints.mode == AddressRules::Mode::Netmask) {
        const int prefix = prefix12(text);
        if (prefix >= 0) {
            taken.octets = AddressRules::splitAddress(
                    AddressRules::fromNumber(AddressRules::maskOfPrefix(prefix)), constraints);
            return taken.octets.isEmpty() ? PasteVerdict() : taken;
        }
    }
    const Cidr12 cidr = cidr12(text);
    if (cidr.prefix >= 0) {
        // Four octets with a good prefix can still be refused by the mode or a range. The result
        // of canonical serves only as a yes or no; the octets are handed on as written, leading
        // zeros included.
        if (AddressRules::canonical(cidr.octets, constraints).isEmpty())
            return {};
        taken.octets = cidr.octets;
        taken.prefix = cidr.prefix;
        return taken;
    }
    // The outcome was set to Taken at the top, so each path that does not take the text has to
    // return a fresh verdict and not this half-filled one.
    taken.octets = octets12(text);
    if (taken.octets.size() == 4)
        return AddressRules::canonical(taken.octets, constraints).isEmpty() ? PasteVerdict()
                                                                            : taken;
    // A run must end within the four fields. Three octets pasted into field 2 would need 2 + 3 = 5
    // of them, so nothing is taken.
    if (taken.octets.isEmpty() || field + taken.octets.size() > 4)
        return {};
    // Each octet is checked against the field it would land in: pasted into field 2, the octet at
    // index 1 meets the range of field 3. The whole-address check does not apply to a run, so a
    // netmask run such as "0.255" passes although its ones do not come first.
    for (int i = 0; i < taken.octets.size(); ++i) {
        if (!AddressRules::fitsField(AddressRules::octetValue(taken.octets.at(i)), constraints.mode,
                                     constraints.ranges[field + i]))
            return {};
    }
    // Set for runs alone. A whole address leaves the default, because it fills the fields from the
    // first one whichever field was pasted into.
    taken.first = field;
    return taken;
}

QString quoted(const QString &text)
{
    QString shown;
    for (const QChar c : text)
        shown += c.isPrint() && c.unicode() < 0x80
                ? QString(c)
                : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Puts a whole verdict on one line for failure messages. The outcome's value indexes the list of
// words, so that list must keep the order of the enumeration and grow with it.
QString describe(const PasteVerdict &verdict)
{
    static const char *const outcomes[] = {"no address", "taken", "refused", "ignored"};
    // The first arg call fills %1 and %2 in one pass. Each later call fills the lowest marker
    // still left, so the calls must stay in the order of the numbers.
    return QStringLiteral("%1 [%2] from %3, prefix %4; field %5 refused %6 (kind %7)")
            .arg(QLatin1String(outcomes[verdict.outcome]), verdict.octets.join(QLatin1Char('|')))
            .arg(verdict.first)
            .arg(verdict.prefix)
            .arg(verdict.refusedField)
            .arg(verdict.refusal.refused)
            .arg(int(verdict.refusal.kind));
}

// Pastes near the shapes that hold an address: groups of digits of several scripts between
// separators of every kind, now and then a prefix, blanks, a stray character or a long group.
class PasteGenerator
{
public:
    // The same seed gives the same sequence of draws, so a failing paste comes up again on the
    // next run. Adding, dropping or moving a draw anywhere changes the pastes that follow it.
    explicit PasteGenerator(quint32 seed)
        : rng(seed)
    {
    }

    QString paste()
    {
        // One zero is drawn for the whole paste, so its groups and prefix share a script: ASCII in
        // 70 of 100, otherwise one from the list.
        const char16_t zero = chance(70) ? u'0' : zeros[pick(int(std::size(zeros)))];
        // Half the pastes get four groups outright and the other half one to five, so about 60 in
        // 100 have the four that a whole address needs, while runs, lone numbers and five groups
        // still come up.
        const int groups = chance(50) ? 4 : 1 + pick(5);
        QString text;
        for (int i = 0; i < groups; ++i) {
            // The separator is drawn anew at each gap, so one paste can mix kinds. The list holds
            // the plain dot too, which brings dots to about 76 in 100.
            if (i)
                text += chance(70) ? QChar(u'.')
                                   : QChar(separators[pick(int(std::size(separators)))]);
            text += group(zero);
        }
        // A trailing prefix is mostly in range: four in five are 0 to 32, the rest 0 to 199, so
        // some are above 32 or have three digits. The leading slash is tried only when no prefix
        // was added, and gives a netmask's "/24" when there is a single group.
        if (chance(30)) {
            text += chance(85) ? QChar(u'/') : QChar(0xFF0F);
            text += inDigits(QString::number(chance(80) ? pick(33) : pick(200)), zero);
        } else if (chance(10)) {
            text.prepend(QLatin1Char('/'));
        }
        // The added 1 lets the stray character land at the very end too. It also keeps the bound
        // above zero when the paste is empty, as it is when its one group has no digits.
        if (chance(5))
            text.insert(pick(text.size() + 1), QChar(strays[pick(int(std::size(strays)))]));
        // The blanks go on last so that they surround everything, a stray character included.
        // Added earlier, they could end up with a stray outside them.
        if (chance(10))
            text = QStringLiteral(" \n") + text + QStringLiteral("\t");
        return text;
    }

    Constraints constraints()
    {
        Constraints constraints;
        if (chance(40))
            constraints.mode = AddressRules::Mode::Netmask;
        // Each field keeps its default range in 80 of 100, so about 41 in 100 constraints (0.8 to
        // the fourth power) narrow no field at all and whole addresses are often taken.
        for (AddressRules::Range &range : constraints.ranges) {
            if (chance(80))
                continue;
            int a = pick(256);
            int b = pick(256);
            // Puts the bounds in order, low first. Equal bounds stay as they are and allow one
            // value. In netmask mode a range may hold no mask octet at all, such as 1 to 100.
            if (a > b)
                std::swap(a, b);
            range = {a, b};
        }
        return constraints;
    }

    // Gives 0 to count - 1, as bounded() leaves out its upper end; count must be above zero. The
    // laws use it as well, to draw the field from the same sequence.
    int pick(int count) { return int(rng.bounded(count)); }

private:
    // True for the draws 0 to percent - 1 out of 100, so chance(70) holds for 0 to 69.
    bool chance(int percent) { return pick(100) < percent; }

    QString group(char16_t zero)
    {
        // Three draws in thirty make a group that cannot be an octet: 256 to 999, four digits with
        // leading zeros such as "0007", or nothing at all. The other 27 are octets from 0 to 255.
        switch (pick(30)) {
        case 0:
            return inDigits(QString::number(256 + pick(744)), zero);
        case 1:
            return inDigits(QString::number(pick(10000)).rightJustified(4, u'0'), zero);
        case 2:
            return QString();
        default: // a mask octet often, so that netmasks come up whole
            // The 9 is the length of maskOctets and has to change with it.
            return inDigits(QString::number(chance(50) ? maskOctets[pick(9)] : pick(256)), zero);
        }
    }

    // Moves ASCII digits to another script by their distance from its zero: with the zero at
    // 0x0660, "5" becomes 0x0665. The text must hold ASCII digits alone, since any other character
    // would be shifted as well.
    static QString inDigits(QString ascii, char16_t zero)
    {
        for (QChar &c : ascii)
            c = QChar(char16_t(zero + (c.unicode() - u'0')));
        return ascii;
    }

    // The digits 1 to 9 of each script must follow its zero directly, and all must fit in one
    // UTF-16 unit, because inDigits just adds to this value.
    static constexpr char16_t zeros[] = {0x0660, 0x0966, 0xFF10, 0x0E50};
    static constexpr char16_t separators[] = {u'.', u',', 0xFF0E, 0xFF0C, 0x3002};
    // None of these is meant to separate octets. A space or no-break space that lands at an end is
    // trimmed as a blank, while inside the text it breaks the address.
    static constexpr char16_t strays[] = {u' ', u'-', u'+', u'x', u':', 0x00A0, 0x2024, u';'};
    static constexpr int maskOctets[] = {0, 128, 192, 224, 240, 248, 252, 254, 255};
    QRandomGenerator rng;
};

// The text with ASCII digits and dots, as 1.2 read pastes.
QString plain(const QString &text)
{
    // Characters are replaced one for one, so the length, the groups and their order stay the
    // same. That lets the laws expect the same prefix, the same refused field and the same number
    // of octets from both texts.
    QString ascii = text;
    for (QChar &c : ascii) {
        if (AddressRules::isSeparator(c))
            c = QLatin1Char('.');
        else if (c.unicode() == 0xFF0F)
            c = QLatin1Char('/');
        else if (c.isDigit())
            c = QLatin1Char(char('0' + c.digitValue()));
    }
    return ascii;
}

} // namespace

// Qt Test runs each private slot as a test and calls the one with the same name and "_data" first
// to fill its table. The laws have no table and make their own input.
class tst_PasteRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void judgePaste_data();
    void judgePaste();
    void longText_data();
    void longText();
    void laws();
};

// Each row must stream its values in the order and with the exact types of the columns. The
// constraints are a short text that constraintsOf reads: "netmask" sets the mode and "0:1-223"
// limits field 0 to 1 to 223.
void tst_PasteRules::judgePaste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("field"); // pasted into
    QTest::addColumn<QString>("constraints");
    QTest::addColumn<PasteVerdict::Outcome>("outcome");
    QTest::addColumn<QStringList>("octets");
    // This column and the prefix are compared only in rows that are taken. In other rows they just
    // keep the row complete, so their values there prove nothing.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("prefix");
    QTest::addColumn<int>("refusedField");
    QTest::addColumn<QString>("refusedText"); // as written
    QTest::addColumn<QString>("message"); // the refusal's, in English

    const auto none = PasteVerdict::NoAddress;
    const auto ignored = PasteVerdict::Ignored;
    const auto taken = PasteVerdict::Taken;
    const auto refused = PasteVerdict::Refused;
    const QStringList nothing;
    const QString maskList =
            QStringLiteral("Please specify 0, 128, 192, 224, 240, 248, 252, 254 or 255.");
    // clang-format off
    // A whole address.
    QTest::newRow("a quad fills all four from any field")
        << "192.168.1.20" << 2 << "" << taken << QStringList{"192", "168", "1", "20"} << 0 << -1 << -1 << "" << "";
    QTest::newRow("a quad with blanks around")
        << " 10.0.0.1\n" << 0 << "" << taken << QStringList{"10", "0", "0", "1"} << 0 << -1 << -1 << "" << "";
    QTest::newRow("a quad keeps its leading zeros and script")
        << QString::fromUtf8("010.٠.0.١") << 1 << "" << taken << QStringList{"010", QString::fromUtf8("٠"), "0", QString::fromUtf8("١")} << 0 << -1 << -1 << "" << "";
    QTest::newRow("a quad above 255 is refused at its octet")
        << "256.1.1.1" << 3 << "" << refused << nothing << 0 << -1 << 0 << "256" << "256 is not valid. Please specify a value between 0 and 255.";
    // Both 300 and 400 are too large; the check goes from left to right and stops at the first,
    // which is field 2.
    QTest::newRow("the first octet above 255 is named")
        << "1.2.300.400" << 0 << "" << refused << nothing << 0 << -1 << 2 << "300" << "300 is not valid. Please specify a value between 0 and 255.";
    QTest::newRow("Arabic digits above 255 are refused as their value")
        << QString::fromUtf8("1.٢٥٦.1.1") << 0 << "" << refused << nothing << 0 << -1 << 1 << QString::fromUtf8("٢٥٦") << "256 is not valid. Please specify a value between 0 and 255.";
    // The value would be 10, yet the group is refused for its length: an octet has at most three
    // digits, whatever they are worth.
    QTest::newRow("four digits are above 255, named as written")
        << "0010.1.1.1" << 0 << "" << refused << nothing << 0 << -1 << 0 << "0010" << "0010 is not valid. Please specify a value between 0 and 255.";
    QTest::newRow("a quad outside a field's range")
        << "224.0.0.1" << 1 << "0:1-223" << refused << nothing << 0 << -1 << 0 << "224" << "224 is not valid. Please specify a value between 1 and 223.";
    QTest::newRow("a quad inside the ranges")
        << "192.168.1.1" << 0 << "0:1-223 3:1-254" << taken << QStringList{"192", "168", "1", "1"} << 0 << -1 << -1 << "" << "";
    QTest::newRow("a gateway's broadcast octet")
        << "192.168.1.255" << 0 << "3:1-254" << refused << nothing << 0 << -1 << 3 << "255" << "255 is not valid. Please specify a value between 1 and 254.";
    // Separators.
    QTest::newRow("commas separate")
        << "10,0,0,1" << 0 << "" << taken << QStringList{"10", "0", "0", "1"} << 0 << -1 << -1 << "" << "";
    QTest::newRow("full-width full stops separate")
        << QString::fromUtf8("1．2．3．4") << 0 << "" << taken << QStringList{"1", "2", "3", "4"} << 0 << -1 << -1 << "" << "";
    QTest::newRow("full-width commas and ideographic full stops, mixed")
        << QString::fromUtf8("1，2。3.4") << 0 << "" << taken << QStringList{"1", "2", "3", "4"} << 0 << -1 << -1 << "" << "";
    QTest::newRow("full-width digits and dots")
        << QString::fromUtf8("１９２．１６８．１．２０") << 0 << "" << taken << QStringList{QString::fromUtf8("１９２"), QString::fromUtf8("１６８"), QString::fromUtf8("１"), QString::fromUtf8("２０")} << 0 << -1 << -1 << "" << "";
    QTest::newRow("a colon does not separate")
        << "1:2:3:4" << 0 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    // The cause is the same as in the row above, but the outcome differs by length. Three
    // characters could be typed into one field, so the text is left to that field's own paste;
    // "1:2:3:4" is longer and is ignored.
    QTest::newRow("a semicolon does not separate")
        << "1;2" << 0 << "" << none << nothing << 0 << -1 << -1 << "" << "";
    // A run of octets.
    QTest::newRow("two octets fill this field and the next")
        << "168.1" << 1 << "" << taken << QStringList{"168", "1"} << 1 << -1 << -1 << "" << "";
    QTest::newRow("three octets from field 1")
        << "168,1，20" << 1 << "" << taken << QStringList{"168", "1", "20"} << 1 << -1 << -1 << "" << "";
    QTest::newRow("a run that does not fit holds no address")
        << "1.2.3" << 2 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    // The refused field counts from the field pasted into: field 2 plus index 1 gives 3.
    QTest::newRow("a run above 255 is refused at its octet")
        << "1.256" << 2 << "" << refused << nothing << 2 << -1 << 3 << "256" << "256 is not valid. Please specify a value between 0 and 255.";
    QTest::newRow("a run outside the range of the field it reaches")
        << "1.255" << 2 << "3:1-254" << refused << nothing << 2 << -1 << 3 << "255" << "255 is not valid. Please specify a value between 1 and 254.";
    QTest::newRow("a netmask run of mask octets, contiguous or not")
        << "0.255" << 2 << "netmask" << taken << QStringList{"0", "255"} << 2 << -1 << -1 << "" << "";
    QTest::newRow("a netmask run with a refused octet")
        << "255.250" << 0 << "netmask" << refused << nothing << 0 << -1 << 1 << "250" << "250 is not a valid netmask octet. " + maskList;
    // An address with a prefix length.
    QTest::newRow("a.b.c.d/N fills the address and gives N")
        << "192.168.1.20/24" << 3 << "" << taken << QStringList{"192", "168", "1", "20"} << 0 << 24 << -1 << "" << "";
    QTest::newRow("/0 and blanks around")
        << "\t0.0.0.0/0 " << 0 << "" << taken << QStringList{"0", "0", "0", "0"} << 0 << 0 << -1 << "" << "";
    QTest::newRow("a full-width prefix")
        << QString::fromUtf8("１９２.１６８.１.２０/２４") << 0 << "" << taken << QStringList{QString::fromUtf8("１９２"), QString::fromUtf8("１６８"), QString::fromUtf8("１"), QString::fromUtf8("２０")} << 0 << 24 << -1 << "" << "";
    QTest::newRow("a full-width solidus")
        << QString::fromUtf8("10．0．0．0／8") << 0 << "" << taken << QStringList{"10", "0", "0", "0"} << 0 << 8 << -1 << "" << "";
    QTest::newRow("Arabic prefix digits")
        << QString::fromUtf8("10.0.0.0/٢٤") << 0 << "" << taken << QStringList{"10", "0", "0", "0"} << 0 << 24 << -1 << "" << "";
    // A prefix has no field of its own among the four, so its refusal is shown where the user
    // pasted.
    QTest::newRow("a prefix above 32 is refused in the field pasted into")
        << "192.168.1.20/33" << 1 << "" << refused << nothing << 0 << -1 << 1 << "33" << "33 is not a valid prefix length. Please specify a value between 0 and 32.";
    QTest::newRow("a full-width prefix above 32 is named in ASCII")
        << QString::fromUtf8("10.0.0.0/４０") << 2 << "" << refused << nothing << 0 << -1 << 2 << QString::fromUtf8("４０") << "40 is not a valid prefix length. Please specify a value between 0 and 32.";
    QTest::newRow("three prefix digits are refused as written")
        << "10.0.0.0/008" << 0 << "" << refused << nothing << 0 << -1 << 0 << "008" << "008 is not a valid prefix length. Please specify a value between 0 and 32.";
    QTest::newRow("an octet is refused before the prefix")
        << "224.0.0.1/40" << 0 << "0:1-223" << refused << nothing << 0 << -1 << 0 << "224" << "224 is not valid. Please specify a value between 1 and 223.";
    QTest::newRow("a netmask takes a.b.c.d/N of a mask")
        << "255.255.0.0/16" << 0 << "netmask" << taken << QStringList{"255", "255", "0", "0"} << 0 << 16 << -1 << "" << "";
    // 192 is a mask octet and passes, so the refusal falls on 168 in field 1.
    QTest::newRow("a netmask refuses a.b.c.d/N of an address at its first octet")
        << "192.168.1.20/24" << 1 << "netmask" << refused << nothing << 0 << -1 << 1 << "168" << "168 is not a valid netmask octet. " + maskList;
    QTest::newRow("a run with a prefix holds no address")
        << "10.0/16" << 0 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("a blank after the slash holds no address")
        << "10.0.0.0/ 8" << 0 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("two prefixes hold no address")
        << "10.0.0.0/8/8" << 0 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("a blank before a prefix above 32")
        << "10.91.192.207/ 34" << 1 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    // 808 is above 255, yet the text is ignored and not refused: the broken prefix means it does
    // not have the shape of an address, and that is settled before the value of an octet counts.
    QTest::newRow("a signed prefix")
        << "118.808.0.0/-1" << 1 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("a signed prefix and a line end")
        << "240.248.248.0/-1\n" << 1 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("netmask: a blank before the prefix")
        << "/ 24" << 1 << "netmask" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("four digits alone are more than a field holds")
        << "4242" << 1 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("a sign and three digits")
        << "-255" << 1 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("a signed octet fits a field: its own paste")
        << " -1\t" << 1 << "" << none << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("a slash alone after an address holds none")
        << "10.0.0.0/" << 0 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    // A netmask's prefix.
    QTest::newRow("netmask: /24 gives its mask")
        << "/24" << 2 << "netmask" << taken << QStringList{"255", "255", "255", "0"} << 0 << -1 << -1 << "" << "";
    QTest::newRow("netmask: 24 gives its mask")
        << " 24\n" << 0 << "netmask" << taken << QStringList{"255", "255", "255", "0"} << 0 << -1 << -1 << "" << "";
    // Twenty ones fill two octets and four bits of the third: 255, 255, 240, 0.
    QTest::newRow("netmask: a full-width ／２０")
        << QString::fromUtf8("／２０") << 0 << "netmask" << taken << QStringList{"255", "255", "240", "0"} << 0 << -1 << -1 << "" << "";
    QTest::newRow("netmask: 0 is the mask of no ones")
        << "0" << 3 << "netmask" << taken << QStringList{"0", "0", "0", "0"} << 0 << -1 << -1 << "" << "";
    QTest::newRow("netmask: /33 is refused")
        << "/33" << 1 << "netmask" << refused << nothing << 0 << -1 << 1 << "33" << "33 is not a valid prefix length. Please specify a value between 0 and 32.";
    QTest::newRow("netmask: 64 is refused as a prefix")
        << "64" << 0 << "netmask" << refused << nothing << 0 << -1 << 0 << "64" << "64 is not a valid prefix length. Please specify a value between 0 and 32.";
    // The mask of 16 is 255.255.0.0. Field 3 allows its 0, but field 2 starts at 128 and refuses
    // it, so the refused text is the "16" that was pasted while the message speaks of the 0 it
    // would have put there.
    QTest::newRow("netmask: a prefix whose mask a range refuses")
        << "/16" << 0 << "netmask 3:0-254 2:128-255" << refused << nothing << 0 << -1 << 2 << "16" << "0 is not valid. Please specify one of 128, 192, 224, 240, 248, 252, 254, 255.";
    QTest::newRow("netmask: three digits are an octet for the field")
        << "255" << 1 << "netmask" << none << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("netmask: a slash without digits")
        << "/" << 0 << "netmask" << none << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("address: /24 holds no address")
        << "/24" << 0 << "" << none << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("address: a lone number holds no address")
        << "24" << 0 << "" << none << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("address: a lone 300 is the field's to check")
        << "300" << 0 << "" << none << nothing << 0 << -1 << -1 << "" << "";
    // Whole netmasks.
    QTest::newRow("netmask: a contiguous mask")
        << "255.255.255.0" << 0 << "netmask" << taken << QStringList{"255", "255", "255", "0"} << 0 << -1 << -1 << "" << "";
    QTest::newRow("netmask: ones after a zero are refused where they start")
        << "255.0.255.0" << 0 << "netmask" << refused << nothing << 0 << -1 << 2 << "255.0.255.0" << "255.0.255.0 is not a valid netmask. The ones must come first, as in 255.255.255.0.";
    // In bits, 128 is a one and seven zeros, so the ones stop inside field 1 and start again in
    // field 2, which is the field named. The refused text keeps the script and commas of the
    // paste, while the message spells the mask in ASCII.
    QTest::newRow("netmask: the break inside one octet")
        << QString::fromUtf8("２５５，１２８，１２８，０") << 3 << "netmask" << refused << nothing << 0 << -1 << 2 << QString::fromUtf8("２５５，１２８，１２８，０") << "255.128.128.0 is not a valid netmask. The ones must come first, as in 255.255.255.0.";
    // The ones are out of order here as well, but each octet is checked by itself first, so the
    // message is about 250.
    QTest::newRow("netmask: a non-mask octet is named before the order")
        << "255.0.250.0" << 0 << "netmask" << refused << nothing << 0 << -1 << 2 << "250" << "250 is not a valid netmask octet. " + maskList;
    QTest::newRow("netmask: a range of one value")
        << "255.255.0.0" << 0 << "netmask 2:255-255" << refused << nothing << 0 << -1 << 2 << "0" << "0 is not valid. Please specify 255.";
    // Nothing of an address.
    QTest::newRow("letters") << "router" << 0 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("a host name") << "printer.local" << 0 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("five groups") << "1.2.3.4.5" << 0 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("an empty group") << "1..3.4" << 0 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("a separator at the end") << "10.0.0." << 0 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("a sign") << "-1.2.3.4" << 0 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("a blank inside") << "1. 2.3.4" << 0 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("an IPv6 address") << "fe80::1" << 0 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("a separator alone") << "." << 0 << "" << none << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("blanks alone") << " \n " << 0 << "" << none << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("nothing") << "" << 0 << "" << none << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("one character too many")
        << "255.255.255.255/320" << 0 << "" << ignored << nothing << 0 << -1 << -1 << "" << "";
    QTest::newRow("the longest text that holds an address")
        << "255.255.255.255/32" << 0 << "" << taken << QStringList{"255", "255", "255", "255"} << 0 << 32 << -1 << "" << "";
    // clang-format on
}

void tst_PasteRules::judgePaste()
{
    QFETCH(QString, text);
    QFETCH(int, field);
    QFETCH(QString, constraints);
    QFETCH(PasteVerdict::Outcome, outcome);
    QFETCH(QStringList, octets);
    QFETCH(int, first);
    QFETCH(int, prefix);
    QFETCH(int, refusedField);
    QFETCH(QString, refusedText);
    QFETCH(QString, message);

    const Constraints rules = constraintsOf(constraints);
    const PasteVerdict verdict = AddressRules::judgePaste(text, field, rules);
    QCOMPARE(verdict.outcome, outcome);
    QCOMPARE(verdict.octets, octets);
    if (outcome == PasteVerdict::Taken) {
        QCOMPARE(verdict.first, first);
        QCOMPARE(verdict.prefix, prefix);
    }
    // Checked in each row, not just the refused ones: -1 and an empty text must show that a taken
    // or ignored paste points at no field.
    QCOMPARE(verdict.refusedField, refusedField);
    QCOMPARE(verdict.refusedText, refusedText);
    if (outcome != PasteVerdict::Refused) {
        QCOMPARE(verdict.refusal.kind, Refusal::None);
        return;
    }
    // The wording depends on the mode and on the range of the refused field. The return above
    // keeps the -1 of the other outcomes from being used as an index here.
    QCOMPARE(Messages::refusal(verdict.refusal, rules.mode, rules.ranges[refusedField]), message);
}

void tst_PasteRules::longText_data()
{
    QTest::addColumn<QString>("text");
    const int megabyte = 1 << 20;
    QTest::newRow("digits") << QString(megabyte, u'1');
    QTest::newRow("separators") << QString(megabyte, QChar(0x3002));
    QTest::newRow("an address then digits") << QStringLiteral("1.2.3.4") + QString(megabyte, u'5');
    QTest::newRow("repeated groups") << QStringLiteral("1.").repeated(megabyte / 2);
    QTest::newRow("slashes") << QString(megabyte, u'/');
    // Half of a surrogate pair is no character by itself, so this checks that the judge copes with
    // text that is not valid UTF-16.
    QTest::newRow("lone surrogates") << QString(megabyte, QChar(0xD800));
    QTest::newRow("blanks around an address")
            << QString(megabyte, u' ') + QStringLiteral("1.2.3.4") + QString(megabyte, u'\n');
}

// A megabyte holds no address, but for one that blanks surround, and changes nothing; the
// judge reads it once.
void tst_PasteRules::longText()
{
    QFETCH(QString, text);
    Constraints netmask;
    netmask.mode = AddressRules::Mode::Netmask;
    // Tells the rows apart without another column: trimmed, the surrounded address has 7
    // characters, while the other rows still have a million or so.
    const bool surrounded = text.trimmed().size() < 10;
    for (const Constraints &rules : {Constraints(), netmask}) {
        const PasteVerdict verdict = AddressRules::judgePaste(text, 0, rules);
        QCOMPARE(verdict.outcome,
                 surrounded && rules.mode == AddressRules::Mode::Address ? PasteVerdict::Taken
                         : surrounded                                    ? PasteVerdict::Refused
                                                                         : PasteVerdict::Ignored);
    }
}

// Over generated pastes and constraints: what 1.2 took is taken as it was; what is taken fits
// every field it fills; neither blanks around a text, its separators nor its digits' script
// change the verdict.
void tst_PasteRules::laws()
{
    PasteGenerator generator(23);
    // Indexed by outcome, so it needs one place for each of the four. The counts are checked after
    // the loop, where each must pass 5000 of the 200000 rounds.
    int outcomes[4] = {};
    for (int i = 0; i < 200000; ++i) {
        const QString text = generator.paste();
        const int field = generator.pick(4);
        const Constraints rules = generator.constraints();
        const PasteVerdict verdict = AddressRules::judgePaste(text, field, rules);
        ++outcomes[verdict.outcome];
        // Built in each round before anything is checked, since QVERIFY2 needs its message ready.
        // It holds the paste, the field and the verdict, but not the constraints.
        const QByteArray context =
                (quoted(text) + QStringLiteral(" in field %1: ").arg(field) + describe(verdict))
                        .toUtf8();

        const PasteVerdict before = takenBy12(text, field, rules);
        // The law runs one way: what the model took must be taken with the same octets, first
        // field and prefix. What the model left alone may now have any outcome, as with commas for
        // dots.
        if (before.outcome == PasteVerdict::Taken) {
            QVERIFY2(verdict.outcome == PasteVerdict::Taken, context);
            QVERIFY2(verdict.octets == before.octets && verdict.first == before.first
                             && verdict.prefix == before.prefix,
                     context);
        }

        switch (verdict.outcome) {
        case PasteVerdict::Taken:
            // A single octet is never taken, as one number belongs to the field itself. A
            // netmask's lone prefix does not break this, for it arrives here as four octets.
            QVERIFY2(verdict.octets.size() >= 2 && verdict.first + verdict.octets.size() <= 4,
                     context);
            QVERIFY2(verdict.octets.size() == 4 ? verdict.first == 0 : verdict.first == field,
                     context);
            for (int o = 0; o < verdict.octets.size(); ++o) {
                const QString &octet = verdict.octets.at(o);
                QVERIFY2(isOctetGroup(octet), context);
                QVERIFY2(
                        AddressRules::checkEntry(octet, rules.mode, rules.ranges[verdict.first + o])
                                        .kind
                                == Refusal::None,
                        context);
            }
            if (verdict.octets.size() == 4)
                QVERIFY2(!AddressRules::canonical(verdict.octets, rules).isEmpty(), context);
            QVERIFY2(verdict.prefix >= -1 && verdict.prefix <= 32, context);
            QVERIFY2(verdict.refusedField == -1, context);
            break;
        case PasteVerdict::Refused:
            QVERIFY2(verdict.refusedField >= 0 && verdict.refusedField <= 3, context);
            QVERIFY2(verdict.refusal.kind != Refusal::None && !verdict.refusal.refused.isEmpty(),
                     context);
            QVERIFY2(verdict.octets.isEmpty() && !verdict.refusedText.isEmpty(), context);
            // The refused text must be a piece of the paste as the user wrote it, so that it can
            // be found there; a value put into ASCII would fail this for other scripts.
            QVERIFY2(text.contains(verdict.refusedText), context);
            break;
        case PasteVerdict::NoAddress:
        case PasteVerdict::Ignored:
            QVERIFY2(verdict.octets.isEmpty() && verdict.refusedField == -1, context);
            // Only what could be typed into one field is the field's own paste.
            QVERIFY2((verdict.outcome == PasteVerdict::NoAddress)
                             == (text.trimmed().size() <= AddressRules::longestOctet),
                     context);
            break;
        }

        const PasteVerdict blanks = AddressRules::judgePaste(
                QStringLiteral("\r\n ") + text + QStringLiteral(" \t"), field, rules);
        QVERIFY2(blanks.outcome == verdict.outcome && blanks.octets == verdict.octets
                         && blanks.refusedField == verdict.refusedField,
                 context);
        // Taken octets keep the script they were pasted in, so between the two verdicts only their
        // number is compared. The refused value can be compared directly, because a refusal spells
        // it in ASCII.
        const PasteVerdict ascii = AddressRules::judgePaste(plain(text), field, rules);
        QVERIFY2(ascii.outcome == verdict.outcome && ascii.prefix == verdict.prefix
                         && ascii.refusedField == verdict.refusedField
                         && ascii.refusal.kind == verdict.refusal.kind
                         && ascii.refusal.refused == verdict.refusal.refused,
                 context + " against " + quoted(plain(text)).toUtf8());
        QVERIFY2(ascii.octets.size() == verdict.octets.size(), context);
    }
    // Each outcome must come up often, or the laws prove little; the field's own paste, of
    // texts no longer than an octet, the least often.
    for (const int count : outcomes)
        QVERIFY2(count > 5000,
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                    .arg(outcomes[0])
                                    .arg(outcomes[1])
                                    .arg(outcomes[2])
                                    .arg(outcomes[3])));
}

// Runs the tests without a GUI application, which the rules do not need. The moc file is included
// after it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_PasteRules)
#include "tst_pasterules.moc"
