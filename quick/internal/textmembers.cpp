// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "textmembers.h"

#include <QByteArray>
#include <QObject>

namespace {

// The C++ class named `name` among the object's, which the view's octets (TextInputs) and dots
// (Texts) have: a QML type's own metaobject lives only as long as its engine.
const QMetaObject *classOf(const QObject *object, const char *name)
{
    // The object must derive from the class, as finding the name is what ends the climb. A
    // TextInput declared with members of its own has a generated class on top, which the loop
    // steps over to reach QQuickTextInput.
    const QMetaObject *meta = object->metaObject();
    while (qstrcmp(meta->className(), name) != 0)
        meta = meta->superClass();
    return meta;
}

QMetaMethod signalOf(const QMetaObject *meta, const char *signature)
{
    // The signature must be in Qt's normalized form, as in fontChanged(QFont), without const or
    // reference. Inherited signals are found too; an unknown one gives index -1 and so an invalid
    // QMetaMethod.
    return meta->method(meta->indexOfSignal(signature));
}

QMetaMethod slotOf(const QMetaObject *meta, const char *signature)
{
    // indexOfSlot() passes over signals and Q_INVOKABLE methods, so what is looked up here must be
    // a declared slot.
    return meta->method(meta->indexOfSlot(signature));
}

QMetaProperty propertyOf(const QMetaObject *meta, const char *name)
{
    return meta->property(meta->indexOfProperty(name));
}

} // namespace

const TextMembers &TextMembers::of(const QObject *input, const QObject *dot)
{
    // Filled on the first call; later calls return the same table and ignore their arguments. The
    // two objects need to live only through that first call, since the table refers to their C++
    // classes and not to them.
    static const TextMembers members = [input, dot] {
        const QMetaObject *textInput = classOf(input, "QQuickTextInput");
        const QMetaObject *text = classOf(dot, "QQuickText");
        TextMembers m;
        m.textChanged = signalOf(textInput, "textChanged()");
        m.textEdited = signalOf(textInput, "textEdited()");
        m.fontChanged = signalOf(textInput, "fontChanged(QFont)");
        m.colorChanged = signalOf(textInput, "colorChanged()");
        m.selectionColorChanged = signalOf(textInput, "selectionColorChanged()");
        m.selectedTextColorChanged = signalOf(textInput, "selectedTextColorChanged()");
        m.activeFocusChanged = signalOf(textInput, "activeFocusChanged(bool)");
        m.implicitWidthChanged = signalOf(textInput, "implicitWidthChanged()");
        m.implicitHeightChanged = signalOf(textInput, "implicitHeightChanged()");
        m.paste = slotOf(textInput, "paste()");
        m.copy = slotOf(textInput, "copy()");
        m.selectAll = slotOf(textInput, "selectAll()");
        m.deselect = slotOf(textInput, "deselect()");
        m.text = propertyOf(textInput, "text");
        m.font = propertyOf(textInput, "font");
        m.color = propertyOf(textInput, "color");
        m.selectionColor = propertyOf(textInput, "selectionColor");
        m.selectedTextColor = propertyOf(textInput, "selectedTextColor");
        m.readOnly = propertyOf(textInput, "readOnly");
        m.validator = propertyOf(textInput, "validator");
        // Looked up apart from the input's font and color, as a QMetaProperty belongs to the class
        // it came from and cannot serve the other.
        m.dotFont = propertyOf(text, "font");
        m.dotColor = propertyOf(text, "color");
        m.anchors = propertyOf(textInput, "anchors");
        m.cursorDelegate = propertyOf(textInput, "cursorDelegate");
        m.leftPadding = propertyOf(textInput, "leftPadding");
        m.rightPadding = propertyOf(textInput, "rightPadding");
        return m;
    }();
    return members;
}
