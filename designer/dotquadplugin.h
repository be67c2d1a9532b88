// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADPLUGIN_H
#define DOTQUADPLUGIN_H

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Offers Dotquad in Qt Designer's widget box (one of DotquadPlugins).
class DotquadPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit DotquadPlugin(QObject *parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    // Ends up in an include line of the code generated from a form, so it must be a path that a
    // user's project can find.
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    // Designer expects a new widget from each call, made with the given parent.
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    // The class named in this XML has to be the one name() returns.
    QString domXml() const override;

private:
    bool initialized = false;
};

#endif // DOTQUADPLUGIN_H
