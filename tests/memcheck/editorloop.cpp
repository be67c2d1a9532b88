// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// Creates, uses (types an address, with a refused octet, sets, clears, restyles) and destroys
// editors in a loop, for valgrind to find what leaks or goes wrong:
//   editorloop [COUNT]

#include "dotquadtest.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    silenceOffscreenNotes();
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;

    for (int i = 0; i < count; ++i) {
        auto *window = new HostWindow;
        if (!window->showAndFocus(0))
            return 1;
        WarningCloser closer(window);
        typeKeys(QStringLiteral("10.0.0.300"));
        if (window->editor->getTextFromLineEdit() != QLatin1String("10.0.0.255")
            || closer.seen.size() != 1)
            return 1;
        window->editor->setTextToLineEdit(QStringLiteral("192.168.1.20"));
        window->editor->clearTextInLineEdit();
        window->editor->setStyleSheetInLineEdit(QStringLiteral("QLineEdit{color:blue}"));
        delete window;
    }
    std::printf("%d editors created, used and destroyed\n", count);
    return 0;
}
