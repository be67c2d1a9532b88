// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The Qt Quick field in the accessibility tree: four editable texts with the widget's names,
// read-only as the field is, inside the field named by its host.

#include "accessibletree.h"
#include "quickfieldtest.h"

#include <QAccessible>
#include <QPointer>
#include <QSignalSpy>

namespace {

// The objects of the alerts Qt was asked to send, as Qt's own accessibility tests record them.
QList<QObject *> alerts;

// The text changes Qt was asked to send, as "octet: removed>inserted@position".
QStringList textEvents;

// The objects Qt told of as taking the focus.
QList<QObject *> focused;

// The objects whose description Qt told of as changed.
QList<QObject *> described;

void recordEvent(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Alert)
        alerts.append(event->object());
    if (event->type() == QAccessible::Focus)
        focused.append(event->object());
    if (event->type() == QAccessible::DescriptionChanged)
        described.append(event->object());
    const QString octet = event->object() ? event->object()->objectName() : QString();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto *insert = static_cast<QAccessibleTextInsertEvent *>(event);
        textEvents.append(QStringLiteral("%1: >%2@%3")
                                  .arg(octet, insert->textInserted())
                                  .arg(insert->changePosition()));
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *remove = static_cast<QAccessibleTextRemoveEvent *>(event);
        textEvents.append(QStringLiteral("%1: %2>@%3")
                                  .arg(octet, remove->textRemoved())
                                  .arg(remove->changePosition()));
        break;
    }
    case QAccessible::TextUpdated: {
        const auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        textEvents.append(QStringLiteral("%1: %2>%3@%4")
                                  .arg(octet, update->textRemoved(), update->textInserted())
                                  .arg(update->changePosition()));
        break;
    }
    default:
        break;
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
    void dotsOnceAccessibilityComes();
    void readWhole_data();
    void readWhole();
    void focusAction();
    void nameFromTheHost();
    void assistiveEdits_data();
    void assistiveEdits();
    void editableText_data();
    void editableText();
    void textChanges_data();
    void textChanges();
    void refusalIsAlerted_data();
    void refusalIsAlerted();
    void dialogAnnounced_data();
    void dialogAnnounced();
    void dialogShownAgain_data();
    void dialogShownAgain();
    void describedByTheAddress_data();
    void describedByTheAddress();
};

void tst_QuickAccessibility::initTestCase()
{
    // Events go to this handler instead of a bridge. Qt sends them only while a platform bridge
    // is active, which offscreen has none of: ctest runs this again on the AT-SPI bus.
    QAccessible::installUpdateHandler(recordEvent);
    if (qEnvironmentVariableIsSet("DOTQUAD_ACCESSIBILITY_BRIDGE"))
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "Qt's AT-SPI bridge did not come up on this bus", 10000);
    else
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
    QuickHost host(QByteArray("Item { DotquadField { objectName: \"field\"; address: "
                              "\"10.20.30.40\"; readOnly: ")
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
        // As the widget's read-only fields: no screen reader offers to edit them.
        QCOMPARE(texts.at(i)->state().editable, !readOnly);
        QVERIFY(texts.at(i)->textInterface());
        QCOMPARE(texts.at(i)->textInterface()->text(0, 2), values.at(i));
    }
    QVERIFY(texts.at(0)->state().focused);
    QVERIFY(!readsSeparator(window, QStringLiteral(".")));
}

// Made while no assistive technology listened, the field's dots stay unread when one comes.
void tst_QuickAccessibility::dotsOnceAccessibilityComes()
{
    if (qEnvironmentVariableIsSet("DOTQUAD_ACCESSIBILITY_BRIDGE"))
        QSKIP("the bridge keeps accessibility on");
    QAccessible::setActive(false);
    QuickHost host("Item { DotquadField { objectName: \"field\"; address: \"10.20.30.40\" } }");
    QVERIFY(host.showAndFocus(0));
    QAccessible::setActive(true);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&host.view);
    QVERIFY(window);
    QList<QAccessibleInterface *> texts;
    collect(window, QAccessible::EditableText, &texts);
    QCOMPARE(texts.size(), 4);
    QCOMPARE(texts.at(1)->text(QAccessible::Name), QStringLiteral("Octet 2 of 4"));
    QVERIFY(!readsSeparator(window, QStringLiteral(".")));
    // The octets' own interface, made once a reader came: the text is read whole.
    int start = -1;
    int end = -1;
    QVERIFY(texts.at(1)->textInterface());
    texts.at(1)->textInterface()->attributes(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 2);
}

