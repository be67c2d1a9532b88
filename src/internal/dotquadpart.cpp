// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadpart.h"
#include "dotquadprivate.h"
#include "octetvalidator.h"
#include "warningpresenter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

DotquadPart::DotquadPart(QWidget *parent)
    : DotquadPart(new OctetValidator(nullptr), 3, parent)
{
}

DotquadPart::DotquadPart(QValidator *validator, int maxLength, QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(maxLength);
    setFrame(false);
    setStyleSheet(QStringLiteral("QLineEdit{border-width:0;border-style:outset}"));
    setAlignment(Qt::AlignCenter);
    validator->setParent(this);
    setValidator(validator);
    connect(this, SIGNAL(textEdited(QString)), this, SLOT(slot_text_Edited(QString)));
}

int DotquadPart::octetWidth(const QFont &font, const QStyle *style)
{
    // Every field of every editor asks as a layout first shows it, nearly always in one font:
    // the last font's digits are kept.
    static QFont lastFont;
    static int digits = -1;
    if (digits < 0 || font != lastFont) {
        const QFontMetrics metrics(font);
        int digit = 0;
        for (char c = '0'; c <= '9'; ++c)
            digit = qMax(digit, metrics.horizontalAdvance(QLatin1Char(c)));
        digits = 3 * digit + qMax(0, -metrics.minLeftBearing())
                + qMax(0, -metrics.minRightBearing());
        lastFont = font;
    }
    return digits + style->pixelMetric(QStyle::PM_TextCursorWidth) + 2 * 2;
}

QSize DotquadPart::minimumSizeHint() const
{
    // As QLineEdit lays out its text: inside the text and contents margins, then the frame.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins text = textMargins();
    const QMargins contents = contentsMargins();
    const int width = octetWidth(font(), style()) + text.left() + text.right() + contents.left()
            + contents.right();
    QSize hint = QLineEdit::minimumSizeHint();
    const QSize framed = style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                   QSize(width, hint.height()), this);
    hint.setWidth(qMax(hint.width(), framed.width()));
    return hint;
}

void DotquadPart::setModel(FieldModel *model, FieldController *fieldController, int index)
{
    addressModel = model;
    controller = fieldController;
    fieldIndex = index;
}

// Tab and Backtab between the fields go straight to the neighbour, as the tab order would:
// left to the parents, an item view would take them as moves to another cell. Out of the
// outer fields they are the host's, or the view's, as before.
bool DotquadPart::focusNextPrevChild(bool next)
{
    if (controller && controller->tab(fieldIndex, next))
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

void DotquadPart::focusInEvent(QFocusEvent *event)
{
    if (controller)
        controller->focusEntered(fieldIndex);
    QLineEdit::focusInEvent(event);
    if (focusWatcher)
        focusWatcher->fieldFocusIn(this, event->reason());
}

// Not by the person while the window loses the focus (this field's own warning, a switch to
// another window) or a menu takes it.
void DotquadPart::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (controller) {
        const bool byPerson = event->reason() != Qt::ActiveWindowFocusReason
                && event->reason() != Qt::PopupFocusReason;
        const auto *next = qobject_cast<const DotquadPart *>(QApplication::focusWidget());
        const bool leavesEditor = byPerson && (!next || next->parentWidget() != parentWidget());
        controller->focusLeft(fieldIndex, byPerson, leavesEditor);
    }
    // Last: the watcher may let the editor, and this field with it, be deleted.
    if (focusWatcher)
        focusWatcher->fieldFocusOut(this, event->reason());
}

void DotquadPart::keyPressEvent(QKeyEvent *event)
{
    if (!controller || !controller->keyPress(fieldIndex, event)) {
        hideWarningTip();
        QLineEdit::keyPressEvent(event);
    }
}

void DotquadPart::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    if (controller)
        controller->keyRelease(fieldIndex, event);
}

void DotquadPart::forwardEvent(QEvent *event)
{
    if (event->type() == QEvent::InputMethod)
        QLineEdit::inputMethodEvent(static_cast<QInputMethodEvent *>(event));
    else
        QLineEdit::keyPressEvent(static_cast<QKeyEvent *>(event));
}

// Qt's line edit (5.15 and 6.4 alike) restores on redo the cursor and selection of an undo
// group's marker, which can lie one past the text: "1", Home, End, "2", undo twice and redo
// leaves the cursor at 2 in "1"; a redo after typing over a selection can leave a selection
// that starts at -1. Neither undo nor redo validates, and the next edit then builds its text
// from that state: the validator refuses it and the rollback leaves a space or a NUL in the
// field, with no textChanged. So every undo and redo is followed by a repair, cheap enough to
// follow every key.
void DotquadPart::undoOrRedo(bool redo)
{
    const FieldModel::Change change(addressModel);
    if (redo)
        QLineEdit::redo();
    else
        QLineEdit::undo();
    repairCursor();
}

void DotquadPart::repairCursor()
{
    const int length = text().length();
    const bool selectionOutside =
            hasSelectedText() && (selectionStart() < 0 || selectionEnd() > length);
    const int cursor = cursorPosition();
    // Past the text, the cursor stands where the undone or redone typing ended: at the end.
    if (selectionOutside || cursor < 0 || cursor > length) {
        deselect();
        setCursorPosition(length);
    }
}

void DotquadPart::inputMethodEvent(QInputMethodEvent *event)
{
    if (controller) {
        controller->inputMethod(fieldIndex, event);
        return;
    }
    // Qt 6's line edit takes an input method's commit even when read-only (Qt 5's ignores it).
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void DotquadPart::slot_text_Edited(const QString &text)
{
    if (controller)
        controller->edited(fieldIndex, text);
}

void DotquadPart::showWarningBox(const QString &message)
{
    WarningPresenter::showBox(this, message);
}

void DotquadPart::showWarningTip(const QString &message)
{
    WarningPresenter::showTip(this, message);
}

void DotquadPart::hideWarningTip()
{
    WarningPresenter::hideTip(this);
}
