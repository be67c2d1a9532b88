// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef ADDRESSMODEL_H
#define ADDRESSMODEL_H

#include "addressrules.h"
#include "fieldmodel.h"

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
class AddressModel final : public FieldModel
{
public:
    // What the front end shows and reports: FieldModel's reports, and IPv4's own.
    class View : public FieldModel::View
    {
    public:
        // Before any warning; `source` says whether the person is to be warned.
        virtual void octetRejected(int field, const QString &text, const QString &message,
                                   Source source) = 0;
        virtual void modeChanged() = 0;
        // An IPv4 paste brings no zone.
        void zonePasted(const QString &) final { }

    protected:
        ~View() = default;
    };

    // `owner` as FieldModel's.
    AddressModel(QObject *owner, View *view);

    View *view() const { return frontEnd; }

    // --- The fields' texts and the address they make.
    QString text(int field) const override { return texts[field]; }
    QStringList fieldTexts() const override;
    // "%1.%2.%3.%4" with the texts as they stand.
    QString dottedText() const;
    // The canonical address within the mode and the ranges, or ""; derived once per change.
    QString address() const override;
    // Complete, or all four fields empty: what a line edit's hasAcceptableInput() answers.
    bool isAcceptable() const override;
    // The address as a number, 0 and false while it is empty.
    quint32 number(bool *ok) const;

    void fieldChanged(int field, const QString &text) override;

    // --- What the fields take.
    AddressRules::Mode mode() const { return constraints.mode; }
    void setMode(AddressRules::Mode mode);
    AddressRules::Range range(int field) const { return constraints.ranges[field]; }
    // Ignored for a field outside 0 to 3 or an invalid range; false then.
    bool setRange(int field, int minimum, int maximum);
    const AddressRules::Constraints &rules() const { return constraints; }
    // Whether field `field` is checked when focus leaves it: in a netmask, or with a range.
    bool checksOnLeaving(int field) const override;
    bool checksWhole() const override { return constraints.mode == AddressRules::Mode::Netmask; }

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
    bool requestText(int field, const QString &text, Source source) override;
    // Assistive technology sets the editor's whole value: as the setter, or empty to clear; on
    // a read-only editor nothing, and an octet a field's check refuses is reported.
    bool requestAddress(const QString &text, Source source) override;
    QString fieldName(int field, const QString &editorName) const override;

    // The verdict on an entry the person made in field `field`, and the message a refusal
    // gets; with Refusal::None, nothing to say.
    AddressRules::Refusal checkEntry(int field, const QString &entry) const override;
    QString refusalMessage(int field, const AddressRules::Refusal &refusal) const override;
    // Reports a refusal of `entry` in field `field`. False when the report deleted the model.
    bool reject(int field, const QString &entry, const QString &message, Source source) override;
    // Puts in place of a refused `entry` what the rules of this moment replace it with: the
    // mode or a range may have changed since the refusal, while its warning was open. An entry
    // those rules take stays, and so does a text the field meanwhile got instead. False when
    // that deleted the model.
    bool replace(int field, const QString &entry) override;

    // A pasted or dropped text in field `field`: a whole address (also "a.b.c.d/N", and a
    // netmask's "/N" or "N") fills all four fields, a run of octets this field and those after
    // it; taken whole or not at all. A longer text that holds no address changes nothing
    // (Ignored); a shorter one is the field's own paste (NoAddress).
    // The verdict on pasting `text` into field `field`; nothing changes.
    Paste judgePaste(int field, const QString &text) const override;

    // The check of a whole netmask, once the person is done with it: which field breaks the
    // ones-then-zeros order, with the refusal and the replacement; field -1 when none does.
    AddressRules::MaskCheck checkMask() const override;
    // Puts in place of four `refused` texts the mask that checkMask() now gives them, as
    // replace() does for one field. False when that deleted the model.
    bool replaceMask(const QStringList &refused) override;

private:
    View *const frontEnd;
    QString texts[4];
    AddressRules::Constraints constraints;
    mutable QString cachedAddress;
    mutable bool addressStale = false;
};

#endif // ADDRESSMODEL_H
