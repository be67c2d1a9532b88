// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// Loads a form with a Dotquad through QUiLoader, as Qt Designer loads its plugins: the program
// links Qt alone, so the plugin must find the library itself. It checks that the editor works
// and that the plugin and the library were mapped from the given prefix.

#include <QApplication>
#include <QFile>
#include <QScopedPointer>
#include <QUiLoader>
#include <QWidget>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: formload FORM.ui PREFIX\n");
        return 2;
    }
    QUiLoader loader;
    if (!loader.availableWidgets().contains(QStringLiteral("Dotquad"))) {
        // QT_DEBUG_PLUGINS=1 makes Qt say why a plugin did not load.
        std::fprintf(stderr, "no Dotquad plugin in the designer folder of %s\n",
                     qPrintable(QCoreApplication::libraryPaths().join(QLatin1Char(' '))));
        return 1;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QScopedPointer<QWidget> form(loader.load(&file));
    QWidget *gateway = form ? form->findChild<QWidget *>(QStringLiteral("gateway")) : nullptr;
    if (!gateway || qstrcmp(gateway->metaObject()->className(), "Dotquad") != 0) {
        std::fprintf(stderr, "the form has no Dotquad: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    gateway->setProperty("address", QStringLiteral("192.168.1.254"));
    const QString address = gateway->property("address").toString();

    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray prefix = QFile::encodeName(QString::fromLocal8Bit(argv[2]));
    bool pluginFromPrefix = false;
    bool libraryFromPrefix = false;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("libdotquadplugin"))
            pluginFromPrefix = pluginFromPrefix || line.contains(prefix);
        else if (line.contains("libdotquad"))
            libraryFromPrefix = libraryFromPrefix || line.contains(prefix);
    }
    std::printf("QUiLoader made a Dotquad holding %s\n", qPrintable(address));
    if (!pluginFromPrefix || !libraryFromPrefix) {
        std::fprintf(stderr, "the plugin or the library is not the one in %s\n", argv[2]);
        return 1;
    }
    return address == QLatin1String("192.168.1.254") ? 0 : 1;
}
