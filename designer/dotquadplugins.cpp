// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "dotquadplugins.h"
#include "dotquad6plugin.h"
#include "dotquadplugin.h"

DotquadPlugins::DotquadPlugins(QObject *parent)
    : QObject(parent)
    , widgets {new DotquadPlugin(this), new Dotquad6Plugin(this)}
{
}

QList<QDesignerCustomWidgetInterface *> DotquadPlugins::customWidgets() const
{
    return widgets;
}
