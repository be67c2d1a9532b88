// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The IPv6 part of the Qt Quick random interaction test: a Dotquad6Field beside a Dotquad6
// taking the same events (quickipv6interaction.cpp).

#ifndef QUICKIPV6INTERACTION_H
#define QUICKIPV6INTERACTION_H

#include <QtGlobal>

struct Ipv6Figures
{
    qint64 fields = 0;
    qint64 pastes = 0;
    qint64 refusals = 0;
    qint64 addressChanges = 0;
    qint64 readOnlyEvents = 0;
    qint64 comparedEvents = 0;
};

// Runs `count` events from `seed`; false at the first violation, after printing it.
bool runQuickIpv6(qint64 count, quint32 seed, bool trace, Ipv6Figures *figures);

#endif // QUICKIPV6INTERACTION_H
