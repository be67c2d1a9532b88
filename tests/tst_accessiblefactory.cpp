// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The interface assistive technology gets for a host's subclass of the editor: the editor's
// own, for it and its fields, unless the host's own factory answers for that subclass.

#include "dotquadtest.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTest>

namespace {

class HostEditor : public Dotquad
{
    Q_OBJECT

public:
    using Dotquad::Dotquad;
};

QAccessibleInterface *hostFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("HostEditor"))
        return new QAccessibleWidget(qobject_cast<QWidget *>(object), QAccessible::Client);
    return nullptr;
}

// Qt makes a widget's interface while the widget is built, for the accessibility updates of its
// constructor, when a host's subclass is still a Dotquad: the factories are asked again, with
// every class name of the finished object, once that interface is gone.
QAccessibleInterface *builtInterface(QWidget *widget)
{
    if (QAccessibleInterface *early = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
    return QAccessible::queryAccessibleInterface(widget);
}

} // namespace

class tst_AccessibleFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void subclassGetsTheEditorsInterface();
    void hostFactoryForTheSubclassComesFirst();
};

void tst_AccessibleFactory::subclassGetsTheEditorsInterface()
{
    HostEditor editor;
    editor.setTextToLineEdit(QStringLiteral("10.1.2.3"));
    QAccessibleInterface *address = builtInterface(&editor);
    QVERIFY(address);
    QCOMPARE(address->role(), QAccessible::EditableText);
    QVERIFY(address->textInterface());
    QCOMPARE(address->text(QAccessible::Value), QStringLiteral("10.1.2.3"));
    // The fields alone, not the dots between them.
    QCOMPARE(address->childCount(), 4);
    const QList<QLineEdit *> fields = fieldsOf(&editor);
    QCOMPARE(fields.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(fields.at(i));
        QVERIFY(field);
        QCOMPARE(address->child(i), field);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Octet %1 of 4").arg(i + 1));
    }
}

void tst_AccessibleFactory::hostFactoryForTheSubclassComesFirst()
{
    HostEditor editor;
    QAccessible::installFactory(hostFactory);
    QAccessibleInterface *address = builtInterface(&editor);
    QAccessible::removeFactory(hostFactory);
    QVERIFY(address);
    QCOMPARE(address->role(), QAccessible::Client);
    QVERIFY(!address->textInterface());

    // A plain editor still gets the library's.
    Dotquad plain;
    QAccessibleInterface *own = builtInterface(&plain);
    QVERIFY(own);
    QCOMPARE(own->role(), QAccessible::EditableText);
    QVERIFY(own->textInterface());
}

QTEST_MAIN(tst_AccessibleFactory)
#include "tst_accessiblefactory.moc"
