// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ADDRESSMODEL_H
#define ADDRESSMODEL_H

#include "addressrules.h"

#include <QPointer>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

// The state of one address editor, whatever draws it: the texts of its four fields, the mode,
// the fields' ranges, the warning style, read-only, and the address they make. Every change of
// a field's text passes through here; the model asks the rules once and reports once, through
// the front end's View. QtCore only: the widget and the Qt Quick field use it alike.
//
// The front end's slots may delete the front end, and the model with it, on any report: after
// each report the model touches nothing of itself unless its owner still lives.
class AddressModel
{
public:
    // How a refusal is told to the person; Dotquad::WarningStyle, value for value.
    enum WarningStyle { DialogWarning, ToolTipWarning, NoWarning };

    // Where a request comes from: only a person's is warned about in the warning style.
    enum class Source { Person, Host, Assistive };

    // What the front end shows and reports. The model calls it; nothing here calls the model
    // back except fieldChanged(), from showText().
    class View
    {
    public:
        // Puts `text` into field `field`; the front end's field then tells fieldChanged().
        virtual void showText(int field, const QString &text) = 0;
        // A change the model made to field `field` is done: the front end may report the field's
        // change now, outside its own text-setting code.
        virtual void textShown(int field) = 0;
        virtual void addressChanged(const QString &address) = 0;
        // Before any warning; `source` says whether the person is to be warned.
        virtual void octetRejected(int field, const QString &text, const QString &message,
                                   Source source) = 0;
        virtual void prefixPasted(int prefixLength) = 0;
        virtual void modeChanged() = 0;
        virtual void warningStyleChanged() = 0;
        virtual void readOnlyChanged() = 0;

    protected:
        ~View() = default;
    };

    // `owner` is the front end's object that owns the model; while it lives, the model does.
    AddressModel(QObject *owner, View *view);
    ~AddressModel();
    AddressModel(const AddressModel &) = delete;
    AddressModel &operator=(const AddressModel &) = delete;

    View *view() const { return frontEnd; }

    // One change, however many fields it sets: addressChanged waits while one lives, and the
    // outermost reports the address the change left, once, if it differs from the last one
    // reported. Nests. Safe when a report deletes the model.
    class Change
    {
    public:
        explicit Change(AddressModel *model);
        ~Change();
        Change(const Change &) = delete;
        Change &operator=(const Change &) = delete;

    private:
        friend class AddressModel;
        AddressModel *model;
        Change *outer;
        // Set when the model dies while this change is open; no atomic guard on every key.
        bool modelGone = false;
    };

    // Holds reports back as a Change does, past the end of the request that started it: an
    // entry that Qt's line edit completed is checked on the next turn of the event loop, and
    // its address is reported only after that check. Each hold is released once.
    void holdReports() { ++holds; }
    void releaseReports();

    // --- The fields' texts and the address they make.
    int fieldCount() const { return 4; }
    // The most characters a field holds.
    int fieldWidth() const { return AddressRules::longestOctet; }
    QString text(int field) const { return texts[field]; }
    QStringList fieldTexts() const;
    // "%1.%2.%3.%4" with the texts as they stand.
    QString dottedText() const;
    // The canonical address within the mode and the ranges, or ""; derived once per change.
    QString address() const;
    // Complete, or all four fields empty: what a line edit's hasAcceptableInput() answers.
    bool isAcceptable() const;
    // The address as a number, 0 and false while it is empty.
    quint32 number(bool *ok) const;

    // Field `field` now holds `text`, whatever changed it, the person's typing inside Qt's own
    // line-edit code included. Outside a Change the address is reported on the next turn of the
    // event loop, where that code is no longer on the stack.
    void fieldChanged(int field, const QString &text);
    // Whether field `field`'s change comes from the model (showText), not from the person.
    bool isShowing(int field) const { return showing == field; }

    // --- What the fields take.
    AddressRules::Mode mode() const { return constraints.mode; }
    void setMode(AddressRules::Mode mode);
    AddressRules::Range range(int field) const { return constraints.ranges[field]; }
    // Ignored for a field outside 0 to 3 or an invalid range; false then.
    bool setRange(int field, int minimum, int maximum);
    const AddressRules::Constraints &rules() const { return constraints; }
    // Whether field `field` is checked when focus leaves it: in a netmask, or with a range.
    bool checksOnLeaving(int field) const;

