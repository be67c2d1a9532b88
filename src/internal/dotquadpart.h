// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADPART_H
#define DOTQUADPART_H

#include "addressmodel.h"

#include <QLineEdit>
#include <QString>

class DotquadPart;

// Hears a field's focus changes, after the field's own handling: the editor makes its four
// fields one unit of focus. A plain interface rather than signals: it costs no connections.
class FieldFocusWatcher
{
public:
    virtual void fieldFocusIn(DotquadPart *field, Qt::FocusReason reason) = 0;
    // The last the field does with the event: the watcher may let the field be deleted.
    virtual void fieldFocusOut(DotquadPart *field, Qt::FocusReason reason) = 0;

protected:
    ~FieldFocusWatcher() = default;
};

// One octet of the address. Internal: the editor creates four, links each to its neighbours
// and to the editor's model. A field handles its events only (keys and separators, focus, its
// menu, the clipboard and drops, the undo repair) and turns each change into a request to the
// model; it never knows the editor.
class DotquadPart : public QLineEdit
{
    Q_OBJECT

public:
    explicit DotquadPart(QWidget *parent = nullptr);

    void setPrevLineEdit(DotquadPart *lineEdit);
    void setNextLineEdit(DotquadPart *lineEdit);
    // Field `index` of the editor whose state `model` holds; null while the editor dies.
    void setModel(AddressModel *model, int index);
    AddressModel *model() const { return addressModel; }
    int index() const { return fieldIndex; }
    void setFocusWatcher(FieldFocusWatcher *watcher) { focusWatcher = watcher; }

    // Three digits whole: narrower, the line edit scrolls its text and shows "92" for 192.
    QSize minimumSizeHint() const override;
    // The width QLineEdit needs inside its margins to show three digits of `font` unscrolled:
    // the digits, the cursor, the bearings it allows for and its two pixels a side.
    static int octetWidth(const QFont &font, const QStyle *style);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private Q_SLOTS:
    void slot_text_Edited(const QString &text);

private:
    void initDotquadPart();
    void handleKey(QKeyEvent *event);
    void moveToPrev();
    void moveToNext();
    bool canAdvance() const;
    void completeEntry(const QString &entry);
    void checkLeftEntry(const QString &entry);
    bool refuseEntry(const QString &entry, const AddressRules::Refusal &refusal);
    bool refuseWholeMask();
    void warn(const QString &message);
    void showWarningBox(const QString &message);
    void showWarningTip(const QString &message);
    void hideWarningTip();
    void undoOrRedo(bool redo);
    void repairCursor();

    // The clipboard, the context menu and drops (fieldclipboard.cpp). Each is true when the
    // editor handled the text (an address taken or refused, or too long a text ignored).
    bool pasteOrCopyKey(QKeyEvent *event);
    bool pasteText(const QString &text);
    void takePaste(const AddressModel::Paste &paste);
    void pasteFromClipboard();
    void copyAddress();

    DotquadPart *prevLineEdit;
    DotquadPart *nextLineEdit;
    AddressModel *addressModel = nullptr;
    FieldFocusWatcher *focusWatcher = nullptr;
    int fieldIndex = 0;
    // Set while QLineEdit handles a key, so that an entry completed by that key is checked
    // once the toolkit is done with it (see slot_text_Edited).
    bool handlingKey = false;
    QString pendingEntry;
    // A tool tip due once the key that made the refused entry is released: on some platforms
    // Qt's tool tip hides at any key event, that release included.
    QString pendingTip;
    // Set while an entry completed by a key is checked.
    bool tipOnRelease = false;
};

#endif // DOTQUADPART_H
