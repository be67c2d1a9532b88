// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What Qt Quick Test cannot send: input methods' commits, of separators and of other scripts'
// digits, also into a read-only field; keys sent synchronously, and a key's auto-repeats.

#include "quickfieldtest.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>

// Drives a DotquadField in a window from C++, through events built by hand. Every test makes its
// own QuickHost from a line of QML, so no state passes from one to the next; it puts the focus in
// an octet, sends its events, then reads back the octets' texts, the focused octet, or the field's
// signals as spies counted them. Input method text goes through commit() to whichever item holds
// the focus, so the focus has to be set first; keys go to the view, which passes them on. Where
// the field may react a turn of the event loop later, the tests retry or wait before comparing.
class tst_QuickInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name without
    // that ending once per row, so the two names have to stay in step.
    void separators_data();
    void separators();
    void digitsOfAnyScript_data();
    void digitsOfAnyScript();
    void readOnlyTakesNoCommit_data();
    void readOnlyTakesNoCommit();
    void readOnlyTakesNoReplacement_data();
    void readOnlyTakesNoReplacement();
    void reportedAsTheKeyEnds();
    void heldKeyThatClosedTheDialog_data();
    void heldKeyThatClosedTheDialog();
};

namespace {

// `text` in place of `length` characters from `from` on, relative to the cursor.
void commit(QQuickView &view, const QString &text, int from = 0, int length = 0)
{
    // An input method delivers whole strings, not keys. A negative `from` reaches back before the
    // cursor, so from -1 with length 1 replaces the character just before it. sendEvent() returns
    // only once the item has handled the event; what the field defers to the event loop is still
    // pending then.
    QInputMethodEvent event;
    event.setCommitString(text, from, length);
    QCoreApplication::sendEvent(view.activeFocusItem(), &event);
}

} // namespace

void tst_QuickInput::separators_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("focusAfter");
    QTest::newRow("full stop after digits") << "." << "1" << 1;
    QTest::newRow("comma after digits") << "," << "1" << 1;
    QTest::newRow("full-width full stop") << QString(QChar(0xFF0E)) << "1" << 1;
    QTest::newRow("full-width comma") << QString(QChar(0xFF0C)) << "1" << 1;
    QTest::newRow("ideographic full stop") << QString(QChar(0x3002)) << "1" << 1;
    // With no digits before it, the separator neither enters the octet nor moves the focus, unlike
    // in the rows above.
    QTest::newRow("full-width full stop in an empty field stays") << QString(QChar(0xFF0E)) << "" << 0;
}

void tst_QuickInput::separators()
{
    QFETCH(QString, separator);
    QFETCH(QString, before);
    QFETCH(int, focusAfter);
    QuickHost host("Item { DotquadField { objectName: \"field\" } }");
    QVERIFY(host.showAndFocus(0));
    if (!before.isEmpty())
        commit(host.view, before);
    commit(host.view, separator);
    // The separator itself must leave no trace: "1" then "." gives "1" and three empty octets,
    // with only the focus moved to octet 1.
    QCOMPARE(host.texts(), (QStringList {before, "", "", ""}));
    QCOMPARE(host.focusedOctet(), focusAfter);
}

void tst_QuickInput::digitsOfAnyScript_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("focusAfter");
    QTest::addColumn<QString>("address");
    // The digits one, nine and two in Arabic-Indic form. The octet goes on showing them as
    // committed, while the address reads them as 192.
    const QString arabic192 = QString::fromUtf8("\u0661\u0669\u0662");
    QTest::newRow("Arabic-Indic 192 advances") << arabic192 << arabic192 << 1 << "192.1.1.1";
    QTest::newRow("Devanagari 300 is refused and becomes 255")
        << QString::fromUtf8("\u0969\u0966\u0966") << "255" << 0 << "255.1.1.1";
}

