// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadpart.h"
#include "addresstext.h"
#include "dotquad.h"
#include "octetvalidator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

namespace {

// The value of a three-character entry, read in whatever script its digits are written;
// -1 when the entry holds a sign, which keeps it within range.
int threeDigitValue(const QString &entry)
{
    int value = 0;
    for (const QChar c : entry) {
        if (!c.isDigit())
            return -1;
        value = value * 10 + c.digitValue();
    }
    return value;
}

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

bool DotquadPart::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress && tabToNeighbour(static_cast<QKeyEvent *>(event)))
        return true;
    return QLineEdit::event(event);
}

// Tab and Backtab between the fields go straight to the neighbour, as the tab order would:
// left to the parents' focusNextPrevChild(), an item view would take them as moves to
// another cell. Out of the outer fields they are the host's, or the view's, as before.
bool DotquadPart::tabToNeighbour(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool backwards = event->key() == Qt::Key_Backtab
            || (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    DotquadPart *target = nullptr;
    if (backwards)
        target = prevLineEdit;
    else if (event->key() == Qt::Key_Tab)
        target = nextLineEdit;
    if (!target)
        return false;
    target->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

QRect DotquadPart::characterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.length())
        return QRect();
    // As QLineEdit lays out a line that fits: the style's contents rectangle less the text
    // margins and its own two-pixel margin, the text aligned within it.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this)
                                   .marginsRemoved(textMargins())
                                   .adjusted(2, 0, -2, 0);
    const QFontMetrics metrics = fontMetrics();
    const int width = metrics.horizontalAdvance(shown) + 1;
    int left = contents.left();
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment());
    if (horizontal & Qt::AlignHCenter)
        left += (contents.width() - width) / 2;
    else if (horizontal & Qt::AlignRight)
        left += contents.width() - width;
    const int top = contents.top() + (contents.height() - metrics.height() + 1) / 2;
    return QRect(left + metrics.horizontalAdvance(shown.left(offset)), top,
                 metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
}

QString DotquadPart::exchangeAnnouncedText(const QString &text)
{
    QString previous = text;
    previous.swap(announcedText);
    return previous;
}

void DotquadPart::focusInEvent(QFocusEvent *event)
{
    selectAll();
    QLineEdit::focusInEvent(event);

    // Not a line edit any more while the editor is being destroyed: then it hears nothing.
    auto *editor = qobject_cast<QLineEdit *>(parentWidget());
    if (!editor)
        return;
    // QWidget::hasFocus() follows the focus proxy, so the editor answers true for any field.
    editor->setFocusProxy(this);
    if (holdsEditorFocus)
        return; // from a sibling, or back from this field's own warning
    // A sibling may still hold it: after the warning, focus moves on while the window is
    // inactive, and the field gets its focus back only as the window is activated.
    bool siblingHolds = false;
    for (DotquadPart *field = firstField(); field; field = field->nextLineEdit) {
        siblingHolds = siblingHolds || field->holdsEditorFocus;
        field->holdsEditorFocus = false;
    }
    holdsEditorFocus = true;
    if (siblingHolds)
        return;
    QFocusEvent in(QEvent::FocusIn, event->reason());
    QCoreApplication::sendEvent(editor, &in);
    editor->deselect(); // QLineEdit selects on Tab; the frame's own text is no one's to edit
}

void DotquadPart::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    auto *editor = qobject_cast<QLineEdit *>(parentWidget());
    if (!editor || !holdsEditorFocus)
        return;

    // QApplication already names the widget that takes the focus; none when the window was
    // deactivated.
    QWidget *now = QApplication::focusWidget();
    auto *sibling = qobject_cast<DotquadPart *>(now);
    if (sibling && sibling != this && sibling->parentWidget() == editor) {
        holdsEditorFocus = false;
        sibling->holdsEditorFocus = true;
        return;
    }
    // This field's warning: the entry is still being made. The window system may deactivate
    // the host's window before it activates the box, so an open modal box of ours counts too.
    if (isOwnWindow(now ? now->window() : QApplication::activeWindow())
        || isOwnWindow(QApplication::activeModalWidget()))
        return;

    holdsEditorFocus = false;
    editor->setFocusProxy(firstField());
    // The frame itself is never edited, so QLineEdit would not finish it: the fields' changes
    // count instead.
    const bool finished = takeChanges() && editor->hasAcceptableInput();
    QFocusEvent out(QEvent::FocusOut, event->reason());
    QPointer<QLineEdit> alive(editor);
    QCoreApplication::sendEvent(editor, &out);
    if (finished && alive)
        Q_EMIT editor->editingFinished();
}

// Whether any field changed since the editor last finished editing; starts over.
bool DotquadPart::takeChanges()
{
    bool changed = false;
    for (DotquadPart *field = firstField(); field; field = field->nextLineEdit) {
        changed = changed || field->changedSinceFinished;
        field->changedSinceFinished = false;
    }
    return changed;
}

// A window the editor opened: the warning of one of its fields.
bool DotquadPart::isOwnWindow(const QWidget *window) const
{
    for (const QWidget *w = window; w; w = w->parentWidget()) {
        if (w == parentWidget())
            return true;
    }
    return false;
}

DotquadPart *DotquadPart::firstField()
{
    DotquadPart *field = this;
    while (field->prevLineEdit)
        field = field->prevLineEdit;
    return field;
}