void tst_QuickAccessibility::readWhole_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("octet");
    QTest::addColumn<QString>("value");
    QTest::newRow("three digits") << "192.168.1.2" << 1 << "168";
    QTest::newRow("one digit") << "192.168.1.2" << 3 << "2";
    QTest::newRow("empty") << "" << 2 << "";
}

// A reader reads an octet's line up to the end of the text attribute run at the caret: the run
// is the whole text, wherever the caret stands, as the widget's fields report it. The focus
// selects the octet, which is read whole too.
void tst_QuickAccessibility::readWhole()
{
    QFETCH(QString, address);
    QFETCH(int, octet);
    QFETCH(QString, value);
    QuickHost host("Item { DotquadField { objectName: \"field\"; address: \"" + address.toLatin1()
                   + "\" } }");
    QVERIFY(host.showAndFocus(octet));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(host.octet(octet));
    QVERIFY(iface);
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), value.length());
    QCOMPARE(text->text(0, text->characterCount()), value);
    int start = -1;
    int end = -1;
    for (int offset = 0; offset <= value.length(); ++offset) {
        QCOMPARE(text->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, value.length());
    }
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), value);
    QCOMPARE(text->selectionCount(), value.isEmpty() ? 0 : 1);
    if (!value.isEmpty()) {
        text->selection(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, value.length());
    }
    QCOMPARE(text->cursorPosition(), value.length());
    // Each character where it is drawn, left to right inside the octet, and found there.
    const QRect whole = iface->rect();
    QVERIFY(whole.isValid());
    int left = whole.left();
    for (int offset = 0; offset < value.length(); ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY2(character.width() > 0 && whole.contains(character.center()),
                 qPrintable(QStringLiteral("character %1 at %2,%3 %4x%5")
                                    .arg(offset)
                                    .arg(character.x())
                                    .arg(character.y())
                                    .arg(character.width())
                                    .arg(character.height())));
        QVERIFY(character.left() >= left);
        left = character.right();
        QCOMPARE(text->offsetAtPoint(character.center()), offset);
    }
    QCOMPARE(text->characterRect(value.length()), QRect());
    QCOMPARE(text->offsetAtPoint(whole.bottomRight() + QPoint(5, 5)), -1);
    // Other octets keep their texts, names and description.
    QCOMPARE(iface->text(QAccessible::Value), value);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Octet %1 of 4").arg(octet + 1));
    QVERIFY(iface->state().focused);
    QVERIFY(iface->state().focusable);
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::setFocusAction()));
    // Up from the octet as a reader goes: the window holds it, and knows it as its own.
    QAccessibleInterface *above = iface->parent();
    QVERIFY(above);
    QVERIFY(above->indexOfChild(iface) >= 0);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&host.view);
    while (above && above != window)
        above = above->parent();
    QCOMPARE(above, window);
}

// A reader's focus action moves the focus to the octet, as a click would.
void tst_QuickAccessibility::focusAction()
{
    QuickHost host("Item { DotquadField { objectName: \"field\"; address: \"10.20.30.40\" } }");
    QVERIFY(host.showAndFocus(0));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(host.octet(2));
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QTRY_COMPARE(host.focusedOctet(), 2);
    QVERIFY(iface->state().focused);
}

void tst_QuickAccessibility::nameFromTheHost()
{
    QuickHost host("import QtQuick.Controls 2.15\n"
                   "Row { Label { id: label; objectName: \"label\"; text: \"Gateway\" }\n"
                   "      DotquadField { objectName: \"field\"; Accessible.name: label.text } }");
    QVERIFY(host.showAndFocus(0));
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(host.field());
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Gateway"));
    QList<QAccessibleInterface *> texts;
    collect(field, QAccessible::EditableText, &texts);
    QCOMPARE(texts.size(), 4);
    // A reader says the focused octet's name, not the field's: the octets carry it, as the
    // widget's fields carry their editor's.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(texts.at(i)->text(QAccessible::Name),
                 QStringLiteral("Gateway, octet %1 of 4").arg(i + 1));
    }
    QObject *label = host.root->findChild<QObject *>(QStringLiteral("label"));
    label->setProperty("text", QStringLiteral("Router"));
    QCOMPARE(texts.at(3)->text(QAccessible::Name), QStringLiteral("Router, octet 4 of 4"));
}

