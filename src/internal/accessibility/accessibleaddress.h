// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ACCESSIBLEADDRESS_H
#define ACCESSIBLEADDRESS_H

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QList>

class Dotquad;
class DotquadPart;

// What assistive technology sees of the editor: an edit whose text is the dotted text of its
// fields (never the hidden frame's own text), whose children are the four fields in the order
// they are read, and which the reader reaches only through them (the dots are no stops).
class AccessibleAddress : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleAddress(Dotquad *editor);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // Read-only text: the dotted text, with the cursor of the focused field.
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

    // The editor's text as its text interface reads it, from its fields' texts.
    static QString textOf(const QStringList &fieldTexts);

private:
    Dotquad *editor() const;
    // The editor's fields from left to right (the editor always lays out left to right).
    QList<DotquadPart *> fields() const;
    QString dottedText() const;
    QString readText() const;
    // The field that holds `offset` of the dotted text, and the offset within it; a dot counts
    // as the end of the field before it.
    DotquadPart *fieldAt(int offset, int *fieldOffset) const;
    int offsetOf(const DotquadPart *field) const;
};

#endif // ACCESSIBLEADDRESS_H
