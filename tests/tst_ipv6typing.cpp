// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The keys of an IPv6 editor read as the text they spell, asked of the typing state alone: the
// rows a person types, then laws over generated keys: every form of an address typed gives the
// address, Backspace retraces the keys, and a move of the focus changes nothing shown.

#include "ipv6rules.h"
#include "ipv6typing.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The eight fields as one text, "_" for an empty one.
QString shown(const QStringList &fields)
{
    // An empty field becomes "_" so that no two spaces meet and a row's text always splits back
    // into the same fields. rows() relies on that when it turns an initial text into fields again.
    QStringList texts;
    for (const QString &field : fields)
        texts << (field.isEmpty() ? QStringLiteral("_") : field);
    return texts.join(QLatin1Char(' '));
}

// What a person can see of the editor at one moment. Comparing two of these says nothing about the
// history kept for Backspace, so the laws below replay keys to test that.
struct State
{
    QString fields;
    int group = 0;
    bool selected = false;

    bool operator==(const State &other) const
    {
        return fields == other.fields && group == other.group && selected == other.selected;
    }
};

State stateOf(const Ipv6Typing &typing)
{
    return {shown(typing.fields()), typing.focusedGroup(), typing.isSelected()};
}

// Used only in failure messages, to put both sides of a failed comparison into words.
QString describe(const State &state)
{
    return QStringLiteral("%1, group %2%3")
            .arg(state.fields)
            .arg(state.group)
            .arg(state.selected ? QStringLiteral(" selected") : QString());
}

// "<" is Backspace, "@N" a click on group N (its text selected), "#N" an arrow to it (the
// cursor at the end); every other character is typed. The number of refused keys.
int type(Ipv6Typing *typing, const QString &keys)
{
    int refused = 0;
    for (int i = 0; i < keys.size(); ++i) {
        // The key is copied before the index moves, so the click or arrow test in the call below
        // still sees "@" or "#" after the group digit has been read.
        const QChar key = keys.at(i);
        if (key == QLatin1Char('@') || key == QLatin1Char('#')) {
            // Exactly one digit belongs to the mark: "@15<" is a click on group 1, the digit 5,
            // then Backspace. A mark must not end the text, since the next character is read
            // unchecked. A focus move never counts as refused.
            typing->focusGroup(keys.at(++i).digitValue(), key == QLatin1Char('@'));
            continue;
        }
        const bool taken = key == QLatin1Char('<') ? typing->backspace()
                : Ipv6Rules::isColon(key)          ? typing->typeColon()
                                                   : typing->typeDigit(key);
        // A refused key adds 1. Backspace with nothing to take back counts too, so "<" in a fresh
        // editor gives 1.
        refused += !taken;
    }
    return refused;
}

} // namespace

class tst_Ipv6Typing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with rows() by name and runs rows() once for each row; it is not a test
    // itself.
    void rows_data();
    void rows();
    void typedFormsGiveTheAddress();
    void backspaceRetracesTheKeys();
    void focusChangesNothingShown();
};

