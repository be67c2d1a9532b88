// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// A slot of any of the field's signals may delete the field, directly or later, whatever way the
// change came: nothing of the field is touched afterwards.

#include "quickfieldtest.h"

#include <dotquadfield.h>

#include <QClipboard>
#include <QPointer>

#include <functional>

// The field is deleted from a slot of one of its own signals, at once or with deleteLater(), and
// the test goes on sending keys to the view. Each row names a signal and a way to provoke it;
// connectTo() attaches the deleting slot, and a QPointer shows when the field is gone. A last test
// deletes the field from outside while its warning dialog is open. A use of the field after its
// deletion would show as a crash or in a memory checker.
class tst_QuickLifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deleteFromSlot_data();
    void deleteFromSlot();
    void deleteWhileTheDialogIsOpen();
};

namespace {

// Rows carry these values as int, and deleteFromSlot() casts them back.
enum Signal { AddressChanged, OctetRejected, PrefixPasted, EditingFinished, Accepted };

// The signals have different parameters, but a slot without any fits them all, since Qt drops
// arguments a slot does not take. There is no context object, so the connection lasts until the
// field is destroyed.
QMetaObject::Connection connectTo(DotquadField *field, Signal signal, const std::function<void()> &slot)
{
    switch (signal) {
    case AddressChanged:
        return QObject::connect(field, &DotquadField::addressChanged, slot);
    case OctetRejected:
        return QObject::connect(field, &DotquadField::octetRejected, slot);
    case PrefixPasted:
        return QObject::connect(field, &DotquadField::prefixPasted, slot);
    case EditingFinished:
        return QObject::connect(field, &DotquadField::editingFinished, slot);
    case Accepted:
        return QObject::connect(field, &DotquadField::accepted, slot);
    }
    // Only a value outside the enum gets here. The slot would then never run, and the wait for
    // `emitted` would time out.
    return {};
}

} // namespace

void tst_QuickLifetime::deleteFromSlot_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("later");
    // `way` is a verb (type, paste or set), one word of text, and optionally "and leave" or "and
    // return". It is split at spaces, so the text itself cannot hold one.
    struct Row
    {
        const char *name;
        Signal signal;
        const char *properties;
        const char *way;
    };
    // Some ways depend on when an entry is checked. 256 is refused as its third digit is typed,
    // whereas 25 could still become 252, 254 or 255 in a netmask and is refused only on leaving.
    // In 255255255256 the first three octets advance by themselves, and the value put in place of
    // 256 completes the address.
    const Row rows[] = {
        {"addressChanged, typing", AddressChanged, "", "type 10.0.0.1"},
        {"addressChanged, paste", AddressChanged, "", "paste 10.0.0.1"},
        {"addressChanged, host call", AddressChanged, "", "set 10.0.0.1"},
        {"addressChanged, a replacement completes the address", AddressChanged,
         "mode: DotquadField.NetmaskMode", "type 255255255256"},
        {"addressChanged, a whole netmask replaced", AddressChanged,
         "mode: DotquadField.NetmaskMode", "type 255.0.255.0 and leave"},
        {"octetRejected, tool tip", OctetRejected, "", "type 256"},
        {"octetRejected, dialog", OctetRejected, "warningStyle: DotquadField.DialogWarning", "type 256"},
        {"octetRejected, on leaving", OctetRejected, "mode: DotquadField.NetmaskMode", "type 25 and leave"},
        {"octetRejected, a whole netmask", OctetRejected, "mode: DotquadField.NetmaskMode",
         "type 255.0.255.0 and leave"},
        {"prefixPasted", PrefixPasted, "", "paste 10.0.0.0/8"},
        {"editingFinished, leaving", EditingFinished, "", "type 10.0.0.1 and leave"},
        {"accepted", Accepted, "", "type 10.0.0.1 and return"},
    };
    // Each row runs twice, so the 12 rows make 24 cases, such as "accepted, delete" and "accepted,
    // deleteLater".
    for (const Row &row : rows) {
        for (const bool later : {false, true}) {
            QTest::addRow("%s, %s", row.name, later ? "deleteLater" : "delete")
                    << int(row.signal) << QByteArray(row.properties) << row.way << later;
        }
    }
}