void tst_QuickInput::digitsOfAnyScript()
{
    QFETCH(QString, digits);
    QFETCH(QString, textAfter);
    QFETCH(int, focusAfter);
    QFETCH(QString, address);
    QuickHost host("Item { DotquadField { objectName: \"field\"; warningStyle: DotquadField.NoWarning } }");
    QVERIFY(host.showAndFocus(1));
    // Octets 1 to 3 are filled first, so that the address is complete as soon as octet 0 is. A
    // single "1" does not fill an octet, hence the focus is moved by hand each time.
    commit(host.view, QStringLiteral("1"));
    host.octet(2)->forceActiveFocus();
    commit(host.view, QStringLiteral("1"));
    host.octet(3)->forceActiveFocus();
    commit(host.view, QStringLiteral("1"));
    host.octet(0)->forceActiveFocus();
    // Made after the other octets are filled, so that only a refusal of the digits under test can
    // be counted.
    QSignalSpy rejected(host.field(), SIGNAL(octetRejected(int, QString, QString)));
    commit(host.view, digits);
    // The check waits for the next turn of the event loop after a commit.
    QTRY_COMPARE(host.octet(0)->property("text").toString(), textAfter);
    QTRY_COMPARE(host.focusedOctet(), focusAfter);
    // Text that stays as committed was accepted, with no rejection. For 300 the text becomes 255,
    // so exactly one is expected, and the focus stays in octet 0.
    QCOMPARE(rejected.count(), textAfter == digits ? 0 : 1);
    QTRY_COMPARE(host.field()->property("address").toString(), address);
}

void tst_QuickInput::readOnlyTakesNoCommit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("focusAfter");
    QTest::newRow("digits") << "7" << 0;
    QTest::newRow("256") << "256" << 0;
    QTest::newRow("a full-width dot moves on, changing nothing") << QString(QChar(0xFF0E)) << 1;
}

void tst_QuickInput::readOnlyTakesNoCommit()
{
    QFETCH(QString, text);
    QFETCH(int, focusAfter);
    QuickHost host("Item { DotquadField { objectName: \"field\"; address: \"10.20.30.40\"; readOnly: true } }");
    QVERIFY(host.showAndFocus(0));
    // The cursor goes to the end of "10", where a "7" let through would make 107, a valid octet
    // that no range check would hold back.
    host.octet(0)->setProperty("cursorPosition", 2);
    QSignalSpy changed(host.field(), SIGNAL(addressChanged(QString)));
    commit(host.view, text);
    // One turn of the event loop, so that a change the field makes late would show in the
    // comparisons below.
    QTest::qWait(0);
    QCOMPARE(host.texts(), (QStringList {"10", "20", "30", "40"}));
    QCOMPARE(host.focusedOctet(), focusAfter);
    QCOMPARE(changed.count(), 0);
}

// Qt 6's TextInput takes an input method's replacement even when read-only.
void tst_QuickInput::readOnlyTakesNoReplacement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::newRow("nothing for the two digits before the cursor") << "" << -2 << 2;
    QTest::newRow("nothing for the digit after the cursor") << "" << 0 << 1;
    // With the cursor between the digits of "10", this would give "70" if it were let through.
    QTest::newRow("a digit for the digit before the cursor") << "7" << -1 << 1;
}

void tst_QuickInput::readOnlyTakesNoReplacement()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, length);
    QuickHost host("Item { DotquadField { objectName: \"field\"; address: \"10.20.30.40\"; "
                   "readOnly: true } }");
    QVERIFY(host.showAndFocus(0));
    // Between the "1" and the "0", so that there is a digit to replace on either side.
    host.octet(0)->setProperty("cursorPosition", 1);
    QSignalSpy changed(host.field(), SIGNAL(addressChanged(QString)));
    commit(host.view, text, from, length);
    QTest::qWait(0);
    QCOMPARE(host.texts(), (QStringList {"10", "20", "30", "40"}));
    QCOMPARE(changed.count(), 0);
}