void tst_Ipv6Typing::rows_data()
{
    QTest::addColumn<QString>("initial"); // settled fields before the keys, as shown(); "" for none
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("refused");
    // Left empty so that rows() skips setFields() and the keys meet a newly made typing state.
    const QString fresh;
    const QString set = QStringLiteral("2001 db8 0 0 0 0 0 1");
    // clang-format off
    // The rows.
    QTest::newRow("full") << fresh << "2001:db8:85a3:0:0:8a2e:370:7334" << "2001 db8 85a3 0 0 8a2e 370 7334" << 7 << false << 0;
    // With no colon typed, each fourth digit moves the focus on, so 32 digits fill the eight
    // groups. Leading zeros stay as typed: the fields hold text, not numbers.
    QTest::newRow("digits only") << fresh << "20010db885a3000000008a2e03707334" << "2001 0db8 85a3 0000 0000 8a2e 0370 7334" << 7 << false << 0;
    QTest::newRow("2001:db8::1") << fresh << "2001:db8::1" << "2001 db8 0 0 0 0 0 1" << 7 << false << 0;
    QTest::newRow("2001::1") << fresh << "2001::1" << "2001 0 0 0 0 0 0 1" << 7 << false << 0;
    QTest::newRow("fe80::1:2") << fresh << "fe80::1:2" << "fe80 0 0 0 0 0 1 2" << 7 << false << 0;
    QTest::newRow("::1") << fresh << "::1" << "0 0 0 0 0 0 0 1" << 7 << false << 0;
    // The tail after "::" is still empty, so the last group shows a selected 0 that the next digit
    // replaces. In the row above, the 1 has done so and the selection is gone.
    QTest::newRow("::") << fresh << "::" << "0 0 0 0 0 0 0 0" << 7 << true << 0;
    QTest::newRow("2001:db8::") << fresh << "2001:db8::" << "2001 db8 0 0 0 0 0 0" << 7 << true << 0;
    QTest::newRow("1::2:3:4:5:6:7") << fresh << "1::2:3:4:5:6:7" << "1 0 2 3 4 5 6 7" << 7 << false << 0;
    // Seven groups plus at least one for "::" fill the address. The ":" after 7 is refused, and so
    // is the 8, which must not run on into "78"; hence two refusals.
    QTest::newRow("eighth group after ::") << fresh << "1::2:3:4:5:6:7:8" << "1 0 2 3 4 5 6 7" << 7 << false << 2;

    // The move on after a fourth digit.
    QTest::newRow("moved on") << fresh << "2001" << "2001 _ _ _ _ _ _ _" << 1 << false << 0;
    QTest::newRow("moved on, the same :") << fresh << "2001:" << "2001 _ _ _ _ _ _ _" << 1 << false << 0;
    QTest::newRow("a fifth digit goes on") << fresh << "12345" << "1234 5 _ _ _ _ _ _" << 1 << false << 0;
    QTest::newRow("no move after the eighth") << fresh << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffffa" << "ffff ffff ffff ffff ffff ffff ffff ffff" << 7 << false << 1;
    // The tail is kept against the right end. The fourth digit does not shift it yet; the fifth
    // does, so 1234 goes from group 7 to group 6 and 5 takes group 7.
    QTest::newRow("in the tail too") << fresh << "::12345" << "0 0 0 0 0 0 1234 5" << 7 << false << 0;
    QTest::newRow("a tail of 4 digits") << fresh << "::1234" << "0 0 0 0 0 0 0 1234" << 7 << false << 0;
    QTest::newRow("its : opens the slot") << fresh << "::1234:" << "0 0 0 0 0 0 1234 _" << 7 << false << 0;
    QTest::newRow("back to it") << fresh << "::12345<" << "0 0 0 0 0 0 0 1234" << 7 << false << 0;
    QTest::newRow("back over its :") << fresh << "::1234:<" << "0 0 0 0 0 0 0 1234" << 7 << false << 0;
    QTest::newRow("and on again") << fresh << "::1234:<5" << "0 0 0 0 0 0 1234 5" << 7 << false << 0;
    // "::" at the very start.
    QTest::newRow("one : at the start") << fresh << ":" << "0 0 0 0 0 0 0 0" << 7 << true << 0;
    // The first ":" already shows the zeros, the second is taken but changes nothing, and the
    // third is refused.
    QTest::newRow(":::") << fresh << ":::" << "0 0 0 0 0 0 0 0" << 7 << true << 1;
    // Backspace takes back the last key.
    QTest::newRow("back over a digit") << fresh << "2001<" << "200 _ _ _ _ _ _ _" << 0 << false << 0;
    // The ":" only confirmed the move on after 2001, so one Backspace takes it back together with
    // the 1 and returns the focus to group 0.
    QTest::newRow("back over the same :") << fresh << "2001:<" << "200 _ _ _ _ _ _ _" << 0 << false << 0;
    QTest::newRow("back to a move on") << fresh << "20015<:" << "2001 _ _ _ _ _ _ _" << 1 << false << 0;
    // Compare the row above. There the group was reached by a move on, so ":" merely confirms it;
    // here a ":" was already typed, so the next one completes "::" and fills the rest with zeros.
    QTest::newRow("back to a typed :") << fresh << "2001:5<:" << "2001 0 0 0 0 0 0 0" << 7 << true << 0;
    QTest::newRow("back over :") << fresh << "db8:<" << "db8 _ _ _ _ _ _ _" << 0 << false << 0;
    QTest::newRow("back over ::") << fresh << "db8::<" << "db8 _ _ _ _ _ _ _" << 1 << false << 0;
    QTest::newRow("back over : and ::") << fresh << "db8::<<" << "db8 _ _ _ _ _ _ _" << 0 << false << 0;
    // One Backspace is enough, because the second ":" changed nothing and goes with the first.
    QTest::newRow("back over :: at the start") << fresh << "::<" << "_ _ _ _ _ _ _ _" << 0 << false << 0;
    QTest::newRow("back over : at the start") << fresh << ":<" << "_ _ _ _ _ _ _ _" << 0 << false << 0;
    QTest::newRow("nothing to take back") << fresh << "<" << "_ _ _ _ _ _ _ _" << 0 << false << 1;
    // The tail's empty slot.
    QTest::newRow("tail's slot") << fresh << "::1:" << "0 0 0 0 0 0 1 _" << 7 << false << 0;
    QTest::newRow("back in the tail's slot") << fresh << "::1:<" << "0 0 0 0 0 0 0 1" << 7 << false << 0;
    QTest::newRow("back into the tail's slot") << fresh << "::1:2<" << "0 0 0 0 0 0 1 _" << 7 << false << 0;
    // The three steps show "1 _", then "0 1", then zeros only at the end. The "::" itself remains,
    // so the last group is selected again.
    QTest::newRow("back over the whole tail") << fresh << "fe80::1:2<<<" << "fe80 0 0 0 0 0 0 0" << 7 << true << 0;
    // A second "::", and no room left.
    QTest::newRow("a second ::") << fresh << "1::2::" << "1 0 0 0 0 0 2 _" << 7 << false << 1;
    QTest::newRow("no group after the eighth") << fresh << "1:2:3:4:5:6:7:8:9" << "1 2 3 4 5 6 7 8" << 7 << false << 2;
    // The refused ":" closes the last group to digits but is no key to take back: Backspace
    // removes the 8 and opens the group again, so the 9 takes its place.
    QTest::newRow("Backspace lifts the end") << fresh << "1:2:3:4:5:6:7:8:<9" << "1 2 3 4 5 6 7 9" << 7 << false << 1;
    QTest::newRow("the last group goes on") << fresh << "1:2:3:4:5:6:7:89" << "1 2 3 4 5 6 7 89" << 7 << false << 0;
    // The "::" stands for group 7 alone. No room is left for a tail, so the 0 is not selected, and
    // the next row expects a digit after it to be refused.
    QTest::newRow(":: for the last group") << fresh << "1:2:3:4:5:6:7::" << "1 2 3 4 5 6 7 0" << 7 << false << 0;
    QTest::newRow("no tail beside it") << fresh << "1:2:3:4:5:6:7::8" << "1 2 3 4 5 6 7 0" << 7 << false << 1;
    QTest::newRow(":: for the first group") << fresh << "::2:3:4:5:6:7:8" << "0 2 3 4 5 6 7 8" << 7 << false << 0;
    QTest::newRow("and no more") << fresh << "::2:3:4:5:6:7:8:9" << "0 2 3 4 5 6 7 8" << 7 << false << 2;
    // What a group takes.
    QTest::newRow("case kept") << fresh << "DB8:Ab" << "DB8 Ab _ _ _ _ _ _" << 1 << false << 0;
    // The keys are the full-width forms of "2001::a", and the fields are expected to hold plain
    // ASCII.
    QTest::newRow("full-width") << fresh << QString::fromUtf8("\uFF12\uFF10\uFF10\uFF11\uFF1A\uFF1A\uFF41") << "2001 0 0 0 0 0 0 a" << 7 << false << 0;
    QTest::newRow("no other character") << fresh << "1g.-x2" << "12 _ _ _ _ _ _ _" << 0 << false << 4;
    QTest::newRow("back to a :, then ::") << fresh << "1:2:<<:" << "1 0 0 0 0 0 0 0" << 7 << true << 0;

    // The focus moved by the person: typing starts again there, as in Dotquad.
    QTest::newRow("click, type over") << set << "@1abc" << "2001 abc 0 0 0 0 0 1" << 1 << false << 0;
    QTest::newRow("click, no : on a selection") << set << "@1:" << "2001 db8 0 0 0 0 0 1" << 1 << true << 1;
    QTest::newRow("click, Backspace deletes") << set << "@1<" << "2001 _ 0 0 0 0 0 1" << 1 << false << 0;
    QTest::newRow("then the group before") << set << "@1<<" << "200 _ 0 0 0 0 0 1" << 0 << false << 0;
    // The first digit typed over a selection can be undone: Backspace brings back db8, selected as
    // it was after the click.
    QTest::newRow("click, take back a digit") << set << "@15<" << "2001 db8 0 0 0 0 0 1" << 1 << true << 0;
    QTest::newRow("arrow, Backspace") << set << "#1<" << "2001 db 0 0 0 0 0 1" << 1 << false << 0;
    QTest::newRow("arrow, : moves on") << set << "#1:" << "2001 db8 0 0 0 0 0 1" << 2 << true << 0;
    // The first ":" moves to group 2 and the second fills from there to the end, so the settled 1
    // in the last group is overwritten.
    QTest::newRow("arrow, ::") << set << "#1::" << "2001 db8 0 0 0 0 0 0" << 7 << true << 0;
    QTest::newRow("click, a tail") << set << "@2fe80::2" << "2001 db8 fe80 0 0 0 0 2" << 7 << false << 0;
    QTest::newRow("click, move on") << set << "@1abcd:" << "2001 abcd 0 0 0 0 0 1" << 2 << true << 0;
    // Only the first group accepts a ":" while empty, as the start of "::", and the old db8 and 1
    // give way to zeros. The last row shows an empty group 1 refusing it.
    QTest::newRow("click at the start, ::") << "_ db8 _ _ _ _ _ 1" << "@0:" << "0 0 0 0 0 0 0 0" << 7 << true << 0;
    QTest::newRow("click into the zeros") << fresh << "2001::@35" << "2001 0 0 5 0 0 0 0" << 3 << false << 0;
    // After a focus move, Backspace edits the fields as they stand and no longer takes back the
    // "::". The first empties group 3; the second finds it empty, goes to group 2 and deletes its
    // 0.
    QTest::newRow("history gone") << fresh << "2001::@3<<" << "2001 0 _ _ 0 0 0 0" << 2 << false << 0;
    QTest::newRow("empty group, no :") << "2001 _ _ _ _ _ _ _" << "@1:" << "2001 _ _ _ _ _ _ _" << 1 << false << 1;
    // clang-format on
}

