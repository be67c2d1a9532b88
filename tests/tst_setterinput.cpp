// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The address setter against generated and hostile input, judged by the rule written out in
// addressrule.h. DOTQUAD_SEED picks another generator seed; a failure prints the seed.

#include "addressrule.h"
#include "dotquadtest.h"

#include <QRandomGenerator>
#include <QSignalSpy>

// Feeds the address setter random near-addresses, texts of a megabyte and look-alikes of an
// address, and holds the result against isDottedAddress(). The setter's verdict is not returned,
// so setAndCheck() infers it: it records the fields, attaches a spy, calls the setter and compares
// the fields with what the rule demands. Generator supplies the random strings from one seeded
// source. The random run keeps a single editor throughout, so a refused string has to leave behind
// whatever the last accepted one put there.
class tst_SetterInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void generated();
    void longText_data();
    void longText();
    void looserTextIsRefused_data();
    void looserTextIsRefused();
};

namespace {

// Zeros of a few scripts' digits, ASCII weighing most: Arabic-Indic, Persian, Devanagari,
// full-width, Thai.
const char16_t digitZeros[] = {u'0', u'0',   u'0',   u'0',   u'0',   u'0',
                               u'0', 0x0660, 0x06F0, 0x0966, 0xFF10, 0x0E50};

// Characters a host might pass by mistake or on purpose, from blanks to broken UTF-16.
const char16_t strays[] = {u' ',   u'\t',  u'\n',  u'\r', 0x0000, 0x00A0, 0x200B, 0x200F,
                           0xFEFF, 0xD800, 0xDC00, u'-',  u'+',   u',',   u':',   u'/',
                           0x3002, 0xFF0E, 0x2024, u'x',  0x00B2, 0x2212, 0x066B, 0x066C};

// The strings depend only on the seed and on the order of the draws, so a seed and an index are
// enough to reproduce a failure. Adding, removing or reordering a draw changes the strings that
// follow for the same seed.
class Generator
{
public:
    explicit Generator(quint32 seed)
        : rng(seed)
    {
    }

    // Starts from a well-formed address and damages it with small probabilities, so that most
    // faults are a single step away from valid text.
    QString address()
    {
        int groups = 4;
        if (chance(10))
            groups = chance(50) ? 3 : 5;
        // One script is drawn for the whole address, and a group departs from it in 5 of 100
        // cases. Drawing afresh for each group would make nearly every address a mixture.
        const char16_t zero = digitZero();
        QString text;
        for (int i = 0; i < groups; ++i) {
            // In 5 of 100 cases the dot gives way to a stray character or to nothing. With
            // nothing, 1 and 2 run together as 12, and the address is one group short.
            if (i)
                text += chance(95) ? QStringLiteral(".") : separator();
            text += group(chance(95) ? zero : digitZero());
        }
        // The position runs from 0 to the length inclusive, so the stray can also land after the
        // last character. The added 1 keeps the bound above zero as well.
        if (chance(10))
            text.insert(pick(text.size() + 1), stray());
        if (chance(3))
            text.prepend(stray());
        if (chance(3))
            text.append(stray());
        return text;
    }

private:
    // The draw is 0 to 99, so chance(3) holds for 0, 1 and 2.
    bool chance(int percent) { return int(rng.bounded(100)) < percent; }
    // Returns 0 to count - 1, so count has to be at least 1.
    int pick(int count) { return int(rng.bounded(count)); }
    QChar stray() { return QChar(strays[pick(int(std::size(strays)))]); }
    QString separator() { return chance(50) ? QString(stray()) : QString(); }

    char16_t digitZero() { return digitZeros[pick(int(std::size(digitZeros)))]; }

    QString group(char16_t zero)
    {
        // Four of the twenty draws give a special group, 5 in 100 each. The other sixteen give an
        // ordinary octet.
        switch (pick(20)) {
        case 0: // beyond an octet
            // The range is 256 to 999: three digits, but too large.
            return inDigits(QString::number(256 + pick(744)), zero);
        case 1: // too many digits
            // Padding to four digits turns 7 into 0007, so the value may fit while the length does
            // not.
            return inDigits(QString::number(pick(10000)).rightJustified(4, u'0'), zero);
        case 2:
            return QString();
        case 3: // digits of mixed scripts
            // Draws of 1, 2 and 3 give one digit from each of three scripts that together read
            // 123. The highest result reads 299, so some of these are also too large.
            return QString(QChar(char16_t(u'0' + pick(3)))) + QChar(char16_t(0x0660 + pick(10)))
                    + QChar(char16_t(0x0966 + pick(10)));
        default: { // an octet, sometimes with leading zeros
            // Padding to a width of 1 to 3 turns 7 into 7, 07 or 007. A longer number such as 200
            // is not cut.
            QString octet = QString::number(pick(256));
            if (chance(30))
                octet = octet.rightJustified(1 + pick(3), u'0');
            return inDigits(octet, zero);
        }
        }
    }

