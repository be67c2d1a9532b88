// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What assistive technology gets through Qt's accessibility interfaces: the fields' names, the
// editor's value, the children's order, line-edit behaviour of a field, and the change events.

#include "dotquadtest.h"

#include <dotquad6.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QToolTip>
#include <QLabel>

namespace {

// One accessibility event as the handler saw it; the event itself lives only for the call.
struct Seen
{
    // The type decides which of the fields below are filled; see recordEvent().
    QAccessible::Event type;
    // Serves as an identity: eventsOf() compares the pointer and does not look into the object.
    QObject *object;
    // Offset at which the text changed, or -1 for an event that carries no text change.
    int position;
    QString removed;
    QString inserted;
    QString value;
};

// Global because the update handler is a plain function with no place for a context pointer.
// init() empties it before each test, and tests that count events empty it again once their window
// is up.
QList<Seen> seenEvents;

// Copies out what the event's class carries. The event type tells which subclass the pointer
// really has, so each static_cast is valid only under its own case label.
void recordEvent(QAccessibleEvent *event)
{
    Seen seen {event->type(), event->object(), -1, QString(), QString(), QString()};
    switch (event->type()) {
    // A replacement carries both texts: 256 corrected to 255 at the start of a field gives
    // position 0, removed "256" and inserted "255".
    case QAccessible::TextUpdated: {
        auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        seen.position = update->changePosition();
        seen.removed = update->textRemoved();
        seen.inserted = update->textInserted();
        break;
    }
    case QAccessible::TextInserted: {
        auto *insert = static_cast<QAccessibleTextInsertEvent *>(event);
        seen.position = insert->changePosition();
        seen.inserted = insert->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        auto *remove = static_cast<QAccessibleTextRemoveEvent *>(event);
        seen.position = remove->changePosition();
        seen.removed = remove->textRemoved();
        break;
    }
    // The new value comes as a QVariant and is kept as a string, so that valuesOf() can be
    // compared with a plain list.
    case QAccessible::ValueChanged:
        seen.value = static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
        break;
    // Focus, Alert and the like are recorded with their type and object alone, which is enough for
    // counting them.
    default:
        break;
    }
    seenEvents.append(seen);
}

// Picks one object's events of one type in the order they arrived. The result is a copy, so
// clearing seenEvents afterwards does not change it.
QList<Seen> eventsOf(const QObject *object, QAccessible::Event type)
{
    QList<Seen> found;
    for (const Seen &seen : qAsConst(seenEvents)) {
        if (seen.object == object && seen.type == type)
            found.append(seen);
    }
    return found;
}

// Reduces the events to the values in order, so one comparison checks their number, their order
// and their contents.
QStringList valuesOf(const QList<Seen> &events)
{
    QStringList values;
    for (const Seen &seen : events)
        values.append(seen.value);
    return values;
}

// "position:removed>inserted" for each text update.
QStringList updatesOf(const QList<Seen> &events)
{
    QStringList updates;
    // The text "19" replaced by "192" at offset 4 reads "4:19>192"; a pure insertion leaves the
    // part before ">" empty and a pure removal the part after it. Both texts go into one arg()
    // call, so a percent sign in the first is not taken for a place marker.
    for (const Seen &seen : events)
        updates.append(
                QStringLiteral("%1:%2>%3").arg(seen.position).arg(seen.removed, seen.inserted));
    return updates;
}

// Qt creates the interface on first use, then caches and owns it, so callers do not delete it.
// Several tests hold on to one interface across changes to see that its answers follow the widget.
QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A missing interface gives a marker text instead of a null dereference, so the comparison fails
// with a readable difference.
QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = accessibleOf(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QStringList namesOf(const QList<QLineEdit *> &fields)
{
    QStringList names;
    for (QLineEdit *field : fields)
        names.append(nameOf(field));
    return names;
}

// Builds the names expected of the four fields, counted from 1: "Octet 1 of 4" for an editor
// without a name, "Gateway, octet 1 of 4" for one named Gateway.
QStringList octetNames(const QString &editorName)
{
    QStringList names;
    for (int i = 1; i <= 4; ++i) {
        names.append(editorName.isEmpty()
                             ? QStringLiteral("Octet %1 of 4").arg(i)
                             : QStringLiteral("%1, octet %2 of 4").arg(editorName).arg(i));
    }
    return names;
}

// Asks through the accessibility interface and not the widget. The object must have an interface,
// as the pointer is used unchecked.
QString valueOf(QObject *editor)
{
    return accessibleOf(editor)->text(QAccessible::Value);
}

// The end offset is exclusive, so the character count reaches past the last character; an empty
// text asks for 0 to 0.
QString wholeText(QAccessibleTextInterface *text)
{
    return text->text(0, text->characterCount());
}

// An IPv6 editor between two line edits, as HostWindow holds an IPv4 one.
class Host6Window : public QWidget
{
public:
    // The members are initialised in the order of their declaration, so editor has to stay
    // declared before groups, which is read from it. The search takes direct children only,
    // leaving out line edits nested deeper. The parent owns the widgets.
    Host6Window()
        : before(new QLineEdit(this))
        , editor(new Dotquad6(this))
        , after(new QLineEdit(this))
        , groups(editor->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(before);
        layout->addWidget(editor);
        layout->addWidget(after);
    }

    // Returns false if the window does not become active or the group does not get the focus
    // within five seconds. Waiting for activation comes first, because a widget in an inactive
    // window does not become the application's focus widget.
    bool showAndFocus(int index)
    {
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this))
            return false;
        groups.at(index)->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == groups.at(index); },
                               5000);
    }

    // Joins the raw group texts without shortening: 2001:db8::1 reads "2001:db8:0:0:0:0:0:1", and
    // an empty editor gives the seven colons alone.
    QString shown() const { return textsOf(groups).join(QLatin1Char(':')); }

    QLineEdit *before;
    Dotquad6 *editor;
    QLineEdit *after;
    QList<QLineEdit *> groups;
};

// The IPv6 counterpart of octetNames(): eight places, "Group 1 of 8" or "Gateway, group 1 of 8".
QStringList groupNames(const QString &editorName)
{
    QStringList names;
    for (int i = 1; i <= 8; ++i) {
        names.append(editorName.isEmpty()
                             ? QStringLiteral("Group %1 of 8").arg(i)
                             : QStringLiteral("%1, group %2 of 8").arg(editorName).arg(i));
    }
    return names;
}

} // namespace

// A macro and not a function, because QSKIP returns from the function it stands in: inside a
// helper it would leave the helper and the test would run on. The do-while makes it one statement
// that takes a semicolon.
#define REQUIRE_BRIDGE()                                                                           \
    do {                                                                                           \
        if (!QAccessible::isActive())                                                              \
            QSKIP("No accessibility bridge on this platform: ctest runs this on the AT-SPI bus");  \
    } while (false)

// Each test builds its own window, HostWindow for four octets or Host6Window for eight groups, and
// questions the widgets through the interfaces accessibleOf() returns. Names, values, states and
// edits can be checked without a bridge. Tests of events read seenEvents, which recordEvent()
// fills, and either skip or leave that part out when no bridge is active. Expected values are
// spelled out per step, so the order of events counts as much as their contents.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void names_data();
    void names();
    void fieldNameSetByHost();
    void children();
    void focusBelongsToTheField();
    void editorValue();
    void editorValueSetByAssistiveTechnology_data();
    void editorValueSetByAssistiveTechnology();
    void fieldAsLineEdit();
    void fieldEditedByAssistiveTechnology_data();
    void fieldEditedByAssistiveTechnology();

    void readOnlyFields_data();
    void readOnlyFields();
    void readOnlyEditorValue();
    void editsObeyTheFieldsChecks_data();
    void editsObeyTheFieldsChecks();

    void typingIsAnnounced();
    void correctionIsAnnounced();
    void netmaskNamesAndCorrection();
    void hostCallsAreAnnounced();
    void refusalIsAlerted_data();
    void refusalIsAlerted();

    void ipv6Names_data();
    void ipv6Names();
    void ipv6ValueTextAndDescription_data();
    void ipv6ValueTextAndDescription();
    void ipv6TextMapsOntoTheGroups_data();
    void ipv6TextMapsOntoTheGroups();
    void ipv6TextFollowsTheGroups();
    void ipv6EditsPassTheGate_data();
    void ipv6EditsPassTheGate();
};

