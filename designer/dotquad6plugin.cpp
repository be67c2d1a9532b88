// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquad6plugin.h"

#include <dotquad6.h>

#include <QIcon>
#include <QPainter>
#include <QPixmap>

// Describes the Dotquad6 editor to Qt Designer and builds one on request. The queries return fixed
// values; the one piece of state is the flag that initialize() sets and isInitialized() reports.
// The class in domXml(), the header in includeFile() and the type built by createWidget() must go
// on naming the same widget.
Dotquad6Plugin::Dotquad6Plugin(QObject *parent)
    : QObject(parent)
{
}

QString Dotquad6Plugin::name() const
{
    return QStringLiteral("Dotquad6");
}

QString Dotquad6Plugin::group() const
{
    return QStringLiteral("Input Widgets");
}

QString Dotquad6Plugin::toolTip() const
{
    return QStringLiteral("IPv6 address editor");
}

QString Dotquad6Plugin::whatsThis() const
{
    return QStringLiteral("A line edit that takes an IPv6 address in eight group fields.");
}

QString Dotquad6Plugin::includeFile() const
{
    return QStringLiteral("dotquad6.h");
}

QIcon Dotquad6Plugin::icon() const
{
    // Dotquad's framed field, with seven colons' worth of marks.
    QPixmap pixmap(22, 22);
    // A new pixmap's pixels are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(Qt::white);
    // The outline adds a pixel each way: columns 1 to 20, rows 6 to 15.
    painter.drawRect(1, 6, 19, 9);
    // With no pen, a 1 by 1 rectangle fills one pixel; an outline would make it 2 by 2.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x4e, 0x79));
    for (int x : {5, 9, 13, 17}) {
        painter.drawRect(x - 1, 8, 1, 1);
        painter.drawRect(x - 1, 12, 1, 1);
    }
    return QIcon(pixmap);
}

bool Dotquad6Plugin::isContainer() const
{
    return false;
}

QWidget *Dotquad6Plugin::createWidget(QWidget *parent)
{
    return new Dotquad6(parent);
}

bool Dotquad6Plugin::isInitialized() const
{
    return initialized;
}

void Dotquad6Plugin::initialize(QDesignerFormEditorInterface *core)
{
    Q_UNUSED(core)
    initialized = true;
}

QString Dotquad6Plugin::domXml() const
{
    return QStringLiteral("<ui language=\"c++\" displayname=\"Dotquad6\">\n"
                          " <widget class=\"Dotquad6\" name=\"dotquad6\"/>\n"
                          "</ui>\n");
}
