// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "addressmodel.h"
#include "messages.h"

#include <QObject>
#include <QStringBuilder>

// Holds the four octet texts of an IPv4 address and decides what may enter them, leaving the rules
// to AddressRules and the telling to the View. Texts and constraints feed a canonical address,
// built when asked for and kept until one of them changes. Requests are checked before they are
// shown, and an entry the constraints refuse goes to octetRejected() with its message. Reports may
// delete the owner, so the replacing methods watch it through a QPointer.
AddressModel::AddressModel(QObject *owner, View *view)
    : FieldModel(owner, view, 4, AddressRules::longestOctet, false)
    , frontEnd(view)
{
}

QStringList AddressModel::fieldTexts() const
{
    return {texts[0], texts[1], texts[2], texts[3]};
}

QString AddressModel::dottedText() const
{
    // Reported on every change of a field: one concatenation, no list and no format to parse.
    const QChar dot = QLatin1Char('.');
    // Empty fields keep their dots: 10 in the first field alone reads as 10 followed by three
    // dots.
    return texts[0] + dot + texts[1] + dot + texts[2] + dot + texts[3];
}

QString AddressModel::address() const
{
    if (addressStale) {
        addressStale = false;
        // An empty field is the common case while typing: no canonical text to build then.
        const bool anyEmpty = texts[0].isEmpty() || texts[1].isEmpty() || texts[2].isEmpty()
                || texts[3].isEmpty();
        cachedAddress = anyEmpty ? QString() : AddressRules::canonical(fieldTexts(), constraints);
    }
    return cachedAddress;
}

bool AddressModel::isAcceptable() const
{
    // Four empty fields are acceptable, a partly filled address is not: 10 in the first field
    // alone leaves address() empty and fails the second test too.
    return !address().isEmpty()
            || (texts[0].isEmpty() && texts[1].isEmpty() && texts[2].isEmpty()
                && texts[3].isEmpty());
}

quint32 AddressModel::number(bool *ok) const
{
    return AddressRules::numberOf(address(), ok);
}

void AddressModel::fieldChanged(int field, const QString &text)
{
    texts[field] = text;
    // Stale before changed(), so that an address read from there on is built from the new text.
    addressStale = true;
    changed();
}

void AddressModel::setMode(AddressRules::Mode mode)
{
    if (mode == constraints.mode)
        return;
    // The texts stay, but what they mean may not: addressChanged follows.
    const Change change(this);
    constraints.mode = mode;
    addressStale = true;
    frontEnd->modeChanged();
}

bool AddressModel::setRange(int field, int minimum, int maximum)
{
    // Refused before the Change opens, so a bad field or range leaves the old range in place.
    if (field < 0 || field > 3 || !AddressRules::isValidRange(minimum, maximum))
        return false;
    const Change change(this);
    constraints.ranges[field] = {minimum, maximum};
    addressStale = true;
    return true;
}

bool AddressModel::checksOnLeaving(int field) const
{
    // In Netmask mode the answer is yes for each field, whatever its range; otherwise just for one
    // whose range differs from the default.
    return constraints.mode == AddressRules::Mode::Netmask
            || !AddressRules::isDefaultRange(constraints.ranges[field]);
}

bool AddressModel::setAddressText(const QString &text)
{
    // Split before the Change opens: a text refused under the constraints leaves the fields
    // untouched.
    const QStringList octets = AddressRules::splitAddress(text, constraints);
    if (octets.isEmpty())
        return false;
    const Change change(this);
    showAll(0, octets);
    return true;
}

void AddressModel::clear()
{
    const Change change(this);
    showAll(0, {QString(), QString(), QString(), QString()});
}

bool AddressModel::requestText(int field, const QString &text, Source source)
{
    if (readOnly || field < 0 || field > 3)
        return false;
    // Empty text skips the checks, so a field can be emptied in any mode and range.
    if (!text.isEmpty()) {
        // What no field can hold, such as a sign or a letter, is refused as the fields'
        // validator refuses it: silently.
        if (AddressRules::digitsValue(text) < 0)
            return false;
        const AddressRules::Refusal refusal = checkEntry(field, text);
        if (refusal.kind != AddressRules::Refusal::None) {
            reject(field, text, refusalMessage(field, refusal), source);
            return false;
        }
    }
    showRequested(field, text);
    return true;
}

