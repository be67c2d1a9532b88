// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "warninglink.h"

#include <QKeyEvent>

WarningLink::WarningLink(QObject *parent)
    : QObject(parent)
{
}

void WarningLink::setTip(qreal x, const QString &message)
{
    shownTipX = x;
    shownMessage = message;
    Q_EMIT changed();
}

void WarningLink::setDialog(const QString &title, const QString &message, QQuickItem *leftFor)
{
    shownTitle = title;
    shownMessage = message;
    leftForItem = leftFor;
    Q_EMIT changed();
}

void WarningLink::setKeyHandler(std::function<bool(QKeyEvent *)> handler)
{
    keyHandler = std::move(handler);
}

void WarningLink::takeKeys(QQuickItem *item)
{
    if (item)
        item->installEventFilter(this);
}

// Ahead of the item's own handling: a button would take Space for a click of its own.
bool WarningLink::eventFilter(QObject *, QEvent *event)
{
    if (!keyHandler || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    // A copy: the key may close the dialog and a slot delete the field, this link with it.
    const std::function<bool(QKeyEvent *)> handler = keyHandler;
    return handler(static_cast<QKeyEvent *>(event));
}
