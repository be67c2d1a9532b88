// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The data rows every benchmark builds from its table of candidates.

#ifndef BENCHROWS_H
#define BENCHROWS_H

#include <QTest>

#include <cstddef>
#include <initializer_list>

template<class Candidate> struct NamedCandidate
{
    Candidate candidate;
    const char *name;
};

// One row a candidate, named as the table names it.
template<class Candidate, std::size_t n>
void addCandidateRows(const NamedCandidate<Candidate> (&candidates)[n])
{
    QTest::addColumn<Candidate>("candidate");
    for (const auto &c : candidates)
        QTest::newRow(c.name) << c.candidate;
}

// One row a candidate and count, "editor 100": how many are built at once.
template<class Candidate, std::size_t n>
void addCountRows(const NamedCandidate<Candidate> (&candidates)[n],
                  std::initializer_list<int> counts)
{
    QTest::addColumn<Candidate>("candidate");
    QTest::addColumn<int>("count");
    for (const auto &c : candidates) {
        for (int count : counts)
            QTest::addRow("%s %d", c.name, count) << c.candidate << count;
    }
}

#endif // BENCHROWS_H
