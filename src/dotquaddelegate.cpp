// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquaddelegate.h"
#include "dotquad.h"
#include "dotquad6.h"
#include "internal/dotquadpart.h"
#include "internal/dotquadprivate.h"
#include "ipv6rules.h"

#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// The delegate's object keeps 1.0's layout: its IPv6 column lives here, for the delegates that
// have one. Delegates live in the GUI thread, as their views do.
QHash<const DotquadDelegate *, int> &ipv6Columns()
{
    static QHash<const DotquadDelegate *, int> columns;
    return columns;
}

// A view asks for every row as it fits a column, nearly always in one font and style: the size
// of an editor laid out in the last ones is kept.
QSize ipv6EditorSize(const QFont &font, QStyle *style)
{
    static QFont lastFont;
    static QStyle *lastStyle = nullptr;
    static QSize size;
    if (!size.isValid() || font != lastFont || style != lastStyle) {
        Dotquad6 editor;
        editor.setStyle(style);
        editor.setFont(font);
        size = editor.minimumSizeHint();
        lastFont = font;
        lastStyle = style;
    }
    return size;
}
} // namespace

DotquadDelegate::DotquadDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

DotquadDelegate::~DotquadDelegate()
{
    ipv6Columns().remove(this);
}

void DotquadDelegate::setIPv6Column(int column)
{
    if (column == -1)
        ipv6Columns().remove(this);
    else if (column >= 0)
        ipv6Columns().insert(this, column);
}

int DotquadDelegate::ipv6Column() const
{
    return ipv6Columns().value(this, -1);
}

QWidget *DotquadDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    Q_UNUSED(option)
    if (index.column() == ipv6Column() && index.isValid())
        return new Dotquad6(parent);
    return new Dotquad(parent);
}

void DotquadDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *address6 = qobject_cast<Dotquad6 *>(editor)) {
        const QString text = index.data(Qt::EditRole).toString();
        address6->setAddress(text);
        if (!text.trimmed().isEmpty() && address6->address().isEmpty())
            address6->clear();
        return;
    }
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
    if (auto *address6 = qobject_cast<Dotquad6 *>(editor)) {
        // The canonical text, so the cell paints the address as RFC 5952 writes it.
        if (!address6->address().isEmpty())
            model->setData(index, address6->address(), Qt::EditRole);
        else if (address6->text() == QLatin1String(":::::::"))
            model->setData(index, QString(), Qt::EditRole);
        return;
    }
    auto *address = qobject_cast<Dotquad *>(editor);
    if (!address) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Acceptable means complete or wholly empty; anything between would lose the cell's value.
    if (address->hasAcceptableInput())
        model->setData(index, address->address(), Qt::EditRole);
}

void DotquadDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A host may write an IPv6 cell in any form; it is painted as the editor would show it, and
    // as the editor writes it back. A text that is no address is painted as it is.
    Ipv6Rules::Address address;
    if (index.column() == ipv6Column()
        && Ipv6Rules::parse(QStringView(option->text).trimmed(), &address))
        option->text = Ipv6Rules::canonical(address);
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
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    if (index.column() == ipv6Column())
        return hint.expandedTo(ipv6EditorSize(option.font, style));
    const int width = 4 * DotquadPart::octetWidth(option.font, style)
            + 3 * metrics.horizontalAdvance(QLatin1Char('.')) + margins.left() + margins.right();
    const QSize editor = style->sizeFromContents(QStyle::CT_LineEdit, &frame,
                                                 QSize(width, metrics.height() + 2), option.widget);
    return hint.expandedTo(editor);
}
