// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadpart.h"
#include "dotquadprivate.h"
#include "octetvalidator.h"
#include "separatorkeys.h"
#include "warningpresenter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

DotquadPart::DotquadPart(QWidget *parent)
    : QLineEdit(parent)
{
    initDotquadPart();
}

void DotquadPart::initDotquadPart()
{
    prevLineEdit = nullptr;
    nextLineEdit = nullptr;
    setMaxLength(3);
    setFrame(false);
    setStyleSheet(QStringLiteral("QLineEdit{border-width:0;border-style:outset}"));
    setAlignment(Qt::AlignCenter);
    setValidator(new OctetValidator(this));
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

void DotquadPart::setPrevLineEdit(DotquadPart *lineEdit)
{
    prevLineEdit = lineEdit;
}

void DotquadPart::setNextLineEdit(DotquadPart *lineEdit)
{
    nextLineEdit = lineEdit;
}

void DotquadPart::setModel(AddressModel *model, int index)
{
    addressModel = model;
    fieldIndex = index;
}

// Tab and Backtab between the fields go straight to the neighbour, as the tab order would:
// left to the parents, an item view would take them as moves to another cell. Out of the
// outer fields they are the host's, or the view's, as before.
bool DotquadPart::focusNextPrevChild(bool next)
{
    DotquadPart *target = next ? nextLineEdit : prevLineEdit;
    if (!target)
        return QLineEdit::focusNextPrevChild(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void DotquadPart::focusInEvent(QFocusEvent *event)
{
    selectAll();
    QLineEdit::focusInEvent(event);
    if (focusWatcher)
        focusWatcher->fieldFocusIn(this, event->reason());
}

// A netmask's field and one with a range of its own are checked when focus leaves them too:
// "25" is no mask octet and "5" is below a minimum of 10 before any third digit. Not while the
// window loses the focus (this field's own warning, a switch to another window) or a menu takes
// it; and once the move is over, since the warning runs an event loop.
void DotquadPart::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const bool byPerson = event->reason() != Qt::ActiveWindowFocusReason
            && event->reason() != Qt::PopupFocusReason;
    const auto *next = qobject_cast<const DotquadPart *>(QApplication::focusWidget());
    const bool leavesEditor = byPerson && (!next || next->parentWidget() != parentWidget());
    if (leavesEditor)
        hideWarningTip(); // the tip's cause is behind the person now
    // A netmask is checked whole once focus leaves the editor, after this field's own check.
    const bool fieldCheck = addressModel && byPerson && !addressModel->isReadOnly()
            && addressModel->checksOnLeaving(fieldIndex) && !text().isEmpty();
    const bool maskCheck = addressModel && byPerson && leavesEditor
            && addressModel->mode() == AddressRules::Mode::Netmask;
    if (fieldCheck || maskCheck) {
        const QString entry = fieldCheck ? text() : QString();
        QTimer::singleShot(0, this, [this, entry, maskCheck] {
            QPointer<DotquadPart> alive(this);
            if (!entry.isNull())
                checkLeftEntry(entry);
            if (alive && maskCheck)
                refuseWholeMask();
        });
    }
    // Last: the watcher may let the editor, and this field with it, be deleted.
    if (focusWatcher)
        focusWatcher->fieldFocusOut(this, event->reason());
}

void DotquadPart::keyPressEvent(QKeyEvent *event)
{
    pendingTip.clear();
    // Qt's tool tip outlasts key presses on most platforms; a warning is done with at the next.
    hideWarningTip();
    if (!addressModel) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Reports wait until QLineEdit's handling of the key is over: a slot may delete the editor.
    const AddressModel::Change change(addressModel);
    if (pasteOrCopyKey(event))
        return;
    // Return finishes the editor; a netmask that is none is refused instead.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && addressModel->mode() == AddressRules::Mode::Netmask) {
        QPointer<DotquadPart> alive(this);
        if (refuseWholeMask()) {
            if (alive)
                event->accept();
            return;
        }
    }
    handleKey(event);

    if (!pendingEntry.isNull()) {
        const QString entry = pendingEntry;
        pendingEntry.clear();
        // May delete this field (the host can do anything while the warning is open):
        // nothing may touch it afterwards.
        QPointer<DotquadPart> alive(this);
        tipOnRelease = true;
        completeEntry(entry);
        if (alive)
            tipOnRelease = false;
    }
}

void DotquadPart::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    if (pendingTip.isNull() || event->isAutoRepeat())
        return;
    const QString message = pendingTip;
    pendingTip.clear();
    WarningPresenter::showTip(this, message);
}

