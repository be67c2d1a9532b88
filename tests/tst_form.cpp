// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// A form made in Designer and compiled by uic, as hosts build their dialogs.

#include "dotquadtest.h"
#include "ui_addressform.h"
#include "ui_statusform.h"
#include "ui_storedaddressform.h"
#include "ui_networkform.h"

class tst_Form : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeIntoForm();
    void formStoresAddress();
    void formSetsMode();
    void formStoresReadOnlyAndWarningStyle();
};

void tst_Form::typeIntoForm()
{
    QWidget form;
    Ui::AddressForm ui;
    ui.setupUi(&form);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // The label's buddy shortcut leads into the first field.
    QTest::keyClick(&form, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), fieldsOf(ui.gateway).at(0));
    typeKeys(QStringLiteral("192.168.1.254"));
    QCOMPARE(ui.gateway->getTextFromLineEdit(), QStringLiteral("192.168.1.254"));
}

// Designer writes the address property into the form; uic turns it into setAddress().
void tst_Form::formStoresAddress()
{
    QWidget form;
    Ui::StoredAddressForm ui;
    ui.setupUi(&form);
    QCOMPARE(ui.server->getTextFromLineEdit(), QStringLiteral("10.0.0.1"));
    QVERIFY(ui.server->text().isEmpty());
}

// uic turns the stored mode into setMode() before the stored mask.
void tst_Form::formSetsMode()
{
    QWidget form;
    Ui::NetworkForm ui;
    ui.setupUi(&form);
    QCOMPARE(ui.netmask->mode(), Dotquad::NetmaskMode);
    QCOMPARE(ui.netmask->address(), QStringLiteral("255.255.255.0"));
    QCOMPARE(ui.address->mode(), Dotquad::AddressMode);
    ui.netmask->setAddress(QStringLiteral("1.2.3.4"));
    QCOMPARE(ui.netmask->address(), QStringLiteral("255.255.255.0"));
}

// uic calls Dotquad's own setReadOnly(), which reaches the fields, and setWarningStyle().
void tst_Form::formStoresReadOnlyAndWarningStyle()
{
    QWidget form;
    Ui::StatusForm ui;
    ui.setupUi(&form);
    QVERIFY(ui.device->isReadOnly());
    for (const QLineEdit *field : fieldsOf(ui.device))
        QVERIFY(field->isReadOnly());
    QCOMPARE(ui.device->address(), QStringLiteral("192.168.1.20"));
    QCOMPARE(ui.device->warningStyle(), Dotquad::DialogWarning);
    QVERIFY(!ui.gateway->isReadOnly());
    QCOMPARE(ui.gateway->warningStyle(), Dotquad::ToolTipWarning);

    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ui.device->setCurrentFocus();
    typeKeys(QStringLiteral("10"));
    QCOMPARE(ui.device->address(), QStringLiteral("192.168.1.20"));
}

QTEST_MAIN(tst_Form)
#include "tst_form.moc"
