// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The Qt Quick IPv6 field in the accessibility tree: eight editable texts named as the widget
// Dotquad6's groups, described by the address as the widget's are, and a reader's edits held to
// the rules a person's typing is.

#include "accessibletree.h"
#include "quickfieldtest.h"

#include <QAccessible>
#include <QSignalSpy>

namespace {

class Quick6Host : public QuickHost
{
public:
    explicit Quick6Host(const QByteArray &properties)
        : QuickHost("Item { Dotquad6Field { objectName: \"field\"; " + properties + " } }", 8,
                    QStringLiteral("group%1"))
    {
    }
};

QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class tst_QuickAccessibility6 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void groups_data();
    void groups();
    void describedByTheAddress_data();
    void describedByTheAddress();
    void assistiveEdits_data();
    void assistiveEdits();
};

void tst_QuickAccessibility6::initTestCase()
{
    // ctest runs this again on the AT-SPI bus, where Qt's bridge turns accessibility on.
    if (qEnvironmentVariableIsSet("DOTQUAD_ACCESSIBILITY_BRIDGE"))
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "Qt's AT-SPI bridge did not come up on this bus", 10000);
    else
        QAccessible::setActive(true);
}

void tst_QuickAccessibility6::groups_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("namePattern"); // %1: the group's place
    const QByteArray address = "address: \"2001:db8:0:0:1:0:0:abcd\"";
    QTest::newRow("editable") << address << false << "Group %1 of 8";
    QTest::newRow("read-only") << address + "; readOnly: true" << true << "Group %1 of 8";
    QTest::newRow("named by the host") << address + "; Accessible.name: \"IPv6 address\"" << false
                                       << "IPv6 address, group %1 of 8";
}

// Eight editable texts left to right, named after their place (and the host's name), with no
// ":" between them: a reader says the focused group's name, as the widget's groups carry it.
void tst_QuickAccessibility6::groups()
{
    QFETCH(QByteArray, properties);
    QFETCH(bool, readOnly);
    QFETCH(QString, namePattern);
    Quick6Host host(properties);
    QVERIFY(host.showAndFocus(0));
    QAccessibleInterface *window = accessibleOf(&host.view);
    QVERIFY(window);
    QList<QAccessibleInterface *> texts;
    collect(window, QAccessible::EditableText, &texts);
    QCOMPARE(texts.size(), 8);
    const QStringList values {"2001", "db8", "0", "0", "1", "0", "0", "abcd"};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(texts.at(i)->object(), host.octet(i));
        QCOMPARE(texts.at(i)->text(QAccessible::Name), namePattern.arg(i + 1));
        QCOMPARE(texts.at(i)->state().readOnly, readOnly);
        QCOMPARE(texts.at(i)->state().editable, !readOnly);
        QVERIFY(texts.at(i)->textInterface());
        QCOMPARE(texts.at(i)->textInterface()->text(0, values.at(i).size()), values.at(i));
    }
    QVERIFY(texts.at(0)->state().focused);
    QVERIFY(!readsSeparator(window, QStringLiteral(":")));
}

void tst_QuickAccessibility6::describedByTheAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("keys"); // typed into the first group, which the focus selects
    QTest::addColumn<QString>("description");
    QTest::newRow("empty: no text to read") << ""
                                            << ""
                                            << "";
    QTest::newRow("set in another form: the canonical text") << "2001:0DB8:0:0:0:0:0:1"
                                                             << ""
                                                             << "2001:db8::1";
    QTest::newRow("an IPv4-mapped address") << "::FFFF:192.0.2.1"
                                            << ""
                                            << "::ffff:192.0.2.1";
    QTest::newRow("typed with ::") << ""
                                   << "fe80::1"
                                   << "fe80::1";
    // Seven characters, as many as an empty address's colons.
    QTest::newRow("typed, as long as the colons") << ""
                                                  << "::1:2:3"
                                                  << "::1:2:3";
    QTest::newRow("typed with leading zeros") << ""
                                              << "20010db885a3000000008a2e03707334"
                                              << "2001:db8:85a3::8a2e:370:7334";
    QTest::newRow("typed, incomplete: the groups as they are shown") << ""
                                                                     << "fe80:1"
                                                                     << "fe80:1::::::";
    QTest::newRow("typed over a group") << "2001:db8::1"
                                        << "fe80"
                                        << "fe80:db8::1";
}

