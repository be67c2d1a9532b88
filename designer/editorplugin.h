// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef EDITORPLUGIN_H
#define EDITORPLUGIN_H

#include <QIcon>
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Offers one of the library's editors in Qt Designer's widget box (one of DotquadPlugins). The
// editors differ only in what their Description says.
class EditorPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    struct Description
    {
        // The class; its header and a new widget's object name are the name in lower case.
        QString name;
        QString toolTip;
        QString whatsThis;
        // Drawn rather than shipped as a file; asked only once Designer shows the box.
        QIcon (*icon)();
        QWidget *(*create)(QWidget *parent);
    };

    EditorPlugin(const Description &description, QObject *parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QString domXml() const override;

private:
    const Description description;
    bool initialized = false;
};

#endif // EDITORPLUGIN_H
