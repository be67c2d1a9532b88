// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadplugins.h"
#include "editorplugin.h"

#include <dotquad.h>
#include <dotquad6.h>

#include <QPainter>
#include <QPixmap>

namespace {

// A small framed field, the editors' marks drawn into it by `marks`.
template<class Marks> QIcon framedField(Marks marks)
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 6, 19, 9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x4e, 0x79));
    // The pen is already off, so a rectangle drawn by the marks fills exactly its width and
    // height, in the blue brush.
    marks(painter);
    return QIcon(pixmap);
}

EditorPlugin::Description dotquad()
{
    // The values follow the order of Description's fields. Neither lambda here captures anything,
    // which lets them convert to the plain function pointers that Description holds; a capture
    // would not compile.
    return {QStringLiteral("Dotquad"), QStringLiteral("IPv4 address editor"),
            QStringLiteral("A line edit that takes an IPv4 address in four octet fields."),
            [] {
                return framedField([](QPainter &painter) {
                    // Three dots of 2 by 2 pixels: x = 6 fills columns 5 and 6, in rows 12 and 13.
                    for (int x : {6, 11, 16})
                        painter.drawRect(x - 1, 12, 2, 2);
                });
            },
            [](QWidget *parent) -> QWidget * { return new Dotquad(parent); }};
}

EditorPlugin::Description dotquad6()
{
    return {QStringLiteral("Dotquad6"), QStringLiteral("IPv6 address editor"),
            QStringLiteral("A line edit that takes an IPv6 address in eight group fields."),
            [] {
                // Seven colons' worth of marks.
                return framedField([](QPainter &painter) {
                    for (int x : {5, 9, 13, 17}) {
                        painter.drawRect(x - 1, 8, 1, 1);
                        painter.drawRect(x - 1, 12, 1, 1);
                    }
                });
            },
            [](QWidget *parent) -> QWidget * { return new Dotquad6(parent); }};
}

} // namespace

// Each EditorPlugin copies its Description, so the temporaries may go once it is built. The
// plugins are children of this object and are deleted with it.
DotquadPlugins::DotquadPlugins(QObject *parent)
    : QObject(parent)
    , widgets {new EditorPlugin(dotquad(), this), new EditorPlugin(dotquad6(), this)}
{
}

QList<QDesignerCustomWidgetInterface *> DotquadPlugins::customWidgets() const
{
    // The list is copied but the plugins are not: callers get pointers to objects that this one
    // still owns.
    return widgets;
}
