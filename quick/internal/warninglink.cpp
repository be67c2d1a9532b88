// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "warninglink.h"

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

void WarningLink::setDialog(const QString &title, const QString &message, bool takesKeys,
                            QQuickItem *leftFor)
{
    shownTitle = title;
    shownMessage = message;
    takesKeysFlag = takesKeys;
    leftForItem = leftFor;
    Q_EMIT changed();
}
