// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// Loads a form with a Dotquad through QUiLoader from Qt's own plugin folders only, as an
// application using the installed packages does, and checks the editor it made works.

#include <dotquad.h>

#include <QApplication>
#include <QFile>
#include <QScopedPointer>
#include <QUiLoader>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: uiload FORM.ui\n");
        return 2;
    }
    QUiLoader loader;
    if (!loader.availableWidgets().contains(QStringLiteral("Dotquad"))) {
        std::fprintf(stderr, "no Dotquad plugin in %s\n",
                     qPrintable(loader.pluginPaths().join(QLatin1Char(' '))));
        return 1;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QScopedPointer<QWidget> form(loader.load(&file));
    auto *gateway = form ? form->findChild<Dotquad *>(QStringLiteral("gateway")) : nullptr;
    if (!gateway) {
        std::fprintf(stderr, "the form has no Dotquad: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    gateway->setTextToLineEdit(QStringLiteral("192.168.1.254"));
    std::printf("QUiLoader made a Dotquad holding %s\n",
                qPrintable(gateway->getTextFromLineEdit()));
    return gateway->getTextFromLineEdit() == QLatin1String("192.168.1.254") ? 0 : 1;
}
