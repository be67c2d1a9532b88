// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef WARNINGLINK_H
#define WARNINGLINK_H

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <qqml.h>

// The C++ side of a warning's tool tip or dialog (WarningTip.qml, WarningDialog.qml), which
// declares one: the presenter says through it what the warning shows and when it opens and
// closes, and hears of its closing. Registered with the field's view (FieldView).
class WarningLink : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // The tool tip's place in its frame, under the octet it warns of.
    Q_PROPERTY(qreal tipX READ tipX NOTIFY changed)
    // Where the focus went when the field was left, for a dialog of that leaving: the octets
    // have no keys to pass it then, so it takes them itself and gives the focus back.
    Q_PROPERTY(bool takesKeys READ takesKeys NOTIFY changed)
    Q_PROPERTY(QQuickItem *leftFor READ leftFor NOTIFY changed)

public:
    explicit WarningLink(QObject *parent = nullptr);

    QString title() const { return shownTitle; }
    QString message() const { return shownMessage; }
    qreal tipX() const { return shownTipX; }
    bool takesKeys() const { return takesKeysFlag; }
    QQuickItem *leftFor() const { return leftForItem; }

    void setTip(qreal x, const QString &message);
    void setDialog(const QString &title, const QString &message, bool takesKeys,
                   QQuickItem *leftFor);
    void open() { Q_EMIT openRequested(); }
    void close() { Q_EMIT closeRequested(); }

Q_SIGNALS:
    void changed();
    void openRequested();
    void closeRequested();
    // From the QML, once the warning has closed, however it closed.
    void closed();

private:
    QString shownTitle;
    QString shownMessage;
    qreal shownTipX = 0;
    bool takesKeysFlag = false;
    QPointer<QQuickItem> leftForItem;
};

#endif // WARNINGLINK_H
