// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef FIELDVIEW_H
#define FIELDVIEW_H

#include <QObject>
#include <QQmlListProperty>
#include <QQuickItem>
#include <qqml.h>

QT_BEGIN_NAMESPACE
class QFont;
class QQmlComponent;
class QQmlEngine;
QT_END_NAMESPACE

struct TextMembers;

// The C++ side of a field's view (FieldView.qml for IPv4, Field6View.qml for IPv6), whose row
// is one of these, its inputs and separators declared in it, each list in the address's order:
// the field reaches them by type, never by a name or a position in the row. It builds the view,
// lays the items out in itself in turn, and keeps them in the frame's font, colours and size. Its
// QML type is in a module of the library's own (registerTypes()), which the public module Dotquad
// does not hold.
class FieldView : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OctetRow)
    Q_PROPERTY(QQmlListProperty<QQuickItem> octets READ octetList CONSTANT)
    Q_PROPERTY(QQmlListProperty<QQuickItem> dots READ dotList CONSTANT)

public:
    // What an address family's view holds: its file, its number of inputs (one separator fewer)
    // and the text the widest input must show.
    struct Shape
    {
        const char *file;
        int fieldCount;
        const char *widest;
    };
    static constexpr int mostFields = 8;

    explicit FieldView(QQuickItem *parent = nullptr);

    // Begins the view of `editor` in the editor's engine, the inputs in their row but the view
    // not yet completed: the caller sets the inputs up, then calls complete(). Null, with a
    // warning, when the view cannot be made. `Editor` makes this class its friend, which sizes
    // it.
    template<typename Editor> static FieldView *create(Editor *editor, const Shape &shape)
    {
        return create(editor, shape, [](QQuickItem *item, qreal width, qreal height) {
            static_cast<Editor *>(item)->setImplicitSize(width, height);
        });
    }
    void complete();
    // Stops following the frame: the field dies before the frame, its child.
    void detach();

    QQuickItem *frame() const { return frameItem; }
    int fieldCount() const { return octetItems.capacity; }
    QQuickItem *octet(int index) const { return octetItems.items[index]; }
    const TextMembers &members() const { return *textMembers; }

    // One of the view's QML files, compiled once an engine: made for each field, a component
    // would look its type up again.
    static QQmlComponent *component(QQmlEngine *engine, const QString &file);

private Q_SLOTS:
    // The frame's font for the octets and dots, with the octets' width in it; its colours.
    void followFont();
    void followColors();
    void followImplicitSize();
    // A frame narrower than the octets shows what fits in its text area, as a text field its
    // text; clipped only then, since a clip costs each field's frame.
    void clipToFrame();

private:
    // A list QML fills once, in place: no allocation of its own. `count` also counts what
    // does not fit, so that too long a list shows.
    struct Items
    {
        QQuickItem *items[mostFields];
        int capacity;
        int count;

        QQuickItem *const *begin() const { return items; }
        QQuickItem *const *end() const { return items + capacity; }
    };
    using SizeEditor = void (*)(QQuickItem *editor, qreal width, qreal height);

    static FieldView *create(QQuickItem *editor, const Shape &shape, SizeEditor sizeEditor);
    // Octet, dot, octet, ... side by side, as a row would, and the row's implicit size. The
    // items' sizes change only with the font, which this sets: no positioner needs to follow
    // them.
    void layOut();
    static void registerTypes();
    static int slot(const char *signature);
    static qreal inputWidth(const QFont &font, const char *widest);
    QQmlListProperty<QQuickItem> octetList();
    QQmlListProperty<QQuickItem> dotList();
    QQmlListProperty<QQuickItem> itemList(Items *items);

    QQuickItem *field = nullptr;
    SizeEditor sizeField = nullptr;
    const char *widest = nullptr;
    QQuickItem *frameItem = nullptr;
    QQmlComponent *pending = nullptr;
    const TextMembers *textMembers = nullptr;
    // Room for the most fields until create() knows the view's shape.
    Items octetItems = {{}, mostFields, 0};
    Items dotItems = {{}, mostFields - 1, 0};
};

#endif // FIELDVIEW_H