// Assistive technology's edits of an octet pass the checks a person's entry does: refused
// entries are reported and change nothing, and a read-only field takes none.
void tst_QuickAccessibility::assistiveEdits_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<int>("octet");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("addressAfter");
    QTest::addColumn<QString>("message"); // of octetRejected; empty: none
    const QString held = QStringLiteral("10.20.30.40");
    const QByteArray address = "address: \"10.20.30.40\"";
    QTest::newRow("an octet is taken") << address << 1 << "200"
                                       << "200"
                                       << "10.200.30.40"
                                       << "";
    QTest::newRow("an empty octet is taken") << address << 3 << ""
                                             << ""
                                             << ""
                                             << "";
    QTest::newRow("above 255 is refused")
            << address << 1 << "300"
            << "20" << held << "300 is not valid. Please specify a value between 0 and 255.";
    QTest::newRow("outside the field's range is refused")
            << address + "; Component.onCompleted: setFieldRange(2, 1, 39)" << 2 << "255"
            << "30" << held << "255 is not valid. Please specify a value between 1 and 39.";
    QTest::newRow("no mask octet in a netmask is refused")
            << QByteArray("mode: DotquadField.NetmaskMode; address: \"255.255.255.0\"") << 2
            << "250"
            << "255"
            << "255.255.255.0"
            << "250 is not a valid netmask octet. Please specify 0, 128, 192, 224, 240, 248, 252, "
               "254 or 255.";
    QTest::newRow("letters change nothing") << address << 0 << "ab"
                                            << "10" << held << "";
    // The input keeps to its three characters, as it does for a paste.
    QTest::newRow("four digits are cut to three, which are checked")
            << address << 0 << "2560"
            << "10" << held << "256 is not valid. Please specify a value between 0 and 255.";
    QTest::newRow("read-only takes no octet") << address + "; readOnly: true" << 1 << "200"
                                              << "20" << held << "";
}

void tst_QuickAccessibility::assistiveEdits()
{
    QFETCH(QByteArray, properties);
    QFETCH(int, octet);
    QFETCH(QString, text);
    QFETCH(QString, textAfter);
    QFETCH(QString, addressAfter);
    QFETCH(QString, message);
    QuickHost host("Item { DotquadField { objectName: \"field\"; " + properties + " } }");
    QVERIFY(host.showAndFocus(0));
    const QString addressBefore = host.field()->property("address").toString();
    QSignalSpy rejected(host.field(), SIGNAL(octetRejected(int, QString, QString)));
    QSignalSpy changed(host.field(), SIGNAL(addressChanged(QString)));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(host.octet(octet));
    QVERIFY(iface);
    alerts.clear();

    iface->setText(QAccessible::Value, text);

    QCOMPARE(host.octet(octet)->property("text").toString(), textAfter);
    QTRY_COMPARE(host.field()->property("address").toString(), addressAfter);
    QTest::qWait(0);
    QCOMPARE(changed.count(), addressAfter == addressBefore ? 0 : 1);
    QCOMPARE(rejected.count(), message.isEmpty() ? 0 : 1);
    if (QAccessible::isActive())
        QCOMPARE(alerts,
                 message.isEmpty() ? QList<QObject *>() : QList<QObject *> {host.octet(octet)});
    if (message.isEmpty())
        return;
    QCOMPARE(rejected.at(0).at(0).toInt(), octet);
    QCOMPARE(rejected.at(0).at(1).toString(), text.left(3));
    QCOMPARE(rejected.at(0).at(2).toString(), message);
    // Not from the keyboard: no warning for the person, whose tip is made at its first.
    QObject *tip = host.field()->findChild<QObject *>(QStringLiteral("warningTip"));
    QVERIFY(!tip || !tip->property("visible").toBool());
}

// A reader's edits through the editable text interface pass the same checks as a text it sets.
void tst_QuickAccessibility::editableText_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QString>(
            "edit"); // insert:OFFSET:TEXT, delete:START:END, replace:START:END:TEXT
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("addressAfter");
    QTest::addColumn<bool>("refused");
    const QByteArray address = "address: \"10.20.30.40\"";
    QTest::newRow("a digit inserted") << address << "insert:2:0"
                                      << "200"
                                      << "10.200.30.40" << false;
    QTest::newRow("a digit deleted") << address << "delete:0:1"
                                     << "0"
                                     << "10.0.30.40" << false;
    QTest::newRow("the octet replaced") << address << "replace:0:2:7"
                                        << "7"
                                        << "10.7.30.40" << false;
    QTest::newRow("above 255 inserted is refused") << address << "insert:0:5"
                                                   << "20"
                                                   << "10.20.30.40" << true;
    QTest::newRow("a replacement above 255 is refused") << address << "replace:0:2:300"
                                                        << "20"
                                                        << "10.20.30.40" << true;
    QTest::newRow("read-only takes no insertion") << address + "; readOnly: true"
                                                  << "insert:2:0"
                                                  << "20"
                                                  << "10.20.30.40" << false;
}

