// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "ipv6typing.h"

using Ipv6Rules::groupCount;

Ipv6Typing::Ipv6Typing() = default;

// The typed text is at most a seed of four digits, then eight groups of four and their colons:
// read again at every key, which is cheaper than keeping a parse in step with Backspace.
Ipv6Typing::Layout Ipv6Typing::layout() const
{
    Layout l;
    int begin = 0;
    int i = 0;
    // The head: groups up to the end or to "::".
    for (; i <= length; ++i) {
        if (i < length && typed[i] != QLatin1Char(':'))
            continue;
        if (i < length && i + 1 < length && typed[i + 1] == QLatin1Char(':')) {
            if (i > begin) {
                l.headStarts[l.head] = begin;
                l.headLengths[l.head++] = i - begin;
            }
            l.compressed = true;
            i += 2;
            break;
        }
        l.headStarts[l.head] = begin;
        l.headLengths[l.head++] = i - begin;
        begin = i + 1;
    }
    if (!l.compressed) {
        l.currentLength = l.headLengths[l.head - 1];
        return l;
    }
    begin = i;
    if (begin < length) {
        for (; i <= length; ++i) {
            if (i < length && typed[i] != QLatin1Char(':'))
                continue;
            l.tailStarts[l.tail] = begin;
            l.tailLengths[l.tail++] = i - begin;
            begin = i + 1;
        }
        // A move on after a fourth digit of the tail waits for the next key: until then the
        // group typed is still the last one, and the address it ends is complete.
        if (kinds[length - 1] == ImpliedColon) {
            --l.tail;
            l.pendingGroup = true;
        }
        l.currentLength = l.tailLengths[l.tail - 1];
    }
    return l;
}

QString Ipv6Typing::shown(const Layout &l, int group) const
{
    if (group < start)
        return settled[group];
    const int inHead = group - start;
    if (inHead < l.head) {
        // A group the focus moved on to shows its text until a digit is typed into it.
        if (l.headLengths[inHead] == 0)
            return settled[group];
        return QString(typed + l.headStarts[inHead], l.headLengths[inHead]);
    }
    if (!l.compressed)
        return settled[group];
    const int inTail = group - (groupCount - l.tail);
    if (inTail < 0)
        return QStringLiteral("0");
    return QString(typed + l.tailStarts[inTail], l.tailLengths[inTail]);
}

int Ipv6Typing::focusedGroup(const Layout &l) const
{
    return l.compressed ? groupCount - 1 : start + l.head - 1;
}

bool Ipv6Typing::hasRoomForGroup(const Layout &l) const
{
    if (!l.compressed)
        return start + l.head < groupCount;
    // "::" keeps one zero group at least.
    return groupCount - start - l.head - (l.tail + 1) >= 1;
}

void Ipv6Typing::push(QChar c, Kind kind)
{
    Q_ASSERT(length < longestTyped);
    typed[length] = c;
    kinds[length++] = kind;
}

bool Ipv6Typing::typeDigit(QChar c)
{
    const QChar digit = Ipv6Rules::asciiHex(c);
    if (digit.isNull() || ended)
        return false;
    Layout l = layout();
    const bool newTailGroup = l.compressed && l.tail == 0;
    const bool refused =
            newTailGroup ? !hasRoomForGroup(l) : l.currentLength == Ipv6Rules::longestGroup;
    if (refused && !l.pendingGroup)
        return false;
    push(digit, Digit);
    l = layout();
    if (l.currentLength == Ipv6Rules::longestGroup && hasRoomForGroup(l))
        push(QLatin1Char(':'), ImpliedColon);
    return true;
}

bool Ipv6Typing::typeColon()
{
    if (ended)
        return false;
    if (length > 0 && kinds[length - 1] == ImpliedColon) {
        // In the tail the move on waited for this key: now the empty slot shows.
        kinds[length - 1] = layout().pendingGroup ? ShownColon : ConfirmedColon;
        return true;
    }
    if (length == 0) {
        // Nothing typed since the focus came: "::" at the very start, else Dotquad's rule (a
        // ":" moves on only from a group with text and nothing selected).
        if (start != 0 || !settled[0].isEmpty())
            return false;
        push(QLatin1Char(':'), Colon);
        push(QLatin1Char(':'), ImpliedColon);
        return true;
    }
    const Layout l = layout();
    if (l.currentLength == 0) {
        // Right after a ":": "::", once.
        if (l.compressed)
            return false;
        push(QLatin1Char(':'), Colon);
        return true;
    }
    if (!hasRoomForGroup(l)) {
        ended = true;
        return false;
    }
    push(QLatin1Char(':'), Colon);
    return true;
}

bool Ipv6Typing::backspace()
{
    ended = false;
    if (length > 0) {
        // A move on goes with the key that made it.
        const Kind kind = kinds[--length];
        if (kind == ImpliedColon || kind == ConfirmedColon)
            --length;
        else if (kind == ShownColon)
            kinds[length++] = ImpliedColon; // the slot closes, the move on waits again
        return true;
    }
    if (!settled[start].isEmpty()) {
        settled[start].clear();
        return true;
    }
    if (start == 0)
        return false;
    settled[start - 1].chop(1);
    restart(start - 1, false);
    return true;
}

void Ipv6Typing::restart(int group, bool selected)
{
    start = group;
    length = 0;
    ended = false;
    if (selected)
        return;
    // The group's text becomes typed text, so that Backspace takes it away as Dotquad's does.
    const QString seed = settled[group];
    settled[group].clear();
    for (int i = 0; i < seed.size() && i < Ipv6Rules::longestGroup; ++i) {
        const QChar digit = Ipv6Rules::asciiHex(seed.at(i));
        if (digit.isNull())
            break;
        push(digit, Digit);
    }
}

void Ipv6Typing::focusGroup(int group, bool selected)
{
    const Layout l = layout();
    QString now[groupCount];
    for (int i = 0; i < groupCount; ++i)
        now[i] = shown(l, i);
    for (int i = 0; i < groupCount; ++i)
        settled[i] = now[i];
    restart(group, selected);
}

void Ipv6Typing::setFields(const QStringList &fields, int group, bool selected)
{
    for (int i = 0; i < groupCount; ++i)
        settled[i] = i < fields.size() ? fields.at(i) : QString();
    restart(group, selected);
}

QString Ipv6Typing::field(int group) const
{
    return shown(layout(), group);
}

QStringList Ipv6Typing::fields() const
{
    const Layout l = layout();
    QStringList texts;
    texts.reserve(groupCount);
    for (int i = 0; i < groupCount; ++i)
        texts.append(shown(l, i));
    return texts;
}

int Ipv6Typing::focusedGroup() const
{
    return focusedGroup(layout());
}

bool Ipv6Typing::isSelected() const
{
    const Layout l = layout();
    if (l.compressed)
        return l.tail == 0 && hasRoomForGroup(l);
    return l.currentLength == 0 && !settled[focusedGroup(l)].isEmpty();
}
