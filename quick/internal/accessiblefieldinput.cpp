// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "accessiblefieldinput.h"
#include "accessiblemembers.h"

#include <QHash>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QVariant>

AccessibleFieldInput::AccessibleFieldInput(QQuickItem *input)
    : QAccessibleObject(input)
{
}

void AccessibleFieldInput::install()
{
    static const bool installed = (QAccessible::installFactory(create), true);
    Q_UNUSED(installed)
}

namespace {

// Whether a QML type is the library's, known once per type: qmlContext() makes a context object
// for each input it is asked of, which every field would then keep.
bool isLibraryType(const QString &className, QObject *object)
{
    static QHash<QString, bool> known;
    const auto found = known.constFind(className);
    if (found != known.cend())
        return found.value();
    const QQmlContext *context = qmlContext(object);
    const bool library =
            context && context->baseUrl().toString().startsWith(QLatin1String("qrc:/dotquad/"));
    known.insert(className, library);
    return library;
}

} // namespace

// The inputs are known by their type, the library's FieldInput.qml or one made from it, not by
// their row: a bridge asks for an input as its Accessible is made, before the row holds it, and
// Qt keeps the interface it made first.
QAccessibleInterface *AccessibleFieldInput::create(const QString &className, QObject *object)
{
    if (!className.startsWith(QLatin1String("FieldInput_QMLTYPE_")))
        return nullptr;
    if (!isLibraryType(className, object))
        return nullptr;
    return new AccessibleFieldInput(static_cast<QQuickItem *>(object));
}

QQuickItem *AccessibleFieldInput::input() const
{
    return static_cast<QQuickItem *>(object());
}

QString AccessibleFieldInput::inputText() const
{
    return input()->property("text").toString();
}

QObject *AccessibleFieldInput::attached() const
{
    return AccessibleMembers::of(input(), qmlContext(input())).attachedTo(input(), false);
}

// The nearest item above with an interface, or the window over its content item, as Qt Quick
// has it: the row and its frame have none.
QAccessibleInterface *AccessibleFieldInput::parent() const
{
    QQuickWindow *window = input()->window();
    for (QQuickItem *above = input()->parentItem(); above; above = above->parentItem()) {
        if (window && above == window->contentItem())
            break;
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(above))
            return iface;
    }
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

QAccessibleInterface *AccessibleFieldInput::child(int) const
{
    return nullptr;
}

int AccessibleFieldInput::childCount() const
{
    return 0;
}

int AccessibleFieldInput::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QWindow *AccessibleFieldInput::window() const
{
    return input()->window();
}

QString AccessibleFieldInput::text(QAccessible::Text t) const
{
    const AccessibleMembers &members = AccessibleMembers::of(input(), qmlContext(input()));
    QObject *own = attached();
    switch (t) {
    case QAccessible::Name:
        return own ? members.name.read(own).toString() : QString();
    case QAccessible::Description:
        return own ? members.description.read(own).toString() : QString();
    case QAccessible::Value:
        return inputText();
    default:
        return QString();
    }
}

void AccessibleFieldInput::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value)
        input()->setProperty("text", text);
}

QAccessible::Role AccessibleFieldInput::role() const
{
    return QAccessible::EditableText;
}

QAccessible::State AccessibleFieldInput::state() const
{
    QAccessible::State state;
    const QQuickWindow *window = input()->window();
    state.invisible = !window || !window->isVisible() || !input()->isVisible()
            || qFuzzyIsNull(input()->opacity());
    state.focusable = input()->activeFocusOnTab();
    state.focused = input()->hasActiveFocus();
    // As the widget's read-only fields: no screen reader offers to edit them.
    const bool readOnly = input()->property("readOnly").toBool();
    state.readOnly = readOnly;
    state.editable = !readOnly;
    state.selectableText = true;
    return state;
}

QRect AccessibleFieldInput::rect() const
{
    const QQuickWindow *window = input()->window();
    if (!window)
        return QRect();
    const QRectF scene = input()->mapRectToScene(QRectF(0, 0, input()->width(), input()->height()));
    return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

void *AccessibleFieldInput::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    if (t == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return QAccessibleObject::interface_cast(t);
}

void AccessibleFieldInput::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    *startOffset = input()->property("selectionStart").toInt();
    *endOffset = input()->property("selectionEnd").toInt();
}

int AccessibleFieldInput::selectionCount() const
{
    return input()->property("selectionStart") == input()->property("selectionEnd") ? 0 : 1;
}

void AccessibleFieldInput::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleFieldInput::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        QMetaObject::invokeMethod(input(), "deselect");
}

void AccessibleFieldInput::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        QMetaObject::invokeMethod(input(), "select", Q_ARG(int, startOffset),
                                  Q_ARG(int, endOffset));
}

int AccessibleFieldInput::cursorPosition() const
{
    return input()->property("cursorPosition").toInt();
}

void AccessibleFieldInput::setCursorPosition(int position)
{
    input()->setProperty("cursorPosition", position);
}

QString AccessibleFieldInput::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return QString();
    return inputText().mid(startOffset, endOffset - startOffset);
}

int AccessibleFieldInput::characterCount() const
{
    return inputText().length();
}

qreal AccessibleFieldInput::cursorX(int offset) const
{
    QRectF cursor;
    QMetaObject::invokeMethod(input(), "positionToRectangle", Q_RETURN_ARG(QRectF, cursor),
                              Q_ARG(int, offset));
    return cursor.x();
}

QRect AccessibleFieldInput::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return QRect();
    const qreal left = cursorX(offset);
    const QRectF local(left, 0, cursorX(offset + 1) - left, input()->height());
    const QQuickWindow *window = input()->window();
    if (!window)
        return QRect();
    const QRectF scene = input()->mapRectToScene(local);
    return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

// The character whose box holds the point: a field's few characters are measured one by one.
int AccessibleFieldInput::offsetAtPoint(const QPoint &point) const
{
    const QRect whole = rect();
    if (!whole.contains(point))
        return -1;
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).right() >= point.x())
            return offset;
    }
    return characterCount();
}

void AccessibleFieldInput::scrollToSubstring(int startIndex, int endIndex)
{
    // An input shows its few characters whole; placing the cursor is all there is to do.
    setCursorPosition(endIndex);
    setCursorPosition(startIndex);
}

// One run without attributes over the whole text: a reader reads a line up to the run's end.
QString AccessibleFieldInput::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset)
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void AccessibleFieldInput::deleteText(int startOffset, int endOffset)
{
    setText(QAccessible::Value, inputText().remove(startOffset, endOffset - startOffset));
}

void AccessibleFieldInput::insertText(int offset, const QString &text)
{
    setText(QAccessible::Value, inputText().insert(offset, text));
}

void AccessibleFieldInput::replaceText(int startOffset, int endOffset, const QString &text)
{
    setText(QAccessible::Value, inputText().replace(startOffset, endOffset - startOffset, text));
}

QStringList AccessibleFieldInput::actionNames() const
{
    if (!state().focusable)
        return QStringList();
    return QStringList {setFocusAction()};
}

void AccessibleFieldInput::doAction(const QString &actionName)
{
    if (actionName == setFocusAction())
        input()->forceActiveFocus();
}

QStringList AccessibleFieldInput::keyBindingsForAction(const QString &) const
{
    return QStringList();
}