// With the environment variable set, a bridge is required: its start is waited for, up to ten
// seconds, and its absence fails the run. Without the variable a missing bridge merely makes the
// event tests skip.
void tst_Accessibility::initTestCase()
{
    // As Qt's own accessibility autotests do: events go to this handler instead of the bridge.
    QAccessible::installUpdateHandler(recordEvent);
    // Qt sends events only while a platform bridge is active, which the offscreen platform
    // has none of; tests/atspi/session runs this program again on the AT-SPI bus.
    if (qEnvironmentVariableIsSet("DOTQUAD_ACCESSIBILITY_BRIDGE"))
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "Qt's AT-SPI bridge did not come up on this bus", 10000);
}

// Qt Test calls this before each data row as well as each plain test, so events of one row do not
// leak into the next.
void tst_Accessibility::init()
{
    seenEvents.clear();
}

// Waits until the last top-level widget is gone. A warning box or window still closing could take
// the focus from the next test's window or add events to its list.
void tst_Accessibility::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Accessibility::names_data()
{
    // Empty strings in the first two columns mean that the host sets no accessible name or no
    // buddy label.
    QTest::addColumn<QString>("editorName");
    QTest::addColumn<QString>("labelText");
    // True makes names() read the names once before the host sets anything, which shows that a
    // name given later is picked up.
    QTest::addColumn<bool>("setLater");
    QTest::addColumn<QString>("spokenName");

    // clang-format off
    QTest::newRow("no name: the place alone") << "" << "" << false << "";
    QTest::newRow("accessible name") << "Gateway" << "" << false << "Gateway";
    QTest::newRow("accessible name with a colon") << "Gateway:" << "" << false << "Gateway";
    QTest::newRow("buddy label, & and colon stripped") << "" << "&Gateway:" << false << "Gateway";
    QTest::newRow("buddy label without either") << "" << "DNS server" << false << "DNS server";
    // With both sources present the accessible name wins, and the label's text must not show up
    // anywhere in the spoken name.
    QTest::newRow("accessible name beats the label") << "Router" << "&Gateway:" << false << "Router";
    QTest::newRow("accessible name set after the fields were read") << "Gateway" << "" << true << "Gateway";
    QTest::newRow("buddy label set after the fields were read") << "" << "&Gateway:" << true << "Gateway";
    // clang-format on
}

void tst_Accessibility::names()
{
    QFETCH(QString, editorName);
    QFETCH(QString, labelText);
    QFETCH(bool, setLater);
    QFETCH(QString, spokenName);

    HostWindow w;
    // Applies whichever source the row gives. The label is a child of the window and goes with it;
    // setBuddy() is what ties it to the editor.
    auto name = [&] {
        if (!editorName.isEmpty())
            w.editor->setAccessibleName(editorName);
        if (!labelText.isEmpty())
            (new QLabel(labelText, &w))->setBuddy(w.editor);
    };
    // Reading first creates the interfaces while the editor has no name. They are the same ones
    // asked again below, so a name stored at creation would show as a wrong result there.
    if (setLater)
        QCOMPARE(namesOf(w.fields), octetNames(QString()));
    else
        name();
    QVERIFY(w.showAndFocus(0));
    if (setLater)
        name();
    QCOMPARE(namesOf(w.fields), octetNames(spokenName));
}

void tst_Accessibility::fieldNameSetByHost()
{
    HostWindow w;
    w.editor->setAccessibleName(QStringLiteral("Gateway"));
    // The colon stands inside the name on purpose: a field's own name is spoken as the host wrote
    // it, with neither the editor's name in front nor anything cut off.
    w.fields.at(2)->setAccessibleName(QStringLiteral("Subnet: third part"));
    QStringList expected = octetNames(QStringLiteral("Gateway"));
    // Only the third entry differs; the other three fields keep the names composed from the
    // editor's.
    expected[2] = QStringLiteral("Subnet: third part");
    QCOMPARE(namesOf(w.fields), expected);
}

void tst_Accessibility::children()
{
    HostWindow w;
    QVERIFY(w.showAndFocus(0));
    // raise() and lower() reorder the widget children; the reading order must not follow.
    w.fields.at(0)->raise();
    w.fields.at(3)->lower();
    // Checks the setup itself: field 3 now precedes field 0 among the widget's children. Without
    // this real reordering the loop below would pass whatever order the interface used.
    QVERIFY(w.editor->children().indexOf(w.fields.at(3))
            < w.editor->children().indexOf(w.fields.at(0)));

    QAccessibleInterface *editor = accessibleOf(w.editor);
    QVERIFY(editor);
    QCOMPARE(editor->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // Each child is checked in both directions, by index and back to the index, and its parent
        // must be the editor, so a reader can walk down, up and sideways consistently.
        QAccessibleInterface *child = editor->child(i);
        QVERIFY(child);
        QCOMPARE(child->object(), w.fields.at(i));
        QCOMPARE(editor->indexOfChild(child), i);
        QCOMPARE(child->parent()->object(), w.editor);
        QCOMPARE(child->role(), QAccessible::EditableText);
    }
    // One past the last field gives a null interface.
    QVERIFY(!editor->child(4));
    // A widget of the same window that is not a field of this editor is reported as -1.
    QCOMPARE(editor->indexOfChild(accessibleOf(w.after)), -1);

    // The editor's place among the window's children is its own, found from either side.
    QAccessibleInterface *window = accessibleOf(&w);
    // Goes from the editor to its index in the window and back through child(), so both calls have
    // to agree on the numbering.
    QCOMPARE(window->child(window->indexOfChild(editor))->object(), w.editor);

    // Pointing at a field finds it; pointing at a dot finds no stop.
    const auto labels = w.editor->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    // Four fields have three dots between them; the dots are labels and do not count among the
    // four accessible children.
    QCOMPARE(labels.size(), 3);
    for (int i = 0; i < 4; ++i) {
        // childAt() takes screen coordinates, hence the mapping from the field's own rectangle.
        const QPoint centre = w.fields.at(i)->mapToGlobal(w.fields.at(i)->rect().center());
        QAccessibleInterface *hit = editor->childAt(centre.x(), centre.y());
        QVERIFY(hit);
        QCOMPARE(hit->object(), w.fields.at(i));
    }
    const QPoint dot = labels.at(1)->mapToGlobal(labels.at(1)->rect().center());
    QVERIFY(!editor->childAt(dot.x(), dot.y()));
}

void tst_Accessibility::focusBelongsToTheField()
{
    HostWindow w;
    QVERIFY(w.showAndFocus(0));
    // The dot after "10" moves on to field 1, and the two digits "20" do not fill that field, so
    // the focus stays there.
    typeKeys(QStringLiteral("10.20"));
    QCOMPARE(QApplication::focusWidget(), w.fields.at(1));

    QAccessibleInterface *editor = accessibleOf(w.editor);
    QVERIFY(editor->focusChild());
    QCOMPARE(editor->focusChild()->object(), w.fields.at(1));
    // Asked from the window, the focus is found in the field itself, not in the editor on the way
    // down.
    QCOMPARE(accessibleOf(&w)->focusChild()->object(), w.fields.at(1));
    QVERIFY(!editor->state().focused);
    // Edited through its fields, the editor is as editable as they are: its frame's read-only
    // line edit is not what a reader announces.
    QVERIFY(editor->state().editable);
    QVERIFY(!editor->state().readOnly);
    QVERIFY(accessibleOf(w.fields.at(1))->state().focused);
    QVERIFY(!accessibleOf(w.fields.at(0))->state().focused);

    // Once the focus is outside the editor there is no focus child, rather than the field that had
    // it last.
    w.after->setFocus(Qt::TabFocusReason);
    QVERIFY(!editor->focusChild());
}

