// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef FIELDMODEL_H
#define FIELDMODEL_H

#include "addressrules.h"

#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

// What the controller asks of an editor's state, whatever the address family: AddressModel for
// IPv4's four octets, Ipv6Model for IPv6's eight groups. The family enters here and nowhere in
// the controller: the number of fields and their width (the constructor's), what an entry, a
// paste and a whole address are (the virtual functions), and whether the keys are read as the
// text they spell (spellsKeys()). The separator keys of IPv4 are separatorkeys.h's, IPv6's ":"
// the typing model's.
//
// Also the part both families share: the reports every front end hears (View), the warning
// style, read-only, putting texts into the fields, and reporting the address, held back while
// a change is open. The front end's slots may delete the front end, and the model with it, on
// any report: after each report the model touches nothing of itself unless its owner lives.
class FieldModel
{
public:
    // How a refusal is told to the person; Dotquad::WarningStyle, value for value.
    enum WarningStyle { DialogWarning, ToolTipWarning, NoWarning };

    // Where a request comes from: only a person's is warned about in the warning style.
    enum class Source { Person, Host, Assistive };

    // What the front end shows and reports, for either family; each family's View adds its own
    // reports. The model calls it; nothing here calls the model back except fieldChanged(), from
    // showText().
    class View
    {
    public:
        // Puts `text` into field `field`; the front end's field then tells fieldChanged().
        virtual void showText(int field, const QString &text) = 0;
        // A change the model made to field `field` is done: the front end may report the field's
        // change now, outside its own text-setting code.
        virtual void textShown(int field) = 0;
        virtual void addressChanged(const QString &address) = 0;
        // After the address a paste brought: its "/N", then its "%zone" (IPv6's).
        virtual void prefixPasted(int prefixLength) = 0;
        virtual void zonePasted(const QString &zone) = 0;
        virtual void warningStyleChanged() = 0;
        virtual void readOnlyChanged() = 0;

    protected:
        ~View() = default;
    };

    virtual ~FieldModel();
    FieldModel(const FieldModel &) = delete;
    FieldModel &operator=(const FieldModel &) = delete;

    // One change, however many fields it sets: addressChanged waits while one lives, and the
    // outermost reports the address the change left, once, if it differs from the last one
    // reported. Nests. Safe when a report deletes the model.
    class Change
    {
    public:
        explicit Change(FieldModel *model);
        ~Change();
        Change(const Change &) = delete;
        Change &operator=(const Change &) = delete;

    private:
        friend class FieldModel;
        FieldModel *model;
        Change *outer;
        // Set when the model dies while this change is open; no atomic guard on every key.
        bool modelGone = false;
    };

    // Holds reports back as a Change does, past the end of the request that started it: an
    // entry that Qt's line edit completed is checked on the next turn of the event loop, and
    // its address is reported only after that check. Each hold is released once.
    void holdReports() { ++holds; }
    void releaseReports();

    int fieldCount() const { return count; }
    // The most characters a field holds.
    int fieldWidth() const { return width; }
    WarningStyle warningStyle() const { return style; }
    // Ignored for a value that is no WarningStyle.
    void setWarningStyle(int style);
    bool isReadOnly() const { return readOnly; }
    void setReadOnly(bool readOnly);

    // Field `field` now holds `text`, whatever changed it, the person's typing inside the
    // toolkit's own line-edit code included. Outside a Change the address is reported on the
    // next turn of the event loop, where that code is no longer on the stack.
    virtual void fieldChanged(int field, const QString &text) = 0;
    // Whether field `field`'s change comes from the model (showText), not from the person.
    bool isShowing(int field) const { return showing == field; }

    virtual QString text(int field) const = 0;
    virtual QStringList fieldTexts() const = 0;
    // The canonical address, or "" while it is incomplete or no address.
    virtual QString address() const = 0;
    // Complete, or all fields empty: what a line edit's hasAcceptableInput() answers.
    virtual bool isAcceptable() const = 0;

