// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The widget's catalogues translate the Qt Quick field too: its warnings and its octets' names.

#include "quickfieldtest.h"

#include <QAccessible>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>

// Runs the Qt Quick field with the German catalogue installed and compares what it shows and
// speaks with the expected strings. The translator is shared state: initTestCase() installs it
// before a field is built, cleanupTestCase() takes it out, and the tests in between build their
// own host from a QML snippet. Warnings are provoked by typing a refused octet, then read from the
// signal and from the tip or dialog. octetNames() removes the translator halfway and has to put it
// back.
class tst_QuickTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void warnings_data();
    void warnings();
    void dialogTitle();
    void octetNames();

private:
    // A member because the application keeps just a pointer to an installed translator, so it has
    // to outlive initTestCase().
    QTranslator translator;
};

void tst_QuickTranslation::initTestCase()
{
    // A failure here stops the run before the tests, which would otherwise compare German strings
    // with untranslated ones.
    QVERIFY(translator.load(QStringLiteral("dotquad_de"), QStringLiteral(DOTQUAD_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
}

void tst_QuickTranslation::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&translator);
}

void tst_QuickTranslation::warnings_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("message");
    QTest::newRow("above 255") << QByteArray() << 0 << "256"
        << QString::fromUtf8("256 ist ungültig. Bitte geben Sie einen Wert zwischen 0 und 255 an.");
    // The properties column is QML source pasted into the DotquadField; the field column counts
    // from 0, so 1 is the second octet.
    QTest::newRow("a netmask octet") << QByteArray("mode: DotquadField.NetmaskMode") << 1 << "250"
        << QString::fromUtf8("250 ist kein gültiges Oktett einer Netzmaske. Bitte geben Sie 0, 128, 192, 224, "
                             "240, 248, 252, 254 oder 255 an.");
    QTest::newRow("a field's range") << QByteArray("Component.onCompleted: setFieldRange(3, 1, 223)") << 3
        << "224" << QString::fromUtf8("224 ist ungültig. Bitte geben Sie einen Wert zwischen 1 und 223 an.");
}

void tst_QuickTranslation::warnings()
{
    QFETCH(QByteArray, properties);
    QFETCH(int, field);
    QFETCH(QString, keys);
    QFETCH(QString, message);
    QuickHost host("Item { DotquadField { objectName: \"field\"; " + properties + " } }");
    QVERIFY(host.showAndFocus(field));
    // The string form of the signature has to match the signal's, or the spy records nothing.
    // Argument 2 is the message.
    QSignalSpy rejected(host.field(), SIGNAL(octetRejected(int, QString, QString)));
    typeKeys(&host.view, keys);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(rejected.at(0).at(2).toString(), message);
    QObject *tip = host.field()->findChild<QObject *>(QStringLiteral("warningTip"));
    QVERIFY(tip);
    QTRY_VERIFY(tip->property("visible").toBool());
    QCOMPARE(tip->property("text").toString(), message);
}

void tst_QuickTranslation::dialogTitle()
{
    QuickHost host("Item { DotquadField { objectName: \"field\"; warningStyle: DotquadField.DialogWarning } }");
    QVERIFY(host.showAndFocus(0));
    typeKeys(&host.view, QStringLiteral("300"));
    QPointer<QObject> dialog;
    // The assignment is the condition: the lookup is repeated until the dialog exists, and the
    // QPointer turns null if the dialog is destroyed.
    QTRY_VERIFY((dialog = host.field()->findChild<QObject *>(QStringLiteral("warningDialog"))));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Fehler"));
    QTest::keyClick(&host.view, Qt::Key_Return);
    QTRY_VERIFY(!host.dialogShown());
    // 300 was typed into octet 0; once the dialog is dismissed the focus goes on to octet 1.
    QTRY_COMPARE(host.focusedOctet(), 1);
}

void tst_QuickTranslation::octetNames()
{
    QAccessible::setActive(true);
    QuickHost host("Item { DotquadField { objectName: \"field\" } }");
    QVERIFY(host.showAndFocus(0));
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface *octet = QAccessible::queryAccessibleInterface(host.octet(i));
        QVERIFY(octet);
        QCOMPARE(octet->text(QAccessible::Name), QStringLiteral("Oktett %1 von 4").arg(i + 1));
    }
    // Fields share their octets' names while the language holds, not past it.
    QCoreApplication::removeTranslator(&translator);
    // A failing check returns from the function early, so a guard restores the translator on that
    // path too.
    const auto reinstall =
            qScopeGuard([this] { QCoreApplication::installTranslator(&translator); });
    // The German host is still alive here, so both languages' fields exist at the same time.
    QuickHost english("Item { DotquadField { objectName: \"field\" } }");
    QVERIFY(english.showAndFocus(0));
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface *octet = QAccessible::queryAccessibleInterface(english.octet(i));
        QVERIFY(octet);
        QCOMPARE(octet->text(QAccessible::Name), QStringLiteral("Octet %1 of 4").arg(i + 1));
    }
}

QTEST_MAIN(tst_QuickTranslation)
#include "tst_quicktranslation.moc"