// Every group is described by the whole address in the form the widget reads it, so that a
// reader's "where am I" says one address in one form from any group.
void tst_QuickAccessibility6::describedByTheAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, keys);
    QFETCH(QString, description);
    Quick6Host host("address: \"" + address.toLatin1()
                    + "\"; warningStyle: Dotquad6Field.NoWarning");
    QVERIFY(host.showAndFocus(0));
    typeKeys(&host.view, keys);
    if (!QAccessible::isActive())
        QSKIP("the groups are described while assistive technology listens, as on the bus");
    for (int i = 0; i < 8; ++i) {
        QAccessibleInterface *group = accessibleOf(host.octet(i));
        QVERIFY(group);
        QCOMPARE(group->text(QAccessible::Description), description);
    }
}

// What assistive technology writes into a group passes the gate a person's entry does: one to
// four hex digits, in either case; anything else changes nothing, and read-only takes nothing.
void tst_QuickAccessibility6::assistiveEdits_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // the field's text after
    QTest::addColumn<QString>("addressAfter");
    const QByteArray address = "address: \"2001:db8::1\"";
    const QString held = QStringLiteral("2001:db8:0:0:0:0:0:1");
    QTest::newRow("hex digits are taken") << address << 7 << "abcd"
                                          << "2001:db8:0:0:0:0:0:abcd"
                                          << "2001:db8::abcd";
    QTest::newRow("upper case is taken") << address << 0 << "FE80"
                                         << "FE80:db8:0:0:0:0:0:1"
                                         << "fe80:db8::1";
    QTest::newRow("an empty group is taken") << address << 3 << ""
                                             << "2001:db8:0::0:0:0:1"
                                             << "";
    QTest::newRow("beyond f: refused") << address << 7 << "xyz" << held << "2001:db8::1";
    QTest::newRow("a hex digit and a letter beyond f: refused")
            << address << 7 << "ag" << held << "2001:db8::1";
    QTest::newRow("a colon: refused") << address << 1 << "d:b8" << held << "2001:db8::1";
    // As DotquadField's octets cut four digits to three: the input keeps its four characters,
    // as it does of a paste, and what is left passes the check.
    QTest::newRow("five digits are cut to four, which are checked") << address << 7 << "12345"
                                                                    << "2001:db8:0:0:0:0:0:1234"
                                                                    << "2001:db8::1234";
    QTest::newRow("read-only takes nothing")
            << address + "; readOnly: true" << 7 << "2" << held << "2001:db8::1";
}

void tst_QuickAccessibility6::assistiveEdits()
{
    QFETCH(QByteArray, properties);
    QFETCH(int, group);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, addressAfter);
    Quick6Host host(properties + "; warningStyle: Dotquad6Field.ToolTipWarning");
    QVERIFY(host.showAndFocus(0));
    const QString addressBefore = host.field()->property("address").toString();
    QSignalSpy changed(host.field(), SIGNAL(addressChanged(QString)));
    QAccessibleInterface *iface = accessibleOf(host.octet(group));
    QVERIFY(iface);

    iface->setText(QAccessible::Value, text);

    QCOMPARE(host.field()->property("text").toString(), shown);
    QTRY_COMPARE(host.field()->property("address").toString(), addressAfter);
    QTest::qWait(0);
    QCOMPARE(changed.count(), addressAfter == addressBefore ? 0 : 1);
    // Not from the keyboard: no warning for the person.
    QObject *tip = host.field()->findChild<QObject *>(QStringLiteral("warningTip"));
    QVERIFY(!tip || !tip->property("visible").toBool());
}

QTEST_MAIN(tst_QuickAccessibility6)
#include "tst_quickaccessibility6.moc"
