// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadplugin.h"

#include <dotquad.h>

#include <QIcon>
#include <QPainter>
#include <QPixmap>

// Describes the Dotquad widget to Qt Designer and creates it on request. Designer reads the texts,
// icon and XML to fill its widget box, then calls createWidget for each instance it needs; the one
// state kept is the flag that initialize sets.
DotquadPlugin::DotquadPlugin(QObject *parent)
    : QObject(parent)
{
}

QString DotquadPlugin::name() const
{
    return QStringLiteral("Dotquad");
}

QString DotquadPlugin::group() const
{
    return QStringLiteral("Input Widgets");
}

QString DotquadPlugin::toolTip() const
{
    return QStringLiteral("IPv4 address editor");
}

QString DotquadPlugin::whatsThis() const
{
    return QStringLiteral("A line edit that takes an IPv4 address in four octet fields.");
}

QString DotquadPlugin::includeFile() const
{
    return QStringLiteral("dotquad.h");
}

QIcon DotquadPlugin::icon() const
{
    // A small framed field with three dots, drawn rather than shipped as a file.
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(Qt::white);
    // The outline is one pixel larger than the given size, so it covers columns 1 to 20 and leaves
    // one free on either side of the 22.
    painter.drawRect(1, 6, 19, 9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x4e, 0x79));
    for (int x : {6, 11, 16})
        painter.drawRect(x - 1, 12, 2, 2);
    return QIcon(pixmap);
}

bool DotquadPlugin::isContainer() const
{
    return false;
}

QWidget *DotquadPlugin::createWidget(QWidget *parent)
{
    return new Dotquad(parent);
}

bool DotquadPlugin::isInitialized() const
{
    return initialized;
}

void DotquadPlugin::initialize(QDesignerFormEditorInterface *core)
{
    Q_UNUSED(core)
    initialized = true;
}

QString DotquadPlugin::domXml() const
{
    // The class attribute must equal what name() returns, as Designer matches the two.
    return QStringLiteral("<ui language=\"c++\" displayname=\"Dotquad\">\n"
                          " <widget class=\"Dotquad\" name=\"dotquad\"/>\n"
                          "</ui>\n");
}
