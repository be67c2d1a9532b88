// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The octets' accessible description: the whole address, as the widget's fields describe
// themselves, so that a reader's "where am I" says which address the person is in.

#include "accessiblemembers.h"
#include "quickfieldprivate.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSet>

#include <utility>

namespace {

void dropEvent(QAccessibleEvent *) { }

// The editors made while no assistive technology listened: a reader that comes later browses
// them unfocused, and hears their description only once they are described.
struct Waiting : QAccessible::ActivationObserver
{
    Waiting() { QAccessible::installActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override;

    QSet<QuickFieldPrivate *> editors;
    void (*describe)(QuickFieldPrivate *) = nullptr;
};

Waiting &waiting()
{
    // Never deleted: Qt may tell its observers of the bridge's end after statics are gone.
    static Waiting *const w = new Waiting;
    return *w;
}

void Waiting::accessibilityActiveChanged(bool active)
{
    if (!active)
        return;
    const QSet<QuickFieldPrivate *> now = std::exchange(editors, {});
    for (QuickFieldPrivate *editor : now)
        describe(editor);
}

} // namespace

void QuickFieldPrivate::awaitReader()
{
    Waiting &w = waiting();
    w.describe = [](QuickFieldPrivate *editor) { editor->describeOctets(); };
    w.editors.insert(this);
}

void QuickFieldPrivate::forgetReader()
{
    // An editor with no view was never described.
    if (frame)
        waiting().editors.remove(this);
}

void QuickFieldPrivate::describeOctets()
{
    // Read by assistive technology only: while none listens the editor only waits for one.
    if (!frame)
        return;
    if (!QAccessible::isActive()) {
        awaitReader();
        return;
    }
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
