// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef SEPARATORKEYS_H
#define SEPARATORKEYS_H

#include "addressrules.h"

#include <QKeyEvent>
#include <QString>

// What moves on to the next field like ".", in either front end: the rules' separators typed
// or committed by an input method one at a time (full-width and ideographic ones included).
inline bool isSeparatorText(const QString &text)
{
    return text.size() == 1 && AddressRules::isSeparator(text.at(0));
}

// The keys of every keyboard's separators: the keypad's decimal key gives Key_Comma or
// Key_Period, whatever the locale writes on it.
inline bool isSeparatorKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma
            || isSeparatorText(event->text());
}

#endif // SEPARATORKEYS_H
