// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "quickwarningpresenter.h"
#include "accessiblealert.h"
#include "fieldview.h"
#include "messages.h"
#include "warninglink.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

namespace {

// A popup's own item, which holds its content item and the rest of what it shows.
QQuickItem *popupItem(QObject *popup)
{
    const auto *content = popup->property("contentItem").value<QQuickItem *>();
    return content ? content->parentItem() : nullptr;
}

void hideDescendants(QQuickItem *item)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        hideDescendants(child);
        child->setVisible(false);
    }
}

} // namespace

QuickWarningPresenter::QuickWarningPresenter(QObject *owner, FieldView *view)
    : owner(owner)
    , fieldView(view)
{
}

QuickWarningPresenter::~QuickWarningPresenter()
{
    remove(tip);
    remove(dialog);
}

QuickWarningPresenter::Warning
QuickWarningPresenter::make(const QString &file, const std::function<void(WarningLink *)> &setUp)
{
    if (!fieldView)
        return {};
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
        return {};
    }
    // The frame's child, as a popup's parent item is its parent's, and deleted with the field.
    warning->setParent(frame);
    setUp(link);
    component->completeCreate();
    return {warning, link};
}

// Deleting an item takes it from its parent, which shows it again if it was visible itself: an
// accessibility bridge is then told of items whose popup is half deleted, and crashes the
// program. Hidden throughout, the popup's items stay hidden while they go.
void QuickWarningPresenter::remove(const Warning &warning)
{
    if (!warning.popup)
        return;
    if (QQuickItem *item = popupItem(warning.popup))
        hideDescendants(item);
    delete warning.popup.data();
}

void QuickWarningPresenter::showTip(int field, const QString &message)
{
    if (!fieldView)
        return;
    const QQuickItem *octet = fieldView->octet(field);
    const qreal x = octet->x() + octet->parentItem()->x();
    if (!tip.link)
        tip = make(QStringLiteral("WarningTip.qml"), [](WarningLink *) {});
    if (!tip.link)
        return;
    tip.link->setTip(x, message);
    tip.link->open();
}

void QuickWarningPresenter::hideTip()
{
    if (tip.link)
        tip.link->close();
}

void QuickWarningPresenter::showDialog(const QString &message, QQuickItem *leftFor,
                                       std::function<bool(QKeyEvent *)> keys,
                                       std::function<void()> closed)
{
    afterDialog = std::move(closed);
    const auto setUp = [&](WarningLink *link) {
        link->setDialog(Messages::errorTitle(), message, leftFor);
        link->setKeyHandler(std::move(keys));
    };
    if (dialog.link) {
        setUp(dialog.link);
    } else {
        dialog = make(QStringLiteral("WarningDialog.qml"), setUp);
        if (!dialog.link) {
            dialogClosed();
            return;
        }
        QObject::connect(dialog.link.data(), &WarningLink::closed, owner,
                         [this] { dialogClosed(); });
        // Told as the widget's message box is.
        if (QQuickItem *item = popupItem(dialog.popup))
            AccessibleAlert::mark(item, dialog.popup);
    }
    dialog.link->open();
}

void QuickWarningPresenter::closeDialog()
{
    if (dialog.link)
        dialog.link->close();
}

void QuickWarningPresenter::dialogClosed()
{
    std::function<void()> then;
    then.swap(afterDialog);
    if (then)
        then();
}