void tst_Accessibility::editorValue()
{
    HostWindow w;
    QAccessibleInterface *editor = accessibleOf(w.editor);
    QVERIFY(editor);
    QCOMPARE(editor->role(), QAccessible::EditableText);
    QAccessibleTextInterface *text = editor->textInterface();
    QVERIFY(text);
    // The value and the text differ for an empty address: the value is the three dots, the text
    // has no characters at all.
    QCOMPARE(editor->text(QAccessible::Value), QStringLiteral("..."));
    // An empty address has no text to read out: its dots are the frame's.
    QCOMPARE(text->characterCount(), 0);
    QCOMPARE(text->cursorPosition(), 0);

    QVERIFY(w.showAndFocus(0));
    // The third digit of "192" fills field 0 and moves the focus on, so "16" lands in field 1
    // without a typed dot.
    typeKeys(QStringLiteral("192.16"));
    QCOMPARE(editor->text(QAccessible::Value), QStringLiteral("192.16.."));
    QCOMPARE(wholeText(text), QStringLiteral("192.16.."));
    // "192." takes offsets 0 to 3, so field 1 begins at 4 and its two digits end before 6.
    QCOMPARE(text->text(4, 6), QStringLiteral("16"));
    // One run of attributes over the whole text: a reader reads a line to the run's end.
    int start = -1;
    int end = -1;
    QCOMPARE(text->attributes(5, &start, &end), QString());
    QCOMPARE(start, 0);
    QCOMPARE(end, 8);
    // The cursor is the focused field's: after "16" in field 1.
    QCOMPARE(text->cursorPosition(), 6);

    // A host writing into the frame by mistake changes nothing that is read out.
    w.editor->setText(QStringLiteral("junk"));
    QCOMPARE(editor->text(QAccessible::Value), QStringLiteral("192.16.."));
    QCOMPARE(wholeText(text), QStringLiteral("192.16.."));

    w.editor->setTextToLineEdit(QStringLiteral("010.0.0.1"));
    QCOMPARE(editor->text(QAccessible::Value), QStringLiteral("010.0.0.1"));
    QCOMPARE(text->characterCount(), 9);
    w.editor->clearTextInLineEdit();
    QCOMPARE(editor->text(QAccessible::Value), QStringLiteral("..."));
    QCOMPARE(text->characterCount(), 0);

    // Moving the editor's cursor moves into the field that holds that place.
    w.editor->setTextToLineEdit(QStringLiteral("192.168.1.20"));
    text->setCursorPosition(9);
    QCOMPARE(QApplication::focusWidget(), w.fields.at(2));
    QCOMPARE(w.fields.at(2)->cursorPosition(), 1);
    QCOMPARE(text->cursorPosition(), 9);
}

void tst_Accessibility::editorValueSetByAssistiveTechnology_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("an address") << "10.0.0.1" << "10.0.0.1";
    QTest::newRow("above 255: ignored") << "300.0.0.1" << "192.168.1.20";
    QTest::newRow("incomplete: ignored") << "10.0.0" << "192.168.1.20";
    // The empty string is no address either, but it is taken as a request to clear the four
    // fields.
    QTest::newRow("empty: cleared") << "" << "...";
    // clang-format on
}

void tst_Accessibility::editorValueSetByAssistiveTechnology()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    HostWindow w;
    w.editor->setTextToLineEdit(QStringLiteral("192.168.1.20"));
    accessibleOf(w.editor)->setText(QAccessible::Value, value);
    // Checked through the interface and again in the widgets, so an interface that merely echoed
    // the value it was given would not pass.
    QCOMPARE(valueOf(w.editor), expected);
    QCOMPARE(textsOf(w.fields).join(QLatin1Char('.')), expected);
}

void tst_Accessibility::fieldAsLineEdit()
{
    HostWindow w;
    w.editor->setTextToLineEdit(QStringLiteral("192.168.1.20"));
    QVERIFY(w.showAndFocus(1));
    QLineEdit *field = w.fields.at(1);
    QAccessibleInterface *iface = accessibleOf(field);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    // A snapshot, taken while field 1 has the focus; later changes of the widget do not show in
    // it.
    const QAccessible::State state = iface->state();
    QVERIFY(state.editable);
    QVERIFY(state.focusable);
    QVERIFY(state.focused);
    QVERIFY(state.selectableText);
    QVERIFY(!state.readOnly);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("168"));

    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);
    QVERIFY(iface->editableTextInterface());
    QCOMPARE(text->characterCount(), 3);
    QCOMPARE(wholeText(text), QStringLiteral("168"));
    int start = -1, end = -1;
    QCOMPARE(text->selectionCount(), 1); // the field selects its text on focus
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 3);
    // One run of attributes over the whole text, as the editor's.
    QCOMPARE(text->attributes(1, &start, &end), QString());
    QCOMPARE(start, 0);
    QCOMPARE(end, 3);

    // Placing the cursor drops the selection that the focus made, as it does in a plain line edit.
    text->setCursorPosition(1);
    QCOMPARE(field->cursorPosition(), 1);
    QCOMPARE(text->cursorPosition(), 1);
    QCOMPARE(text->selectionCount(), 0);
    // Offsets 1 to 3 of "168", the end excluded, select "68".
    text->addSelection(1, 3);
    QCOMPARE(field->selectedText(), QStringLiteral("68"));
    // The first argument is the number of the selection, the other two its range: selection 0
    // becomes offsets 0 to 1, the "1".
    text->setSelection(0, 0, 1);
    QCOMPARE(field->selectedText(), QStringLiteral("1"));
    text->removeSelection(0);
    QVERIFY(!field->hasSelectedText());

    // The character at offset 1 of "168" is "6", and its range is reported as 1 to 2 with the end
    // excluded.
    QCOMPARE(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end), QStringLiteral("6"));
    QCOMPARE(start, 1);
    QCOMPARE(end, 2);

    // Each character's rectangle lies in the field, left to right, and points back at it.
    const QRect fieldRect(field->mapToGlobal(QPoint(0, 0)), field->size());
    // Holds the right edge of the character before, beginning at the field's left edge, so the
    // loop also proves that the rectangles do not run backwards.
    int previousRight = fieldRect.left();
    for (int i = 0; i < 3; ++i) {
        const QRect r = text->characterRect(i);
        QVERIFY2(fieldRect.contains(r), qPrintable(QStringLiteral("character %1").arg(i)));
        QVERIFY(r.left() >= previousRight);
        previousRight = r.right();
        // A point a quarter into the character lies clearly nearer its left edge, so the offset is
        // i even if the point is rounded to the nearest gap between characters. The exact middle
        // could go either way.
        QCOMPARE(text->offsetAtPoint(QPoint(r.left() + r.width() / 4, r.center().y())), i);
    }
    // Offset 3 is the end of the text, where there is no character to give a rectangle for.
    QVERIFY(text->characterRect(3).isNull());
    QCOMPARE(text->offsetAtPoint(fieldRect.topLeft() - QPoint(1, 1)), -1);

    // Described by the whole address, which a reader's "where am I" says; unless the host
    // describes the field itself.
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("192.168.1.20"));
    // The same interface is asked again after the address has changed: the description is worked
    // out from the present address when it is read.
    w.editor->setTextToLineEdit(QStringLiteral("192.168.1.21"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("192.168.1.21"));
    field->setAccessibleDescription(QStringLiteral("The second octet"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("The second octet"));
}

void tst_Accessibility::fieldEditedByAssistiveTechnology_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("operation");
    // Offsets into the field's text. An insertion uses the start alone, a deletion and a
    // replacement use both, and setting the value uses neither; unused ones are 0.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");

    // clang-format off
    QTest::newRow("insert a digit") << "1" << "insert" << 1 << 0 << "9" << "19";
    // The result is judged and not the inserted piece: "1" before "92" makes 192, which is in
    // range.
    QTest::newRow("insert before") << "92" << "insert" << 0 << 0 << "1" << "192";
    // "25" and "6" would make 256. The edit is dropped whole and the field keeps "25"; it is not
    // corrected to 255 as typing is.
    QTest::newRow("insert above 255: refused") << "25" << "insert" << 2 << 0 << "6" << "25";
    QTest::newRow("insert a fourth digit: refused") << "192" << "insert" << 3 << 0 << "1" << "192";
    QTest::newRow("insert a letter: refused") << "1" << "insert" << 1 << 0 << "a" << "1";
    // Digits of another script count as digits, and the field keeps them as they were written.
    QTest::newRow("insert Arabic-Indic digits") << "" << "insert" << 0 << 0
        << QString::fromUtf8("١٩٢") << QString::fromUtf8("١٩٢");
    QTest::newRow("delete") << "192" << "delete" << 1 << 2 << "" << "12";
    QTest::newRow("delete all") << "192" << "delete" << 0 << 3 << "" << "";
    QTest::newRow("replace") << "192" << "replace" << 0 << 3 << "10" << "10";
    // Replacing the first digit of 192 by 3 would give 392, so the old digit stays as well: a
    // refused replacement does not delete its range first.
    QTest::newRow("replace above 255: refused") << "192" << "replace" << 0 << 1 << "3" << "192";
    QTest::newRow("set the value") << "192" << "value" << 0 << 0 << "7" << "7";
    QTest::newRow("set a value above 255: refused") << "192" << "value" << 0 << 0 << "256" << "192";
    // clang-format on
}

