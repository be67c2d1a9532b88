// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadfield.h"

#include <QQmlExtensionPlugin>
#include <qqml.h>

// The QML module Dotquad: the field's library, registered under the module's name.
class DotquadPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    void registerTypes(const char *uri) override
    {
        qmlRegisterType<DotquadField>(uri, 1, 0, "DotquadField");
    }
};

#include "dotquadplugin.moc"
