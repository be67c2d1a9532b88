// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// A form made in Designer and compiled by uic, as hosts build their dialogs.

#include "dotquadtest.h"
#include "ui_addressform.h"

class tst_Form : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeIntoForm();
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

QTEST_MAIN(tst_Form)
#include "tst_form.moc"
