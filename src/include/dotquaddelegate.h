// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADDELEGATE_H
#define DOTQUADDELEGATE_H

#include "dotquadexport.h"

#include <QStyledItemDelegate>

/**
 * An item delegate that edits the addresses of a view's cells in a Dotquad editor.
 *
 * @code
 * view->setItemDelegateForColumn(1, new DotquadDelegate(view));
 * @endcode
 *
 * Return, Tab out of the last field, a click on another cell and focus leaving the view commit
 * the address; Escape leaves the cell as it was. An incomplete address is never written: the
 * cell keeps its value. Four empty fields write an empty text.
 *
 * The cells of one column may hold IPv6 addresses instead: setIPv6Column() gives them a Dotquad6
 * editor, which writes the canonical address (RFC 5952) to the cell.
 */
class DOTQUAD_EXPORT DotquadDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /** Builds the delegate; a view usually becomes its parent. */
    explicit DotquadDelegate(QObject *parent = nullptr);
    ~DotquadDelegate() override;

    /** @return a Dotquad editor for the cell at @p index. */
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

    /**
     * Puts the cell's address (its Qt::EditRole text) into the editor; a cell that holds no
     * address opens an empty editor.
     */
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;

    /**
     * Writes the editor's address to the cell, or an empty text when all four fields are empty;
     * an incomplete address leaves the cell unchanged.
     */
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    /**
     * Makes the cells of @p column hold IPv6 addresses, edited in a Dotquad6; the other columns
     * keep Dotquad. -1, the default, makes every cell IPv4; other negative values are ignored.
     * Editors already open keep their kind.
     * @since 1.4
     */
    void setIPv6Column(int column);
    /** @return the column whose cells hold IPv6 addresses, or -1. @since 1.4 */
    int ipv6Column() const;

    /** @return a size that fits an address editor in the view's font. */
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    /**
     * Qt's option for the cell at @p index, with an IPv6 cell's address in its canonical text
     * (RFC 5952), whatever form the model holds it in; any other text as it is.
     * @since 1.4
     */
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

#endif // DOTQUADDELEGATE_H