// Moves to a neighbour where the key says so, then lets QLineEdit handle the key.
void DotquadPart::handleKey(QKeyEvent *event)
{
    if (isSeparatorKey(event)) {
        if (canAdvance())
            moveToNext();
    } else {
        switch (event->key()) {
        case Qt::Key_Backspace:
            if (prevLineEdit && text().isEmpty())
                moveToPrev();
            break;
        case Qt::Key_Left:
        case Qt::Key_Down:
            if (prevLineEdit)
                moveToPrev();
            break;
        case Qt::Key_Right:
        case Qt::Key_Up:
            if (nextLineEdit)
                moveToNext();
            break;
        default:
            break;
        }
    }

    handlingKey = true;
    QLineEdit::keyPressEvent(event);
    handlingKey = false;
    // Undo and redo reach QLineEdit through whatever keys the platform binds to them.
    repairCursor();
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
    const AddressModel::Change change(addressModel);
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
    // Qt 6's line edit takes an input method's commit even when read-only (Qt 5's ignores it).
    if (isReadOnly() && !isSeparatorText(event->commitString())) {
        event->ignore();
        return;
    }
    if (!addressModel) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const AddressModel::Change change(addressModel);
    if (!isSeparatorText(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const bool advance = canAdvance();
    // The separator never lands in the field; a preedit in the same event is still the line
    // edit's business.
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&rest);
    event->accept();
    if (advance)
        moveToNext();
}

void DotquadPart::slot_text_Edited(const QString &text)
{
    if (text.length() != 3)
        return;
    // The warning runs an event loop in which the host may delete the editor. Opened from
    // here, it would return into QLineEdit's edit handling on a deleted field, so the entry is
    // completed once that handling is over: at the end of keyPressEvent for a key, on the next
    // turn of the event loop for an input method, a drop or a context-menu paste.
    if (handlingKey) {
        pendingEntry = text;
        return;
    }
    // The address this edit makes is reported after the check, not before.
    if (addressModel)
        addressModel->holdReports();
    QTimer::singleShot(0, this, [this, text] {
        QPointer<DotquadPart> alive(this);
        completeEntry(text);
        if (alive && addressModel)
            addressModel->releaseReports();
    });
}

void DotquadPart::completeEntry(const QString &entry)
{
    if (text() != entry || !addressModel)
        return; // edited again before this entry's turn came
    const AddressModel::Change change(addressModel);
    const AddressRules::Refusal refusal = addressModel->checkEntry(fieldIndex, entry);
    if (refusal.kind != AddressRules::Refusal::None) {
        if (!refuseEntry(entry, refusal))
            return;
        // Without a box the person stays to type the octet again over the selected replacement.
        if (isReadOnly() || addressModel->warningStyle() != AddressModel::DialogWarning)
            return;
    }
    if (nextLineEdit)
        moveToNext();
}

void DotquadPart::checkLeftEntry(const QString &entry)
{
    if (text() != entry || !addressModel)
        return;
    const AddressModel::Change change(addressModel);
    const AddressRules::Refusal refusal = addressModel->checkEntry(fieldIndex, entry);
    if (refusal.kind != AddressRules::Refusal::None)
        refuseEntry(entry, refusal);
}

// Every refusal of a completion check comes here: the editor learns of it first, then the
// warning style says what the person sees, then the replacement takes the refused entry's
// place. False when the field was deleted on the way.
bool DotquadPart::refuseEntry(const QString &entry, const AddressRules::Refusal &refusal)
{
    hideWarningTip();
    QPointer<DotquadPart> alive(this);
    const QString message = addressModel->refusalMessage(fieldIndex, refusal);
    if (!addressModel->reject(fieldIndex, entry, message, AddressModel::Source::Person) || !alive)
        return false;
    // Read after the signal, whose slot may change it. A read-only field warns of nothing: an
    // entry made just before it became read-only is only corrected.
    const AddressModel::WarningStyle style =
            isReadOnly() ? AddressModel::NoWarning : addressModel->warningStyle();
    if (style == AddressModel::DialogWarning) {
        showWarningBox(message);
        if (!alive)
            return false;
    }
    if (!addressModel->replace(fieldIndex, entry) || !alive)
        return false;
    if (style != AddressModel::DialogWarning)
        selectAll();
    if (style == AddressModel::ToolTipWarning)
        showWarningTip(message);
    return true;
}

// A netmask whose four fields hold mask octets but not ones, then zeros: told at the field
// that breaks the order, then replaced by the mask of its leading ones. True when refused.
bool DotquadPart::refuseWholeMask()
{
    if (!addressModel || isReadOnly())
        return false;
    const AddressRules::MaskCheck check = addressModel->checkMask();
    if (check.field < 0)
        return false;
    DotquadPart *at = this;
    while (at->fieldIndex < check.field && at->nextLineEdit)
        at = at->nextLineEdit;
    while (at->fieldIndex > check.field && at->prevLineEdit)
        at = at->prevLineEdit;
    hideWarningTip();
    const AddressModel::Change change(addressModel);
    QPointer<DotquadPart> target(at);
    const QStringList refused = addressModel->fieldTexts();
    const QString message = addressModel->refusalMessage(check.field, check.refusal);
    if (!addressModel->reject(check.field, check.refusal.refused, message,
                              AddressModel::Source::Person)
        || !target)
        return true;
    const AddressModel::WarningStyle style = addressModel->warningStyle();
    if (style == AddressModel::DialogWarning) {
        target->showWarningBox(message);
        if (!target)
            return true;
    }
    if (!target->addressModel->replaceMask(refused) || !target)
        return true;
    if (style == AddressModel::ToolTipWarning)
        target->showWarningTip(message);
    return true;
}

// The warning of a refusal that replaced nothing, such as a refused paste, in the style's way.
void DotquadPart::warn(const QString &message)
{
    hideWarningTip();
    if (isReadOnly())
        return;
    if (addressModel->warningStyle() == AddressModel::DialogWarning)
        showWarningBox(message);
    else if (addressModel->warningStyle() == AddressModel::ToolTipWarning)
        showWarningTip(message);
}

void DotquadPart::showWarningBox(const QString &message)
{
    WarningPresenter::showBox(this, message);
}

void DotquadPart::showWarningTip(const QString &message)
{
    if (tipOnRelease) {
        hideWarningTip();
        pendingTip = message;
    } else {
        WarningPresenter::showTip(this, message);
    }
}

void DotquadPart::hideWarningTip()
{
    WarningPresenter::hideTip(this);
}

bool DotquadPart::canAdvance() const
{
    return nextLineEdit && !text().isEmpty() && !hasSelectedText();
}

void DotquadPart::moveToPrev()
{
    prevLineEdit->setFocus(Qt::OtherFocusReason);
    prevLineEdit->setCursorPosition(prevLineEdit->text().length());
}

void DotquadPart::moveToNext()
{
    nextLineEdit->setFocus(Qt::OtherFocusReason);
    nextLineEdit->selectAll();
}
