// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ACCESSIBLEIPV6ADDRESS_H
#define ACCESSIBLEIPV6ADDRESS_H

#include <QAccessibleWidget>

class Dotquad6;

// The IPv6 editor: an edit whose value is the canonical address (never the hidden frame's own
// text), set through the model as the setter, and whose children are the eight groups.
class AccessibleIpv6Address : public QAccessibleWidget
{
public:
    explicit AccessibleIpv6Address(Dotquad6 *editor);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;

private:
    Dotquad6 *editor() const;
};

#endif // ACCESSIBLEIPV6ADDRESS_H
