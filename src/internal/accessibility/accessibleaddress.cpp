// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "accessibleaddress.h"
#include "accessiblefield.h"
#include "dotquad.h"
#include "dotquadpart.h"
#include "dotquadprivate.h"

#include <QApplication>
#include <QLayout>
#include <QStringList>

// Delegates with a dot, so the octets of a Dotquad join as dotted decimal.
AccessibleAddress::AccessibleAddress(Dotquad *editor)
    : AccessibleAddress(editor, QLatin1Char('.'))
{
}

// The separator goes into the joined texts, while the offset arithmetic counts one position per
// separator; being a single QChar, it keeps the two in step.
AccessibleAddress::AccessibleAddress(QWidget *editor, QChar separator)
    : QAccessibleWidget(editor, QAccessible::EditableText)
    , separator(separator)
{
}

// Collects the fields left to right, the order on which child indexes and text offsets rest. The
// static cast is unchecked, so the widget must be a Dotquad when this body runs.
QList<DotquadPart *> AccessibleAddress::fields() const
{
    QList<DotquadPart *> all;
    const auto *editor = static_cast<const Dotquad *>(widget());
    for (int i = 0; i < 4; ++i)
        all.append(DotquadPrivate::field(editor, i));
    return all;
}

// May return null when the editor has no private object, so callers test the result before using
// it.
FieldModel *AccessibleAddress::model() const
{
    DotquadPrivate *d = DotquadPrivate::get(static_cast<const Dotquad *>(widget()));
    return d ? &d->model : nullptr;
}

// Keeps the separators even when every field is empty, giving "..." for a blank Dotquad, whereas
// readText() gives an empty string then.
QString AccessibleAddress::joinedText() const
{
    QStringList texts;
    const QList<DotquadPart *> all = fields();
    for (const DotquadPart *field : all)
        texts.append(field->text());
    return texts.join(separator);
}

QAccessible::State AccessibleAddress::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The editor is edited as its fields are; the read-only frame that holds them is no part of
    // what a reader is told. The focus is the fields' alone.
    const FieldModel *model = this->model();
    // Taken from the model, because the base class would report the frame, which stays read-only
    // even while the fields can be edited.
    state.readOnly = model && model->isReadOnly();
    state.editable = !state.readOnly;
    state.focused = false;
    return state;
}

QString AccessibleAddress::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return joinedText();
    return QAccessibleWidget::text(t);
}

void AccessibleAddress::setText(QAccessible::Text t, const QString &text)
{
    // A new value goes through the model as a request marked Assistive, not straight into the
    // fields, so the model can tell it from a host's call. Without a model the request is dropped.
    if (t == QAccessible::Value) {
        if (FieldModel *model = this->model())
            model->requestAddress(text, FieldModel::Source::Assistive);
    } else
        QAccessibleWidget::setText(t, text);
}

int AccessibleAddress::childCount() const
{
    return fields().size();
}

QAccessibleInterface *AccessibleAddress::child(int index) const
{
    const QList<DotquadPart *> all = fields();
    if (index < 0 || index >= all.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(all.at(index));
}

// Matches on the underlying field object rather than on the interface pointer; null or a foreign
// interface gives -1.
int AccessibleAddress::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    const QList<DotquadPart *> all = fields();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i) == child->object())
            return i;
    }
    return -1;
}

// Takes screen coordinates, hence the mapping of each field's rectangle. A point over a separator
// or the frame gives null, as the separators are not children.
QAccessibleInterface *AccessibleAddress::childAt(int x, int y) const
{
    const QList<DotquadPart *> all = fields();
    for (DotquadPart *field : all) {
        const QRect global(field->mapToGlobal(QPoint(0, 0)), field->size());
        if (field->isVisible() && global.contains(x, y))
            return QAccessible::queryAccessibleInterface(field);
    }
    return nullptr;
}

QAccessibleInterface *AccessibleAddress::focusChild() const
{
    const QList<DotquadPart *> all = fields();
    for (DotquadPart *field : all) {
        if (field->hasFocus())
            return QAccessible::queryAccessibleInterface(field);
    }
    return nullptr;
}

// The explicit cast matters: the result is a void pointer, so the caller gets the address of the
// text interface part, which may differ from that of the whole object.
void *AccessibleAddress::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

// Reports an empty range, in line with selectionCount() being 0; the calls that would change a
// selection do nothing.
void AccessibleAddress::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    Q_UNUSED(selectionIndex)
    *startOffset = *endOffset = 0;
}

int AccessibleAddress::selectionCount() const
{
    return 0;
}