void tst_Accessibility::fieldEditedByAssistiveTechnology()
{
    QFETCH(QString, before);
    QFETCH(QString, operation);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, after);

    HostWindow w;
    QVERIFY(w.showAndFocus(0));
    // The focus is in field 0 while field 2 is edited, so the edit must not depend on the keyboard
    // focus.
    QLineEdit *field = w.fields.at(2);
    field->setText(before);
    QAccessibleInterface *iface = accessibleOf(field);
    QAccessibleEditableTextInterface *edit = iface->editableTextInterface();
    QVERIFY(edit);
    if (operation == QLatin1String("insert"))
        edit->insertText(start, text);
    else if (operation == QLatin1String("delete"))
        edit->deleteText(start, end);
    else if (operation == QLatin1String("replace"))
        edit->replaceText(start, end, text);
    else
        iface->setText(QAccessible::Value, text);
    QCOMPARE(field->text(), after);
    // The three other fields are empty: two dots stand before field 2 and one after it, so an
    // "after" of 19 reads "..19.".
    QCOMPARE(valueOf(w.editor), QStringLiteral("..%1.").arg(after));
}

void tst_Accessibility::typingIsAnnounced()
{
    REQUIRE_BRIDGE();
    HostWindow w;
    QVERIFY(w.showAndFocus(0));
    // Showing and focusing the window may have sent events of its own; they are dropped so that
    // the lists below hold what typing caused.
    seenEvents.clear();
    typeKeys(QStringLiteral("192.16"));

    // The field's own text events still reach assistive technology.
    const QList<Seen> typed = eventsOf(w.fields.at(0), QAccessible::TextInserted);
    QCOMPARE(updatesOf(typed), QStringList({"0:>1", "1:>9", "2:>2"}));

    // Six keys give five values: the third digit already moves to field 1, so the typed dot
    // changes no text and sends no value.
    QCOMPARE(valuesOf(eventsOf(w.editor, QAccessible::ValueChanged)),
             QStringList({"1...", "19...", "192...", "192.1..", "192.16.."}));
    // An empty address has no text, so the first digit inserts "1..." together with the dots.
    // After that an update replaces the whole text of the field that changed, at the field's
    // offset: "19" becomes "192" at 0, and field 1 begins at 4 after "192.".
    QCOMPARE(updatesOf(eventsOf(w.editor, QAccessible::TextUpdated)),
             QStringList({"0:>1...", "0:1>19", "0:19>192", "4:>1", "4:1>16"}));

    // Each move between fields is a focus change of the field that takes the focus.
    QCOMPARE(eventsOf(w.fields.at(1), QAccessible::Focus).size(), 1);
    QVERIFY(eventsOf(w.fields.at(2), QAccessible::Focus).isEmpty());
    // The third digit completes 168 in field 1, and that is what sends the focus to field 2.
    typeKeys(QStringLiteral("8"));
    QCOMPARE(eventsOf(w.fields.at(2), QAccessible::Focus).size(), 1);
    QVERIFY(eventsOf(w.editor, QAccessible::Focus).isEmpty());
}

void tst_Accessibility::correctionIsAnnounced()
{
    REQUIRE_BRIDGE();
    HostWindow w;
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(0));
    w.editor->setTextToLineEdit(QStringLiteral("1.2.3.4"));
    // With the "1" selected the first typed digit replaces it, so the values run 2, 25, 256 and
    // not 12 and so on.
    w.fields.at(0)->selectAll();
    seenEvents.clear();
    typeKeys(QStringLiteral("256"));
    QCOMPARE(closer.seen.size(), 1);

    // The correction is one replacement in the field, not a removal followed by an insertion.
    QCOMPARE(updatesOf(eventsOf(w.fields.at(0), QAccessible::TextUpdated)),
             QStringList({"0:256>255"}));
    // The refused 256 is announced as it appears, and the corrected 255 follows as a fourth value.
    QCOMPARE(valuesOf(eventsOf(w.editor, QAccessible::ValueChanged)),
             QStringList({"2.2.3.4", "25.2.3.4", "256.2.3.4", "255.2.3.4"}));
    QCOMPARE(updatesOf(eventsOf(w.editor, QAccessible::TextUpdated)),
             QStringList({"0:1>2", "0:2>25", "0:25>256", "0:256>255"}));
    // The move to the next field may come only after the warning has been dealt with, hence the
    // wait.
    QTRY_COMPARE(QApplication::focusWidget(), w.fields.at(1));
}

// A netmask editor is named after its label as any editor is, and its refusal of a typed
// octet is announced as the 255 correction is.
void tst_Accessibility::netmaskNamesAndCorrection()
{
    HostWindow w;
    w.editor->setMode(Dotquad::NetmaskMode);
    (new QLabel(QStringLiteral("&Netmask:"), &w))->setBuddy(w.editor);
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(2));
    QCOMPARE(namesOf(w.fields), octetNames(QStringLiteral("Netmask")));
    // The names above do not depend on events, so they are checked on platforms without a bridge
    // too, which skipping the whole test would prevent.
    if (!QAccessible::isActive())
        return; // the events need the bridge, which ctest's AT-SPI run has
    w.editor->setTextToLineEdit(QStringLiteral("255.255.0.0"));
    w.fields.at(2)->selectAll();
    seenEvents.clear();
    typeKeys(QStringLiteral("250"));
    QCOMPARE(closer.seen.size(), 1);
    // 250 is no mask octet and is corrected downwards to 248, the next lower value a mask octet
    // may have.
    QCOMPARE(updatesOf(eventsOf(w.fields.at(2), QAccessible::TextUpdated)),
             QStringList({"0:250>248"}));
    QCOMPARE(valuesOf(eventsOf(w.editor, QAccessible::ValueChanged)),
             QStringList({"255.255.2.0", "255.255.25.0", "255.255.250.0", "255.255.248.0"}));
}

void tst_Accessibility::hostCallsAreAnnounced()
{
    REQUIRE_BRIDGE();
    HostWindow w;
    QVERIFY(w.showAndFocus(0));
    seenEvents.clear();
    w.editor->setTextToLineEdit(QStringLiteral("10.0.0.1"));
    // The four fields are written one after the other from the left, and each write is announced
    // with the address as it stands at that moment.
    QCOMPARE(valuesOf(eventsOf(w.editor, QAccessible::ValueChanged)),
             QStringList({"10...", "10.0..", "10.0.0.", "10.0.0.1"}));
    // The first write starts from no text and so brings the three dots along. The later ones
    // insert at the beginning of their field: 3 after "10.", 5 after "10.0." and 7 after
    // "10.0.0.".
    QCOMPARE(updatesOf(eventsOf(w.editor, QAccessible::TextUpdated)),
             QStringList({"0:>10...", "3:>0", "5:>0", "7:>1"}));
    QCOMPARE(updatesOf(eventsOf(w.fields.at(3), QAccessible::TextInserted)), QStringList({"0:>1"}));

    seenEvents.clear();
    w.editor->clearTextInLineEdit();
    QCOMPARE(valuesOf(eventsOf(w.editor, QAccessible::ValueChanged)),
             QStringList({".0.0.1", "..0.1", "...1", "..."}));
    // Clearing also goes from the left, so the offsets shrink with the text. The last step leaves
    // an empty address, which has no text, so the dots are removed together with the final digit:
    // "...1" goes as a whole.
    QCOMPARE(updatesOf(eventsOf(w.editor, QAccessible::TextUpdated)),
             QStringList({"0:10>", "1:0>", "2:0>", "0:...1>"}));

    // An unchanged field sends nothing: setting the same address twice is silent.
    w.editor->setTextToLineEdit(QStringLiteral("10.0.0.1"));
    // Drops the events of the first call, so the check below sees those of the repeated call
    // alone.
    seenEvents.clear();
    w.editor->setTextToLineEdit(QStringLiteral("10.0.0.1"));
    QVERIFY(eventsOf(w.editor, QAccessible::ValueChanged).isEmpty());
}

