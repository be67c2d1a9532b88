// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "demowindow.h"

#include <dotquad.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QKeyEvent>
#include <QTableView>
#include <QTextStream>

namespace {

// Types as a person would, each key going to the field that has the focus at that moment.
void typeInto(QWidget &window, const QString &keys)
{
    for (const QChar c : keys) {
        const int key = c == QLatin1Char('.') ? int(Qt::Key_Period) : Qt::Key_0 + c.digitValue();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(window.focusWidget(), &event);
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Enter an IPv4 address in a Dotquad editor."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(
            QStringLiteral("screenshot"),
            QStringLiteral("Render the window, with an address typed in, to <file> and exit."),
            QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.process(app);

    DemoWindow window;
    if (!parser.isSet(screenshot)) {
        window.show();
        return app.exec();
    }

    window.resize(window.sizeHint().expandedTo(QSize(420, 0)));
    window.show();
    window.editor()->setCurrentFocus();
    typeInto(window, QStringLiteral("192.168.1.20"));
    // One host's address open for editing, to show the delegate's editor.
    QTableView *hosts = window.hostView();
    hosts->edit(hosts->model()->index(1, 1));
    const QString file = parser.value(screenshot);
    if (!window.grab().save(file)) {
        QTextStream(stderr) << "cannot write " << file << '\n';
        return 1;
    }
    return 0;
}