void tst_QuickAccessibility::editableText()
{
    QFETCH(QByteArray, properties);
    QFETCH(QString, edit);
    QFETCH(QString, textAfter);
    QFETCH(QString, addressAfter);
    QFETCH(bool, refused);
    QuickHost host("Item { DotquadField { objectName: \"field\"; " + properties + " } }");
    QVERIFY(host.showAndFocus(0));
    QSignalSpy rejected(host.field(), SIGNAL(octetRejected(int, QString, QString)));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(host.octet(1));
    QVERIFY(iface);
    QAccessibleEditableTextInterface *editable = iface->editableTextInterface();
    QVERIFY(editable);
    const QStringList parts = edit.split(QLatin1Char(':'));
    if (parts.at(0) == QLatin1String("insert"))
        editable->insertText(parts.at(1).toInt(), parts.at(2));
    else if (parts.at(0) == QLatin1String("delete"))
        editable->deleteText(parts.at(1).toInt(), parts.at(2).toInt());
    else
        editable->replaceText(parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3));
    QCOMPARE(host.octet(1)->property("text").toString(), textAfter);
    QTRY_COMPARE(host.field()->property("address").toString(), addressAfter);
    QCOMPARE(rejected.count(), refused ? 1 : 0);
}

// Qt Quick tells only of an input's cursor: the field tells what each change of an octet took and
// put, so that a reader names the character Backspace took and shows typed digits in braille.
void tst_QuickAccessibility::textChanges_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("changes");
    // Typing replaces the selected octet, as the focus selects it.
    QTest::newRow("typing over the selection")
            << "19" << QStringList {"octet1: 20>1@0", "octet1: >9@1"};
    // "<" stands for Backspace, ">" for End.
    QTest::newRow("Backspace") << "<" << QStringList {"octet1: 20>@0"};
    QTest::newRow("Backspace after the cursor's move") << "><" << QStringList {"octet1: 0>@1"};
    // 300 is refused and replaced by the highest value: the replacement is told too.
    QTest::newRow("a refusal's replacement")
            << "300"
            << QStringList {"octet1: 20>3@0", "octet1: >0@1", "octet1: >0@2", "octet1: 300>255@0"};
}

void tst_QuickAccessibility::textChanges()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, changes);
    QuickHost host("Item { DotquadField { objectName: \"field\"; address: \"10.20.30.40\";"
                   " warningStyle: DotquadField.NoWarning } }");
    QVERIFY(host.showAndFocus(1));
    textEvents.clear();
    for (const QChar key : keys) {
        if (key == QLatin1Char('<'))
            QTest::keyClick(&host.view, Qt::Key_Backspace);
        else if (key == QLatin1Char('>'))
            QTest::keyClick(&host.view, Qt::Key_End);
        else
            QTest::keyClick(&host.view, key.toLatin1());
    }
    if (!QAccessible::isActive())
        QSKIP("Qt sends no events while no bridge is active");
    QCOMPARE(textEvents, changes);
}

// A person's refusal that no dialog tells is an alert at the octet, as the widget's field.
void tst_QuickAccessibility::refusalIsAlerted_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("octetAlert");
    QTest::newRow("dialog: the dialog is the alert") << 0 << false;
    QTest::newRow("tool tip: an alert for the octet") << 1 << true;
    QTest::newRow("none: the host's to tell") << 2 << false;
}

void tst_QuickAccessibility::refusalIsAlerted()
{
    QFETCH(int, style);
    QFETCH(bool, octetAlert);
    // Qt sends alerts only while a bridge is active: ctest runs this on the AT-SPI bus.
    if (!QAccessible::isActive())
        QSKIP("no accessibility bridge is active");
    QuickHost host("Item { DotquadField { objectName: \"field\" } }");
    host.field()->setProperty("warningStyle", style);
    QVERIFY(host.showAndFocus(2));
    alerts.clear();
    typeKeys(&host.view, QStringLiteral("256"));
    if (style == 0) {
        QPointer<QObject> dialog;
        QTRY_VERIFY((dialog = host.field()->findChild<QObject *>(QStringLiteral("warningDialog")))
                    && dialog->property("opened").toBool());
        QTest::keyClick(&host.view, Qt::Key_Return);
        QTRY_VERIFY(!dialog || !dialog->property("opened").toBool());
    }
    QTRY_COMPARE(host.octet(2)->property("text").toString(), QStringLiteral("255"));
    QCOMPARE(alerts.count(host.octet(2)), octetAlert ? 1 : 0);
    for (int i : {0, 1, 3})
        QVERIFY(!alerts.contains(host.octet(i)));
}

