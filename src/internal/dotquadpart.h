// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADPART_H
#define DOTQUADPART_H

#include "addressrules.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <memory>

class DotquadPart;

// Hears what a field has to tell the editor: its focus changes, after the field's own handling
// (the editor makes its four fields one unit of focus), its refusals and its pastes. A plain
// interface rather than signals: it costs an editor no connections.
class FieldWatcher
{
public:
    virtual void fieldFocusIn(DotquadPart *field, Qt::FocusReason reason) = 0;
    // The last the field does with the event: the watcher may let the field be deleted.
    virtual void fieldFocusOut(DotquadPart *field, Qt::FocusReason reason) = 0;
    // Before any warning; the watcher may let the field be deleted.
    virtual void entryRefused(int field, const QString &text, const QString &message) = 0;
    // Around a paste, which sets several fields: the address settles only at the end, when the
    // watcher may let the field be deleted.
    virtual void pasteStarted() = 0;
    virtual void pasteFinished() = 0;
    // A pasted "a.b.c.d/N" filled the fields; N is its prefix length.
    virtual void prefixPasted(int prefixLength) = 0;

protected:
    ~FieldWatcher() = default;
};

// One octet of the address. Internal: the editor creates four and links each to its
// neighbours. A field knows its neighbours and the address rules, never the editor: it tells
// its watcher what the editor has to hear.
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
    void setWatcher(FieldWatcher *watcher) { fieldWatcher = watcher; }
    FieldWatcher *watcher() const { return fieldWatcher; }

    // The texts of the four linked fields, left to right.
    QStringList texts() const;
    // The canonical address the four linked fields hold, within their ranges and, for a
    // netmask, contiguous; or an empty string.
    QString address() const;

    AddressRules::Mode mode() const;
    void setMode(AddressRules::Mode mode);
    AddressRules::Range range() const;
    void setRange(const AddressRules::Range &range);
    // The mode and the ranges of the four linked fields.
    AddressRules::Constraints constraints() const;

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
    QString refusalMessage(const AddressRules::Refusal &refusal) const;
    bool refuseEntry(const QString &entry, const QString &message, const QString &replacement);
    void showWarningBox(const QString &message);
    void showWarningTip(const QString &message);
    int index() const;
    const DotquadPart *firstField() const;
    DotquadPart *firstField();
    void undoOrRedo(bool redo);
    void repairCursor();

    // The clipboard, the context menu and drops (fieldclipboard.cpp).
    struct Paste
    {
        QStringList octets;
        int prefix = -1; // of a pasted "a.b.c.d/N", reported once the fields are filled
    };
    bool pasteOrCopyKey(QKeyEvent *event);
    Paste pasteOf(const QString &text) const;
    void applyPaste(const Paste &paste);
    void pasteOctets(const QStringList &octets);
    void pasteFromClipboard();
    void copyAddress();

    DotquadPart *prevLineEdit;
    DotquadPart *nextLineEdit;
    FieldWatcher *fieldWatcher = nullptr;
    // Set while QLineEdit handles a key, so that an entry completed by that key is checked
    // once the toolkit is done with it (see slot_text_Edited).
    bool handlingKey = false;
    QString pendingEntry;
    // A netmask's mode or a range of its own; made only for the fields that have them, so a
    // default field costs what a 1.1 field does.
    struct Checks
    {
        AddressRules::Mode mode;
        AddressRules::Range range;
    };
    std::unique_ptr<Checks> checks;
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
