// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "accessiblefactory.h"
#include "accessibleaddress.h"
#include "accessibleoctet.h"
#include "dotquad.h"
#include "dotquadpart.h"

#include <QAccessible>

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

} // namespace

void installDotquadAccessibility()
{
    // Widgets live in the GUI thread only, so a plain flag is enough.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(dotquadAccessibleFactory);
}
