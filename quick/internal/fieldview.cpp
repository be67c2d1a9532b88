// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "fieldview.h"
#include "accessiblefieldinput.h"
#include "textmembers.h"
#include "warninglink.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariant>

#include <map>

FieldView::FieldView(QQuickItem *parent)
    : QQuickItem(parent)
{
}

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using ListIndex = qsizetype;
#else
using ListIndex = int;
#endif

template<typename Items> Items &itemsOf(QQmlListProperty<QQuickItem> *list)
{
    return *static_cast<Items *>(list->data);
}

} // namespace

QQmlListProperty<QQuickItem> FieldView::octetList()
{
    return itemList(&octetItems);
}

QQmlListProperty<QQuickItem> FieldView::dotList()
{
    return itemList(&dotItems);
}

QQmlListProperty<QQuickItem> FieldView::itemList(Items *items)
{
    const auto append = [](QQmlListProperty<QQuickItem> *list, QQuickItem *item) {
        Items &items = itemsOf<Items>(list);
        if (items.count < items.capacity)
            items.items[items.count] = item;
        ++items.count;
    };
    const auto count = [](QQmlListProperty<QQuickItem> *list) -> ListIndex {
        const Items &items = itemsOf<Items>(list);
        return qMin(items.count, items.capacity);
    };
    const auto at = [](QQmlListProperty<QQuickItem> *list, ListIndex index) {
        return itemsOf<Items>(list).items[index];
    };
    return QQmlListProperty<QQuickItem>(this, items, append, count, at, nullptr);
}

void FieldView::registerTypes()
{
    // Named only by the view's own files; an application that imports it gets nothing it can
    // use.
    const char *uri = "Dotquad.Private";
    qmlRegisterType<FieldView>(uri, 1, 0, "OctetRow");
    qmlRegisterType<WarningLink>(uri, 1, 0, "WarningLink");
}

int FieldView::slot(const char *signature)
{
    return staticMetaObject.indexOfSlot(signature);
}

QQmlComponent *FieldView::component(QQmlEngine *engine, const QString &file)
{
    static std::map<QString, QPointer<QQmlComponent>> last;
    QPointer<QQmlComponent> &found = last[file];
    if (found && found->parent() == engine)
        return found;
    const QString name = QStringLiteral("dotquad:") + file;
    found = engine->findChild<QQmlComponent *>(name, Qt::FindDirectChildrenOnly);
    if (!found) {
        found = new QQmlComponent(engine, QUrl(QStringLiteral("qrc:/dotquad/") + file), engine);
        found->setObjectName(name);
    }
    return found;
}

FieldView *FieldView::create(QQuickItem *field, const Shape &shape, SizeEditor sizeEditor)
{
    static const bool registered = (registerTypes(), true);
    Q_UNUSED(registered)
    AccessibleFieldInput::install();
    QQmlComponent *component =
            FieldView::component(qmlEngine(field), QString::fromLatin1(shape.file));
    QObject *object = component->beginCreate(qmlContext(field));
    auto *frame = qobject_cast<QQuickItem *>(object);
    FieldView *view = frame ? frame->findChild<FieldView *>() : nullptr;
    const int count = shape.fieldCount;
    if (!view || view->octetItems.count != count || view->dotItems.count != count - 1) {
        qWarning("%s: %s", field->metaObject()->className(),
                 object ? qPrintable(QStringLiteral("%1 declares no row of %2 inputs and %3 "
                                                    "separators")
                                             .arg(QString::fromLatin1(shape.file))
                                             .arg(count)
                                             .arg(count - 1))
                        : qPrintable(component->errorString()));
        if (object) {
            component->completeCreate();
            delete object;
        }
        return nullptr;
    }
    view->field = field;
    view->sizeField = sizeEditor;
    view->widest = shape.widest;
    view->octetItems.capacity = count;
    view->dotItems.capacity = count - 1;
    view->frameItem = frame;
    view->pending = component;
    // The frame has the active focus while an input has it, and shows the style's focus.
    frame->setFlag(QQuickItem::ItemIsFocusScope);
    frame->setParent(field);
    frame->setParentItem(field);
    // Input, separator, input, ...: the focus chain's order, and the layout's.
    for (int i = 0; i < count; ++i) {
        view->octetItems.items[i]->setParentItem(view);
        if (i < count - 1)
            view->dotItems.items[i]->setParentItem(view);
    }
    view->textMembers = &TextMembers::of(view->octetItems.items[0], view->dotItems.items[0]);
    // Pushed, not bound: the items' bindings cost more than the rare change of a style. The
    // widths before the row first lays the inputs out; the colours once the style's bindings of
    // the frame's have taken effect, as the view completes.
    view->followFont();
    static const int followFontSlot = slot("followFont()");
    QMetaObject::connect(frame, view->textMembers->fontChanged.methodIndex(), view, followFontSlot);
    return view;
}

