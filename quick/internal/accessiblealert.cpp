// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "accessiblealert.h"

#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// The marked items and their dialogs, each until its item goes.
QHash<QObject *, QPointer<QObject>> &marked()
{
    static QHash<QObject *, QPointer<QObject>> items;
    return items;
}

// The interfaces Qt Quick reports under `item`: an item without one of its own holds its
// children in its place.
void collect(QQuickItem *item, QList<QAccessibleInterface *> *out)
{
    const QList<QQuickItem *> items = item->childItems();
    for (QQuickItem *child : items) {
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child))
            out->append(iface);
        else
            collect(child, out);
    }
}

} // namespace

AccessibleAlert::AccessibleAlert(QQuickItem *item, QObject *dialog)
    : QAccessibleObject(item)
    , dialog(dialog)
{
}

void AccessibleAlert::mark(QQuickItem *item, QObject *dialog)
{
    static const bool installed = (QAccessible::installFactory(create), true);
    Q_UNUSED(installed)
    marked().insert(item, dialog);
    QObject::connect(item, &QObject::destroyed, [](QObject *gone) { marked().remove(gone); });
    // A bridge may have asked for the item as the dialog was made: Qt keeps what it made then.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(item);
    if (made && made->role() != QAccessible::AlertMessage)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QAccessibleInterface *AccessibleAlert::create(const QString &, QObject *object)
{
    const auto found = marked().constFind(object);
    if (found == marked().constEnd())
        return nullptr;
    return new AccessibleAlert(static_cast<QQuickItem *>(object), found.value());
}

QQuickItem *AccessibleAlert::item() const
{
    return static_cast<QQuickItem *>(object());
}

QList<QAccessibleInterface *> AccessibleAlert::children() const
{
    QList<QAccessibleInterface *> all;
    collect(item(), &all);
    return all;
}

// The nearest item above with an interface, or the window over its content item.
QAccessibleInterface *AccessibleAlert::parent() const
{
    QQuickWindow *window = item()->window();
    for (QQuickItem *above = item()->parentItem(); above; above = above->parentItem()) {
        if (window && above == window->contentItem())
            break;
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(above))
            return iface;
    }
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

QAccessibleInterface *AccessibleAlert::child(int index) const
{
    return children().value(index);
}

int AccessibleAlert::childCount() const
{
    return children().size();
}

int AccessibleAlert::indexOfChild(const QAccessibleInterface *child) const
{
    return children().indexOf(const_cast<QAccessibleInterface *>(child));
}

QWindow *AccessibleAlert::window() const
{
    return item()->window();
}

QString AccessibleAlert::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !dialog)
        return QString();
    return dialog->property("title").toString();
}

QAccessible::Role AccessibleAlert::role() const
{
    return QAccessible::AlertMessage;
}

QAccessible::State AccessibleAlert::state() const
{
    QAccessible::State state;
    state.invisible = !item()->isVisible();
    state.modal = dialog && dialog->property("modal").toBool();
    return state;
}

QRect AccessibleAlert::rect() const
{
    const QQuickWindow *window = item()->window();
    if (!window)
        return QRect();
    const QRectF scene = item()->mapRectToScene(QRectF(0, 0, item()->width(), item()->height()));
    return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}
