// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef WARNINGLINK_H
#define WARNINGLINK_H

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <qqml.h>

#include <functional>

QT_BEGIN_NAMESPACE
class QKeyEvent;
QT_END_NAMESPACE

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
    // Where the focus was as the dialog opened, an octet or where the field was left for: it
    // goes back there as the dialog closes.
    Q_PROPERTY(QQuickItem *leftFor READ leftFor NOTIFY changed)

public:
    explicit WarningLink(QObject *parent = nullptr);

    QString title() const { return shownTitle; }
    QString message() const { return shownMessage; }
    qreal tipX() const { return shownTipX; }
    QQuickItem *leftFor() const { return leftForItem; }

    void setTip(qreal x, const QString &message);
    void setDialog(const QString &title, const QString &message, QQuickItem *leftFor);
    // The keys of the item that has the dialog's focus go to `handler` first, which takes them
    // by returning true.
    void setKeyHandler(std::function<bool(QKeyEvent *)> handler);
    Q_INVOKABLE void takeKeys(QQuickItem *item);
    void open() { Q_EMIT openRequested(); }
    void close() { Q_EMIT closeRequested(); }

Q_SIGNALS:
    void changed();
    void openRequested();
    void closeRequested();
    // From the QML, once the warning has closed, however it closed.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString shownTitle;
    QString shownMessage;
    qreal shownTipX = 0;
    std::function<bool(QKeyEvent *)> keyHandler;
    QPointer<QQuickItem> leftForItem;
};

#endif // WARNINGLINK_H
