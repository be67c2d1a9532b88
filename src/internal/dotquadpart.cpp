// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadpart.h"
#include "addressrules.h"
#include "octetvalidator.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

namespace {

// What moves on to the next field like ".": the keys of every keyboard's separators, and the
// dots and commas an input method may commit, full-width and ideographic ones included.
bool isSeparatorText(const QString &text)
{
    if (text.size() != 1)
        return false;
    switch (text.at(0).unicode()) {
    case u'.':
    case u',':
    case 0xFF0E: // FULLWIDTH FULL STOP
    case 0xFF0C: // FULLWIDTH COMMA
    case 0x3002: // IDEOGRAPHIC FULL STOP
        return true;
    default:
        return false;
    }
}

// Shows a refusal's message under `field`, long enough to read it; the next key hides it sooner.
void showTip(QWidget *field, const QString &message)
{
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), message, field, QRect(),
                       6000);
}

bool isSeparatorKey(const QKeyEvent *event)
{
    // The keypad's decimal key gives Key_Comma or Key_Period, whatever the locale writes on it.
    return event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma
            || isSeparatorText(event->text());
}

} // namespace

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

void DotquadPart::setPrevLineEdit(DotquadPart *lineEdit)
{
    prevLineEdit = lineEdit;
}

void DotquadPart::setNextLineEdit(DotquadPart *lineEdit)
{
    nextLineEdit = lineEdit;
}

void DotquadPart::setWarning(Warning warning)
{
    warningStyle = warning;
}

DotquadPart::Warning DotquadPart::warning() const
{
    return warningStyle;
}

int DotquadPart::index() const
{
    int index = 0;
    for (const DotquadPart *field = prevLineEdit; field; field = field->prevLineEdit)
        ++index;
    return index;
}

const DotquadPart *DotquadPart::firstField() const
{
    const DotquadPart *field = this;
    while (field->prevLineEdit)
        field = field->prevLineEdit;
    return field;
}

DotquadPart *DotquadPart::firstField()
{
    return const_cast<DotquadPart *>(static_cast<const DotquadPart *>(this)->firstField());
}

QStringList DotquadPart::texts() const
{
    QStringList texts;
    texts.reserve(4);
    for (const DotquadPart *field = firstField(); field; field = field->nextLineEdit)
        texts.append(field->text());
    return texts;
}

QString DotquadPart::address() const
{
    const QStringList all = texts();
    return all.size() == 4 ? AddressRules::canonical(all, constraints()) : QString();
}

AddressRules::Mode DotquadPart::mode() const
{
    return checks ? checks->mode : AddressRules::Mode::Address;
}

AddressRules::Range DotquadPart::range() const
{
    return checks ? checks->range : AddressRules::Range();
}

void DotquadPart::setMode(AddressRules::Mode mode)
{
    const AddressRules::Range own = range();
    if (mode == AddressRules::Mode::Address && AddressRules::isDefaultRange(own))
        checks.reset();
    else
        checks.reset(new Checks {mode, own});
}

void DotquadPart::setRange(const AddressRules::Range &range)
{
    const AddressRules::Mode own = mode();
    if (own == AddressRules::Mode::Address && AddressRules::isDefaultRange(range))
        checks.reset();
    else
        checks.reset(new Checks {own, range});
}

AddressRules::Constraints DotquadPart::constraints() const
{
    AddressRules::Constraints all;
    int i = 0;
    for (const DotquadPart *field = firstField(); field && i < 4; field = field->nextLineEdit) {
        if (field->checks) {
            all.mode = field->checks->mode;
            all.ranges[i] = field->checks->range;
        }
        ++i;
    }
    return all;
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
    if (fieldWatcher)
        fieldWatcher->fieldFocusIn(this, event->reason());
}

// A netmask's field and one with a range of its own are checked when focus leaves them too:
// "25" is no mask octet and "5" is below a minimum of 10 before any third digit. Not while the
// window loses the focus (this field's own warning, a switch to another window) or a menu takes
// it; and once the move is over, since the warning runs an event loop.
void DotquadPart::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (checks && !isReadOnly() && !text().isEmpty()
        && event->reason() != Qt::ActiveWindowFocusReason
        && event->reason() != Qt::PopupFocusReason) {
        const QString entry = text();
        QTimer::singleShot(0, this, [this, entry] { checkLeftEntry(entry); });
    }
    // Last: the watcher may let the editor, and this field with it, be deleted.
    if (fieldWatcher)
        fieldWatcher->fieldFocusOut(this, event->reason());
}

