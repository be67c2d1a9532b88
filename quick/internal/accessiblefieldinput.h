// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ACCESSIBLEFIELDINPUT_H
#define ACCESSIBLEFIELDINPUT_H

#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleObject>
#include <QAccessibleTextInterface>

QT_BEGIN_NAMESPACE
class QQuickItem;
QT_END_NAMESPACE

// One input of a field (an octet, a group) as assistive technology reads it. Qt Quick's
// own interface of a TextInput reports an empty text attribute run at every offset, and a
// reader cuts the line there: Orca says "selected." for a selected 168. This one reports one
// run over the whole text, as the widget's fields do, and otherwise says what Qt Quick's did:
// the name, description and states the field writes to the input's attached Accessible. Edits
// set the input's text, which the field checks as it checks every text set from outside.
class AccessibleFieldInput : public QAccessibleObject,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface,
                             public QAccessibleActionInterface
{
public:
    // Made for the inputs of every row from now on. Before a row's first input is made: Qt
    // keeps the interface it made first for an object.
    static void install();

    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QWindow *window() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    explicit AccessibleFieldInput(QQuickItem *input);
    static QAccessibleInterface *create(const QString &className, QObject *object);
    QQuickItem *input() const;
    QString inputText() const;
    // The input's attached Accessible, whose properties the field writes; null before any.
    QObject *attached() const;
    // Where the cursor stands before the character at `offset`, in the input's coordinates.
    qreal cursorX(int offset) const;
};

#endif // ACCESSIBLEFIELDINPUT_H
