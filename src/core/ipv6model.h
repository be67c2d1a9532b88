// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef IPV6MODEL_H
#define IPV6MODEL_H

#include "fieldmodel.h"
#include "ipv6rules.h"
#include "ipv6typing.h"

#include <QString>
#include <QStringList>

// The state of one IPv6 editor, whatever draws it: the texts of its eight groups, the warning
// style, read-only, and the address they make, as AddressModel is IPv4's. The person's keys are
// read by the typing model (Ipv6Typing) as the text they spell; every other change passes the
// rules (Ipv6Rules). No mode and no ranges: any eight groups are an address. QtCore only.
class Ipv6Model final : public FieldModel
{
public:
    // FieldModel's reports, and IPv6's own.
    class View : public FieldModel::View
    {
    public:
        // As AddressModel::View::octetRejected().
        virtual void groupRejected(int field, const QString &text, const QString &message,
                                   Source source) = 0;

    protected:
        ~View() = default;
    };

    Ipv6Model(QObject *owner, View *view);

    View *view() const { return frontEnd; }

    QString text(int field) const override { return texts[field]; }
    QStringList fieldTexts() const override;
    // The eight groups joined by ":", as they stand.
    QString joinedText() const;
    // RFC 5952's text, or "" while a group is empty; derived once per change.
    QString address() const override;
    bool isAcceptable() const override;
    // The address as numbers; false while there is none.
    bool groups(Ipv6Rules::Address *address) const;

    void fieldChanged(int field, const QString &text) override;

    // The host's setter: any form the rules read fills the eight groups as RFC 5952 writes
    // them; anything else changes nothing. True when taken.
    bool setAddressText(const QString &text);
    void setAddress(const Ipv6Rules::Address &address);
    void clear();
    // Assistive technology sets group `field`'s whole text, or the whole value: refused on a
    // read-only editor, and silently for what no group or no address is, as the fields'
    // validator refuses it.
    bool requestText(int field, const QString &text, Source source) override;
    bool requestAddress(const QString &text, Source source) override;
    QString fieldName(int field, const QString &editorName) const override;

    // Every group of four hex digits or fewer is taken: no entry is refused, none checked on
    // leaving, no whole check.
    bool checksOnLeaving(int) const override { return false; }
    bool checksWhole() const override { return false; }
    AddressRules::Refusal checkEntry(int, const QString &) const override { return {}; }
    QString refusalMessage(int, const AddressRules::Refusal &) const override { return {}; }
    bool reject(int field, const QString &entry, const QString &message, Source source) override;
    bool replace(int, const QString &) override { return true; }
    AddressRules::MaskCheck checkMask() const override { return {}; }
    bool replaceMask(const QStringList &) override { return true; }

    // A pasted or dropped text, in any field: the whole address (Ipv6Rules::judgePaste()).
    Paste judgePaste(int field, const QString &text) const override;
    bool paste(const Paste &paste, Source source) override;

    int spell(int field, QChar key, bool selected, bool restart, bool *selectNow) override;

private:
    // FieldModel::showAll() of all eight groups, after which the typing starts again.
    bool showAll(const QStringList &groups);

    View *const frontEnd;
    QString texts[Ipv6Rules::groupCount];
    Ipv6Typing typing;
    // A text changed outside the typing: it starts again from the fields at the next key.
    bool typingStale = false;
    mutable QString cachedAddress;
    mutable bool addressStale = false;
};

#endif // IPV6MODEL_H
