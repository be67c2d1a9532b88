// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADPART_H
#define DOTQUADPART_H

#include <QLineEdit>
#include <QString>
#include <QStringList>

class DotquadPart;

// Hears a field's focus changes, after the field's own handling: the editor makes its four
// fields one unit of focus.
class FieldFocusWatcher
{
public:
    virtual void fieldFocusIn(DotquadPart *field, Qt::FocusReason reason) = 0;
    // The last the field does with the event: the watcher may let the field be deleted.
    virtual void fieldFocusOut(DotquadPart *field, Qt::FocusReason reason) = 0;

protected:
    ~FieldFocusWatcher() = default;
};

// One octet of the address. Internal: the editor creates four and links each to its
// neighbours. A field knows its neighbours and the address rules, never the editor: it tells
// its watcher of its focus changes.
class DotquadPart : public QLineEdit
{
    Q_OBJECT

public:
    explicit DotquadPart(QWidget *parent = nullptr);

    void setPrevLineEdit(DotquadPart *lineEdit);
    void setNextLineEdit(DotquadPart *lineEdit);
    void setFocusWatcher(FieldFocusWatcher *watcher) { focusWatcher = watcher; }
    FieldFocusWatcher *watcher() const { return focusWatcher; }

    // The texts of the four linked fields, left to right.
    QStringList texts() const;
    // The canonical address the four linked fields hold, or an empty string.
    QString address() const;

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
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
    void warnOutOfRange(int value);
    const DotquadPart *firstField() const;
    DotquadPart *firstField();
    void undoOrRedo(bool redo);
    void repairCursor();

    // The clipboard, the context menu and drops (fieldclipboard.cpp).
    bool pasteOrCopyKey(QKeyEvent *event);
    QStringList octetsToPaste(const QString &text) const;
    void pasteOctets(const QStringList &octets);
    void pasteFromClipboard();
    void copyAddress();

    DotquadPart *prevLineEdit;
    DotquadPart *nextLineEdit;
    FieldFocusWatcher *focusWatcher = nullptr;
    // Set while QLineEdit handles a key, so that an entry completed by that key is checked
    // once the toolkit is done with it (see slot_text_Edited).
    bool handlingKey = false;
    QString pendingEntry;
};

#endif // DOTQUADPART_H
