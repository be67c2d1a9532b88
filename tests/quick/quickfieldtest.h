// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What the C++ tests of the Qt Quick fields share: a shown, active window holding a QML
// document that imports the module, and the field's inputs (octets, or an IPv6 field's groups).

#ifndef QUICKFIELDTEST_H
#define QUICKFIELDTEST_H

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

// Types `keys` where the window's focus is, one key at a time, as a person does.
inline void typeKeys(QWindow *window, const QString &keys)
{
    for (const QChar key : keys)
        QTest::keyClick(window, key.toLatin1());
}

class QuickHost
{
public:
    // `body` is the QML of the window's root item, with "import Dotquad 1.0" and QtQuick
    // imported; its field has the object name "field", its inputs `inputName` with their index.
    explicit QuickHost(const QByteArray &body, int inputCount = 4,
                       const QString &inputName = QStringLiteral("octet%1"))
        : inputCount(inputCount)
        , inputName(inputName)
    {
        view.resize(400, 200);
        QQmlComponent component(view.engine());
        component.setData("import QtQuick 2.15\nimport Dotquad 1.0\n" + body, QUrl());
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root) {
            qWarning("%s", qPrintable(component.errorString()));
            return;
        }
        root->setParentItem(view.contentItem());
    }

    bool showAndFocus(int octetIndex)
    {
        if (!root)
            return false;
        view.show();
        view.requestActivate();
        // Generous: the lifetime test runs under valgrind, on a machine the other tests load.
        if (!QTest::qWaitForWindowActive(&view, 30000))
            return false;
        QQuickItem *input = octet(octetIndex);
        if (!input)
            return false;
        input->forceActiveFocus();
        return view.activeFocusItem() == input;
    }

    QQuickItem *field() const
    {
        return root ? root->findChild<QQuickItem *>(QStringLiteral("field")) : nullptr;
    }
    QQuickItem *octet(int i) const
    {
        QQuickItem *f = field();
        return f ? f->findChild<QQuickItem *>(inputName.arg(i)) : nullptr;
    }
    QStringList texts() const
    {
        QStringList all;
        for (int i = 0; i < inputCount; ++i)
            all.append(octet(i)->property("text").toString());
        return all;
    }
    // The field's warning dialog, made at its first warning and kept for the later ones.
    QObject *dialog() const
    {
        QQuickItem *f = field();
        return f ? f->findChild<QObject *>(QStringLiteral("warningDialog")) : nullptr;
    }
    bool dialogShown() const
    {
        const QObject *d = dialog();
        return d && d->property("visible").toBool();
    }
    int focusedOctet() const
    {
        for (int i = 0; i < inputCount; ++i) {
            if (view.activeFocusItem() == octet(i))
                return i;
        }
        return -1;
    }

    const int inputCount;
    const QString inputName;
    QQuickView view;
    // Deleted before the view.
    std::unique_ptr<QQuickItem> root;
};

#endif // QUICKFIELDTEST_H