void tst_Accessibility::readOnlyFields_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("insert a digit") << "insert";
    QTest::newRow("delete a digit") << "delete";
    QTest::newRow("replace the text") << "replace";
    QTest::newRow("set the value") << "value";
}

// Read-only fields say so and refuse every edit; names and values stay as they were.
void tst_Accessibility::readOnlyFields()
{
    QFETCH(QString, operation);
    HostWindow w;
    w.editor->setTextToLineEdit(QStringLiteral("192.168.1.20"));
    QVERIFY(w.showAndFocus(1));
    // Taken before the switch, to show that read-only is told by the state and not worked into the
    // names.
    const QStringList names = namesOf(w.fields);
    w.editor->setReadOnly(true);
    QCOMPARE(namesOf(w.fields), names);
    QCOMPARE(valueOf(w.editor), QStringLiteral("192.168.1.20"));

    QLineEdit *field = w.fields.at(1);
    QAccessibleInterface *iface = accessibleOf(field);
    QVERIFY(iface);
    QVERIFY(iface->state().readOnly);
    QVERIFY(!iface->state().editable);
    // Read-only does not take the field out of reach: it can still be focused and its text
    // selected and read.
    QVERIFY(iface->state().focusable);
    QVERIFY(iface->state().selectableText);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("168"));
    QAccessibleEditableTextInterface *edit = iface->editableTextInterface();
    // The editing interface is still offered while the field is read-only, so the refusal has to
    // happen inside its calls.
    QVERIFY(edit);
    if (operation == QLatin1String("insert"))
        edit->insertText(1, QStringLiteral("1"));
    else if (operation == QLatin1String("delete"))
        edit->deleteText(0, 1);
    else if (operation == QLatin1String("replace"))
        edit->replaceText(0, 3, QStringLiteral("10"));
    else
        iface->setText(QAccessible::Value, QStringLiteral("7"));
    QCOMPARE(field->text(), QStringLiteral("168"));
    // The selection is still the reader's to move.
    iface->textInterface()->setSelection(0, 1, 3);
    QCOMPARE(field->selectedText(), QStringLiteral("68"));

    // The same interface reports the new state, so it is read from the widget each time and not
    // remembered.
    w.editor->setReadOnly(false);
    QVERIFY(iface->state().editable);
    QVERIFY(!iface->state().readOnly);
}

void tst_Accessibility::refusalIsAlerted_data()
{
    QTest::addColumn<int>("style");
    // Whether the refused field itself sends an alert. That is expected for the tool tip style
    // alone, which has no box to announce the refusal.
    QTest::addColumn<bool>("fieldAlert");
    QTest::newRow("dialog: the box is the alert") << int(Dotquad::DialogWarning) << false;
    QTest::newRow("tool tip: an alert for the field") << int(Dotquad::ToolTipWarning) << true;
    QTest::newRow("none: the host's to tell") << int(Dotquad::NoWarning) << false;
}

void tst_Accessibility::refusalIsAlerted()
{
    REQUIRE_BRIDGE();
    QFETCH(int, style);
    QFETCH(bool, fieldAlert);
    HostWindow w;
    w.editor->setWarningStyle(Dotquad::WarningStyle(style));
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(2));
    seenEvents.clear();
    typeKeys(QStringLiteral("256"));
    // The correction may arrive after the typing has returned, for instance once a box is closed,
    // so the text is waited for before the alerts are counted.
    QTRY_COMPARE(w.fields.at(2)->text(), QStringLiteral("255"));

    // Exactly one alert: a second one for the same refusal would be read out twice.
    QCOMPARE(eventsOf(w.fields.at(2), QAccessible::Alert).size(), fieldAlert ? 1 : 0);
    for (QLineEdit *field : qAsConst(w.fields)) {
        if (field != w.fields.at(2))
            QVERIFY(eventsOf(field, QAccessible::Alert).isEmpty());
    }
    QVERIFY(eventsOf(w.editor, QAccessible::Alert).isEmpty());
}

// A reader's edit of the editor's value is an edit by the person: read-only holds it back.
void tst_Accessibility::readOnlyEditorValue()
{
    HostWindow w;
    w.editor->setTextToLineEdit(QStringLiteral("1.2.3.4"));
    w.editor->setReadOnly(true);
    QAccessibleInterface *iface = accessibleOf(w.editor);
    QVERIFY(iface->state().readOnly);
    QVERIFY(!iface->state().editable);
    QSignalSpy address(w.editor, &Dotquad::addressChanged);
    QSignalSpy changes(w.editor, &Dotquad::sigTextChanged);
    // An address and the empty string are both tried, because the empty one takes another path on
    // an editable editor: it clears the fields.
    iface->setText(QAccessible::Value, QStringLiteral("6.6.6.6"));
    iface->setText(QAccessible::Value, QString());
    QCOMPARE(textsOf(w.fields), QStringList({"1", "2", "3", "4"}));
    // Comparing the texts alone would miss a change that was made and undone; the signal counts
    // show that nothing was touched in between.
    QCOMPARE(address.count(), 0);
    QCOMPARE(changes.count(), 0);
    // The host still sets it.
    w.editor->setTextToLineEdit(QStringLiteral("6.6.6.6"));
    QCOMPARE(w.editor->address(), QStringLiteral("6.6.6.6"));
}

