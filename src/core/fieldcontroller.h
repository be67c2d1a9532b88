// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef FIELDCONTROLLER_H
#define FIELDCONTROLLER_H

#include "fieldmodel.h"

#include <QPointer>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QObject;
QT_END_NAMESPACE

// What the person's input does to an editor, for every front end: a front end turns its
// fields' events into the calls below and carries out what the controller tells its FrontEnd.
// The controller asks the model for the texts, the rules and the verdicts, and never knows a
// toolkit's field. The address family is the model's (FieldModel): the number of fields, their
// width and the separators are the model's and the rules' (fieldCount(), fieldWidth(),
// separatorkeys.h), and a family that reads the keys as the text they spell takes them whole
// (FieldModel::spell()); none of it is written here.
//
// Any call into the front end or the model may let a slot delete the editor, the controller
// with it: after each, the controller touches nothing of itself unless its owner still lives.
class FieldController
{
public:
    // Where the front ends differ on purpose; each front end sets them once.
    struct Options
    {
        // Return and Enter move on to the next field while the address is incomplete, as an
        // on-screen keyboard's digits may come with no separator (Qt Quick); otherwise Return
        // finishes the editor at once (the widget).
        bool enterMovesOn = false;
        // A tool tip due to a key waits for the key's release: on some platforms the widgets'
        // tool tip hides at any key event, that release included (the widget).
        bool tipAfterKeyRelease = false;
        // The warning dialog lives inside the editor and returns at once: the replacement
        // waits for warningClosed(), and while it is open the keys of the fields and of the
        // dialog's button come to keyPress(); Return, Enter, Escape and Space close it
        // (Qt Quick). Otherwise showWarning() runs
        // the dialog to its end before it returns (the widget's modal message box).
        bool dialogInEditor = false;
    };

    enum class Selection { All, CursorAtEnd, Kept };

    // What a front end does for the controller, field by field.
    class FrontEnd
    {
    public:
        virtual bool hasSelectedText(int field) const = 0;
        virtual bool hasFocus(int field) const = 0;
        // Gives field `field` the focus for `reason`, then selects as `selection` says.
        virtual void focusField(int field, Qt::FocusReason reason, Selection selection) = 0;
        // Selects the whole text of field `field`, the focus staying where it is.
        virtual void selectAll(int field) = 0;
        // Lets field `field`'s input handle `event` itself.
        virtual void forward(int field, QEvent *event) = 0;
        // Puts the cursor back inside field `field`'s text after the toolkit's undo or redo.
        virtual void repairCursor(int field) = 0;
        // Shows `message` at field `field` in `style` (ToolTipWarning or DialogWarning); a
        // dialog closes as Options::dialogInEditor says.
        virtual void showWarning(FieldModel::WarningStyle style, int field,
                                 const QString &message) = 0;
        virtual void hideWarning() = 0;
        // With Options::dialogInEditor: closes the open dialog as its OK does.
        virtual void closeWarning() = 0;
        // The person is done: the Return key `returnKey`, or focus leaving the editor (null).
        virtual void finish(int field, QKeyEvent *returnKey) = 0;

    protected:
        ~FrontEnd() = default;
    };

    // `owner` owns the model, the front end and the controller: while it lives, they do.
    FieldController(FieldModel *model, FrontEnd *frontEnd, QObject *owner, const Options &options);
    FieldController(const FieldController &) = delete;
    FieldController &operator=(const FieldController &) = delete;

    const Options &options() const { return opts; }
    bool isDialogOpen() const { return dialogOpen; }

    // --- The front end's events. Each key or input method event true when taken: the
    // front end then leaves the event alone.

    bool keyPress(int field, QKeyEvent *event);
    void keyRelease(int field, QKeyEvent *event);
    bool inputMethod(int field, QInputMethodEvent *event);
    // Field `field`'s text became `text` by the person's edit (a line edit's textEdited).
    void edited(int field, const QString &text);
    // Tab or Backtab in field `field`; false out of the outer fields, where it is the host's.
    bool tab(int field, bool next);

    // A pasted or dropped text, or the host's paste(), in field `field`: false when it holds no
    // address and is the field's own paste.
    bool paste(int field, const QString &text);
    // The same with the model's verdict already made, as for a drop.
    void takePaste(int field, const FieldModel::Paste &paste);
    // Copy in field `field` with nothing selected, or the menu's "copy address": the whole
    // address. False when there is none to copy.
    bool copyAddress();

    // Field `field` took the focus, for any reason: its text is selected. A press that gave it
    // the focus places the cursor where the toolkit delivers the press after the focus (the
    // widgets); Qt Quick's TextInput has placed it before, so a tap there selects.
    void focusEntered(int field);
    // Field `field` lost the focus: `byPerson` unless the window lost it or a menu took it;
    // `leavesEditor` when no field of the editor took it.
    void focusLeft(int field, bool byPerson, bool leavesEditor);

    // With Options::dialogInEditor: the dialog closed; what it held back follows.
    void warningClosed();

    // Whether assistive technology hears an alert of a refusal from `source`: its own refused
    // edit always, a person's where no box tells of it.
    bool alertsRefusal(FieldModel::Source source) const;

private:
    bool pasteOrCopyKey(int field, QKeyEvent *event);
    bool spelledKey(int field, QKeyEvent *event);
    void spell(int field, QChar key);
    bool returnKey(int field, QKeyEvent *event);
    bool canAdvance(int field) const;
    void moveToPrev(int field);
    void moveToNext(int field);
    void completeEntry(int field, const QString &entry);
    void checkLeftEntry(int field, const QString &entry);
    bool refuse(int field, const QString &entry, const AddressRules::Refusal &refusal, bool moveOn);
    bool refuseWholeMask();
    void warn(int field, const QString &message);
    void showTip(int field, const QString &message);
    void selectFocused();
    bool isLast(int field) const { return field == model->fieldCount() - 1; }

    FieldModel *const model;
    FrontEnd *const frontEnd;
    QObject *const owner;
    const Options opts;

    // The field handling a forwarded key, so that an entry the key completes is checked once
    // the input is done with it; -1 otherwise.
    int handlingKey = -1;
    QString pendingEntry;
    // Set while an entry completed by a key is checked (Options::tipAfterKeyRelease).
    bool keyCompletion = false;
    int pendingTipField = -1;
    QString pendingTip;

    // What an open dialog holds back (Options::dialogInEditor): the replacement, of one
    // field's entry or of a whole mask, and the move to the next field.
    bool dialogOpen = false;
    enum class After { Nothing, Replace, ReplaceMask } after = After::Nothing;
    int afterField = -1;
    QString afterEntry;
    QStringList afterMask;
    bool afterMoveOn = false;
    // With FieldModel::spellsKeys(): the focus or a field's text changed since the last key
    // spelled, and the focus move the spelling makes is under way.
    bool spellingStale = true;
    bool spellingMove = false;
    // The key whose press closed the dialog: its auto-repeats, while it is held, are the
    // dialog's still.
    int closingKey = 0;
};

#endif // FIELDCONTROLLER_H