    WarningStyle warningStyle() const { return style; }
    // Ignored for a value that is no WarningStyle.
    void setWarningStyle(int style);
    bool isReadOnly() const { return readOnly; }
    void setReadOnly(bool readOnly);

    // --- Requests: the host's, assistive technology's and a paste's changes, judged here
    // before any field changes. What the person types is not asked first: the field's validator
    // lets it in, fieldChanged() hears of it, and its completion check (checkEntry) comes later.

    // The host's setter: a whole dotted address that the mode and ranges take fills all four
    // fields as written; anything else changes nothing. True when taken.
    bool setAddressText(const QString &text);
    // Empties the four fields.
    void clear();
    // The person or assistive technology sets field `field`'s whole text. Refused on a
    // read-only editor; an octet the field's check refuses is reported (octetRejected) and
    // changes nothing; a text that is neither empty nor an octet is refused silently.
    bool requestText(int field, const QString &text, Source source);
    // Assistive technology sets the editor's whole value: as the setter, or empty to clear; on
    // a read-only editor nothing, and an octet a field's check refuses is reported.
    bool requestAddress(const QString &text, Source source);

    // The verdict on an entry the person made in field `field`, and the message a refusal
    // gets; with Refusal::None, nothing to say.
    AddressRules::Refusal checkEntry(int field, const QString &entry) const;
    QString refusalMessage(int field, const AddressRules::Refusal &refusal) const;
    // Reports a refusal of `entry` in field `field`. False when the report deleted the model.
    bool reject(int field, const QString &entry, const QString &message, Source source);
    // Puts in place of a refused `entry` what the rules of this moment replace it with: the
    // mode or a range may have changed since the refusal, while its warning was open. An entry
    // those rules take stays, and so does a text the field meanwhile got instead. False when
    // that deleted the model.
    bool replace(int field, const QString &entry);

    // A pasted or dropped text in field `field`: a whole address (also "a.b.c.d/N", and a
    // netmask's "/N" or "N") fills all four fields, a run of octets this field and those after
    // it; taken whole or not at all. A longer text that holds no address changes nothing
    // (Ignored); a shorter one is the field's own paste (NoAddress).
    struct Paste
    {
        enum Outcome { NoAddress, Taken, Refused, Ignored };
        Outcome outcome = NoAddress;
        QStringList octets; // for fields first .. first + octets.size() - 1
        int first = 0;
        int prefix = -1; // of a pasted "a.b.c.d/N", reported after the address
        int refusedField = -1;
        QString refused; // the offending text, and the message of its refusal
        QString message;
    };
    // The verdict on pasting `text` into field `field`; nothing changes.
    Paste judgePaste(int field, const QString &text) const;
    // Fills the fields as `paste` says, or reports its refusal (octetRejected) and changes
    // nothing. False when that deleted the model.
    bool paste(const Paste &paste, Source source);

    // The check of a whole netmask, once the person is done with it: which field breaks the
    // ones-then-zeros order, with the refusal and the replacement; field -1 when none does.
    AddressRules::MaskCheck checkMask() const;
    // Puts in place of four `refused` texts the mask that checkMask() now gives them, as
    // replace() does for one field. False when that deleted the model.
    bool replaceMask(const QStringList &refused);

private:
    void show(int field, const QString &text);
    // Shows `octets` in the fields from `first` on, each reported; false once the model is gone.
    bool showAll(int first, const QStringList &octets);
    void settle();

    QObject *const owner;
    View *const frontEnd;
    QString texts[4];
    AddressRules::Constraints constraints;
    mutable QString cachedAddress;
    mutable bool addressStale = false;
    QString reportedAddress;
    int openChanges = 0;
    int holds = 0;
    Change *innermostChange = nullptr;
    int pendingPrefix = -1;
    int showing = -1;
    bool settlePosted = false;
    WarningStyle style = DialogWarning;
    bool readOnly = false;
};

#endif // ADDRESSMODEL_H