void FieldView::complete()
{
    const TextMembers &members = *textMembers;
    pending->completeCreate();
    pending = nullptr;
    // The dots have measured their text only now.
    layOut();
    followColors();
    // The style's own caret, where it has one (Material's, in its accent colour).
    const QVariant caret = members.cursorDelegate.read(frameItem);
    if (caret.value<QObject *>()) {
        for (QQuickItem *input : octetItems)
            members.cursorDelegate.write(input, caret);
    }
    static const int followColorsSlot = slot("followColors()");
    for (const QMetaMethod *changed :
         {&members.colorChanged, &members.selectionColorChanged, &members.selectedTextColorChanged})
        QMetaObject::connect(frameItem, changed->methodIndex(), this, followColorsSlot);
    // Within the frame's focus scope, which the field's focus reaches first.
    frameItem->setFocus(true);
    octetItems.items[0]->setFocus(true);
    followImplicitSize();
    static const int implicitSizeSlot = slot("followImplicitSize()");
    QMetaObject::connect(frameItem, members.implicitWidthChanged.methodIndex(), this,
                         implicitSizeSlot);
    QMetaObject::connect(frameItem, members.implicitHeightChanged.methodIndex(), this,
                         implicitSizeSlot);
    static const int widthChanged = QQuickItem::staticMetaObject.indexOfSignal("widthChanged()");
    static const int clipSlot = slot("clipToFrame()");
    QMetaObject::connect(frameItem, widthChanged, this, clipSlot);
    // Anchored once the field has the view's implicit size: anchored as it completes, the frame
    // would shrink to the empty field, then grow again, laying out its text each time.
    QObject *anchors = members.anchors.read(frameItem).value<QObject *>();
    static const QMetaProperty fill =
            anchors->metaObject()->property(anchors->metaObject()->indexOfProperty("fill"));
    fill.write(anchors, QVariant::fromValue(static_cast<QQuickItem *>(field)));
}

void FieldView::detach()
{
    disconnect(frameItem, nullptr, this, nullptr);
    field = nullptr;
}

void FieldView::followImplicitSize()
{
    sizeField(field, frameItem->implicitWidth(), frameItem->implicitHeight());
    clipToFrame();
}

void FieldView::clipToFrame()
{
    const qreal room = frameItem->width() - textMembers->leftPadding.read(frameItem).toReal()
            - textMembers->rightPadding.read(frameItem).toReal();
    // Rounding in the paddings' sums clips nothing.
    const bool narrow = implicitWidth() - room > 0.5;
    if (narrow)
        setWidth(qMax<qreal>(0, room));
    else if (clip())
        resetWidth();
    setClip(narrow);
}

// The widest input's room and the cursor's: three digits for an octet, as wide as the widest
// octet in most fonts, and for a group four of the font's widest hex digit ("x"). Measured once a
// font and family: shaping the digits costs more than the rest of an input's setup. The fonts
// are never freed, as freed after the application they would release font engines Qt has torn
// down.
qreal FieldView::inputWidth(const QFont &font, const char *widest)
{
    struct Measured
    {
        const char *widest;
        QFont *font;
        qreal width;
    };
    static Measured measured[2] = {};
    Measured *m = &measured[1];
    if (measured[0].widest == widest || !measured[0].widest)
        m = &measured[0];
    if (m->font && *m->font == font && m->widest == widest)
        return m->width;
    const QFontMetricsF metrics(font);
    const QString text = QString::fromLatin1(widest);
    qreal room = 0;
    if (!text.contains(QLatin1Char('x'))) {
        room = metrics.horizontalAdvance(text);
    } else {
        qreal digit = 0;
        for (const QChar hex : QStringLiteral("0123456789abcdefABCDEF"))
            digit = qMax(digit, metrics.horizontalAdvance(hex));
        room = text.size() * digit;
    }
    m->widest = widest;
    m->width = room + 4;
    delete m->font;
    m->font = new QFont(font);
    return m->width;
}

void FieldView::followFont()
{
    const QVariant font = textMembers->font.read(frameItem);
    const qreal width = inputWidth(font.value<QFont>(), widest);
    for (QQuickItem *input : octetItems) {
        textMembers->font.write(input, font);
        input->setWidth(width);
    }
    for (QQuickItem *dot : dotItems)
        textMembers->dotFont.write(dot, font);
    layOut();
}

void FieldView::layOut()
{
    qreal x = 0;
    qreal height = 0;
    const int count = octetItems.capacity;
    for (int i = 0; i < count; ++i) {
        for (QQuickItem *item :
             {octetItems.items[i], i < count - 1 ? dotItems.items[i] : nullptr}) {
            if (!item)
                continue;
            item->setX(x);
            x += item->width();
            height = qMax(height, item->height());
        }
    }
    setImplicitSize(x, height);
}

void FieldView::followColors()
{
    const QVariant color = textMembers->color.read(frameItem);
    const QVariant selectionColor = textMembers->selectionColor.read(frameItem);
    const QVariant selectedTextColor = textMembers->selectedTextColor.read(frameItem);
    for (QQuickItem *input : octetItems) {
        textMembers->color.write(input, color);
        textMembers->selectionColor.write(input, selectionColor);
        textMembers->selectedTextColor.write(input, selectedTextColor);
    }
    for (QQuickItem *dot : dotItems)
        textMembers->dotColor.write(dot, color);
}