void tst_QuickLifetime::deleteFromSlot()
{
    QFETCH(int, signal);
    QFETCH(QByteArray, properties);
    QFETCH(QString, way);
    QFETCH(bool, later);
    // The second input is a sibling of the field, so it can take the focus and outlives the
    // deletion.
    QuickHost host("Item { DotquadField { objectName: \"field\"; " + properties + " }\n"
                   "       TextInput { objectName: \"elsewhere\"; y: 100; width: 50; height: 20 } }");
    QVERIFY(host.showAndFocus(0));
    // Becomes null when the field is destroyed, which the checks of `field` below rely on.
    QPointer<DotquadField> field = qobject_cast<DotquadField *>(host.field());
    QVERIFY(field);
    auto *elsewhere = host.root->findChild<QQuickItem *>(QStringLiteral("elsewhere"));
    bool emitted = false;
    // The captures are references to locals, not to anything in the field, so they stay valid
    // after the delete. If the signal comes again before a deferred deletion, another
    // deleteLater() still destroys the field only once.
    connectTo(field, Signal(signal), [&] {
        emitted = true;
        if (later)
            field->deleteLater();
        else
            delete field.data();
    });

    const QStringList words = way.split(QLatin1Char(' '));
    if (words.at(0) == QLatin1String("type")) {
        // Keys go to the view, not the field, so any left over after a deletion are still
        // delivered to the window.
        typeKeys(&host.view, words.at(1));
    } else if (words.at(0) == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(words.at(1));
        QTest::keyClick(&host.view, Qt::Key_V, Qt::ControlModifier);
    } else {
        field->setAddress(words.at(1));
    }
    // The steps above may already have deleted the field; leaving is needed only while it still
    // exists.
    if (field && way.endsWith(QLatin1String("and leave")))
        elsewhere->forceActiveFocus();
    if (field && way.endsWith(QLatin1String("and return")))
        QTest::keyClick(&host.view, Qt::Key_Return);
    // Generous, for valgrind on a loaded machine.
    QTRY_VERIFY_WITH_TIMEOUT(emitted, 30000);
    // deleteLater() takes effect only once the event loop runs, so this has to wait rather than
    // compare at once.
    QTRY_VERIFY_WITH_TIMEOUT(!field, 30000);
    // Keys after the deletion reach nothing of it.
    typeKeys(&host.view, QStringLiteral("1."));
    // Gives timers or queued calls that the field may have left behind the time to fire.
    QTest::qWait(10);
}

void tst_QuickLifetime::deleteWhileTheDialogIsOpen()
{
    QuickHost host("Item { DotquadField { objectName: \"field\"; warningStyle: DotquadField.DialogWarning } }");
    QVERIFY(host.showAndFocus(0));
    QPointer<QQuickItem> field = host.field();
    typeKeys(&host.view, QStringLiteral("256"));
    QPointer<QObject> dialog;
    // The lookup is repeated at each poll, as the dialog may not exist right after the last key.
    // The inner parentheses mark the assignment as intended.
    QTRY_VERIFY((dialog = field->findChild<QObject *>(QStringLiteral("warningDialog"))));
    QTRY_VERIFY(dialog->property("opened").toBool());
    delete field.data();
    // No event loop runs in between, so the dialog must be destroyed together with the field and
    // not later.
    QVERIFY(!dialog);
    // A key and a click that an open dialog would have received now have to find nothing left of
    // it.
    QTest::keyClick(&host.view, Qt::Key_Return);
    QTest::mouseClick(&host.view, Qt::LeftButton, {}, QPoint(200, 100));
    QTest::qWait(10);
}

QTEST_MAIN(tst_QuickLifetime)
#include "tst_quicklifetime.moc"