    // Assistive technology's edits of field `field`'s whole text and of the whole value, as the
    // family's setter takes them (see AddressModel's).
    virtual bool requestText(int field, const QString &text, Source source) = 0;
    virtual bool requestAddress(const QString &text, Source source) = 0;
    // The spoken name of field `field`; `editorName` as for Messages::octetName().
    virtual QString fieldName(int field, const QString &editorName) const = 0;

    // --- The checks of the person's entries (see AddressModel for IPv4's).
    virtual bool checksOnLeaving(int field) const = 0;
    // Whether the whole address is checked on Return and when focus leaves the editor, as a
    // netmask is.
    virtual bool checksWhole() const = 0;
    virtual AddressRules::Refusal checkEntry(int field, const QString &entry) const = 0;
    virtual QString refusalMessage(int field, const AddressRules::Refusal &refusal) const = 0;
    // Reports a refusal of `entry` in field `field`. False when the report deleted the model.
    virtual bool reject(int field, const QString &entry, const QString &message, Source source) = 0;
    virtual bool replace(int field, const QString &entry) = 0;
    virtual AddressRules::MaskCheck checkMask() const = 0;
    virtual bool replaceMask(const QStringList &refused) = 0;

    // A pasted or dropped text in field `field`: `fields` for fields first .. first +
    // fields.size() - 1, taken whole or not at all. A longer text that holds no address changes
    // nothing (Ignored); a shorter one is the field's own paste (NoAddress).
    struct Paste
    {
        enum Outcome { NoAddress, Taken, Refused, Ignored };
        Outcome outcome = NoAddress;
        QStringList octets;
        int first = 0;
        int prefix = -1; // of a pasted "address/N", reported after the address
        QString zone; // of a pasted IPv6 "address%zone", reported after the prefix
        int refusedField = -1;
        QString refused; // the offending text, and the message of its refusal
        QString message;
    };
    // The verdict on pasting `text` into field `field`; nothing changes.
    virtual Paste judgePaste(int field, const QString &text) const = 0;
    // Fills the fields as `paste` says, or reports its refusal and changes nothing; the prefix
    // and the zone are reported after the address. False when that deleted the model.
    virtual bool paste(const Paste &paste, Source source);

    // --- A family whose keys are read as the text they spell (IPv6's "::"): the controller
    // hands it every printable key and Backspace of a writable field instead of the field.
    bool spellsKeys() const { return spelling; }
    // The key `key` (a null QChar for Backspace) typed in field `field`, which shows its text
    // `selected` or the cursor at its end; `restart` when the focus or the text changed since the
    // last key. The field the focus goes to, its text selected as `*selectNow` says; -1 when the
    // key is refused and nothing changed.
    virtual int spell(int field, QChar key, bool selected, bool restart, bool *selectNow);

protected:
    // `owner` is the front end's object that owns the model; while it lives, the model does.
    FieldModel(QObject *owner, View *view, int count, int width, bool spellsKeys);
    // A field's text changed: outside a Change the address is reported on the next turn of the
    // event loop, where the toolkit's code that made the change is no longer on the stack.
    void changed();
    // Reports the address if it changed, then what a paste brought with it, once no change is
    // open and no report held.
    void settle();
    bool reportsHeld() const { return openChanges > 0 || holds > 0; }

    // Puts `text` into field `field` through the view, the change marked as the model's.
    void show(int field, const QString &text);
    // Field `field`'s text set on request, as one Change: nothing when it holds `text` already.
    void showRequested(int field, const QString &text);
    // Shows `texts` in the fields from `first` on, each reported; false once the model is gone.
    bool showAll(int first, const QStringList &texts);

    QObject *const owner;
    WarningStyle style = DialogWarning;
    bool readOnly = false;

private:
    View *const reportsTo;
    const int count;
    const int width;
    const bool spelling;
    int openChanges = 0;
    int holds = 0;
    Change *innermostChange = nullptr;
    bool settlePosted = false;
    int showing = -1;
    QString reportedAddress;
    int pendingPrefix = -1;
    QString pendingZone;
};

#endif // FIELDMODEL_H
