// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "accessiblefield.h"
#include "addressmodel.h"
#include "dotquadpart.h"
#include "fieldmodel.h"
#include "messages.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// "&Gateway:" as a label's text, or the editor's name, becomes "Gateway".
QString stripLabelColon(QString name)
{
    name = name.trimmed();
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        name.chop(1);
    return name.trimmed();
}

} // namespace

QRect octetCharacterRect(const QLineEdit *field, int offset)
{
    const QString shown = field->text();
    if (offset < 0 || offset >= shown.length())
        return QRect();
    // As QLineEdit lays out a line that fits: the style's contents rectangle less the text
    // margins and its own two-pixel margin, the text aligned within it. The option is the one
    // QLineEdit::initStyleOption() makes for a frameless field.
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth = 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect contents = field->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                                   .marginsRemoved(field->textMargins())
                                   .adjusted(2, 0, -2, 0);
    const QFontMetrics metrics = field->fontMetrics();
    const int width = metrics.horizontalAdvance(shown) + 1;
    int left = contents.left();
    const Qt::Alignment horizontal =
            QStyle::visualAlignment(field->layoutDirection(), field->alignment());
    if (horizontal & Qt::AlignHCenter)
        left += (contents.width() - width) / 2;
    else if (horizontal & Qt::AlignRight)
        left += contents.width() - width;
    const int top = contents.top() + (contents.height() - metrics.height() + 1) / 2;
    return QRect(left + metrics.horizontalAdvance(shown.left(offset)), top,
                 metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
}

AccessibleField::AccessibleField(DotquadPart *field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

DotquadPart *AccessibleField::field() const
{
    return static_cast<DotquadPart *>(widget());
}

QString AccessibleField::name() const
{
    if (!field()->accessibleName().isEmpty())
        return field()->accessibleName();
    // Asked each time, so a name or buddy label the host sets later counts. The editor's
    // interface gives its accessible name, else its buddy label's text without the "&".
    QAccessibleInterface *address = QAccessible::queryAccessibleInterface(field()->parentWidget());
    const QString editorName =
            address ? stripLabelColon(address->text(QAccessible::Name)) : QString();
    // The family's name for the field: "Octet 2 of 4", "Group 2 of 8".
    const FieldModel *model = field()->model();
    return model ? model->fieldName(field()->index(), editorName)
                 : Messages::octetName(field()->index(), editorName);
}

QAccessible::State AccessibleField::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (field()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

QString AccessibleField::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return name();
    case QAccessible::Value:
        return field()->text();
    case QAccessible::Description:
        return description();
    default:
        return QAccessibleWidget::text(t);
    }
}

// The whole address, unless the host describes the field: a reader's "where am I" then says
// which address the octet is in, as the editor's text reads it.
QString AccessibleField::description() const
{
    const QString own = QAccessibleWidget::text(QAccessible::Description);
    if (!own.isEmpty())
        return own;
    QAccessibleInterface *address = QAccessible::queryAccessibleInterface(field()->parentWidget());
    QAccessibleTextInterface *text = address ? address->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QString();
}

void AccessibleField::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value)
        request(text);
    else
        QAccessibleWidget::setText(t, text);
}

void *AccessibleField::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void AccessibleField::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = *startOffset + field()->selectedText().length();
}

int AccessibleField::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void AccessibleField::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleField::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void AccessibleField::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleField::cursorPosition() const
{
    return field()->cursorPosition();
}

void AccessibleField::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString AccessibleField::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return QString();
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleField::characterCount() const
{
    return field()->text().length();
}

QRect AccessibleField::characterRect(int offset) const
{
    const QRect local = octetCharacterRect(field(), offset);
    if (!local.isValid())
        return QRect();
    return local.translated(field()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleField::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = field()->mapFromGlobal(point);
    if (!field()->rect().contains(local))
        return -1;
    return field()->cursorPositionAt(local);
}

void AccessibleField::scrollToSubstring(int startIndex, int endIndex)
{
    // A field shows its three characters whole; placing the cursor is all there is to do.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

// One run without attributes over the whole text: a reader reads a line up to the run's end.
QString AccessibleField::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset)
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void AccessibleField::deleteText(int startOffset, int endOffset)
{
    request(field()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleField::insertText(int offset, const QString &text)
{
    request(field()->text().insert(offset, text));
}

void AccessibleField::replaceText(int startOffset, int endOffset, const QString &text)
{
    request(field()->text().replace(startOffset, endOffset - startOffset, text));
}

void AccessibleField::request(const QString &text)
{
    if (FieldModel *model = field()->model())
        model->requestText(field()->index(), text, FieldModel::Source::Assistive);
}