void tst_Accessibility::editsObeyTheFieldsChecks_data()
{
    QTest::addColumn<int>("mode");
    // The range columns are used only when this is 0 or more; the zeros beside a -1 have no
    // meaning.
    QTest::addColumn<int>("rangeField"); // -1: default ranges
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // Counts from 0, like the range's field.
    QTest::addColumn<int>("field"); // -1: the editor's value
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("rejectedField"); // -1: no octetRejected
    QTest::addColumn<QString>("message");

    const int address = Dotquad::AddressMode;
    const int netmask = Dotquad::NetmaskMode;
    // The address each row starts from. A refused edit must leave exactly these texts, so it
    // doubles as the expected result of most refusals.
    const QStringList held {"255", "255", "255", "0"};
    const QString mask250 = QStringLiteral("250 is not a valid netmask octet. Please specify 0, "
                                           "128, 192, 224, 240, 248, 252, 254 or 255.");
    // clang-format off
    QTest::newRow("netmask: a field's value that is no mask octet")
        << netmask << -1 << 0 << 0 << 1 << "value" << "250" << held << 1 << mask250;
    QTest::newRow("netmask: a field's text replaced by no mask octet")
        << netmask << -1 << 0 << 0 << 2 << "replace" << "250" << held << 2 << mask250;
    // Typed, "25" could still grow into 252 or 254; written in one piece it is final, so it is
    // judged as it stands and refused.
    QTest::newRow("netmask: a field's two digits are no mask octet either")
        << netmask << -1 << 0 << 0 << 3 << "value" << "25" << held << 3
        << QStringLiteral("25 is not a valid netmask octet. Please specify 0, 128, 192, 224, 240, "
                          "248, 252, 254 or 255.");
    QTest::newRow("netmask: a mask octet is taken")
        << netmask << -1 << 0 << 0 << 3 << "value" << "128" << QStringList{"255", "255", "255", "128"}
        << -1 << "";
    // Field 1 already holds 255, which is above the new range, and keeps it: a range checks new
    // input and does not rewrite what is there.
    QTest::newRow("range 0-128: a value above it")
        << address << 1 << 0 << 128 << 1 << "value" << "200" << held << 1
        << QStringLiteral("200 is not valid. Please specify a value between 0 and 128.");
    // The insertion empties the field first, so after the refusal field 3 is empty instead of
    // holding its old 0.
    QTest::newRow("range 1-254: a gateway's 255 inserted into the emptied field")
        << address << 3 << 1 << 254 << 3 << "insert" << "255" << QStringList{"255", "255", "255", ""} << 3
        << QStringLiteral("255 is not valid. Please specify a value between 1 and 254.");
    QTest::newRow("range 1-254: inside it")
        << address << 3 << 1 << 254 << 3 << "replace" << "254" << QStringList{"255", "255", "255", "254"}
        << -1 << "";
    QTest::newRow("above 255")
        << address << -1 << 0 << 0 << 2 << "value" << "256" << held << 2 << warningText(256);
    QTest::newRow("letters: refused as the validator refuses them, silently")
        << address << -1 << 0 << 0 << 2 << "value" << "ab" << held << -1 << "";
    QTest::newRow("a sign: silently")
        << address << -1 << 0 << 0 << 2 << "value" << "-1" << held << -1 << "";
    // One bad octet refuses the whole address: 1, 2 and 3 would be valid but are not written
    // either, and the refusal names field 3.
    QTest::newRow("the editor's value with an octet above 255")
        << address << -1 << 0 << 0 << -1 << "value" << "1.2.3.300" << held << 3
        << QStringLiteral("300 is not valid. Please specify a value between 0 and 255.");
    QTest::newRow("the editor's value outside a range")
        << address << 0 << 1 << 223 << -1 << "value" << "224.0.0.1" << held << 0
        << QStringLiteral("224 is not valid. Please specify a value between 1 and 223.");
    QTest::newRow("netmask: the editor's value with no mask octet")
        << netmask << -1 << 0 << 0 << -1 << "value" << "255.250.0.0" << held << 1 << mask250;
    // Three parts are no address, so there is no octet to blame and no signal, unlike an address
    // whose octet is out of range.
    QTest::newRow("the editor's value that is no address: silently")
        << address << -1 << 0 << 0 << -1 << "value" << "1.2.3" << held << -1 << "";
    QTest::newRow("the editor's value taken")
        << address << -1 << 0 << 0 << -1 << "value" << "10.0.0.1" << QStringList{"10", "0", "0", "1"}
        << -1 << "";
    // clang-format on
}

// What assistive technology writes into a field obeys the field's check, as typing does: a
// refusal changes nothing and is told by octetRejected, with no box and no tip (it did not come
// from the keyboard), and by an alert for the field where a bridge listens.
void tst_Accessibility::editsObeyTheFieldsChecks()
{
    QFETCH(int, mode);
    QFETCH(int, rangeField);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, field);
    QFETCH(QString, operation);
    QFETCH(QString, text);
    QFETCH(QStringList, after);
    QFETCH(int, rejectedField);
    QFETCH(QString, message);

    HostWindow w;
    // The mode comes before the address, and the range after it, so the starting address meets the
    // default ranges in both modes.
    w.editor->setMode(Dotquad::Mode(mode));
    w.editor->setTextToLineEdit(QStringLiteral("255.255.255.0"));
    if (rangeField >= 0)
        w.editor->setFieldRange(rangeField, minimum, maximum); // the texts stay
    // With this style a refusal from the keyboard would show a tip, so the check that no tip is
    // visible means something.
    w.editor->setWarningStyle(Dotquad::ToolTipWarning);
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(0));
    QSignalSpy rejected(w.editor, &Dotquad::octetRejected);
    seenEvents.clear();

    // A field of -1 aims at the editor itself. The cast gives both branches one pointer type.
    QAccessibleInterface *iface =
            accessibleOf(field < 0 ? static_cast<QObject *>(w.editor) : w.fields.at(field));
    if (operation == QLatin1String("value")) {
        iface->setText(QAccessible::Value, text);
    } else {
        QAccessibleEditableTextInterface *edit = iface->editableTextInterface();
        QVERIFY(edit);
        if (operation == QLatin1String("insert")) {
            // Field 3 starts with "0"; inserting "255" beside it would be too long and refused for
            // that reason. Emptying it first leaves the range as the deciding check.
            iface->setText(QAccessible::Value, QString());
            edit->insertText(0, text);
        } else {
            // The range covers the whole present text, so the replacement alone is what gets
            // judged.
            edit->replaceText(0, w.fields.at(field)->text().length(), text);
        }
    }
    // Gives a tip or a box that is shown with a delay the time to appear; checking at once could
    // miss it.
    QTest::qWait(20);

    QCOMPARE(textsOf(w.fields), after);
    QCOMPARE(rejected.count(), rejectedField < 0 ? 0 : 1);
    if (rejectedField >= 0) {
        // Argument 0 of the signal is the field's index, argument 2 the message.
        QCOMPARE(rejected.at(0).at(0).toInt(), rejectedField);
        QCOMPARE(rejected.at(0).at(2).toString(), message);
    }
    QCOMPARE(closer.seen.size(), 0);
    QVERIFY(!QToolTip::isVisible());
    // Without a bridge no events are sent, so the alert is left unchecked while the rest of the
    // test still counts.
    if (QAccessible::isActive() && rejectedField >= 0)
        QCOMPARE(eventsOf(w.fields.at(rejectedField), QAccessible::Alert).size(), 1);
}

void tst_Accessibility::ipv6Names_data()
{
    QTest::addColumn<QString>("editorName");
    QTest::addColumn<QString>("labelText");
    QTest::addColumn<QString>("spokenName");
    // clang-format off
    QTest::newRow("no name: the place alone") << "" << "" << "";
    QTest::newRow("accessible name") << "IPv6 address" << "" << "IPv6 address";
    QTest::newRow("buddy label, & and colon stripped") << "" << "&Gateway:" << "Gateway";
    // clang-format on
}

// Each group is an editable text named after its place, and the editor's children are the eight
// groups in their order, whichever way the host names the editor.
void tst_Accessibility::ipv6Names()
{
    QFETCH(QString, editorName);
    QFETCH(QString, labelText);
    QFETCH(QString, spokenName);

    Host6Window w;
    if (!editorName.isEmpty())
        w.editor->setAccessibleName(editorName);
    if (!labelText.isEmpty())
        (new QLabel(labelText, &w))->setBuddy(w.editor);
    // Shown after the name is set, since naming does not depend on the window being visible; the
    // states below are then read with group 0 focused.
    QVERIFY(w.showAndFocus(0));
    QStringList names;
    for (QLineEdit *group : qAsConst(w.groups))
        names.append(nameOf(group));
    QCOMPARE(names, groupNames(spokenName));

    QAccessibleInterface *editor = accessibleOf(w.editor);
    QCOMPARE(editor->role(), QAccessible::EditableText);
    QCOMPARE(editor->childCount(), 8);
    for (int i = 0; i < 8; ++i) {
        QAccessibleInterface *child = editor->child(i);
        QVERIFY(child);
        QCOMPARE(child->object(), w.groups.at(i));
        QCOMPARE(child->role(), QAccessible::EditableText);
        QCOMPARE(child->parent()->object(), w.editor);
        // Each group is editable by itself, while the editor's own state below is editable without
        // being focused.
        QVERIFY(child->state().editable);
        QVERIFY(child->editableTextInterface());
    }
    // Indexes run from 0 to 7, so 8 has to give null.
    QVERIFY(!editor->child(8));
    QVERIFY(editor->state().editable);
    QVERIFY(!editor->state().focused);
}

