// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADPART_H
#define DOTQUADPART_H

#include <QLineEdit>
#include <QString>
#include <QStringList>

// One octet of the address. Internal: the editor creates four and links each to its
// neighbours. A field knows its neighbours and the address rules, never the editor, which
// watches its fields' events where it needs to. The first field speaks for all four: its
// signals carry what any of them has to tell, so the editor connects to one field only.
class DotquadPart : public QLineEdit
{
    Q_OBJECT

public:
    // How a refused entry is told to the person; the editor's WarningStyle, value for value.
    enum Warning : unsigned char { DialogWarning, ToolTipWarning, NoWarning };

    explicit DotquadPart(QWidget *parent = nullptr);

    // Set on the first field; every field asks it.
    void setWarning(Warning warning);
    Warning warning() const;

    void setPrevLineEdit(DotquadPart *lineEdit);
    void setNextLineEdit(DotquadPart *lineEdit);

    // The texts of the four linked fields, left to right.
    QStringList texts() const;
    // The canonical address the four linked fields hold, or an empty string.
    QString address() const;

Q_SIGNALS:
    // Emitted before any warning; a slot may delete the editor.
    void entryRefused(int field, const QString &text, const QString &message);
    // Around a paste, which sets several fields: the address settles only at the end.
    void pasteStarted();
    void pasteFinished();

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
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
    // False when this field was deleted on the way.
    bool refuseEntry(const QString &entry, const QString &message, const QString &replacement);
    void showWarningBox(const QString &message);
    void showWarningTip(const QString &message);
    int index() const;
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
    // Set while QLineEdit handles a key, so that an entry completed by that key is checked
    // once the toolkit is done with it (see slot_text_Edited).
    bool handlingKey = false;
    QString pendingEntry;
    // A tool tip due once the key that made the refused entry is released: on some platforms
    // Qt's tool tip hides at any key event, that release included.
    QString pendingTip;
    // Set while an entry completed by a key is checked.
    bool tipOnRelease = false;
    // This field's tool tip may still be up; the next key takes it away.
    bool tipShown = false;
    Warning warningStyle = DialogWarning;
};

#endif // DOTQUADPART_H
