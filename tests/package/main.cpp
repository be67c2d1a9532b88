// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include <dotquad.h>
#include <dotquaddelegate.h>

#include <QApplication>
#include <cstdio>

// Exits 0 only if an address set on an editor reads back unchanged and the widget the delegate
// creates is a Dotquad.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Dotquad address;
    address.setTextToLineEdit(QStringLiteral("10.0.0.1"));
    std::puts(qPrintable(address.getTextFromLineEdit()));
    DotquadDelegate delegate;
    // Created without a parent, so this pointer deletes the widget, before the delegate and the
    // application go.
    QScopedPointer<QWidget> editor(delegate.createEditor(nullptr, {}, {}));
    return address.getTextFromLineEdit() == QLatin1String("10.0.0.1")
                    && qobject_cast<Dotquad *>(editor.data())
            ? 0
            : 1;
}
