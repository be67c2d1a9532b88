// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The laws that tie the readers of an address together, over generated octets in every script
// Qt knows decimal digits for, mixed with ASCII, with leading zeros, at the edges of the range:
// what the getter gives the setter takes back, a pasted address fills the fields exactly when
// the setter would take it, and a typed octet never stays out of range.

#include "addressrule.h"
#include "dotquadtest.h"

#include <QClipboard>
#include <QRandomGenerator>

// Drives Dotquad with fixed rows and with seeded random addresses, and checks that its ways of
// reading, writing, pasting and typing agree. initTestCase() must run first, because octetText()
// picks its digits from the zeros collected there. addressText() joins four such octets and can
// spoil one of them by range. The random tests share one generator, so the addresses a test sees
// depend on the draws made before it, and running one test alone gives it other input than a full
// run.
class tst_AddressLaws : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void generatedRoundTrip();
    void pasteAgreesWithSetter_data();
    void pasteAgreesWithSetter();
    void generatedPasteAgreesWithSetter();
    void typedOctetStaysInRange();

private:
    QString octetText(int value);
    QString addressText(bool valid);

    // The constant seed makes a full run repeat the same sequence, so a failing address comes up
    // again.
    QRandomGenerator rng {20261224};
    // Code units of digit zero, one for each script; octetText() reaches the other nine digits by
    // adding 1 to 9.
    QList<char16_t> zeros;
};

void tst_AddressLaws::initTestCase()
{
    // The counter is wider than 16 bits because a char16_t would wrap from 0xFFFF to 0 and the
    // loop would not end.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const QChar ch = QChar(char16_t(c));
        // isDigit() admits decimal digits alone, which keeps out characters such as a superscript
        // zero.
        if (ch.isDigit() && ch.digitValue() == 0)
            zeros.append(char16_t(c));
    }
    QVERIFY(zeros.size() >= 37);
}

// Retries rather than checking once, since a closing window or warning box may need a turn of the
// event loop to go.
void tst_AddressLaws::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// `value` in one to three digits, leading zeros now and then, each digit ASCII or a script's.
QString tst_AddressLaws::octetText(int value)
{
    QString digits = QString::number(value);
    // One short octet in four is padded, to three characters at most: 7 becomes 07 or 007, 42
    // becomes 042.
    if (digits.size() < 3 && rng.bounded(4) == 0)
        digits = digits.rightJustified(
                int(digits.size()) + 1 + int(rng.bounded(3 - int(digits.size()))), u'0');
    const char16_t zero = zeros.at(int(rng.bounded(int(zeros.size()))));
    // One octet in three is mixed: about half of its digits then stay ASCII.
    const bool mixed = rng.bounded(3) == 0;
    for (QChar &c : digits) {
        // The digit is still ASCII here, so its distance from '0' carries over: with U+0660 as
        // zero, '5' becomes U+0665.
        if (!mixed || rng.bounded(2))
            c = QChar(char16_t(zero + (c.unicode() - u'0')));
    }
    return digits;
}

QString tst_AddressLaws::addressText(bool valid)
{
    static const int edges[] = {0, 1, 9, 10, 99, 100, 199, 200, 249, 250, 255};
    QStringList octets;
    for (int i = 0; i < 4; ++i) {
        // Half of the octets come from the edges, where digit counts and the limit change; a plain
        // draw from 0 to 255 would seldom hit them.
        const int value =
                rng.bounded(2) ? edges[rng.bounded(int(std::size(edges)))] : int(rng.bounded(256));
        octets << octetText(value);
    }
    // The replacement lies between 256 and 999. It has three digits and so is never padded, which
    // leaves the range as the one thing wrong with the address.
    if (!valid)
        octets[int(rng.bounded(4))] = octetText(256 + int(rng.bounded(744)));
    return octets.join(QLatin1Char('.'));
}

void tst_AddressLaws::roundTrip_data()
{
    QTest::addColumn<QStringList>("texts");
    // clang-format off
    QTest::newRow("ASCII") << QStringList{"192", "168", "1", "20"};
    QTest::newRow("leading zeros") << QStringList{"010", "00", "001", "0"};
    QTest::newRow("three Arabic-Indic digits") << QStringList{QStringLiteral("\u0661\u0669\u0662"), "1", "1", "1"};
    QTest::newRow("three Devanagari digits") << QStringList{QStringLiteral("\u0967\u096F\u0968"), "1", "1", "1"};
    QTest::newRow("255 in full-width digits") << QStringList{QStringLiteral("\uFF12\uFF15\uFF15"), "0", "0", "0"};
    QTest::newRow("mixed scripts in one octet") << QStringList{QStringLiteral("2\u0665\u0665"), "9", "99", "100"};
    // clang-format on
}

// Checks two round trips: the text as written must come back with its zeros and scripts, and the
// canonical address must read back as itself.
void tst_AddressLaws::roundTrip()
{
    QFETCH(QStringList, texts);
    Dotquad typed;
    setTexts(fieldsOf(&typed), texts);
    // Without this, an empty address would pass the last comparison, as empty equals empty.
    QVERIFY(!typed.address().isEmpty());

    Dotquad copy;
    copy.setTextToLineEdit(typed.getTextFromLineEdit());
    QCOMPARE(textsOf(fieldsOf(&copy)), texts);
    Dotquad canonical;
    canonical.setAddress(typed.address());
    QCOMPARE(canonical.address(), typed.address());
}

