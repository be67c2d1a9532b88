// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquaddelegate.h"
#include "dotquad.h"
#include "internal/dotquadpart.h"
#include "internal/dotquadprivate.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionFrame>

DotquadDelegate::DotquadDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

DotquadDelegate::~DotquadDelegate() = default;

QWidget *DotquadDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    return new Dotquad(parent);
}

void DotquadDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *address = qobject_cast<Dotquad *>(editor);
    if (!address) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.data(Qt::EditRole).toString();
    address->setAddress(text);
    // setAddress() ignores what is no address: a persistent editor would keep its old one.
    if (!text.isEmpty() && address->getTextFromLineEdit() != text)
        address->clearTextInLineEdit();
}

void DotquadDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                   const QModelIndex &index) const
{
    auto *address = qobject_cast<Dotquad *>(editor);
    if (!address) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Acceptable means complete or wholly empty; anything between would lose the cell's value.
    if (address->hasAcceptableInput())
        model->setData(index, address->address(), Qt::EditRole);
}

QSize DotquadDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize hint = QStyledItemDelegate::sizeHint(option, index);
    const QFontMetrics &metrics = option.fontMetrics;
    // Four fields of three digits as the editor lays them out, three dots, and the editor's own
    // layout margins, inside a line edit's frame.
    const QMargins margins = DotquadPrivate::layoutMargins();
    QStyleOptionFrame frame;
    if (option.widget)
        frame.initFrom(option.widget);
    frame.lineWidth = 1;
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    const int width = 4 * DotquadPart::octetWidth(option.font, style)
            + 3 * metrics.horizontalAdvance(QLatin1Char('.')) + margins.left() + margins.right();
    const QSize editor = style->sizeFromContents(QStyle::CT_LineEdit, &frame,
                                                 QSize(width, metrics.height() + 2), option.widget);
    return hint.expandedTo(editor);
}
