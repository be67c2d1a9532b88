// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef MESSAGES_H
#define MESSAGES_H

#include "addressrules.h"
#include "ipv6rules.h"

#include <QString>

// The texts a person sees or hears, translated in one place for every front end. QtCore only;
// the translation contexts are those the catalogues have held since 1.0 ("DotquadPart") and
// 1.1 ("AccessibleOctet").
namespace Messages {

// The warning for a refusal of a field with `range` in an editor in `mode`: of an entry
// (checkEntry), a whole netmask (checkMask) or a pasted text (judgePaste). It names only values
// the field takes: in a netmask with a range, the mask octets inside it.
QString refusal(const AddressRules::Refusal &refusal, AddressRules::Mode mode,
                const AddressRules::Range &range);

// The warning box's title.
QString errorTitle();

// The context menu's entry that copies the whole address.
QString copyAddress();

// The spoken name of field `index` (0 to 3); `editorName` is the editor's own name or its
// label's text, stripped of "&" and a trailing colon, or empty.
QString octetName(int index, const QString &editorName);

// The warning for a pasted text that Ipv6Rules::judgePaste() refuses, naming `refused`.
QString ipv6Refusal(Ipv6Rules::PasteVerdict::Refusal refusal, const QString &refused);

// The spoken name of group `index` (0 to 7) of an IPv6 editor; `editorName` as for octetName().
QString groupName(int index, const QString &editorName);

} // namespace Messages

#endif // MESSAGES_H