void tst_Accessibility::ipv6ValueTextAndDescription_data()
{
    QTest::addColumn<QString>("set"); // given to setAddress()
    QTest::addColumn<QString>("typed"); // then typed into group 0
    // What QAccessible::Value returns; it can be empty while the text column is not, as the
    // incomplete row shows.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("read"); // the editor's text and each group's description

    // clang-format off
    QTest::newRow("empty: no text to read") << "" << "" << "" << "";
    QTest::newRow("set in another form")
        << "2001:0DB8:0:0:0:0:0:1" << "" << "2001:db8::1" << "2001:db8::1";
    QTest::newRow("an IPv4-mapped address")
        << "::FFFF:192.0.2.1" << "" << "::ffff:192.0.2.1" << "::ffff:192.0.2.1";
    QTest::newRow("typed with ::") << "" << "fe80::1" << "fe80::1" << "fe80::1";
    // Thirty-two digits without a colon: each group moves on when it has four. The canonical form
    // then drops the leading zeros of 0db8 and 0370 and shortens the two zero groups to "::".
    QTest::newRow("typed with leading zeros")
        << "" << "20010db885a3000000008a2e03707334"
        << "2001:db8:85a3::8a2e:370:7334" << "2001:db8:85a3::8a2e:370:7334";
    // Two groups filled and six empty give no address, so the value is empty. The text then shows
    // the groups joined by their seven colons.
    QTest::newRow("typed, incomplete: the groups as they are shown")
        << "" << "fe80:1" << "" << "fe80:1::::::";
    // clang-format on
}

// The editor's value is the canonical address, and its text too once the address is complete,
// so that a reader says one address in one form; each group is described by it, so that a
// reader's "where am I" says which address.
void tst_Accessibility::ipv6ValueTextAndDescription()
{
    QFETCH(QString, set);
    QFETCH(QString, typed);
    QFETCH(QString, value);
    QFETCH(QString, read);

    Host6Window w;
    // The focus goes to group 0 before the address is set, so the typed keys start there.
    QVERIFY(w.showAndFocus(0));
    w.editor->setAddress(set);
    typeKeys(typed);

    QAccessibleInterface *editor = accessibleOf(w.editor);
    QCOMPARE(editor->text(QAccessible::Value), value);
    QAccessibleTextInterface *text = editor->textInterface();
    QVERIFY(text);
    QCOMPARE(wholeText(text), read);
    QCOMPARE(text->characterCount(), read.length());
    int start = -1;
    int end = -1;
    QCOMPARE(text->attributes(0, &start, &end), QString());
    QCOMPARE(start, 0);
    // For an empty text the run goes from 0 to 0, and the -1 it started from must still be
    // overwritten.
    QCOMPARE(end, read.length());
    for (int i = 0; i < 8; ++i)
        QCOMPARE(accessibleOf(w.groups.at(i))->text(QAccessible::Description), read);

    // The host's own description of a group wins.
    w.groups.at(3)->setAccessibleDescription(QStringLiteral("The fourth group"));
    QCOMPARE(accessibleOf(w.groups.at(3))->text(QAccessible::Description),
             QStringLiteral("The fourth group"));
    // The neighbouring group still describes itself by the address, so the host's description
    // applies to the one group it was set on.
    QCOMPARE(accessibleOf(w.groups.at(2))->text(QAccessible::Description), read);
}

void tst_Accessibility::ipv6TextMapsOntoTheGroups_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("offset"); // in the editor's text
    QTest::addColumn<int>("group"); // where the cursor goes
    QTest::addColumn<int>("groupOffset");
    // Differs from the offset where the text has no exact counterpart in the groups, as in the
    // dotted part of a mapped address.
    QTest::addColumn<int>("back"); // the editor's cursor then

    // Typed in full, so the groups keep leading zeros that the editor's canonical text does not
    // show. The offsets of the two therefore differ.
    const QString zeros = QStringLiteral("20010db885a3000000008a2e03707334");
    // clang-format off
    // 2001:db8::1
    QTest::newRow("a digit of group 0") << "2001:db8::1" << "" << 2 << 0 << 2 << 2;
    QTest::newRow("the colon after group 0") << "2001:db8::1" << "" << 4 << 0 << 4 << 4;
    // "db8" begins at offset 5, after "2001:", so offset 6 is one character into group 1.
    QTest::newRow("a digit of group 1") << "2001:db8::1" << "" << 6 << 1 << 1 << 6;
    // The two colons of "::" belong to different groups: the first, at 8, is the end of group 1,
    // which holds "db8".
    QTest::newRow(":: after group 1") << "2001:db8::1" << "" << 8 << 1 << 3 << 8;
    // The second colon, at 9, is the end of the last zero group: group 6, after its "0".
    QTest::newRow(":: before group 7: after the zero groups") << "2001:db8::1" << "" << 9 << 6 << 1 << 9;
    QTest::newRow("group 7") << "2001:db8::1" << "" << 10 << 7 << 0 << 10;
    QTest::newRow("the end") << "2001:db8::1" << "" << 11 << 7 << 1 << 11;
    // 2001:db8:85a3::8a2e:370:7334 over 2001 0db8 85a3 0000 0000 8a2e 0370 7334
    QTest::newRow("leading zeros: d of 0db8") << "" << zeros << 5 << 1 << 1 << 5;
    QTest::newRow("leading zeros: the colon after 0db8") << "" << zeros << 8 << 1 << 4 << 8;
    QTest::newRow("leading zeros: :: after 85a3") << "" << zeros << 13 << 2 << 4 << 13;
    // "85a3" ends at 13 and groups 3 and 4 are hidden in "::", so offset 14 is the end of group 4,
    // after its four zeros.
    QTest::newRow("leading zeros: :: after 0000 0000") << "" << zeros << 14 << 4 << 4 << 14;
    QTest::newRow("leading zeros: 3 of 0370") << "" << zeros << 20 << 6 << 1 << 20;
    // ::ffff:192.0.2.1 over 0 0 0 0 0 ffff c000 201
    QTest::newRow("mapped: the leading ::") << "::ffff:192.0.2.1" << "" << 0 << 0 << 0 << 0;
    QTest::newRow("mapped: ffff") << "::ffff:192.0.2.1" << "" << 3 << 5 << 1 << 3;
    // Decimal 192.0 is shown by group 6 as c000, and a digit of one has no counterpart in the
    // other. Offset 8 therefore goes to the group's start, which reads back as 7, where "192"
    // begins.
    QTest::newRow("mapped: 192 is in group 6") << "::ffff:192.0.2.1" << "" << 8 << 6 << 0 << 7;
    QTest::newRow("mapped: the middle dot, after group 6") << "::ffff:192.0.2.1" << "" << 12 << 6 << 4 << 12;
    // The same in the last group: "2.1" begins at 13, so offset 15 inside it goes to the start of
    // group 7 and reads back as 13.
    QTest::newRow("mapped: 2.1 is in group 7") << "::ffff:192.0.2.1" << "" << 15 << 7 << 0 << 13;
    // clang-format on
}

// The canonical text maps onto the groups that show it: moving the editor's cursor moves the
// focus into the group that holds the place, and the cursor read back is that group's.
void tst_Accessibility::ipv6TextMapsOntoTheGroups()
{
    QFETCH(QString, set);
    QFETCH(QString, typed);
    QFETCH(int, offset);
    QFETCH(int, group);
    QFETCH(int, groupOffset);
    QFETCH(int, back);

    Host6Window w;
    QVERIFY(w.showAndFocus(0));
    w.editor->setAddress(set);
    typeKeys(typed);
    QAccessibleTextInterface *text = accessibleOf(w.editor)->textInterface();
    QVERIFY(text);
    // Focus and cursor move together here: the editor has no cursor of its own, so the place is
    // expressed by a group and a position in it.
    text->setCursorPosition(offset);
    QCOMPARE(QApplication::focusWidget(), w.groups.at(group));
    QCOMPARE(w.groups.at(group)->cursorPosition(), groupOffset);
    QCOMPARE(text->cursorPosition(), back);
}

