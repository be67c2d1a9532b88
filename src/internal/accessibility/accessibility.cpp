// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What assistive technology learns of the editor: the interfaces of the editor and its fields,
// and the events that tell of their changes. Installed when the application starts.

#include "accessibleaddress.h"
#include "accessibleipv6address.h"
#include "accessiblefield.h"
#include "dotquad.h"
#include "dotquad6.h"
#include "dotquadpart.h"
#include "dotquadprivate.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {

// Qt asks the factories with each class name of the object's hierarchy, most derived first:
// `object` as a T when `className` is T's own, so that a host's subclass reaches this with
// "Dotquad".
template<typename T> T *askedAs(const QString &className, QObject *object)
{
    return className == QLatin1String(T::staticMetaObject.className()) ? qobject_cast<T *>(object)
                                                                       : nullptr;
}

// Everything but the editor and its fields is left to Qt's factories.
QAccessibleInterface *dotquadAccessibleFactory(const QString &className, QObject *object)
{
    if (auto *editor = askedAs<Dotquad>(className, object))
        return new AccessibleAddress(editor);
    if (auto *editor = askedAs<Dotquad6>(className, object))
        return new AccessibleIpv6Address(editor);
    if (auto *field = askedAs<DotquadPart>(className, object))
        return new AccessibleField(field);
    return nullptr;
}

// A warning tool tip as assistive technology hears of it: a notification, which a reader says as
// it shows, where it says a tool tip only on request. Qt tells of no tool tip's showing.
class AccessibleWarning : public QAccessibleInterface
{
public:
    void show(QWidget *at, const QString &text)
    {
        field = at;
        message = text;
    }

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return field ? field->window()->windowHandle() : nullptr; }
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return field ? QAccessible::queryAccessibleInterface(field->window()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? message : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        return field ? QRect(field->mapToGlobal(QPoint(0, field->height())), QSize(1, 1)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> field;
    QString message;
};

class Notifier : public AccessibilityNotifier
{
public:
    // A text update for readers of the editor's text, a value change for those of its value.
    void fieldChanged(QWidget *editor, const QStringList &texts, int field,
                      const QString &removed) override
    {
        QStringList before = texts;
        before[field] = removed;
        const QString textBefore = AccessibleAddress::textOf(before);
        const QString textAfter = AccessibleAddress::textOf(texts);
        if (textBefore.isEmpty() || textAfter.isEmpty()) {
            // An empty address's text is empty, not its dots: the whole text comes or goes.
            QAccessibleTextUpdateEvent textEvent(editor, 0, textBefore, textAfter);
            QAccessible::updateAccessibility(&textEvent);
        } else {
            int position = 0;
            for (int i = 0; i < field; ++i)
                position += texts.at(i).length() + 1;
            QAccessibleTextUpdateEvent textEvent(editor, position, removed, texts.at(field));
            QAccessible::updateAccessibility(&textEvent);
        }
        QAccessibleValueChangeEvent valueEvent(editor, texts.join(QLatin1Char('.')));
        QAccessible::updateAccessibility(&valueEvent);
    }

    void alert(QWidget *field) override
    {
        QAccessibleEvent event(field, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }

    void tipShown(QWidget *field, const QString &message) override
    {
        // One for the application's one tip, owned by Qt's registry of interfaces.
        static AccessibleWarning *const warning = [] {
            auto *made = new AccessibleWarning;
            QAccessible::registerAccessibleInterface(made);
            return made;
        }();
        warning->show(field, message);
        QAccessibleEvent event(warning, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
};

void installDotquadAccessibility()
{
    static Notifier notifier;
    AccessibilityNotifier::install(&notifier);
    QAccessible::installFactory(dotquadAccessibleFactory);
}

} // namespace

// When the application object is made, or at once where the library is loaded later (a
// Designer plugin, a Python import): no host has to do it.
Q_COREAPP_STARTUP_FUNCTION(installDotquadAccessibility)
