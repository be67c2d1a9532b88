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

class DotquadField;
struct TextMembers;

// The C++ side of FieldView.qml, whose row is one of these, its octets and dots declared in it,
// each list in the address's order: the field reaches them by type, never by a name or a
// position in the row. It builds the view, lays the items out in itself in turn, and keeps them
// in the frame's font, colours and size. Its QML type is in a module of the library's own
// (registerTypes()), which the public module Dotquad does not hold.
class FieldView : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OctetRow)
    Q_PROPERTY(QQmlListProperty<QQuickItem> octets READ octetList CONSTANT)
    Q_PROPERTY(QQmlListProperty<QQuickItem> dots READ dotList CONSTANT)

public:
    explicit FieldView(QQuickItem *parent = nullptr);

    // Begins the view of `field` in the field's engine, the octets in their row but the view
    // not yet completed: the caller sets the octets up, then calls complete(). Null, with a
    // warning, when the view cannot be made.
    static FieldView *create(DotquadField *field);
    void complete();
    // Stops following the frame: the field dies before the frame, its child.
    void detach();

    QQuickItem *frame() const { return frameItem; }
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
        QQuickItem *items[4];
        int capacity;
        int count;

        QQuickItem *const *begin() const { return items; }
        QQuickItem *const *end() const { return items + capacity; }
    };

    // Octet, dot, octet, ... side by side, as a row would, and the row's implicit size. The
    // items' sizes change only with the font, which this sets: no positioner needs to follow
    // them.
    void layOut();
    static void registerTypes();
    static int slot(const char *signature);
    static qreal octetWidth(const QFont &font);
    QQmlListProperty<QQuickItem> octetList();
    QQmlListProperty<QQuickItem> dotList();
    QQmlListProperty<QQuickItem> itemList(Items *items);

    DotquadField *field = nullptr;
    QQuickItem *frameItem = nullptr;
    QQmlComponent *pending = nullptr;
    const TextMembers *textMembers = nullptr;
    Items octetItems = {{}, 4, 0};
    Items dotItems = {{}, 3, 0};
};

#endif // FIELDVIEW_H
