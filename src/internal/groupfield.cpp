// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "groupfield.h"
#include "groupvalidator.h"
#include "ipv6rules.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// Four of the widest hex digit and the bearings QLineEdit allows for. Every group of every editor
// asks as a layout first shows it, nearly always in one font: the last font's width is kept.
int groupTextWidth(const QFont &font)
{
    static QFont lastFont;
    static int width = -1;
    if (width < 0 || font != lastFont) {
        const QFontMetrics metrics(font);
        int digit = 0;
        for (const char c : "0123456789abcdef")
            digit = qMax(digit, c ? metrics.horizontalAdvance(QLatin1Char(c)) : 0);
        width = Ipv6Rules::longestGroup * digit + qMax(0, -metrics.minLeftBearing())
                + qMax(0, -metrics.minRightBearing());
        lastFont = font;
    }
    return width;
}

} // namespace

GroupField::GroupField(QWidget *parent)
    : DotquadPart(new GroupValidator(nullptr), Ipv6Rules::longestGroup, parent)
{
}

QSize GroupField::minimumSizeHint() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins text = textMargins();
    const QMargins contents = contentsMargins();
    const int width = groupTextWidth(font()) + style()->pixelMetric(QStyle::PM_TextCursorWidth)
            + 2 * 2 + text.left() + text.right() + contents.left() + contents.right();
    QSize hint = QLineEdit::minimumSizeHint();
    const QSize framed = style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                   QSize(width, hint.height()), this);
    hint.setWidth(qMax(hint.width(), framed.width()));
    return hint;
}
