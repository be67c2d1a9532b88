// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADPART_H
#define DOTQUADPART_H

#include <QLineEdit>
#include <QString>
#include <QStringList>

// One octet of the address. Internal: the editor creates four and links each to its neighbours.
class DotquadPart : public QLineEdit
{
    Q_OBJECT

public:
    explicit DotquadPart(QWidget *parent = nullptr);

    void setPrevLineEdit(DotquadPart *lineEdit);
    void setNextLineEdit(DotquadPart *lineEdit);
    // Told by the editor of every change of this field's text.
    void markChanged() { changedSinceFinished = true; }

    // Where the character at `offset` is drawn, in the field's coordinates; invalid past the end.
    QRect characterRect(int offset) const;
    // Stores the text last told to assistive technology and returns the one before it.
    QString exchangeAnnouncedText(const QString &text);

protected:
    bool event(QEvent *event) override;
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
    void moveToPrev();
    void moveToNext();
    bool canAdvance() const;
    QStringList octetsToPaste(const QString &text) const;
    void pasteOctets(const QStringList &octets);
    void pasteFromClipboard();
    QString address() const;
    void completeEntry(const QString &entry);
    void warnOutOfRange(int value);
    bool tabToNeighbour(const QKeyEvent *event);
    bool isOwnWindow(const QWidget *window) const;
    DotquadPart *firstField();
    bool takeChanges();

    DotquadPart *prevLineEdit;
    DotquadPart *nextLineEdit;
    // Set while QLineEdit handles a key, so that an entry completed by that key is checked
    // once the toolkit is done with it (see slot_text_Edited).
    bool handlingKey = false;
    QString pendingEntry;
    // Set while the editor, as one unit, has the focus through this field: the editor then
    // receives FocusIn when focus comes from outside and FocusOut when it leaves, never for a
    // move between its own fields.
    bool holdsEditorFocus = false;
    // QLineEdit's rule for editingFinished on focus loss: only after a change since the last.
    bool changedSinceFinished = false;
    // The text assistive technology was last told of, so a change can say what it replaced.
    QString announcedText;
};

#endif // DOTQUADPART_H
