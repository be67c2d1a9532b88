// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include <dotquad.h>

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Dotquad address;
    address.setTextToLineEdit(QStringLiteral("10.0.0.1"));
    std::puts(qPrintable(address.getTextFromLineEdit()));
    return address.getTextFromLineEdit() == QLatin1String("10.0.0.1") ? 0 : 1;
}
