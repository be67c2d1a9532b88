// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ACCESSIBLEALERT_H
#define ACCESSIBLEALERT_H

#include <QAccessibleObject>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QQuickItem;
QT_END_NAMESPACE

// The warning dialog's item as assistive technology reads it: an alert named by its title, as
// the widget's message box is. Qt Quick Controls give a Dialog's item the dialog role whatever
// its Accessible.role says; its children are the ones Qt Quick reports, in their order.
class AccessibleAlert : public QAccessibleObject
{
public:
    // Read as an alert from now on: `item` is the item of the popup `dialog`, whose title and
    // modality it reports. Before the dialog is first shown.
    static void mark(QQuickItem *item, QObject *dialog);

    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QWindow *window() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;

private:
    AccessibleAlert(QQuickItem *item, QObject *dialog);
    static QAccessibleInterface *create(const QString &className, QObject *object);
    QQuickItem *item() const;
    QList<QAccessibleInterface *> children() const;

    QPointer<QObject> dialog;
};

#endif // ACCESSIBLEALERT_H
