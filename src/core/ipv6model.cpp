// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "ipv6model.h"
#include "messages.h"

#include <QObject>
#include <QPointer>

using Ipv6Rules::groupCount;

// Holds eight group texts and derives one address from them on demand. The texts are written in
// fieldChanged() alone, which also marks the cached address stale; address() rebuilds it at the
// next call. Keys go through spell(), which compares the typing model's groups with the texts and
// shows the ones that differ, while host, assistive and pasted input replaces whole texts. The
// typing model keeps its own copy of the fields, so a change it did not make sets typingStale, and
// the next key reloads it.
Ipv6Model::Ipv6Model(QObject *owner, View *view)
    : FieldModel(owner, view, groupCount, Ipv6Rules::longestGroup, true)
    , frontEnd(view)
{
}

QStringList Ipv6Model::fieldTexts() const
{
    QStringList list;
    list.reserve(groupCount);
    for (const QString &text : texts)
        list.append(text);
    return list;
}

QString Ipv6Model::joinedText() const
{
    QString joined = texts[0];
    for (int i = 1; i < groupCount; ++i)
        joined += QLatin1Char(':') + texts[i];
    return joined;
}

QString Ipv6Model::address() const
{
    // The flag starts false because eight empty texts and an empty cached address already agree.
    if (addressStale) {
        addressStale = false;
        bool anyEmpty = false;
        for (const QString &text : texts)
            anyEmpty = anyEmpty || text.isEmpty();
        // One empty group is enough for no address, so the list is built only when all eight have
        // text.
        cachedAddress = anyEmpty ? QString() : Ipv6Rules::canonical(fieldTexts());
    }
    return cachedAddress;
}

bool Ipv6Model::isAcceptable() const
{
    if (!address().isEmpty())
        return true;
    // Without an address, only a wholly empty editor is acceptable; a half-filled one is not.
    for (const QString &text : texts) {
        if (!text.isEmpty())
            return false;
    }
    return true;
}

bool Ipv6Model::groups(Ipv6Rules::Address *address) const
{
    const QString now = this->address();
    // The canonical text is parsed back into numbers. With no address the parse is skipped and the
    // caller's array keeps its contents.
    return !now.isEmpty() && Ipv6Rules::parse(now, address);
}

void Ipv6Model::fieldChanged(int field, const QString &text)
{
    texts[field] = text;
    addressStale = true;
    // A text that the model itself is showing leaves the typing state alone; otherwise each key
    // shown by spell() would make the next one reload the fields.
    if (!isShowing(field))
        typingStale = true;
    changed();
}

bool Ipv6Model::setAddressText(const QString &text)
{
    Ipv6Rules::Address parsed;
    // parse() accepts nothing around the address, hence the trim. The result goes to a local
    // first, so a refused text changes no group.
    if (!Ipv6Rules::parse(QStringView(text).trimmed(), &parsed))
        return false;
    setAddress(parsed);
    return true;
}

void Ipv6Model::setAddress(const Ipv6Rules::Address &address)
{
    // The object is named so that it lives until the method returns and covers the showing of all
    // eight groups.
    const Change change(this);
    showAll(Ipv6Rules::groupTexts(address));
}

void Ipv6Model::clear()
{
    const Change change(this);
    QStringList empty;
    for (int i = 0; i < groupCount; ++i)
        empty.append(QString());
    showAll(empty);
}

bool Ipv6Model::requestText(int field, const QString &text, Source source)
{
    Q_UNUSED(source)
    if (readOnly || field < 0 || field >= groupCount)
        return false;
    // An empty text passes, since it clears the group; any other must be one to four hex digits.
    if (!text.isEmpty() && Ipv6Rules::groupValue(text) < 0)
        return false;
    showRequested(field, text);
    return true;
}

bool Ipv6Model::requestAddress(const QString &text, Source source)
{
    Q_UNUSED(source)
    if (readOnly)
        return false;
    // parse() refuses an empty text, so clearing is handled here. A text of blanks alone is not
    // empty and ends up refused.
    if (text.isEmpty()) {
        clear();
        return true;
    }
    return setAddressText(text);
}

QString Ipv6Model::fieldName(int field, const QString &editorName) const
{
    return Messages::groupName(field, editorName);
}

bool Ipv6Model::reject(int field, const QString &entry, const QString &message, Source source)
{
    // The front end's handler may delete the owner. The guard notices, and false tells the caller
    // to stop.
    QPointer<QObject> guard(owner);
    frontEnd->groupRejected(field, entry, message, source);
    return guard;
}

FieldModel::Paste Ipv6Model::judgePaste(int field, const QString &text) const
{
    Paste result;
    if (readOnly)
        return result;
    const Ipv6Rules::PasteVerdict verdict = Ipv6Rules::judgePaste(text);
    // The cast goes by number, so the two Outcome enums must keep matching values.
    result.outcome = Paste::Outcome(verdict.outcome);
    if (verdict.outcome == Ipv6Rules::PasteVerdict::Taken) {
        result.octets = Ipv6Rules::groupTexts(verdict.address);
        result.prefix = verdict.prefix;
        result.zone = verdict.zone;
    } else if (verdict.outcome == Ipv6Rules::PasteVerdict::Refused) {
        result.refusedField = field;
        result.refused = verdict.refusedText;
        result.message = Messages::ipv6Refusal(verdict.refusal, verdict.refusedText);
    }
    return result;
}

bool Ipv6Model::paste(const Paste &paste, Source source)
{
    // The typing starts again from what the fields are to show.
    if (paste.outcome == Paste::Taken && !readOnly)
        typingStale = true;
    return FieldModel::paste(paste, source);
}

int Ipv6Model::spell(int field, QChar key, bool selected, bool restart, bool *selectNow)
{
    // Any sign that the typing model is out of step with the editor, in text, focus or selection,
    // reloads it before the key is read.
    if (restart || typingStale || field != typing.focusedGroup() || selected != typing.isSelected())
        typing.setFields(fieldTexts(), field, selected);
    typingStale = false;
    // A null key stands for backspace.
    const bool taken = key.isNull()   ? typing.backspace()
            : Ipv6Rules::isColon(key) ? typing.typeColon()
                                      : typing.typeDigit(key);
    if (!taken)
        return -1;
    // Both show() and textShown() may lead to the owner's deletion, so the guard is tested after
    // each, before another member is touched. The result is then -1, as for a key not taken, and
    // *selectNow is not written.
    QPointer<QObject> guard(owner);
    for (int i = 0; i < groupCount; ++i) {
        const QString now = typing.field(i);
        // One key can change several groups; those already showing the right text are skipped.
        if (now == texts[i])
            continue;
        show(i, now);
        if (!guard)
            return -1;
        frontEnd->textShown(i);
        if (!guard)
            return -1;
    }
    *selectNow = typing.isSelected();
    return typing.focusedGroup();
}

bool Ipv6Model::showAll(const QStringList &groups)
{
    if (!FieldModel::showAll(0, groups))
        return false;
    // The typing starts again from what the fields now show.
    typingStale = true;
    return true;
}