// Characters and points are found in the groups and colons that show them, and a zero group
// inside "::" has its cursor at the colons.
void tst_Accessibility::ipv6TextFollowsTheGroups()
{
    Host6Window w;
    w.editor->setAddress(QStringLiteral("2001:db8::1"));
    QVERIFY(w.showAndFocus(1));
    QAccessibleInterface *editor = accessibleOf(w.editor);
    QAccessibleTextInterface *text = editor->textInterface();
    QVERIFY(text);
    QCOMPARE(wholeText(text), QStringLiteral("2001:db8::1"));
    w.groups.at(1)->setCursorPosition(2);
    // Group 1 begins at offset 5 of the text, and its cursor at 2 gives 7.
    QCOMPARE(text->cursorPosition(), 7);
    QCOMPARE(editor->focusChild()->object(), w.groups.at(1));
    w.groups.at(4)->setFocus(Qt::OtherFocusReason);
    // Group 4 is one of the zeros hidden by "::", so it has no characters in the text; its place
    // is between the two colons and the 1 after them.
    QCOMPARE(text->cursorPosition(), 9);

    const auto colons = w.editor->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(colons.size(), 7);
    // Maps a widget to screen coordinates, the ones characterRect() and offsetAtPoint() use.
    auto global = [](const QWidget *widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    // "2001" is 0-3, its colon 4, "db8" 5-7, "::" 8-9 after groups 1 and 6, "1" 10.
    QVERIFY(global(w.groups.at(0)).contains(text->characterRect(3)));
    QCOMPARE(text->characterRect(4), global(colons.at(0)));
    QVERIFY(global(w.groups.at(1)).contains(text->characterRect(5)));
    // The colons of "::" are shown by two separate labels, the one after group 1 and the one after
    // group 6. The four labels between them stand for no character of the text.
    QCOMPARE(text->characterRect(8), global(colons.at(1)));
    QCOMPARE(text->characterRect(9), global(colons.at(6)));
    QVERIFY(global(w.groups.at(7)).contains(text->characterRect(10)));
    // Offset 11 is the length of the text, so there is no character and the rectangle is null.
    QVERIFY(text->characterRect(11).isNull());
    const QRect d = text->characterRect(5);
    QCOMPARE(text->offsetAtPoint(QPoint(d.left() + d.width() / 4, d.center().y())), 5);

    for (int i = 0; i < 8; ++i) {
        const QPoint centre = w.groups.at(i)->mapToGlobal(w.groups.at(i)->rect().center());
        QAccessibleInterface *hit = editor->childAt(centre.x(), centre.y());
        QVERIFY(hit);
        QCOMPARE(hit->object(), w.groups.at(i));
    }
    const QPoint colon = colons.at(3)->mapToGlobal(colons.at(3)->rect().center());
    // Like the dots of the IPv4 editor, a colon is drawn but is not a child a reader can land on.
    QVERIFY(!editor->childAt(colon.x(), colon.y()));
}

void tst_Accessibility::ipv6EditsPassTheGate_data()
{
    QTest::addColumn<int>("group"); // -1: the editor's value
    QTest::addColumn<QString>("operation");
    // As in the IPv4 table, offsets that the operation does not use are 0.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("after"); // the groups, from 2001:db8:0:0:0:0:0:1

    // The groups joined as they are shown, not the canonical form, so a change in a zero group
    // would be seen.
    const QString held = QStringLiteral("2001:db8:0:0:0:0:0:1");
    // clang-format off
    QTest::newRow("the editor's value") << -1 << "value" << 0 << 0 << "fe80::1" << false
        << "fe80:0:0:0:0:0:0:1";
    // A whole address is normalised before it reaches the groups: lower case, and 00A1 without its
    // leading zeros.
    QTest::newRow("the editor's value in another form") << -1 << "value" << 0 << 0
        << "FE80:0:0:0:0:0:0:00A1" << false << "fe80:0:0:0:0:0:0:a1";
    // The dotted part is split over two groups in hex: 192.0 becomes c000, and 2.1 becomes 201.
    QTest::newRow("the editor's value, a mapped address") << -1 << "value" << 0 << 0
        << "::ffff:192.0.2.1" << false << "0:0:0:0:0:ffff:c000:201";
    QTest::newRow("the editor's value with :: twice: ignored") << -1 << "value" << 0 << 0
        << "fe80::1::2" << false << held;
    // The prefix is not cut off to save the address: the text as a whole is refused and the groups
    // stay.
    QTest::newRow("the editor's value with a prefix: ignored, as the setter ignores it")
        << -1 << "value" << 0 << 0 << "fe80::/64" << false << held;
    QTest::newRow("the editor's value empty: cleared") << -1 << "value" << 0 << 0 << "" << false
        << ":::::::";
    QTest::newRow("a group's value") << 7 << "value" << 0 << 0 << "abcd" << false
        << "2001:db8:0:0:0:0:0:abcd";
    QTest::newRow("a group's value with a fifth digit: refused") << 7 << "value" << 0 << 0
        << "12345" << false << held;
    QTest::newRow("a group's value beyond f: refused") << 7 << "value" << 0 << 0 << "xyz"
        << false << held;
    QTest::newRow("insert a hex digit") << 1 << "insert" << 3 << 0 << "f" << false
        << "2001:db8f:0:0:0:0:0:1";
    // Group 0 already holds "2001", so one more digit would be a fifth.
    QTest::newRow("insert a fifth digit: refused") << 0 << "insert" << 4 << 0 << "f" << false
        << held;
    QTest::newRow("insert a colon: refused") << 0 << "insert" << 4 << 0 << ":" << false << held;
    QTest::newRow("delete") << 1 << "delete" << 0 << 1 << "" << false << "2001:b8:0:0:0:0:0:1";
    // Unlike a whole address, a group's own text is kept as written, upper case included.
    QTest::newRow("replace") << 0 << "replace" << 0 << 4 << "FE80" << false
        << "FE80:db8:0:0:0:0:0:1";
    QTest::newRow("read-only: the editor's value") << -1 << "value" << 0 << 0 << "::1" << true
        << held;
    QTest::newRow("read-only: a group's value") << 7 << "value" << 0 << 0 << "2" << true << held;
    // "1db8" would be a valid group, so read-only is the one thing that refuses this insertion.
    QTest::newRow("read-only: insert") << 1 << "insert" << 0 << 0 << "1" << true << held;
    // clang-format on
}

// What assistive technology writes goes through the editor's model as the setter and typing
// do: a group holds one to four hex digits, the value is an address or nothing, read-only holds
// both back, and nothing is warned about.
void tst_Accessibility::ipv6EditsPassTheGate()
{
    QFETCH(int, group);
    QFETCH(QString, operation);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(bool, readOnly);
    QFETCH(QString, after);

    Host6Window w;
    // A style that would show a tip, so the last check can tell that none was raised.
    w.editor->setWarningStyle(Dotquad6::ToolTipWarning);
    w.editor->setAddress(QStringLiteral("2001:db8::1"));
    // Set after the address, and the expected texts of the read-only rows are that address, so
    // they show that the edit and not the setup was held back.
    w.editor->setReadOnly(readOnly);
    QVERIFY(w.showAndFocus(0));
    QSignalSpy rejected(w.editor, &Dotquad6::groupRejected);
    // The same choice as in the IPv4 test: -1 aims at the editor, and the cast gives both branches
    // one type.
    QAccessibleInterface *iface =
            accessibleOf(group < 0 ? static_cast<QObject *>(w.editor) : w.groups.at(group));
    QCOMPARE(iface->state().readOnly, readOnly);
    if (operation == QLatin1String("value")) {
        iface->setText(QAccessible::Value, text);
    } else {
        // Reached in the read-only rows too, so the interface must exist there and the edit itself
        // has to be refused.
        QAccessibleEditableTextInterface *edit = iface->editableTextInterface();
        QVERIFY(edit);
        if (operation == QLatin1String("insert"))
            edit->insertText(start, text);
        else if (operation == QLatin1String("delete"))
            edit->deleteText(start, end);
        else
            edit->replaceText(start, end, text);
    }
    QCOMPARE(w.shown(), after);
    // Holds for the refused rows as well: a group refuses such an edit without a signal, whereas
    // an octet out of range is reported by octetRejected.
    QCOMPARE(rejected.count(), 0);
    QVERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