void DotquadPart::keyPressEvent(QKeyEvent *event)
{
    pendingTip.clear();
    // Qt's tool tip outlasts key presses on most platforms; a warning is done with at the next.
    if (tipShown) {
        tipShown = false;
        QToolTip::hideText();
    }
    if (pasteOrCopyKey(event))
        return;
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
    showTip(this, message);
    tipShown = true;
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
    if (handlingKey)
        pendingEntry = text;
    else
        QTimer::singleShot(0, this, [this, text] { completeEntry(text); });
}

void DotquadPart::completeEntry(const QString &entry)
{
    if (text() != entry)
        return; // edited again before this entry's turn came
    const AddressRules::Refusal refusal = AddressRules::checkEntry(entry, mode(), range());
    if (refusal.kind != AddressRules::Refusal::None) {
        if (!refuseEntry(entry, refusalMessage(refusal), refusal.replacement))
            return;
        // Without a box the person stays to type the octet again over the selected replacement.
        if (isReadOnly() || firstField()->warning() != DialogWarning)
            return;
    }
    if (nextLineEdit)
        moveToNext();
}

void DotquadPart::checkLeftEntry(const QString &entry)
{
    if (text() != entry)
        return;
    const AddressRules::Refusal refusal = AddressRules::checkEntry(entry, mode(), range());
    if (refusal.kind != AddressRules::Refusal::None)
        refuseEntry(entry, refusalMessage(refusal), refusal.replacement);
}

QString DotquadPart::refusalMessage(const AddressRules::Refusal &refusal) const
{
    if (refusal.kind == AddressRules::Refusal::NotMaskOctet) {
        //: %1 is the refused octet of a netmask, such as 250
        return tr("%1 is not a valid netmask octet. Please specify 0, 128, 192, 224, 240, 248, "
                  "252, 254 or 255.")
                .arg(refusal.refused);
    }
    const AddressRules::Range own = range();
    if (AddressRules::isDefaultRange(own)) {
        //: %1 is the refused octet value, such as 256
        return tr("%1 is not valid. Please specify a value between 0 and 255.")
                .arg(refusal.refused);
    }
    //: %1 is the refused octet value, such as 0; %2 and %3 are the lowest and highest allowed
    return tr("%1 is not valid. Please specify a value between %2 and %3.")
            .arg(refusal.refused, QString::number(own.minimum), QString::number(own.maximum));
}

// Every refusal of a completion check comes here: the editor learns of it first, then the
// warning style says what the person sees, then `replacement` takes the refused entry's place.
// False when the field was deleted on the way.
bool DotquadPart::refuseEntry(const QString &entry, const QString &message,
                              const QString &replacement)
{
    QPointer<DotquadPart> alive(this);
    if (fieldWatcher)
        fieldWatcher->entryRefused(index(), entry, message);
    if (!alive)
        return false;
    // Read after the signal, whose slot may change it. A read-only field warns of nothing: an
    // entry made just before it became read-only is only corrected.
    const Warning style = isReadOnly() ? NoWarning : firstField()->warning();
    if (style == DialogWarning) {
        showWarningBox(message);
        if (!alive)
            return false;
    }
    // The host may have set or cleared the address meanwhile; keep its text.
    if (text() == entry) {
        setText(replacement);
        if (!alive)
            return false;
    }
    if (style != DialogWarning)
        selectAll();
    if (style == ToolTipWarning)
        showWarningTip(message);
    return true;
}

void DotquadPart::showWarningBox(const QString &message)
{
    // On the heap, unlike QMessageBox::warning(): if the host deletes the editor while the box
    // is open, this field deletes the box as its child, which a box on the stack cannot survive.
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Error"), message, QMessageBox::Ok, this);
    box->setDefaultButton(QMessageBox::Ok);
    QPointer<QMessageBox> guard(box);
    box->exec();
    delete guard.data();
}

void DotquadPart::showWarningTip(const QString &message)
{
    if (QAccessible::isActive()) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    if (tipOnRelease) {
        pendingTip = message;
    } else {
        showTip(this, message);
        tipShown = true;
    }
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
