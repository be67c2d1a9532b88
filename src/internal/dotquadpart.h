// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADPART_H
#define DOTQUADPART_H

#include "fieldmodel.h"
#include "fieldcontroller.h"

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

// One octet of the address. Internal: the editor creates four and links each to the editor's
// model and to its controller, which knows the neighbours. A field turns its events (keys, input
// methods, focus, its menu, the clipboard and drops) into the controller's calls, which decide what
// they do; it never knows the editor.
class DotquadPart : public QLineEdit
{
    Q_OBJECT

public:
    explicit DotquadPart(QWidget *parent = nullptr);

    // Field `index` of the editor whose state `model` holds and whose input `controller`
    // decides; both null while the editor dies.
    void setModel(FieldModel *model, FieldController *controller, int index);
    FieldModel *model() const { return addressModel; }
    int index() const { return fieldIndex; }
    void setFocusWatcher(FieldFocusWatcher *watcher) { focusWatcher = watcher; }

    // Three digits whole: narrower, the line edit scrolls its text and shows "92" for 192.
    QSize minimumSizeHint() const override;
    // The width QLineEdit needs inside its margins to show three digits of `font` unscrolled:
    // the digits, the cursor, the bearings it allows for and its two pixels a side.
    static int octetWidth(const QFont &font, const QStyle *style);

    // What the controller has the field do (see FieldController::FrontEnd).
    void forwardEvent(QEvent *event);
    void repairCursor();
    void showWarningBox(const QString &message);
    void showWarningTip(const QString &message);
    void hideWarningTip();

protected:
    // A field of another family: its own validator (which the field takes as its child) and
    // length from the start, so that no octet validator is built only to be replaced.
    DotquadPart(QValidator *validator, int maxLength, QWidget *parent);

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
    void undoOrRedo(bool redo);

    // The context menu's paste and copy (fieldclipboard.cpp).
    void pasteFromClipboard();
    void copyAddress();

    FieldModel *addressModel = nullptr;
    FieldController *controller = nullptr;
    FieldFocusWatcher *focusWatcher = nullptr;
    int fieldIndex = 0;
};

#endif // DOTQUADPART_H
