// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// A small host for the AT-SPI test: an editor named by a buddy label, with the focus in its
// first field, and an unnamed editor holding 10.0.0.1. Prints "ready" once its window is
// active; there is no window manager under Xvfb, so it activates the window itself.

#include <dotquad.h>

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dotquad-atspi-host"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Dotquad AT-SPI host"));
    auto *layout = new QFormLayout(&window);
    auto *gateway = new Dotquad(&window);
    auto *label = new QLabel(QStringLiteral("&Gateway:"), &window);
    label->setBuddy(gateway);
    layout->addRow(label, gateway);
    auto *unnamed = new Dotquad(&window);
    unnamed->setTextToLineEdit(QStringLiteral("10.0.0.1"));
    layout->addRow(unnamed);

    window.show();
    window.activateWindow();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window.windowHandle() || !window.windowHandle()->isActive()) {
            window.activateWindow();
            return;
        }
        poll.stop();
        gateway->setCurrentFocus();
        std::puts("ready");
        std::fflush(stdout);
    });
    poll.start(50);
    return app.exec();
}
