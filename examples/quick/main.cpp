// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTextStream>
#include <QTranslator>

namespace {

// Types as a person would, each key going to the item that has the focus at that moment:
// digits, lower-case hex letters, "." and ":".
void typeInto(QQuickWindow &window, const QString &keys)
{
    for (const QChar c : keys) {
        int key = Qt::Key_0 + c.digitValue();
        if (c == QLatin1Char('.'))
            key = Qt::Key_Period;
        else if (c == QLatin1Char(':'))
            key = Qt::Key_Colon;
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            key = Qt::Key_A + (c.unicode() - 'a');
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&window, &event);
        }
    }
}

// Processes events until `done` holds, for at most five seconds.
template<typename Condition> bool waitFor(Condition done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.hasExpired(5000))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

int fail(const QString &message)
{
    QTextStream(stderr) << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("Enter IPv4 and IPv6 addresses, a netmask, a prefix length and gateways "
                           "in Dotquad's Qt Quick fields."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(
            QStringLiteral("screenshot"),
            QStringLiteral("Render the window, with addresses typed in, to <file> and exit."),
            QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.process(app);

    // The library's texts in the person's language, before the fields name their octets: from
    // the build tree, else from where the library's catalogues are installed.
    QTranslator translator;
    for (const char *dir : {
#ifdef DOTQUAD_DEMO_QM_DIR
                 DOTQUAD_DEMO_QM_DIR,
#endif
                 DOTQUAD_DEMO_INSTALLED_QM_DIR}) {
        if (translator.load(QLocale(), QStringLiteral("dotquad"), QStringLiteral("_"),
                            QString::fromLocal8Bit(dir))) {
            QCoreApplication::installTranslator(&translator);
            break;
        }
    }

    // Without a display there may be no OpenGL either, which Qt 5's scene graph needs.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(DOTQUAD_DEMO_QML_DIR));
    engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
    auto *window = engine.rootObjects().isEmpty()
            ? nullptr
            : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return fail(QStringLiteral("the page did not load"));
    if (!parser.isSet(screenshot))
        return app.exec();

    bool framed = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&framed] { framed = true; });
    window->requestActivate();
    auto *address = window->findChild<QQuickItem *>(QStringLiteral("addressField"));
    auto *address6 = window->findChild<QQuickItem *>(QStringLiteral("address6Field"));
    if (!address || !address6 || !waitFor([&] { return framed && window->isActive(); }))
        return fail(QStringLiteral("the window was not shown"));
    address6->forceActiveFocus();
    typeInto(*window, QStringLiteral("2001:db8::20"));
    address->forceActiveFocus();
    framed = false;
    typeInto(*window, QStringLiteral("192.168.1.20"));
    if (!waitFor([&] { return framed; }))
        return fail(QStringLiteral("the window did not show the address"));
    QImage image = window->grabWindow();
    // Qt 5.15's grabWindow() gives a null image with the software scene graph, which draws into
    // the window's backing store; the platform's grab of the window reads that.
    if (image.isNull())
        image = window->screen()->grabWindow(window->winId()).toImage();
    const QString file = parser.value(screenshot);
    if (!image.save(file))
        return fail(QStringLiteral("cannot write ") + file);
    return 0;
}
