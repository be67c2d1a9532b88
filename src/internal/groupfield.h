// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef GROUPFIELD_H
#define GROUPFIELD_H

#include "dotquadpart.h"

// One group of an IPv6 address: Dotquad's field, holding up to four hex digits. Its own class
// so that assistive technology names it as a group.
class GroupField : public DotquadPart
{
    Q_OBJECT

public:
    explicit GroupField(QWidget *parent = nullptr);

    // Four hex digits whole: "ffff", not only "255".
    QSize minimumSizeHint() const override;
};

#endif // GROUPFIELD_H
