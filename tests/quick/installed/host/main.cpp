// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include <dotquad6field.h>
#include <dotquadfield.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <qqml.h>

#include <cstdio>
#include <memory>

// Checks that a host program can use both field types: one registered under the host's own QML
// module and built from QML, the other built directly in C++. Exits with 1 at the first mismatch.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    qmlRegisterType<DotquadField>("Host.Network", 1, 0, "AddressField");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport Host.Network 1.0\n"
                      "AddressField { mode: AddressField.NetmaskMode; prefixLength: 16 }",
                      QUrl());
    // Null if the QML fails to compile, which the cast below passes on. Declared after the engine,
    // so destroyed before it.
    std::unique_ptr<QObject> object(component.create());
    auto *field = qobject_cast<DotquadField *>(object.get());
    if (!field) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    field->setFieldRange(3, 0, 0);
    if (field->address() != QLatin1String("255.255.0.0") || field->fieldMaximum(3) != 0) {
        std::fprintf(stderr, "unexpected address %s\n", qPrintable(field->address()));
        return 1;
    }
    Dotquad6Field field6;
    field6.setAddress(QStringLiteral("2001:DB8:0:0:0:0:0:1"));
    if (field6.address() != QLatin1String("2001:db8::1")) {
        std::fprintf(stderr, "unexpected IPv6 address %s\n", qPrintable(field6.address()));
        return 1;
    }
    return 0;
}