// Each key's change is reported as its event ends, as the widget reports it: a binding that
// reads the address is current at once, and keys sent one after another, with no turn of the
// event loop between them, each have their report.
void tst_QuickInput::reportedAsTheKeyEnds()
{
    QuickHost host("Item { DotquadField { id: field; objectName: \"field\"; address: \"10.0.0.1\" }\n"
                   "       Text { objectName: \"label\"; y: 60; text: field.address } }");
    QVERIFY(host.showAndFocus(3));
    const QObject *label = host.root->findChild<QObject *>(QStringLiteral("label"));
    // After the "1" of the last octet, so the steps run 1, 12, 1, empty, 9. The empty octet leaves
    // the address incomplete, which is reported as an empty string.
    host.octet(3)->setProperty("cursorPosition", 1);
    QSignalSpy addresses(host.field(), SIGNAL(addressChanged(QString)));
    QSignalSpy numbers(host.field(), SIGNAL(ipv4AddressChanged()));
    QSignalSpy prefixes(host.field(), SIGNAL(prefixLengthChanged()));
    const struct
    {
        Qt::Key key;
        const char *text;
        const char *address;
    } steps[] = {{Qt::Key_2, "2", "10.0.0.12"},
                 {Qt::Key_Backspace, "", "10.0.0.1"},
                 {Qt::Key_Backspace, "", ""},
                 {Qt::Key_9, "9", "10.0.0.9"}};
    QStringList expected;
    for (const auto &step : steps) {
        // Built and sent by hand, because QTest's key functions also process pending events, and a
        // report that waited for the event loop would then pass unnoticed.
        QKeyEvent press(QEvent::KeyPress, step.key, Qt::NoModifier, QString::fromLatin1(step.text));
        QCoreApplication::sendEvent(&host.view, &press);
        QKeyEvent release(QEvent::KeyRelease, step.key, Qt::NoModifier,
                          QString::fromLatin1(step.text));
        QCoreApplication::sendEvent(&host.view, &release);
        // A plain QCOMPARE, not a retrying one: the label's binding has to be current already when
        // sendEvent() returns.
        QCOMPARE(label->property("text").toString(), QString::fromLatin1(step.address));
        expected << QString::fromLatin1(step.address);
    }
    QStringList reported;
    for (const QList<QVariant> &arguments : qAsConst(addresses))
        reported << arguments.at(0).toString();
    QCOMPARE(reported, expected);
    // One signal for each of the four steps: reports are neither merged nor doubled, also where
    // the address becomes empty.
    QCOMPARE(numbers.count(), 4);
    QCOMPARE(prefixes.count(), 4);
}

void tst_QuickInput::heldKeyThatClosedTheDialog_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("Return") << int(Qt::Key_Return) << "\r";
    QTest::newRow("Enter") << int(Qt::Key_Enter) << "\r";
}

// Held to close the warning, the key goes on repeating: the repeats after the dialog closed
// are the dialog's still, and move the focus no further than the closing did.
void tst_QuickInput::heldKeyThatClosedTheDialog()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QuickHost host("Item { DotquadField { objectName: \"field\"; "
                   "warningStyle: DotquadField.DialogWarning } }");
    QVERIFY(host.showAndFocus(0));
    // 256 is above an octet's limit of 255, so the third digit brings up the warning dialog.
    typeKeys(&host.view, QStringLiteral("256"));
    QPointer<QObject> dialog;
    QTRY_VERIFY((dialog = host.field()->findChild<QObject *>(QStringLiteral("warningDialog"))));
    // The key must not be sent before the dialog is fully open, or it might not be the dialog that
    // receives it.
    QTRY_VERIFY(dialog->property("opened").toBool());
    // A press with no release: the last argument says it is not a repeat, and the key counts as
    // held until the release after the loop.
    QTest::simulateEvent(&host.view, true, key, Qt::NoModifier, text, false);
    // Closed, replaced, and on to the next octet.
    QTRY_VERIFY(!host.dialogShown());
    QTRY_COMPARE(host.focusedOctet(), 1);
    for (int i = 0; i < 4; ++i) {
        // A held key can arrive as pairs of release and press, both marked as repeats. The wait
        // after each pair lets a focus move that comes late show up.
        QTest::simulateEvent(&host.view, false, key, Qt::NoModifier, text, true);
        QTest::simulateEvent(&host.view, true, key, Qt::NoModifier, text, true);
        QTest::qWait(20);
    }
    // The real release, not marked as a repeat, ends the hold. The focus must still be in octet 1,
    // where closing the dialog put it.
    QTest::simulateEvent(&host.view, false, key, Qt::NoModifier, text, false);
    QCOMPARE(host.focusedOctet(), 1);
    QCOMPARE(host.texts(), (QStringList {"255", "", "", ""}));
    // Pressed again, the key is the octet's: the incomplete address moves on.
    QTest::simulateEvent(&host.view, true, key, Qt::NoModifier, text, false);
    QTest::simulateEvent(&host.view, false, key, Qt::NoModifier, text, false);
    QCOMPARE(host.focusedOctet(), 2);
}

QTEST_MAIN(tst_QuickInput)
#include "tst_quickinput.moc"