void tst_Ipv6Typing::rows()
{
    QFETCH(QString, initial);
    QFETCH(QString, keys);
    QFETCH(QString, fields);
    QFETCH(int, group);
    QFETCH(bool, selected);
    QFETCH(int, refused);
    Ipv6Typing typing;
    // Every initial text must name all eight fields, with "_" for an empty one. The focus starts
    // on group 0, selected, until the row's keys move it.
    if (!initial.isEmpty())
        typing.setFields(
                initial.split(QLatin1Char(' ')).replaceInStrings(QStringLiteral("_"), QString()), 0,
                true);
    // This check must come first, since the call inside it types the keys whose outcome the later
    // checks read.
    QCOMPARE(type(&typing, keys), refused);
    QCOMPARE(shown(typing.fields()), fields);
    QCOMPARE(typing.focusedGroup(), group);
    QCOMPARE(typing.isSelected(), selected);
    // The single-field getter has to agree with the whole list.
    for (int i = 0; i < Ipv6Rules::groupCount; ++i)
        QCOMPARE(typing.field(i), typing.fields().at(i));
}

// Every form of an address without a dotted tail, typed key by key, leaves its canonical
// address in the fields, whatever its compression, case and leading zeros; at every step the
// fields hold at most four hex digits each.
void tst_Ipv6Typing::typedFormsGiveTheAddress()
{
    // A fixed seed gives the same addresses on every run, so a failure can be repeated.
    QRandomGenerator rng(2027);
    for (int n = 0; n < 20000; ++n) {
        Ipv6Rules::Address address;
        // At least two groups in three are zero, to give "::" long runs to stand for. The others
        // are split between one-digit values and the full 16-bit range.
        for (quint16 &group : address)
            group = rng.bounded(3) ? 0 : quint16(rng.bounded(rng.bounded(2) ? 16 : 0x10000));
        int from = -1;
        int to = -1;
        const int start = int(rng.bounded(8));
        // The "::" may start inside a run of zeros, stop short of its end or cover a single group,
        // so forms that are not canonical are typed too. With no zero at the start, or one time in
        // four, nothing is compressed.
        if (address[start] == 0 && rng.bounded(4)) {
            from = start;
            to = start + 1;
            while (to < 8 && address[to] == 0 && rng.bounded(4))
                ++to;
        }
        QString keys;
        for (int i = 0; i < 8; ++i) {
            if (i == from) {
                keys += QStringLiteral("::");
                // The loop's own increment then lands on the first group after the run: for a run
                // from 2 up to but not including 7, i becomes 6 and then 7.
                i = to - 1;
                continue;
            }
            // After "::" the separator is already there; another ":" would make ":::".
            if (i > 0 && !keys.endsWith(QLatin1Char(':')))
                keys += QLatin1Char(':');
            QString digits = QString::number(address[i], 16);
            // The width stays within four digits: "db8" gets no zero or one, and a four-digit
            // group gets none, as bounded(1) is always 0.
            digits = digits.rightJustified(
                    int(digits.size()) + int(rng.bounded(5 - int(digits.size()))), u'0');
            if (rng.bounded(3) == 0)
                digits = digits.toUpper();
            keys += digits;
        }
        // An input method's full-width digits and colons, now and then.
        if (rng.bounded(8) == 0) {
            // Full-width forms lie 0xFEE0 above their ASCII characters: "0" at 0x30 becomes 0xFF10
            // and ":" at 0x3A becomes 0xFF1A. Each character is chosen separately, so both widths
            // mix in one address.
            for (QChar &c : keys)
                c = rng.bounded(2) ? QChar(char16_t(c.unicode() + 0xFEE0)) : c;
        }
        Ipv6Rules::Address read;
        // The parser must read the text as the address first, so a wrongly built text fails here
        // and is not blamed on the typing.
        QVERIFY2(Ipv6Rules::parse(keys, &read) && read == address, qPrintable(keys));
        Ipv6Typing typing;
        for (const QChar key : keys) {
            const bool taken = Ipv6Rules::isColon(key) ? typing.typeColon() : typing.typeDigit(key);
            // No key of a valid address may be refused, not even a ":" that only confirms a move
            // on.
            QVERIFY2(taken, qPrintable(keys));
            const QStringList fields = typing.fields();
            QCOMPARE(fields.size(), 8);
            for (const QString &field : fields)
                QVERIFY2(field.isEmpty() || Ipv6Rules::groupValue(field) >= 0, qPrintable(keys));
        }
        // Both sides are made canonical because the fields keep the case and leading zeros that
        // were typed.
        QVERIFY2(Ipv6Rules::canonical(typing.fields()) == Ipv6Rules::canonical(address),
                 qPrintable(keys + QStringLiteral(" gave ") + shown(typing.fields())));
    }
}

