// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The editor as a mandatory QWizard field.

#include "dotquadtest.h"

#include <QAbstractButton>
#include <QWizard>

// Runs one scenario twice, once per way of binding the editor's address to a mandatory wizard
// field. Keystrokes change the editor, its signal makes the page re-evaluate completeness, and the
// Next button and field value are compared with what was typed. Each run must leave no top-level
// window behind.
class tst_Wizard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void mandatoryField_data();
    void mandatoryField();
};

namespace {

class AddressPage : public QWizardPage
{
public:
    explicit AddressPage(bool defaultProperty)
        : editor(new Dotquad(this))
    {
        (new QVBoxLayout(this))->addWidget(editor);
        // The trailing asterisk makes the field mandatory: the page stays incomplete while the
        // property equals its value from when the page joined the wizard.
        if (defaultProperty)
            registerField(QStringLiteral("addr*"), editor);
        else
            registerField(QStringLiteral("addr*"), editor, "address",
                          SIGNAL(sigTextChanged(QString)));
    }

    Dotquad *editor;
};

} // namespace

void tst_Wizard::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Wizard::mandatoryField_data()
{
    QTest::addColumn<bool>("defaultProperty");
    QTest::newRow("registerField with the property") << false;
    QTest::newRow("QWizard::setDefaultProperty") << true;
}

void tst_Wizard::mandatoryField()
{
    QFETCH(bool, defaultProperty);
    QWizard wizard;
    // Must precede addPage(), which resolves the page's pending fields against the default
    // property table.
    if (defaultProperty)
        wizard.setDefaultProperty("Dotquad", "address", SIGNAL(sigTextChanged(QString)));
    auto *page = new AddressPage(defaultProperty);
    wizard.addPage(page);
    // A second page gives the first a Next button to enable; its id is 1.
    wizard.addPage(new QWizardPage);
    wizard.show();
    wizard.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    QAbstractButton *next = wizard.button(QWizard::NextButton);

    page->editor->setCurrentFocus();
    QVERIFY(!next->isEnabled());
    QStringList states;
    for (const QChar c : QStringLiteral("10.0.0.1")) {
        typeKeys(QString(c));
        states << (next->isEnabled() ? "on" : "off");
    }
    // "10.0.0." still counts as incomplete; only the eighth key, the last octet's digit, enables
    // Next.
    QCOMPARE(states, QStringList({"off", "off", "off", "off", "off", "off", "off", "on"}));
    QCOMPARE(wizard.field(QStringLiteral("addr")).toString(), QStringLiteral("10.0.0.1"));

    QVERIFY(keyToFocus(Qt::Key_Backspace));
    QVERIFY(!next->isEnabled());
    QCOMPARE(wizard.field(QStringLiteral("addr")).toString(), QString());
    // The leading zero is dropped, so "02" yields 2.
    typeKeys(QStringLiteral("02"));
    QVERIFY(next->isEnabled());
    QCOMPARE(wizard.field(QStringLiteral("addr")).toString(), QStringLiteral("10.0.0.2"));
    next->click();
    QCOMPARE(wizard.currentId(), 1);
}

QTEST_MAIN(tst_Wizard)
#include "tst_wizard.moc"
