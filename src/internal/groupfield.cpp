// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "groupfield.h"
#include "groupvalidator.h"
#include "ipv6rules.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

GroupField::GroupField(QWidget *parent)
    : DotquadPart(parent)
{
    delete validator();
    setValidator(new GroupValidator(this));
    setMaxLength(Ipv6Rules::longestGroup);
}

QSize GroupField::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    int digit = 0;
    for (const char c : "0123456789abcdef")
        digit = qMax(digit, c ? metrics.horizontalAdvance(QLatin1Char(c)) : 0);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins text = textMargins();
    const QMargins contents = contentsMargins();
    const int width = Ipv6Rules::longestGroup * digit + qMax(0, -metrics.minLeftBearing())
            + qMax(0, -metrics.minRightBearing()) + style()->pixelMetric(QStyle::PM_TextCursorWidth)
            + 2 * 2 + text.left() + text.right() + contents.left() + contents.right();
    QSize hint = QLineEdit::minimumSizeHint();
    const QSize framed = style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                   QSize(width, hint.height()), this);
    hint.setWidth(qMax(hint.width(), framed.width()));
    return hint;
}
