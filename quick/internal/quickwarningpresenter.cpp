// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "quickwarningpresenter.h"
#include "fieldview.h"
#include "messages.h"
#include "warninglink.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

QuickWarningPresenter::QuickWarningPresenter(QObject *owner, FieldView *view)
    : owner(owner)
    , fieldView(view)
{
}

WarningLink *QuickWarningPresenter::make(const QString &file,
                                         const std::function<void(WarningLink *)> &setUp)
{
    if (!fieldView)
        return nullptr;
    QQuickItem *frame = fieldView->frame();
    QQmlComponent *component = FieldView::component(qmlEngine(frame), file);
    QObject *warning = component->beginCreate(qmlContext(frame));
    WarningLink *link = warning ? warning->findChild<WarningLink *>() : nullptr;
    if (!link) {
        qWarning("DotquadField: %s",
                 warning ? "the warning declares no WarningLink"
                         : qPrintable(component->errorString()));
        if (warning) {
            component->completeCreate();
            delete warning;
        }
        return nullptr;
    }
    // The frame's child, as a popup's parent item is its parent's, and deleted with it; or
    // sooner by itself, as a closed dialog is.
    warning->setParent(frame);
    QQmlEngine::setObjectOwnership(warning, QQmlEngine::JavaScriptOwnership);
    setUp(link);
    component->completeCreate();
    return link;
}

void QuickWarningPresenter::showTip(int field, const QString &message)
{
    if (!fieldView)
        return;
    const QQuickItem *octet = fieldView->octet(field);
    const qreal x = octet->x() + octet->parentItem()->x();
    if (!tip)
        tip = make(QStringLiteral("WarningTip.qml"), [](WarningLink *) {});
    if (!tip)
        return;
    tip->setTip(x, message);
    tip->open();
}

void QuickWarningPresenter::hideTip()
{
    if (tip)
        tip->close();
}

void QuickWarningPresenter::showDialog(const QString &message, QQuickItem *leftFor,
                                       std::function<bool(QKeyEvent *)> keys,
                                       std::function<void()> closed)
{
    afterDialog = std::move(closed);
    dialog = make(QStringLiteral("WarningDialog.qml"), [&](WarningLink *link) {
        link->setDialog(Messages::errorTitle(), message, leftFor);
        link->setKeyHandler(std::move(keys));
    });
    if (!dialog) {
        dialogClosed();
        return;
    }
    QObject::connect(dialog.data(), &WarningLink::closed, owner, [this] { dialogClosed(); });
    dialog->open();
}

void QuickWarningPresenter::closeDialog()
{
    if (dialog)
        dialog->close();
}

void QuickWarningPresenter::dialogClosed()
{
    dialog = nullptr;
    std::function<void()> then;
    then.swap(afterDialog);
    if (then)
        then();
}
