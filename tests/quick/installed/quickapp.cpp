// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// A Qt Quick application that loads a QML file with the installed module, as applications do,
// and checks what the file set, that nothing warned, and that QtWidgets never loaded.

#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

namespace {

// Both counters outlive main's calls: this one is filled from the message handler and compared
// with 0 as main's last check, so a warning from any earlier step still fails the run.
int warnings = 0;

// Once installed, this replaces Qt's own output. Debug and info messages are dropped without a
// trace, and anything more severe is counted and printed, so a failing run shows which message it
// was.
void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The test's environment has no session, which is not the module's business.
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++warnings;
        std::fprintf(stderr, "warning: %s\n", qPrintable(message));
    }
}

int failures = 0;

// A mismatch is counted and printed but does not stop the run, so one run reports them all.
// QVariant compares by type as well as value, which is why main converts some properties with
// toInt() first.
void expect(const QVariant &actual, const QVariant &expected, const char *what)
{
    if (actual == expected)
        return;
    ++failures;
    std::fprintf(stderr, "%s: %s, expected %s\n", what, qPrintable(actual.toString()),
                 qPrintable(expected.toString()));
}

} // namespace

// Returns 2 for wrong arguments and 1 for anything that failed. Early returns guard what later
// lines dereference; the checks after them only add to `failures`, which decides the exit code.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quickapp FILE.qml PREFIX\n");
        return 2;
    }
    // Installed before the application object exists, so that warnings from its start-up count
    // too.
    qInstallMessageHandler(countWarnings);
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    // load() returns nothing; a document that could not be created shows only as an empty list of
    // root objects.
    if (engine.rootObjects().isEmpty())
        return 1;
    QObject *window = engine.rootObjects().constFirst();
    auto *mask = window->findChild<QQuickItem *>(QStringLiteral("mask"));
    auto *gateway = window->findChild<QQuickItem *>(QStringLiteral("gateway"));
    auto *summary = window->findChild<QQuickItem *>(QStringLiteral("summary"));
    auto *address6 = window->findChild<QQuickItem *>(QStringLiteral("address6"));
    auto *summary6 = window->findChild<QQuickItem *>(QStringLiteral("summary6"));
    if (!mask || !gateway || !summary || !address6 || !summary6)
        return 1;
    expect(mask->property("address"), QStringLiteral("255.255.255.0"), "mask address");
    expect(mask->property("prefixLength"), 24, "mask prefix");
    expect(mask->property("readOnly"), true, "mask readOnly");
    expect(mask->property("mode").toInt(), 1, "mask mode");
    expect(mask->property("warningStyle").toInt(), 0, "mask warningStyle");
    expect(summary->property("text"), QStringLiteral("255.255.255.0 true 4294967040 0 255"),
           "bindings");
    expect(gateway->property("address"), QStringLiteral("192.168.1.254"), "gateway address");
    // The address as one number, first octet highest: C0 is 192, A8 is 168, 01 is 1 and FE is 254.
    expect(gateway->property("ipv4Address").toUInt(), 0xC0A801FEu, "gateway number");
    int maximum = 0;
    // `maximum` starts at 0, so a call that could not be made fails the comparison with 254.
    QMetaObject::invokeMethod(gateway, "fieldMaximum", Q_RETURN_ARG(int, maximum), Q_ARG(int, 3));
    expect(maximum, 254, "gateway range");
    // The host's setter and clear() write a read-only field too.
    expect(address6->property("address"), QStringLiteral("fe80::1"), "IPv6 address");
    expect(address6->property("readOnly"), true, "IPv6 readOnly");
    expect(address6->property("warningStyle").toInt(), 2, "IPv6 warningStyle");
    expect(summary6->property("text"), QStringLiteral("fe80:0:0:0:0:0:0:1 true"), "IPv6 bindings");

    // What the application mapped: the installed module's library, and no QtWidgets.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray mapped = maps.readAll();
    const QByteArray prefix = QFile::encodeName(QString::fromLocal8Bit(argv[2]));
    bool libraryFromPrefix = false;
    bool pluginFromPrefix = false;
    for (const QByteArray &line : mapped.split('\n')) {
        if (line.contains("Widgets")) {
            ++failures;
            std::fprintf(stderr, "QtWidgets is loaded: %s\n", line.constData());
        }
        // The library's name is also the start of the plugin's, so lines naming the plugin are
        // left out here. A file is mapped in several segments, and one line under the prefix is
        // enough.
        if (line.contains("libdotquadquick") && !line.contains("plugin"))
            libraryFromPrefix = libraryFromPrefix || line.contains(prefix);
        if (line.contains("libdotquadquickplugin"))
            pluginFromPrefix = pluginFromPrefix || line.contains(prefix);
    }
    expect(libraryFromPrefix, true, "the library from the prefix");
    expect(pluginFromPrefix, true, "the plugin from the prefix");
    expect(warnings, 0, "warnings");
    return failures == 0 ? 0 : 1;
}
