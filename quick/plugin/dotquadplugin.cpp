// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquad6field.h"
#include "dotquadfield.h"

#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <qqml.h>

// The QML module Dotquad: the fields' library, registered under the module's name.
class DotquadPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    void registerTypes(const char *uri) override
    {
        // An Item's revisioned members (activeFocusOnTab, containmentMask, ...) exist in a
        // module only at the revision the module registers Item with; unregistered, Dotquad 1.0
        // would offer Item's first revision alone.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // As Qt's type registrar writes it: the latest of Item's revisions.
        qmlRegisterTypesAndRevisions<DotquadField, Dotquad6Field>(uri, 1);
        qmlRegisterAnonymousType<QQuickItem, 254>(uri, 1);
#else
        qmlRegisterType<DotquadField>(uri, 1, 0, "DotquadField");
        qmlRegisterType<Dotquad6Field>(uri, 1, 0, "Dotquad6Field");
        // QtQuick 2.15's last revision of Item.
        qmlRegisterRevision<QQuickItem, 11>(uri, 1, 0);
#endif
    }
};

#include "dotquadplugin.moc"
