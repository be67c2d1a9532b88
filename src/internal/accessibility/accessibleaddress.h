// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ACCESSIBLEADDRESS_H
#define ACCESSIBLEADDRESS_H

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QList>

class Dotquad;
class DotquadPart;
class FieldModel;

// What assistive technology sees of the editor: an edit whose text is the text of its fields
// joined by their separator (never the hidden frame's own text), whose children are the fields
// in the order they are read, and which the reader reaches only through them (the separators are
// no stops). Dotquad's own; AccessibleIpv6Address gives it Dotquad6's eight groups.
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

    // Read-only text: the joined text, with the cursor of the focused field.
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
    static QString textOf(const QStringList &fieldTexts, QChar separator = QLatin1Char('.'));

protected:
    AccessibleAddress(QWidget *editor, QChar separator);

    // The editor's fields from left to right (the editor always lays out left to right), and
    // the model that holds their state (null while the editor dies).
    virtual QList<DotquadPart *> fields() const;
    virtual FieldModel *model() const;
    QString joinedText() const;
    // The text the interface reads, and how its offsets map onto the fields: the field that holds
    // `offset` and the offset within it, a separator counting as the end of the field before
    // it; and the offset of `fieldOffset` in `field`. Here the joined text.
    virtual QString readText() const;
    virtual DotquadPart *fieldAt(int offset, int *fieldOffset) const;
    virtual int offsetAt(const DotquadPart *field, int fieldOffset) const;

private:
    const QChar separator;
};

#endif // ACCESSIBLEADDRESS_H
