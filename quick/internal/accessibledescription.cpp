// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The octets' accessible description: the whole address, as the widget's fields describe
// themselves, so that a reader's "where am I" says which address the person is in.

#include "accessiblemembers.h"
#include "quickfieldprivate.h"

#include <QAccessible>
#include <QQuickItem>

namespace {

void dropEvent(QAccessibleEvent *) { }

} // namespace

void QuickFieldPrivate::describeOctets()
{
    // Read by assistive technology only: no cost while none listens. One that comes later
    // finds the focused octet described as the focus enters it.
    if (!frame || !QAccessible::isActive())
        return;
    // An empty address has no text to read, as the widget's editor has none.
    const QString address = joinedText().size() == fieldCount() - 1 ? QString() : spokenText();
    for (int i = 0; i < fieldCount(); ++i) {
        QQuickItem *input = inputs[i];
        QObject *attached = accessible->attachedTo(input);
        if (!input->hasActiveFocus()) {
            accessible->description.write(attached, address);
            continue;
        }
        // Orca says a change of the focused object's description as it comes, which would read
        // the address at every key; Qt Quick tells of each. The focused octet's goes untold.
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(dropEvent);
        accessible->description.write(attached, address);
        QAccessible::installUpdateHandler(previous);
    }
}