// Random keys: after a Backspace the editor shows what the keys it did not take back show when
// typed afresh (a ":" that changed nothing, after a move on, goes with the key before it).
void tst_Ipv6Typing::backspaceRetracesTheKeys()
{
    QRandomGenerator rng(4291);
    const QString alphabet = QStringLiteral("0123456789abcdefABCDEF");
    int takenBack = 0;
    for (int n = 0; n < 3000; ++n) {
        Ipv6Typing typing;
        // A key that was taken, with whether it changed anything shown. Backspace needs the
        // difference, since a key without effect does not count as a step of its own.
        struct Key
        {
            QChar key;
            bool changed;
        };
        // The test's own model of the history: the taken keys that no Backspace has removed.
        QList<Key> kept;
        for (int k = 0; k < 60; ++k) {
            // Of ten keys, on average two are Backspace, three are colons and five are digits.
            const int kind = int(rng.bounded(10));
            const State before = stateOf(typing);
            if (kind < 2) {
                typing.backspace();
                // Keys without effect go first, then the one that had an effect. After "2001:"
                // this drops the ":" and the 1, leaving "200", as the rows expect.
                while (!kept.isEmpty() && !kept.last().changed)
                    kept.removeLast();
                // With nothing kept, Backspace has nothing to remove, and the comparison below
                // still demands the look of a fresh editor.
                if (!kept.isEmpty()) {
                    kept.removeLast();
                    ++takenBack;
                }
                Ipv6Typing again;
                for (const Key &key : kept) {
                    // Each kept key was taken once from the same state, so a refusal now would
                    // mean that Backspace left a different history behind.
                    QVERIFY(key.key == QLatin1Char(':') ? again.typeColon()
                                                        : again.typeDigit(key.key));
                }
                QVERIFY2(stateOf(typing) == stateOf(again),
                         qPrintable(describe(stateOf(typing)) + QStringLiteral(" against ")
                                    + describe(stateOf(again))));
                continue;
            }
            const QChar key =
                    kind < 5 ? QChar(u':') : alphabet.at(int(rng.bounded(int(alphabet.size()))));
            const bool taken = key == QLatin1Char(':') ? typing.typeColon() : typing.typeDigit(key);
            // The state is compared after the key has been typed, so the flag records its visible
            // effect. A refused key must have none and is not kept.
            if (taken)
                kept.append({key, !(stateOf(typing) == before)});
            else
                QVERIFY(stateOf(typing) == before);
            const QStringList fields = typing.fields();
            for (const QString &field : fields)
                QVERIFY2(field.isEmpty() || Ipv6Rules::groupValue(field) >= 0, qPrintable(field));
        }
    }
    // Guards against a test that passes without testing: of 180000 keys about 36000 are Backspace,
    // and more than 10000 must really have removed a key.
    QVERIFY(takenBack > 10000);
}

