// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef IPV6TYPING_H
#define IPV6TYPING_H

#include "ipv6rules.h"

#include <QString>
#include <QStringList>

// The keys typed into an IPv6 editor, read as the text they spell: after every hex digit, ":"
// and Backspace, the eight fields show what that text means and where the next key goes.
// QtCore only; the front ends carry out what it shows.
//
// The text typed since the focus last came to a group (by a click, an arrow, the host) is kept,
// at most some fifty characters: no allocation and no regular expression per key.
// - A fourth digit moves on, and the move stands for the ":" that ends the group: a ":" typed
//   right after it is that same ":".
// - Two ":" in a row are "::"; a ":" at the very start (group 0, nothing in it) is "::" at
//   once, since nothing else can begin there, and a second ":" right after it is the same "::".
// - The groups typed after "::" fill from the right and the groups in between show 0. The
//   cursor stays in group 8 during the whole tail: the group being typed is always the last
//   one, and each ":" moves the tail one group to the left, leaving group 8 as its empty slot.
//   Right after "::" group 8 shows its 0 selected, so the next digit replaces it. A fourth digit
//   in the tail moves on only when the next key comes (a digit, or the ":" it stands for):
//   "fe80::1234" is a whole address, not one with an empty slot.
// - Backspace takes back the last key that changed something: a digit (with the move on it
//   made), a ":", "::" (the second ":" of it; at the very start both). In the tail's empty slot it
//   takes back the ":" that opened the slot, and the tail moves back to the right.
// - Refused, changing nothing: a character that is no hex digit; a fifth digit; a second "::"
//   (the text would never be an address); a digit that would make a ninth group, or an eighth
//   one beside "::"; a ":" with no group left to move to, which also ends the last group, so
//   the digits after it stay refused (they would be the group it began) until Backspace or a
//   move of the focus.
// - The focus moved by the person or the host settles the fields as they show (the zeros of "::"
//   become plain 0 groups) and typing starts again in the focused group, as in Dotquad: a
//   selected text is replaced by the next digit and deleted by Backspace; a ":" moves on only
//   from a group with text and nothing selected; Backspace in an empty group with nothing typed
//   since the focus came deletes the last character of the group before, with the cursor there.
class Ipv6Typing
{
public:
    Ipv6Typing();

    // Each returns false when the key is refused and nothing changed.
    bool typeDigit(QChar c);
    bool typeColon();
    bool backspace();

    // The person or the host moved the focus to `group`, its text selected or the cursor at its
    // end.
    void focusGroup(int group, bool selected);
    // The fields changed outside the typing (a paste, the setter, an edit inside a group's text):
    // they are settled as `fields` (each what a group field takes: up to four hex digits), and
    // typing starts again in `group`.
    void setFields(const QStringList &fields, int group, bool selected);

    QString field(int group) const;
    QStringList fields() const;
    int focusedGroup() const;
    // The focused group's whole text is selected; otherwise the cursor stands at its end.
    bool isSelected() const;

private:
    enum Kind : quint8 {
        Digit,
        Colon,
        // The colon a move on stands for, after a fourth digit or the lone ":" at the very
        // start; Confirmed once the ":" typed right after it was read as this one.
        ImpliedColon,
        ConfirmedColon,
        // A move on in the tail that the ":" typed after it made show.
        ShownColon,
    };
    struct Layout
    {
        int headStarts[Ipv6Rules::groupCount];
        int headLengths[Ipv6Rules::groupCount];
        int head = 0;
        bool compressed = false;
        int tailStarts[Ipv6Rules::groupCount];
        int tailLengths[Ipv6Rules::groupCount];
        int tail = 0;
        // A move on in the tail, not shown yet.
        bool pendingGroup = false;
        // The length of the group typed into last.
        int currentLength = 0;
    };
    static constexpr int longestTyped = 64;

    Layout layout() const;
    QString shown(const Layout &layout, int group) const;
    int focusedGroup(const Layout &layout) const;
    bool hasRoomForGroup(const Layout &layout) const;
    void push(QChar c, Kind kind);
    void restart(int group, bool selected);

    QString settled[Ipv6Rules::groupCount];
    int start = 0;
    bool ended = false;
    int length = 0;
    QChar typed[longestTyped];
    Kind kinds[longestTyped];
};

#endif // IPV6TYPING_H