void tst_QuickAccessibility::dialogAnnounced_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// The warning dialog is read as the widget's message box: an alert with the title, the message
// and its OK button, which has the focus. Closed, it gives the focus back to the octet, and Qt
// tells of it; a completed entry moves on.
void tst_QuickAccessibility::dialogAnnounced()
{
    QFETCH(int, key);
    QuickHost host("Item { DotquadField { objectName: \"field\"; address: \"10.20.30.40\"; "
                   "warningStyle: DotquadField.DialogWarning } }");
    QVERIFY(host.showAndFocus(3));
    typeKeys(&host.view, QStringLiteral("300"));
    QPointer<QObject> dialog;
    QTRY_VERIFY((dialog = host.field()->findChild<QObject *>(QStringLiteral("warningDialog"))));
    QTRY_VERIFY(dialog->property("opened").toBool());

    // The OK button has the focus, in a dialog named by its title, with the message.
    QQuickItem *button = host.view.activeFocusItem();
    QVERIFY(button);
    QCOMPARE(button->property("text").toString(), QStringLiteral("OK"));
    QAccessibleInterface *dialogIface = nullptr;
    for (QQuickItem *item = button; item && !dialogIface; item = item->parentItem()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        if (iface && iface->role() == QAccessible::AlertMessage)
            dialogIface = iface;
    }
    QVERIFY2(dialogIface, "the OK button is in no alert");
    QCOMPARE(dialogIface->text(QAccessible::Name), QStringLiteral("Error"));
    QVERIFY(dialogIface->state().modal);
    QVERIFY(!dialogIface->state().invisible);
    QList<QAccessibleInterface *> labels;
    collect(dialogIface, QAccessible::StaticText, &labels);
    QStringList texts;
    for (QAccessibleInterface *label : qAsConst(labels))
        texts.append(label->text(QAccessible::Name));
    QVERIFY2(texts.contains(
                     QStringLiteral("300 is not valid. Please specify a value between 0 and 255.")),
             qPrintable(texts.join(QLatin1Char('|'))));
    // Qt Quick Controls make the button's interface only for a bridge.
    if (QAccessibleInterface *buttonIface = QAccessible::queryAccessibleInterface(button)) {
        // As a reader goes up from the focus.
        QAccessibleInterface *above = buttonIface->parent();
        while (above && above != dialogIface)
            above = above->parent();
        QCOMPARE(above, dialogIface);
        QVERIFY(dialogIface->parent());
        QVERIFY(dialogIface->parent()->indexOfChild(dialogIface) >= 0);
        QCOMPARE(buttonIface->role(), QAccessible::Button);
        QCOMPARE(buttonIface->text(QAccessible::Name), QStringLiteral("OK"));
        QVERIFY(buttonIface->state().focused);
    }

    focused.clear();
    QTest::keyClick(&host.view, Qt::Key(key));
    QTRY_VERIFY(!host.dialogShown());
    QTRY_COMPARE(host.focusedOctet(), 3);
    QCOMPARE(host.texts(), (QStringList {"10", "20", "30", "255"}));
    if (QAccessible::isActive())
        QTRY_VERIFY(focused.contains(host.octet(3)));
}

void tst_QuickAccessibility::dialogShownAgain_data()
{
    QTest::addColumn<bool>("deleteWhileOpen");
    QTest::newRow("the field deleted after the dialog closed") << false;
    QTest::newRow("the field deleted while the dialog is open") << true;
}

