// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "accessibleaddress.h"
#include "accessibleoctet.h"
#include "dotquad.h"
#include "dotquadpart.h"

#include <QAccessible>
#include <QCoreApplication>

namespace {

// Qt asks the factories with each class name of the object's hierarchy, most derived first:
// a host's subclass reaches this with "Dotquad", and a host's own factory for that subclass
// is asked before it. Everything else is left to Qt's factories.
QAccessibleInterface *dotquadAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("Dotquad")) {
        if (auto *editor = qobject_cast<Dotquad *>(object))
            return new AccessibleAddress(editor);
    } else if (className == QLatin1String("DotquadPart")) {
        if (auto *field = qobject_cast<DotquadPart *>(object))
            return new AccessibleOctet(field);
    }
    return nullptr;
}

void installDotquadAccessibility()
{
    QAccessible::installFactory(dotquadAccessibleFactory);
}

} // namespace

// When the application object is made, or at once where the library is loaded later (a
// Designer plugin, a Python import): no host has to do it.
Q_COREAPP_STARTUP_FUNCTION(installDotquadAccessibility)
