// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "editorplugin.h"

// Answers Qt Designer's questions about one editor from a Description copied at construction. The
// texts come back as stored, the header and object name are derived from the class name, and the
// icon and widget come from the Description's two functions.
EditorPlugin::EditorPlugin(const Description &description, QObject *parent)
    : QObject(parent)
    , description(description)
{
}

QString EditorPlugin::name() const
{
    return description.name;
}

QString EditorPlugin::group() const
{
    return QStringLiteral("Input Widgets");
}

QString EditorPlugin::toolTip() const
{
    return description.toolTip;
}

QString EditorPlugin::whatsThis() const
{
    return description.whatsThis;
}

QString EditorPlugin::includeFile() const
{
    return description.name.toLower() + QStringLiteral(".h");
}

QIcon EditorPlugin::icon() const
{
    // Called without a null check, so a Description must set it; the icon is drawn anew each time.
    return description.icon();
}

bool EditorPlugin::isContainer() const
{
    return false;
}

QWidget *EditorPlugin::createWidget(QWidget *parent)
{
    return description.create(parent);
}

bool EditorPlugin::isInitialized() const
{
    return initialized;
}

void EditorPlugin::initialize(QDesignerFormEditorInterface *core)
{
    Q_UNUSED(core)
    initialized = true;
}

QString EditorPlugin::domXml() const
{
    // "Dotquad6" gives the class "Dotquad6" and the object name "dotquad6".
    return QStringLiteral("<ui language=\"c++\" displayname=\"%1\">\n"
                          " <widget class=\"%1\" name=\"%2\"/>\n"
                          "</ui>\n")
            .arg(description.name, description.name.toLower());
}
