// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The Qt Quick field in the accessibility tree: four editable texts with the widget's names,
// read-only as the field is, inside the field named by its host.

#include "quickfieldtest.h"

#include <QAccessible>

namespace {

// The interfaces under `iface` with `role`, depth first.
void collect(QAccessibleInterface *iface, QAccessible::Role role, QList<QAccessibleInterface *> *out)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child)
            continue;
        if (child->role() == role)
            out->append(child);
        collect(child, role, out);
    }
}

} // namespace

class tst_QuickAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void octets_data();
    void octets();
    void nameFromTheHost();
};

void tst_QuickAccessibility::initTestCase()
{
    QAccessible::setActive(true);
}

void tst_QuickAccessibility::octets_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("editable") << false;
    QTest::newRow("read-only") << true;
}

void tst_QuickAccessibility::octets()
{
    QFETCH(bool, readOnly);
    QuickHost host(QByteArray("Item { DotquadField { objectName: \"field\"; address: \"10.20.30.40\"; readOnly: ")
                   + (readOnly ? "true" : "false") + " } }");
    QVERIFY(host.showAndFocus(0));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&host.view);
    QVERIFY(window);
    QList<QAccessibleInterface *> texts;
    collect(window, QAccessible::EditableText, &texts);
    // The style's frame is no text of its own: only the four octets, left to right.
    QCOMPARE(texts.size(), 4);
    const QStringList values {"10", "20", "30", "40"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(texts.at(i)->object(), host.octet(i));
        QCOMPARE(texts.at(i)->text(QAccessible::Name), QStringLiteral("Octet %1 of 4").arg(i + 1));
        QCOMPARE(texts.at(i)->state().readOnly, readOnly);
        QVERIFY(texts.at(i)->textInterface());
        QCOMPARE(texts.at(i)->textInterface()->text(0, 2), values.at(i));
    }
    QVERIFY(texts.at(0)->state().focused);
}

void tst_QuickAccessibility::nameFromTheHost()
{
    QuickHost host("import QtQuick.Controls 2.15\n"
                   "Row { Label { id: label; text: \"Gateway\" }\n"
                   "      DotquadField { objectName: \"field\"; Accessible.name: label.text } }");
    QVERIFY(host.showAndFocus(0));
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(host.field());
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Gateway"));
    QList<QAccessibleInterface *> texts;
    collect(field, QAccessible::EditableText, &texts);
    QCOMPARE(texts.size(), 4);
}

QTEST_MAIN(tst_QuickAccessibility)
#include "tst_quickaccessibility.moc"