    // Shifts each digit by its distance from ASCII zero: 7 with the zero 0x0660 becomes 0x0667.
    // The text must hold ASCII digits only, or the sum would land on an unrelated character.
    static QString inDigits(QString ascii, char16_t zero)
    {
        for (QChar &c : ascii)
            c = QChar(char16_t(zero + (c.unicode() - u'0')));
        return ascii;
    }

    QRandomGenerator rng;
};

// Accepted: the fields hold the four pieces as written. Refused: nothing changed or reported.
bool setAndCheck(Dotquad &editor, const QList<QLineEdit *> &fields, const QString &text,
                 QString *problem)
{
    const QStringList before = textsOf(fields);
    QSignalSpy spy(&editor, &Dotquad::sigTextChanged);
    editor.setTextToLineEdit(text);
    const QStringList after = textsOf(fields);
    const bool accepted = isDottedAddress(text);
    // The pieces are compared as written, so leading zeros and digits of other scripts have to
    // reach the fields unchanged.
    if (accepted && after != text.split(QLatin1Char('.')))
        *problem = QStringLiteral("refused, yet valid");
    else if (!accepted && (after != before || !spy.isEmpty()))
        *problem = QStringLiteral("accepted, yet invalid");
    else
        return true;
    return false;
}

} // namespace

void tst_SetterInput::generated()
{
    // A variable that is missing or not a number leaves ok false, and the fixed default seed keeps
    // ordinary runs repeatable.
    bool ok = false;
    quint32 seed = qEnvironmentVariableIntValue("DOTQUAD_SEED", &ok);
    if (!ok)
        seed = 20261222;
    Generator generator(seed);
    Dotquad editor;
    const QList<QLineEdit *> fields = fieldsOf(&editor);

    // With this count the check at the end asks for more than 10000 and fewer than 90000 accepted
    // strings.
    const int count = 100000;
    int accepted = 0;
    for (int i = 0; i < count; ++i) {
        const QString text = generator.address();
        QString problem;
        // QFAIL leaves the function, so the run stops at the first mismatch, before later strings
        // build on a wrong state.
        if (!setAndCheck(editor, fields, text, &problem))
            QFAIL(qPrintable(QStringLiteral("seed %1, string %2 %3: %4")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(quoted(text), problem)));
        accepted += isDottedAddress(text);
    }
    // Both outcomes must be well represented, or the run proves little.
    QVERIFY2(accepted > count / 10 && accepted < count * 9 / 10,
             qPrintable(QString::number(accepted)));
}

void tst_SetterInput::longText_data()
{
    QTest::addColumn<QString>("text");
    // Counts characters, 1048576 of them. The repeated group has two characters, hence half as
    // many repeats for the same length.
    const int megabyte = 1 << 20;
    QTest::newRow("digits") << QString(megabyte, u'1');
    QTest::newRow("dots") << QString(megabyte, u'.');
    QTest::newRow("address then digits") << QStringLiteral("1.2.3.4") + QString(megabyte, u'5');
    QTest::newRow("repeated groups") << QStringLiteral("1.").repeated(megabyte / 2);
    QTest::newRow("NULs") << QString(megabyte, QChar(0));
    QTest::newRow("lone surrogates") << QString(megabyte, QChar(0xD800));
}

void tst_SetterInput::longText()
{
    QFETCH(QString, text);
    Dotquad editor;
    QString problem;
    QVERIFY2(setAndCheck(editor, fieldsOf(&editor), text, &problem), qPrintable(problem));
}

void tst_SetterInput::looserTextIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("full-width full stops") << QString::fromUtf8("1．2．3．4");
    QTest::newRow("ideographic full stops") << QString::fromUtf8("1。2。3。4");
    QTest::newRow("commas") << QStringLiteral("1,2,3,4");
    QTest::newRow("blanks around") << QStringLiteral(" 10.0.0.1\n");
    QTest::newRow("a prefix length") << QStringLiteral("10.0.0.0/8");
}

// What a person may paste, the host's setter refuses: its text is exact, dots only.
void tst_SetterInput::looserTextIsRefused()
{
    QFETCH(QString, text);
    Dotquad editor;
    // Starting from a real address makes a refusal visible: a setter that cleared the fields would
    // be caught, which an empty editor could not show.
    editor.setTextToLineEdit(QStringLiteral("192.168.1.20"));
    QString problem;
    // setAndCheck() is also content with a valid text that was accepted, so the row first has to
    // prove that its text is invalid by the rule.
    QVERIFY(!isDottedAddress(text));
    QVERIFY2(setAndCheck(editor, fieldsOf(&editor), text, &problem), qPrintable(problem));
    QCOMPARE(editor.address(), QStringLiteral("192.168.1.20"));
}

QTEST_MAIN(tst_SetterInput)
#include "tst_setterinput.moc"
