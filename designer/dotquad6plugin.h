// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUAD6PLUGIN_H
#define DOTQUAD6PLUGIN_H

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Offers Dotquad6 in Qt Designer's widget box, beside Dotquad.
class Dotquad6Plugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit Dotquad6Plugin(QObject *parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    // The header that code generated from a form includes for this widget.
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    // Makes a new editor on each call, handing it the parent it was given.
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QString domXml() const override;

private:
    // False until initialize() runs; nothing sets it back, so a repeated call changes nothing.
    bool initialized = false;
};

#endif // DOTQUAD6PLUGIN_H