// Shown again for a later refusal, the dialog is read as the first was: it keeps the objects
// assistive technology was told of, which a reader knows by their paths. They go with the field,
// also while the dialog is open, and the bridge is told of none of them as shown.
void tst_QuickAccessibility::dialogShownAgain()
{
    QFETCH(bool, deleteWhileOpen);
    QuickHost host("Item { DotquadField { objectName: \"field\"; address: \"10.20.30.40\"; "
                   "warningStyle: DotquadField.DialogWarning; "
                   "Component.onCompleted: setFieldRange(3, 1, 254) } }");
    QVERIFY(host.showAndFocus(2));
    typeKeys(&host.view, QStringLiteral("300"));
    QTRY_VERIFY(host.dialog() && host.dialog()->property("opened").toBool());
    QPointer<QQuickItem> button = host.view.activeFocusItem();
    QVERIFY(button);
    // Qt Quick Controls make the button's interface only for a bridge.
    QAccessibleInterface *buttonIface = QAccessible::queryAccessibleInterface(button);
    if (qEnvironmentVariableIsSet("DOTQUAD_ACCESSIBILITY_BRIDGE"))
        QVERIFY(buttonIface);
    const QAccessible::Id buttonId = buttonIface ? QAccessible::uniqueId(buttonIface) : 0;
    QTest::keyClick(&host.view, Qt::Key_Return);
    QTRY_VERIFY(!host.dialogShown());

    host.octet(3)->forceActiveFocus();
    typeKeys(&host.view, QStringLiteral("300"));
    QTRY_VERIFY(host.dialog()->property("opened").toBool());
    QCOMPARE(host.view.activeFocusItem(), button.data());
    if (buttonIface) {
        QCOMPARE(QAccessible::queryAccessibleInterface(button), buttonIface);
        QCOMPARE(QAccessible::uniqueId(buttonIface), buttonId);
        QCOMPARE(buttonIface->role(), QAccessible::Button);
        QCOMPARE(buttonIface->text(QAccessible::Name), QStringLiteral("OK"));
        QAccessibleInterface *dialogIface = buttonIface->parent();
        while (dialogIface && dialogIface->role() != QAccessible::AlertMessage)
            dialogIface = dialogIface->parent();
        QVERIFY(dialogIface);
        QCOMPARE(dialogIface->text(QAccessible::Name), QStringLiteral("Error"));
        QList<QAccessibleInterface *> labels;
        collect(dialogIface, QAccessible::StaticText, &labels);
        QStringList texts;
        for (QAccessibleInterface *label : qAsConst(labels))
            texts.append(label->text(QAccessible::Name));
        QVERIFY2(texts.contains(QStringLiteral(
                         "300 is not valid. Please specify a value between 1 and 254.")),
                 qPrintable(texts.join(QLatin1Char('|'))));
    }

    if (!deleteWhileOpen) {
        QTest::keyClick(&host.view, Qt::Key_Return);
        QTRY_VERIFY(!host.dialogShown());
    }
    const QPointer<QObject> dialog = host.dialog();
    delete host.field();
    QVERIFY(!dialog);
    // The window goes on taking keys and clicks.
    QTest::keyClick(&host.view, Qt::Key_Return);
    QTest::mouseClick(&host.view, Qt::LeftButton, {}, QPoint(200, 100));
    QTest::qWait(50);
}

void tst_QuickAccessibility::describedByTheAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("description");
    QTest::newRow("as made") << "10.20.30.40"
                             << ""
                             << "10.20.30.40";
    QTest::newRow("an empty address has no text") << ""
                                                  << ""
                                                  << "";
    // Typed into the second octet, whose 20 the focus selects.
    QTest::newRow("typed") << "10.20.30.40"
                           << "5"
                           << "10.5.30.40";
    QTest::newRow("typed into an empty address") << ""
                                                 << "7"
                                                 << ".7..";
    QTest::newRow("a refusal's replacement") << "10.20.30.40"
                                             << "300"
                                             << "10.255.30.40";
}

// Each octet is described by the whole address, as the widget's fields are, so that a reader's
// "where am I" says which address the person is in; the focused octet's change is not told,
// which Orca would read out at every key.
void tst_QuickAccessibility::describedByTheAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, keys);
    QFETCH(QString, description);
    QuickHost host("Item { DotquadField { objectName: \"field\"; address: \"" + address.toLatin1()
                   + "\"; warningStyle: DotquadField.NoWarning } }");
    QVERIFY(host.showAndFocus(1));
    described.clear();
    typeKeys(&host.view, keys);
    if (!QAccessible::isActive())
        QSKIP("the octets are described while assistive technology listens, as on the bus");
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface *octet = QAccessible::queryAccessibleInterface(host.octet(i));
        QVERIFY(octet);
        QCOMPARE(octet->text(QAccessible::Description), description);
    }
    QVERIFY(!described.contains(host.octet(1)));
    if (!keys.isEmpty())
        QVERIFY(described.contains(host.octet(0)));
}

QTEST_MAIN(tst_QuickAccessibility)
#include "tst_quickaccessibility.moc"