// A click or an arrow settles the fields as they show and focuses the group it names.
void tst_Ipv6Typing::focusChangesNothingShown()
{
    QRandomGenerator rng(5952);
    for (int n = 0; n < 3000; ++n) {
        Ipv6Typing typing;
        for (int k = 0; k < 40; ++k) {
            const int kind = int(rng.bounded(12));
            if (kind == 0) {
                // Taken right before the move, whatever state the random keys have led to,
                // including an open tail after "::".
                const QString before = shown(typing.fields());
                const int group = int(rng.bounded(8));
                const bool selected = rng.bounded(2);
                typing.focusGroup(group, selected);
                QCOMPARE(shown(typing.fields()), before);
                QCOMPARE(typing.focusedGroup(), group);
                // An empty group has no text to select, so a click on it leaves nothing selected.
                QCOMPARE(typing.isSelected(), selected && !typing.field(group).isEmpty());
            } else if (kind < 3) {
                // The results of these calls are ignored, since random keys may rightly be
                // refused; only the fields are checked afterwards.
                typing.backspace();
            } else if (kind < 6) {
                typing.typeColon();
            } else {
                typing.typeDigit(QLatin1Char("0123456789abcdef"[rng.bounded(16)]));
            }
            for (const QString &field : typing.fields())
                QVERIFY2(field.isEmpty() || Ipv6Rules::groupValue(field) >= 0, qPrintable(field));
        }
    }
}

// The typing state needs no window, so the tests run without a GUI application and without a
// display.
QTEST_GUILESS_MAIN(tst_Ipv6Typing)
#include "tst_ipv6typing.moc"