bool AddressModel::requestAddress(const QString &text, Source source)
{
    if (readOnly)
        return false;
    if (text.isEmpty()) {
        clear();
        return true;
    }
    if (text.size() > AddressRules::longestAddress)
        return false;
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    // All parts are checked for digits before a refusal is told: 300.1.1.x is turned down silently
    // for its x, with no message about the 300.
    for (const QString &part : parts) {
        if (AddressRules::digitsValue(part) < 0)
            return false;
    }
    for (int i = 0; i < 4; ++i) {
        const AddressRules::Refusal refusal = checkEntry(i, parts.at(i));
        if (refusal.kind != AddressRules::Refusal::None) {
            reject(i, parts.at(i), refusalMessage(i, refusal), source);
            return false;
        }
    }
    // The octets have passed one by one, but the answer is still setAddressText()'s, which splits
    // the whole text under the constraints.
    return setAddressText(text);
}

QString AddressModel::fieldName(int field, const QString &editorName) const
{
    return Messages::octetName(field, editorName);
}

AddressRules::Refusal AddressModel::checkEntry(int field, const QString &entry) const
{
    return AddressRules::checkEntry(entry, constraints.mode, constraints.ranges[field]);
}

QString AddressModel::refusalMessage(int field, const AddressRules::Refusal &refusal) const
{
    return Messages::refusal(refusal, constraints.mode, constraints.ranges[field]);
}

bool AddressModel::reject(int field, const QString &entry, const QString &message, Source source)
{
    // The report may delete the owner, so the result tells whether it still exists: after false, a
    // caller must not touch the model.
    QPointer<QObject> guard(owner);
    frontEnd->octetRejected(field, entry, message, source);
    return guard;
}

bool AddressModel::replace(int field, const QString &entry)
{
    if (texts[field] != entry)
        return true; // the host set or cleared the address meanwhile: keep its text
    // Judged again, as the mode or range may have changed since the refusal; an entry now allowed
    // stays. True means that the owner still exists, not that the text was replaced.
    const AddressRules::Refusal refusal = checkEntry(field, entry);
    if (refusal.kind == AddressRules::Refusal::None)
        return true;
    QPointer<QObject> guard(owner);
    {
        // Closed before the guard is read: its report may delete the model too.
        const Change change(this);
        show(field, refusal.replacement);
        if (!guard)
            return false;
        frontEnd->textShown(field);
    }
    return guard;
}

AddressModel::Paste AddressModel::judgePaste(int field, const QString &text) const
{
    Paste result;
    if (readOnly)
        return result;
    const AddressRules::PasteVerdict verdict = AddressRules::judgePaste(text, field, constraints);
    // The cast relies on both outcome enums having equal values for equal outcomes, so a change to
    // one must be made in the other.
    result.outcome = Paste::Outcome(verdict.outcome);
    result.octets = verdict.octets;
    result.first = verdict.first;
    result.prefix = verdict.prefix;
    if (verdict.outcome == AddressRules::PasteVerdict::Refused) {
        result.refusedField = verdict.refusedField;
        result.refused = verdict.refusedText;
        result.message = refusalMessage(verdict.refusedField, verdict.refusal);
    }
    return result;
}

AddressRules::MaskCheck AddressModel::checkMask() const
{
    return AddressRules::checkMask(fieldTexts(), constraints);
}

bool AddressModel::replaceMask(const QStringList &refused)
{
    // One field that differs from the refused mask is enough to keep the texts as they are.
    if (fieldTexts() != refused)
        return true;
    const AddressRules::MaskCheck check = checkMask();
    // A negative field means that no octet is refused, as may be the case once the constraints
    // have changed.
    if (check.field < 0)
        return true;
    QPointer<QObject> guard(owner);
    {
        const Change change(this);
        if (!showAll(0, check.replacement))
            return false;
    }
    // Read after the block, once the Change has ended and made its report.
    return guard;
}