void AccessibleAddress::addSelection(int startOffset, int endOffset)
{
    Q_UNUSED(startOffset)
    Q_UNUSED(endOffset)
}

void AccessibleAddress::removeSelection(int selectionIndex)
{
    Q_UNUSED(selectionIndex)
}

void AccessibleAddress::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    Q_UNUSED(selectionIndex)
    Q_UNUSED(startOffset)
    Q_UNUSED(endOffset)
}

int AccessibleAddress::offsetAt(const DotquadPart *field, int fieldOffset) const
{
    int offset = 0;
    const QList<DotquadPart *> all = fields();
    for (const DotquadPart *each : all) {
        if (each == field)
            return offset + fieldOffset;
        offset += each->text().length() + 1;
    }
    return -1;
}

DotquadPart *AccessibleAddress::fieldAt(int offset, int *fieldOffset) const
{
    const QList<DotquadPart *> all = fields();
    for (DotquadPart *field : all) {
        const int length = field->text().length();
        // Equality counts as inside the field: that offset is both the cursor position after its
        // last character and the index of the separator that follows.
        if (offset <= length) {
            *fieldOffset = offset;
            return field;
        }
        offset -= length + 1;
    }
    return nullptr;
}

int AccessibleAddress::cursorPosition() const
{
    // With all fields empty the text read out is empty too, so 0 is the one valid position;
    // offsetAt() would give 2 for a cursor in the third field.
    if (characterCount() == 0)
        return 0;
    const QList<DotquadPart *> all = fields();
    for (const DotquadPart *field : all) {
        if (field->hasFocus())
            return offsetAt(field, field->cursorPosition());
    }
    return 0;
}

void AccessibleAddress::setCursorPosition(int position)
{
    int fieldOffset = 0;
    if (DotquadPart *field = fieldAt(position, &fieldOffset)) {
        // The focus moves first, so the requested cursor position is applied after whatever taking
        // the focus does to the field's cursor.
        field->setFocus(Qt::OtherFocusReason);
        field->setCursorPosition(fieldOffset);
    }
}

// An empty address has no text to read: its separators alone are the frame's.
QString AccessibleAddress::textOf(const QStringList &fieldTexts, QChar separator)
{
    // One filled field is enough to show all separators: "192" and three empty fields give
    // "192...".
    for (const QString &text : fieldTexts) {
        if (!text.isEmpty())
            return fieldTexts.join(separator);
    }
    return QString();
}

QString AccessibleAddress::readText() const
{
    QStringList texts;
    const QList<DotquadPart *> all = fields();
    for (const DotquadPart *field : all)
        texts.append(field->text());
    return textOf(texts, separator);
}

QString AccessibleAddress::text(int startOffset, int endOffset) const
{
    return readText().mid(startOffset, endOffset - startOffset);
}

int AccessibleAddress::characterCount() const
{
    return readText().length();
}

QRect AccessibleAddress::characterRect(int offset) const
{
    int fieldOffset = 0;
    DotquadPart *field = fieldAt(offset, &fieldOffset);
    if (!field)
        return QRect();
    // The character's rectangle is relative to its field, so it is shifted by the field's screen
    // position.
    if (fieldOffset < field->text().length())
        return octetCharacterRect(field, fieldOffset).translated(field->mapToGlobal(QPoint(0, 0)));
    // A separator: the label that follows the field.
    QLayout *layout = widget()->layout();
    // Relies on the layout holding each separator label directly after its field. After the last
    // field there may be no further item, or one without a widget, and the rectangle is then
    // empty.
    const int next = layout->indexOf(field) + 1;
    QWidget *dot = next < layout->count() ? layout->itemAt(next)->widget() : nullptr;
    if (!dot)
        return QRect();
    return QRect(dot->mapToGlobal(QPoint(0, 0)), dot->size());
}

// Finds the field under the screen point and converts the cursor position there to an offset in
// the whole text; a point outside the fields, such as over a separator, gives -1.
int AccessibleAddress::offsetAtPoint(const QPoint &point) const
{
    const QList<DotquadPart *> all = fields();
    for (DotquadPart *field : all) {
        const QPoint local = field->mapFromGlobal(point);
        if (field->rect().contains(local))
            return offsetAt(field, field->cursorPositionAt(local));
    }
    return -1;
}

void AccessibleAddress::scrollToSubstring(int startIndex, int endIndex)
{
    Q_UNUSED(startIndex)
    Q_UNUSED(endIndex)
}

// One run without attributes over the whole text: a reader reads a line up to the run's end.
QString AccessibleAddress::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset)
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
