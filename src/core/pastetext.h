// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef PASTETEXT_H
#define PASTETEXT_H

#include <QString>
#include <QStringView>

// What both families read a pasted prefix by: the slash before it, its digits of any script,
// and those digits in ASCII as a warning names them.
namespace PasteText {

inline bool isSlash(QChar c)
{
    return c == QLatin1Char('/') || c.unicode() == 0xFF0F; // FULLWIDTH SOLIDUS
}

// Digits of any script, one at least.
inline bool isDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

inline QString asciiDigits(QStringView digits)
{
    QString ascii;
    for (const QChar c : digits)
        ascii += QLatin1Char(char('0' + c.digitValue()));
    return ascii;
}

} // namespace PasteText

#endif // PASTETEXT_H
