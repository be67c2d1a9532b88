// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What both random interaction tests share around their events: the command line, the report
// of a violation, and the reading of a run of addressChanged reports.

#ifndef FUZZRUN_H
#define FUZZRUN_H

#include "dotquadtest.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <deque>

struct RunOptions
{
    qint64 events = 0;
    quint32 seed = 0;
    bool trace = false;
};

//   PROGRAM [--events N] [--seed S] [--trace]
inline RunOptions parseRunOptions(const QCoreApplication &app, const QString &description)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    const QCommandLineOption events(QStringLiteral("events"), QStringLiteral("How many events."),
                                    QStringLiteral("N"), QStringLiteral("10000"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Generator seed."),
                                  QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   QStringLiteral("Print each event as it ends."));
    parser.addOption(events);
    parser.addOption(seed);
    parser.addOption(trace);
    parser.process(app);
    return {parser.value(events).toLongLong(), parser.value(seed).toUInt(), parser.isSet(trace)};
}

// The violation after event `at` (counted from 1), the command that replays the events up to
// it, and the events before it.
inline void printViolation(const char *program, qint64 at, const QString &event,
                           const QString &problem, quint32 seed, const std::deque<QString> &recent)
{
    std::fprintf(stderr, "violation after event %lld: %s\n  %s\n", at, qPrintable(event),
                 qPrintable(problem));
    std::fprintf(stderr,
                 "seed %u; the shortest failing prefix is the first %lld events:\n"
                 "  %s --seed %u --events %lld\nlast events:\n",
                 seed, at, program, seed, at);
    for (const QString &e : recent)
        std::fprintf(stderr, "  %s\n", qPrintable(e));
}

// addressChanged's reports of one event, after `before`: never the same value twice in a row,
// and never "" between two addresses (a transient of fields not yet settled). Empty while
// they hold; `last` is the last value reported, or `before`.
inline QString addressReportsProblem(const QString &before, const QStringList &reports,
                                     QString *last)
{
    QString previous = before;
    bool emptyAfterAddress = false;
    bool anAddress = !before.isEmpty();
    for (const QString &reported : reports) {
        if (reported == previous)
            return QStringLiteral("addressChanged repeated %1").arg(quoted(reported));
        previous = reported;
        if (reported.isEmpty()) {
            emptyAfterAddress = anAddress;
        } else {
            if (emptyAfterAddress)
                return QStringLiteral("addressChanged reported \"\" between two addresses: "
                                      "%1, then [%2]")
                        .arg(quoted(before), reports.join(QLatin1String(" | ")));
            anAddress = true;
        }
    }
    *last = previous;
    return QString();
}

#endif // FUZZRUN_H