void tst_AddressLaws::generatedRoundTrip()
{
    // The editors are reused, so each address is written over the one before it.
    Dotquad typed;
    Dotquad copy;
    Dotquad canonical;
    const QList<QLineEdit *> fields = fieldsOf(&typed);
    for (int i = 0; i < 20000; ++i) {
        const QStringList texts = addressText(true).split(QLatin1Char('.'));
        setTexts(fields, texts);
        QVERIFY2(!typed.address().isEmpty(), qPrintable(quoted(texts.join('.'))));
        copy.setTextToLineEdit(typed.getTextFromLineEdit());
        QVERIFY2(textsOf(fieldsOf(&copy)) == texts, qPrintable(quoted(texts.join('.'))));
        canonical.setAddress(typed.address());
        QVERIFY2(canonical.address() == typed.address(), qPrintable(quoted(texts.join('.'))));
    }
}

void tst_AddressLaws::pasteAgreesWithSetter_data()
{
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("ASCII") << "10.0.0.1";
    QTest::newRow("blanks around") << " 10.0.0.1\n";
    QTest::newRow("three Arabic-Indic digits each") << QStringLiteral("\u0661\u0669\u0662.\u0661.\u0661.\u0661");
    QTest::newRow("Arabic-Indic 256") << QStringLiteral("\u0662\u0665\u0666.\u0661.\u0661.\u0661");
    QTest::newRow("four digits") << "0001.2.3.4";
    QTest::newRow("blank inside") << "10.0. 0.1";
    QTest::newRow("sign") << "10.0.0.-1";
    // clang-format on
}

void tst_AddressLaws::pasteAgreesWithSetter()
{
    QFETCH(QString, text);
    HostWindow w;
    QVERIFY(w.showAndFocus(2));
    WarningCloser closer(&w);
    // These octets differ from those in the rows, so fields left alone can be told from fields
    // that were filled.
    setTexts(w.fields, {"9", "8", "7", "6"});
    Dotquad judge;
    judge.setTextToLineEdit(text.trimmed());
    // After a refusal the empty judge does not read back as the text, so equality means that the
    // setter took it.
    const bool accepted = judge.getTextFromLineEdit() == text.trimmed();

    QGuiApplication::clipboard()->setText(text);
    QVERIFY(keyToFocus(Qt::Key_V, Qt::ControlModifier));
    QCOMPARE(textsOf(w.fields) == text.trimmed().split(QLatin1Char('.')), accepted);
}

void tst_AddressLaws::generatedPasteAgreesWithSetter()
{
    HostWindow w;
    QVERIFY(w.showAndFocus(0));
    WarningCloser closer(&w);
    Dotquad judge;
    for (int i = 0; i < 3000; ++i) {
        // Two addresses in three are valid.
        QString text = addressText(rng.bounded(3) != 0);
        if (rng.bounded(4) == 0)
            text = QStringLiteral(" ") + text + QStringLiteral("\t");
        setTexts(w.fields, {"9", "8", "7", "6"});
        // A refused text can leave the previous address standing in the judge, which would then
        // count as accepted.
        judge.clearTextInLineEdit();
        judge.setTextToLineEdit(text.trimmed());
        const bool accepted = !judge.address().isEmpty();
        // Checks the rule function against the setter before either is held against the paste.
        QCOMPARE(accepted, isDottedAddress(text.trimmed()));

        // A refused paste is a line edit's, whose 255 check may have opened a warning.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        reactivate(&w);
        QLineEdit *target = w.fields.at(int(rng.bounded(4)));
        target->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QVERIFY2((textsOf(w.fields) == text.trimmed().split(QLatin1Char('.'))) == accepted,
                 qPrintable(quoted(text)));
    }
}

// Whatever three characters a person types, the field holds an octet of 0 to 255 (or a signed
// text) once its completion check has run.
void tst_AddressLaws::typedOctetStaysInRange()
{
    HostWindow w;
    QVERIFY(w.showAndFocus(0));
    WarningCloser closer(&w);
    for (int i = 0; i < 300; ++i) {
        // Half of the values fall between 250 and 259, on both sides of the limit; the rest spread
        // over 0 to 999.
        const int value = rng.bounded(2) ? 250 + int(rng.bounded(10)) : int(rng.bounded(1000));
        // Fills the entry up to three characters, so 7 is typed as 007.
        const QString entry = octetText(value).rightJustified(3, u'0');
        w.fields.at(3)->clear();
        w.fields.at(3)->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), w.fields.at(3));
        typeKeys(entry);
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(quoted(entry)));
        const QString held = w.fields.at(3)->text();
        QVERIFY2(isOctetGroup(held), qPrintable(quoted(entry) + " left " + quoted(held)));
        // 258 ends as 255 in ASCII digits, whatever script it was typed in, while a value in range
        // keeps its zeros and script.
        QCOMPARE(held, value > 255 ? QStringLiteral("255") : entry);
    }
}

QTEST_MAIN(tst_AddressLaws)
#include "tst_addresslaws.moc"