void DotquadPart::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        const QStringList octets = octetsToPaste(QGuiApplication::clipboard()->text());
        if (!octets.isEmpty()) {
            event->accept();
            pasteOctets(octets);
            return;
        }
    } else if (event->matches(QKeySequence::Copy) && !hasSelectedText()) {
        const QString whole = address();
        if (!whole.isEmpty()) {
            event->accept();
            QGuiApplication::clipboard()->setText(whole);
            return;
        }
    }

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

    // The key goes on to the editor, which finishes with it while its input is acceptable.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAccepted()) {
        auto *editor = qobject_cast<QLineEdit *>(parentWidget());
        if (editor && editor->hasAcceptableInput())
            takeChanges();
    }

    if (!pendingEntry.isNull()) {
        const QString entry = pendingEntry;
        pendingEntry.clear();
        // May delete this field (the host can do anything while the warning is open):
        // nothing may touch it afterwards.
        completeEntry(entry);
    }
}

void DotquadPart::inputMethodEvent(QInputMethodEvent *event)
{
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

void DotquadPart::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);

    // The standard Paste is found by its connection, which holds in every language.
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))
            || disconnect(action, &QAction::triggered, this, &QLineEdit::paste)) {
            paste = action;
            break;
        }
    }
    if (paste) {
        // After the menu is done: a host may delete the editor on the change, and the menu
        // with it.
        connect(paste, &QAction::triggered, this,
                [this] { QTimer::singleShot(0, this, [this] { pasteFromClipboard(); }); });
    }

    //: Context menu entry that copies the whole address, such as 192.168.1.20
    auto *copyAddress = new QAction(tr("Copy Address"), menu);
    copyAddress->setEnabled(!address().isEmpty());
    connect(copyAddress, &QAction::triggered, this, [this] {
        const QString whole = address();
        if (!whole.isEmpty())
            QGuiApplication::clipboard()->setText(whole);
    });
    if (paste)
        menu->insertAction(paste, copyAddress); // beside Copy
    else
        menu->addAction(copyAddress);

    menu->popup(event->globalPos());
    event->accept();
}

void DotquadPart::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        const QStringList octets = octetsToPaste(clipboard->text(QClipboard::Selection));
        if (!octets.isEmpty()) {
            event->accept();
            pasteOctets(octets);
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void DotquadPart::dropEvent(QDropEvent *event)
{
    const QStringList octets = isReadOnly() || !event->mimeData()->hasText()
            ? QStringList()
            : octetsToPaste(event->mimeData()->text());
    if (octets.isEmpty()) {
        QLineEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // Takes away the drop cursor that the drag drew.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    pasteOctets(octets);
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
    const int value = threeDigitValue(entry);
    if (value > 255) {
        QPointer<DotquadPart> alive(this);
        warnOutOfRange(value);
        if (!alive)
            return;
        // The host may have set or cleared the address while the box was open; keep its text.
        if (text() == entry)
            setText(QStringLiteral("255"));
    }
    if (nextLineEdit)
        moveToNext();
}

void DotquadPart::warnOutOfRange(int value)
{
    // On the heap, unlike QMessageBox::warning(): if the host deletes the editor while the box
    // is open, this field deletes the box as its child, which a box on the stack cannot survive.
    auto *box = new QMessageBox(
            QMessageBox::Warning, tr("Error"),
            //: %1 is the refused octet value, such as 256
            tr("%1 is not valid. Please specify a value between 0 and 255.").arg(value),
            QMessageBox::Ok, this);
    box->setDefaultButton(QMessageBox::Ok);
    QPointer<QMessageBox> guard(box);
    box->exec();
    delete guard.data();
}

bool DotquadPart::canAdvance() const
{
    return nextLineEdit && !text().isEmpty() && !hasSelectedText();
}

// A whole address fills all four fields, a run of octets this field and the ones after it;
// empty when the text is neither, or the run does not fit.
QStringList DotquadPart::octetsToPaste(const QString &text) const
{
    const QStringList octets = AddressText::pastedOctets(text);
    if (octets.size() == 4)
        return octets;
    int room = 0;
    for (const DotquadPart *field = this; field; field = field->nextLineEdit)
        ++room;
    return octets.size() <= room ? octets : QStringList();
}

void DotquadPart::pasteOctets(const QStringList &octets)
{
    DotquadPart *field = octets.size() == 4 ? firstField() : this;
    // As the setter does it: one field after the other with setText, so each change is
    // reported and none is taken for typing.
    DotquadPart *last = nullptr;
    for (const QString &octet : octets) {
        field->setText(octet);
        last = field;
        field = field->nextLineEdit;
    }
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    } else {
        last->setFocus(Qt::OtherFocusReason);
        last->setCursorPosition(last->text().length());
    }
}

void DotquadPart::pasteFromClipboard()
{
    const QStringList octets = octetsToPaste(QGuiApplication::clipboard()->text());
    if (octets.isEmpty())
        paste();
    else
        pasteOctets(octets);
}

// The editor's address in canonical form, or an empty string while it is incomplete.
QString DotquadPart::address() const
{
    // Not the editor any more while it is being destroyed.
    const auto *editor = qobject_cast<const Dotquad *>(parentWidget());
    return editor ? editor->address() : QString();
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
