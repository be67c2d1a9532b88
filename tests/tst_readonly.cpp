// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// A read-only editor: nothing a person does changes a field, copying and the focus work as
// before, host calls still set the address, and the frame stays read-only.

#include "dotquadtest.h"
#include "pasting.h"

#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QStyleOptionFrame>

namespace {

// Reaches QLineEdit's protected initStyleOption() through a member pointer, which needs no
// cast of the field to a class it is not.
struct StyleOptionReader : QLineEdit
{
    using QLineEdit::initStyleOption;
};

// Lets the field fill in the option itself, so its state flags are those the field hands to the
// style when it paints. The using-declaration only changes access: the member pointer still has
// type QLineEdit, so it can be applied to any line edit, whatever its real class.
QStyleOptionFrame styleOptionOf(const QLineEdit *field)
{
    // The option starts with default values and initStyleOption() writes the rest, State_ReadOnly
    // included when it applies.
    QStyleOptionFrame option;
    (field->*(&StyleOptionReader::initStyleOption))(&option);
    return option;
}

// Lists the texts in menu order. A separator contributes an empty string, so comparing two lists
// also compares where the separators stand. Mnemonics such as the & in "&Copy" are kept, as is
// anything else the action's text carries.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->text());
    return texts;
}

} // namespace

class tst_ReadOnly : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function, and after each row of a data-driven one.
    void cleanup();

    void property();
    void personChangesNothing_data();
    void personChangesNothing();
    void pasteChangesNothing_data();
    void pasteChangesNothing();
    void focusAndSelectionWork();
    void copyWorks_data();
    void copyWorks();
    void contextMenu();
    void hostCallsStillWork();
    void looksReadOnly();
    void frameThroughLineEdit();
    void editableAgain();
};

// Waits until no top-level widget is left, so a menu or message box that outlives its test fails
// that test instead of taking the focus from the next one.
void tst_ReadOnly::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The property, its getter and the fields have to agree, before and after the change.
void tst_ReadOnly::property()
{
    Dotquad editor;
    QVERIFY(!editor.isReadOnly());
    for (const QLineEdit *field : fieldsOf(&editor))
        QVERIFY(!field->isReadOnly());
    // setProperty() returns true only for a property the class declares. For an unknown name it
    // would store a dynamic property and return false, so this line also checks the declaration.
    QVERIFY(editor.setProperty("readOnly", true));
    QVERIFY(editor.isReadOnly());
    QCOMPARE(editor.property("readOnly").toBool(), true);
    for (const QLineEdit *field : fieldsOf(&editor))
        QVERIFY(field->isReadOnly());
}

void tst_ReadOnly::personChangesNothing_data()
{
    // The index of the field acted on, counted from 0 at the left.
    QTest::addColumn<int>("field");
    // Chooses the branch in personChangesNothing(). A word no branch tests for falls through to
    // the last one, the input method, so a new action needs its own branch there.
    QTest::addColumn<QString>("action");
    // clang-format off
    QTest::newRow("a digit over the selection") << 1 << "digit";
    QTest::newRow("a digit at the end") << 2 << "end digit";
    QTest::newRow("Backspace at the end") << 2 << "backspace";
    QTest::newRow("Delete at the start") << 3 << "delete";
    QTest::newRow("Ctrl+X with the text selected") << 1 << "cut";
    QTest::newRow("Ctrl+Z after an earlier edit") << 1 << "undo";
    QTest::newRow("Ctrl+Y") << 1 << "redo";
    QTest::newRow("a separator moves on, changing nothing") << 0 << "separator";
    QTest::newRow("an input method commits digits") << 2 << "input method";
    QTest::newRow("an input method commits 256") << 2 << "input method 256";
    QTest::newRow("an input method commits a full-width dot") << 0 << "input method dot";
    QTest::newRow("Backspace in an empty field") << 1 << "backspace empty";
    // clang-format on
}

// Edits field 1 while the editor is still editable, then switches to read-only, acts, and expects
// the texts, the signals and the message boxes to show no trace of the action.
void tst_ReadOnly::personChangesNothing()
{
    QFETCH(int, field);
    QFETCH(QString, action);

    HostWindow w;
    WarningCloser closer(&w);
    w.editor->setTextToLineEdit(QStringLiteral("10.20.30.40"));
    // The window is shown and typed into before setReadOnly(true), since the 5 would not be
    // accepted afterwards. It replaces the 20, so the address becomes 10.5.30.40.
    QVERIFY(w.showAndFocus(1));
    typeKeys(QStringLiteral("5")); // something for undo to take back
    QCOMPARE(w.fields.at(1)->text(), QStringLiteral("5"));
    // A second digit, making the field 56, gives the undo row more history that Ctrl+Z could
    // wrongly bring back.
    if (action == QLatin1String("undo"))
        typeKeys(QStringLiteral("6"));
    if (action == QLatin1String("backspace empty")) {
        // Here the address starts out as 10, empty, 30, 40. The pending report has to be delivered
        // before the spies below are attached, or they would count it against the Backspace.
        w.fields.at(1)->clear();
        // A change from outside the editor's own handling is reported on the next turn of
        // the event loop.
        QCoreApplication::processEvents();
    }
    w.editor->setReadOnly(true);
    // Both the reference texts and the spies come after the preparation, so what was typed above
    // is not counted.
    const QStringList before = textsOf(w.fields);
    QSignalSpy changes(w.editor, &Dotquad::sigTextChanged);
    QSignalSpy rejected(w.editor, &Dotquad::octetRejected);
    QSignalSpy address(w.editor, &Dotquad::addressChanged);
    // Moves the focus from field 1 to the row's field where they differ. This matters for
    // typeKeys(), which is given no target widget.
    w.fields.at(field)->setFocus(Qt::TabFocusReason);
    QLineEdit *target = w.fields.at(field);

    if (action == QLatin1String("digit")) {
        typeKeys(QStringLiteral("7"));
    } else if (action == QLatin1String("end digit")) {
        QTest::keyClick(target, Qt::Key_End);
        typeKeys(QStringLiteral("7"));
    } else if (action == QLatin1String("backspace") || action == QLatin1String("backspace empty")) {
        QTest::keyClick(target, Qt::Key_End);
        QVERIFY(keyToFocus(Qt::Key_Backspace));
    } else if (action == QLatin1String("delete")) {
        QTest::keyClick(target, Qt::Key_Home);
        QTest::keyClick(target, Qt::Key_Delete);
    } else if (action == QLatin1String("cut")) {
        // Selecting explicitly makes sure Ctrl+X has something it could remove.
        target->selectAll();
        QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
    } else if (action == QLatin1String("undo")) {
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    } else if (action == QLatin1String("redo")) {
        // Platforms differ in which of the two shortcuts means redo, so both are sent.
        QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (action == QLatin1String("separator")) {
        // End drops any selection and puts the cursor behind the text, where a person would type
        // the separator.
        QTest::keyClick(target, Qt::Key_End);
        typeKeys(QStringLiteral("."));
        QCOMPARE(QApplication::focusWidget(), w.fields.at(1));
    } else {
        // An input method delivers text as a commit event, not as key presses, so blocking keys
        // alone would not stop it. "input method 256" commits 256, "input method dot" commits
        // U+FF0E, the full-width full stop, and plain "input method" commits 8.
        QInputMethodEvent commit;
        commit.setCommitString(action.endsWith(QLatin1String("256")) ? QStringLiteral("256")
                                       : action.endsWith(QLatin1String("dot"))
                                       ? QString(QChar(0xFF0E))
                                       : QStringLiteral("8"));
        QApplication::sendEvent(target, &commit);
    }
    // Changes can be reported on a later turn of the event loop. Without this wait the zero counts
    // below could be read before a late signal or box arrives.
    QTest::qWait(20);

    QCOMPARE(textsOf(w.fields), before);
    QCOMPARE(changes.count(), 0);
    // Even the committed 256 must not be reported: text that is not taken in cannot be refused as
    // an octet.
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(address.count(), 0);
    QCOMPARE(closer.seen.size(), 0);
}

// Crosses every entry of ways with four texts: one that would fill all fields, one for two fields,
// one for a single field, and one out of range that would otherwise bring up a warning.
void tst_ReadOnly::pasteChangesNothing_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("text");
    for (const auto &way : ways) {
        QTest::addRow("%s: a whole address", way.name) << int(way.way) << "1.2.3.4";
        QTest::addRow("%s: two octets", way.name) << int(way.way) << "7.8";
        QTest::addRow("%s: one octet", way.name) << int(way.way) << "9";
        QTest::addRow("%s: a value above 255", way.name) << int(way.way) << "300";
    }
}

// What counts as success depends on the way: the menu must lack the item, a drop must be turned
// down, and the other gestures go through without effect.
void tst_ReadOnly::pasteChangesNothing()
{
    QFETCH(int, way);
    QFETCH(QString, text);
    // A middle click pastes from the selection clipboard. Where the platform has none, the row is
    // skipped, since the gesture would have nothing to paste.
    if (way == MiddleButton && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("No selection clipboard on this platform: ctest runs this on Xvfb too");

    HostWindow w;
    WarningCloser closer(&w);
    w.editor->setTextToLineEdit(QStringLiteral("10.20.30.40"));
    // Nothing has to be typed beforehand here, so the editor is read-only from the moment it is
    // shown.
    w.editor->setReadOnly(true);
    QVERIFY(w.showAndFocus(1));
    QSignalSpy changes(w.editor, &Dotquad::sigTextChanged);

    if (way == MenuPaste) {
        // The read-only menu has no Paste to choose.
        QGuiApplication::clipboard()->setText(text);
        // The clipboard already holds text when the menu opens, so the missing Paste cannot be put
        // down to an empty clipboard.
        QMenu *menu = openContextMenu(w.fields.at(1));
        QVERIFY(menu);
        QVERIFY(!actionNamed(menu, QStringLiteral("&Paste")));
        menu->close();
    } else if (way == Drop) {
        QVERIFY(!pasteText(Drop, w.fields.at(1), text)); // the drag is not even accepted
    } else {
        // The result must be true although the fields stay as they are, so it tells of the gesture
        // and not of a change in the text.
        QVERIFY(pasteText(Way(way), w.fields.at(1), text));
    }
    QTest::qWait(20);
    QCOMPARE(textsOf(w.fields), QStringList({"10", "20", "30", "40"}));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(closer.seen.size(), 0);
}

// The fields take the focus, Tab and a separator move on, and focus-in selects, as before.
void tst_ReadOnly::focusAndSelectionWork()
{
    HostWindow w;
    w.editor->setTextToLineEdit(QStringLiteral("10.20.30.40"));
    w.editor->setReadOnly(true);
    QVERIFY(w.showAndFocus(0));
    QCOMPARE(w.fields.at(0)->selectedText(), QStringLiteral("10"));
    QVERIFY(keyToFocus(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), w.fields.at(1));
    QCOMPARE(w.fields.at(1)->selectedText(), QStringLiteral("20"));
    // The whole 20 is selected at this point, and Right goes on to field 2 instead of just
    // dropping the selection.
    QVERIFY(keyToFocus(Qt::Key_Right));
    QCOMPARE(QApplication::focusWidget(), w.fields.at(2));
    QVERIFY(keyToFocus(Qt::Key_Backtab, Qt::ShiftModifier));
    QCOMPARE(QApplication::focusWidget(), w.fields.at(1));
    // Three Tabs from field 1 go through fields 2 and 3 and then out to the widget behind the
    // editor.
    QVERIFY(keyToFocus(Qt::Key_Tab));
    QVERIFY(keyToFocus(Qt::Key_Tab));
    QVERIFY(keyToFocus(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), w.after);
    QVERIFY(!w.editor->hasFocus());
}

void tst_ReadOnly::copyWorks_data()
{
    QTest::addColumn<QString>("how");
    // With a selection, that text is copied; without one, the shortcuts copy the whole address.
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("copied");
    QTest::newRow("Ctrl+C with the text selected") << "Ctrl+C" << true << "20";
    QTest::newRow("Ctrl+C with nothing selected: the address")
            << "Ctrl+C" << false << "10.20.30.40";
    QTest::newRow("Ctrl+Insert with nothing selected") << "Ctrl+Insert" << false << "10.20.30.40";
    QTest::newRow("the menu's Copy") << "menu Copy" << true << "20";
    QTest::newRow("the menu's Copy Address") << "menu Copy Address" << false << "10.20.30.40";
    QTest::newRow("the selection clipboard") << "selection" << true << "20";
}

// Sets up field 1 with or without a selection, copies in the way the row names, and compares the
// clipboard that way writes to.
void tst_ReadOnly::copyWorks()
{
    QFETCH(QString, how);
    QFETCH(bool, selected);
    QFETCH(QString, copied);
    const bool selection = how == QLatin1String("selection");
    if (selection && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("No selection clipboard on this platform: ctest runs this on Xvfb too");

    HostWindow w;
    w.editor->setTextToLineEdit(QStringLiteral("10.20.30.040"));
    w.editor->setReadOnly(true);
    QVERIFY(w.showAndFocus(0));
    QLineEdit *field = w.fields.at(1);
    // Focus arriving by Tab selects the 20. Rows without a selection then press End to drop it.
    field->setFocus(Qt::TabFocusReason);
    if (!selected)
        QTest::keyClick(field, Qt::Key_End);
    // A marker in both clipboards makes a copy that does nothing fail, where text left by an
    // earlier row could have matched by chance.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"), QClipboard::Selection);

    if (how == QLatin1String("Ctrl+C")) {
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    } else if (how == QLatin1String("Ctrl+Insert")) {
        QTest::keyClick(field, Qt::Key_Insert, Qt::ControlModifier);
    } else if (selection) {
        // A person drags over the text; the selection goes to the selection clipboard.
        const int y = field->height() / 2;
        // The press just inside the left edge drops the selection made on focus-in, so the 20 has
        // to be selected anew by the drag.
        QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, QPoint(1, y));
        const QPoint end(field->width() - 2, y);
        // Built by hand because QLineEdit extends the selection only when the move event shows the
        // left button as held. That belongs in the buttons argument; the button argument is
        // NoButton, as in any move.
        QMouseEvent drag(QEvent::MouseMove, end, field->mapToGlobal(end), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drag);
        // QLineEdit fills the selection clipboard on this release, so the drag alone would not be
        // enough.
        QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, end);
        QCOMPARE(field->selectedText(), QStringLiteral("20"));
    } else {
        QMenu *menu = openContextMenu(field);
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction *action = how == QLatin1String("menu Copy")
                ? actionNamed(menu, QStringLiteral("&Copy"))
                : actionNamed(menu, QStringLiteral("Copy Address"));
        // In the "Copy Address" row nothing is selected, and the action must be enabled all the
        // same.
        QVERIFY(action && action->isEnabled());
        clickAction(menu, action);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    // X11 hands the clipboard over through the server.
    QTRY_COMPARE(QGuiApplication::clipboard()->text(selection ? QClipboard::Selection
                                                              : QClipboard::Clipboard),
                 copied);
    QCOMPARE(textsOf(w.fields), QStringList({"10", "20", "30", "040"}));
}

// QLineEdit's read-only menu, with "Copy Address" after Copy.
void tst_ReadOnly::contextMenu()
{
    HostWindow w;
    w.editor->setTextToLineEdit(QStringLiteral("10.20.30.40"));
    w.editor->setReadOnly(true);
    QVERIFY(w.showAndFocus(2));
    // A plain line edit in the same state as field 2 supplies the expected entries, so the test
    // follows whatever Qt's own menu holds and need not spell it out.
    QLineEdit reference;
    reference.setText(QStringLiteral("30"));
    reference.setReadOnly(true);
    reference.selectAll();
    QStringList expected;
    {
        // The caller owns this menu. The scope deletes it before the editor's menu is opened.
        QScopedPointer<QMenu> plain(reference.createStandardContextMenu());
        expected = menuTexts(plain.data());
    }
    // Guards the insert below: position 1 is right after Copy only if Copy comes first. The
    // comparison is by prefix, as the text may go on after the name.
    QVERIFY(expected.first().startsWith(QLatin1String("&Copy")));
    QVERIFY(!expected.join(QString()).contains(QLatin1String("Paste")));
    expected.insert(1, QStringLiteral("Copy Address"));

    QMenu *menu = openContextMenu(w.fields.at(2));
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QCOMPARE(menuTexts(menu), expected);
    // The menu has to be gone before the window is destroyed and cleanup() looks for leftovers.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Read-only binds the person, not the program: each of the four ways to set or clear the address
// still works.
void tst_ReadOnly::hostCallsStillWork()
{
    HostWindow w;
    w.editor->setReadOnly(true);
    QVERIFY(w.showAndFocus(0));
    QSignalSpy address(w.editor, &Dotquad::addressChanged);
    w.editor->setTextToLineEdit(QStringLiteral("10.0.0.1"));
    QCOMPARE(textsOf(w.fields), QStringList({"10", "0", "0", "1"}));
    w.editor->setAddress(QStringLiteral("192.168.1.20"));
    QCOMPARE(w.editor->address(), QStringLiteral("192.168.1.20"));
    QVERIFY(w.editor->setProperty("address", QStringLiteral("172.16.0.1")));
    QCOMPARE(w.editor->getTextFromLineEdit(), QStringLiteral("172.16.0.1"));
    w.editor->clearTextInLineEdit();
    QCOMPARE(textsOf(w.fields), QStringList({"", "", "", ""}));
    // One signal for each of the four calls, not one for each field: every call here changes the
    // address, and the first three give a complete new one.
    QCOMPARE(address.count(), 4);
    QVERIFY(w.editor->isReadOnly());
}

// The fields are drawn as the style draws a read-only line edit.
void tst_ReadOnly::looksReadOnly()
{
    HostWindow w;
    w.editor->setTextToLineEdit(QStringLiteral("10.20.30.40"));
    QVERIFY(w.showAndFocus(0));
    // State before the switch is checked first, so the flag found later is known to come from
    // setReadOnly(). qAsConst keeps the loop from detaching the list.
    for (const QLineEdit *field : qAsConst(w.fields))
        QVERIFY(!(styleOptionOf(field).state & QStyle::State_ReadOnly));
    w.editor->setReadOnly(true);
    for (const QLineEdit *field : qAsConst(w.fields)) {
        QVERIFY(styleOptionOf(field).state & QStyle::State_ReadOnly);
        // QLineEdit shows the text cursor while it can be edited and the arrow once it is
        // read-only.
        QCOMPARE(field->cursor().shape(), Qt::ArrowCursor);
    }
}

// The editor is itself a QLineEdit, the frame around the fields, and QLineEdit's isReadOnly() and
// setReadOnly() are not virtual. The pointer's type therefore decides what is asked: frame speaks
// of the outer line edit, w.editor of the fields.
void tst_ReadOnly::frameThroughLineEdit()
{
    HostWindow w;
    QLineEdit *frame = w.editor;
    QVERIFY(frame->isReadOnly());
    QVERIFY(!w.editor->isReadOnly());

    // This reaches QLineEdit's own function, past the editor's. The frame must nevertheless be
    // read-only again at the very next line, with no turn of the event loop between, and the
    // fields must stay editable.
    frame->setReadOnly(false);
    QVERIFY(frame->isReadOnly());
    QVERIFY(!w.editor->isReadOnly());
    for (const QLineEdit *field : qAsConst(w.fields))
        QVERIFY(!field->isReadOnly());

    // The same call in the opposite state must not unlock the fields.
    w.editor->setReadOnly(true);
    frame->setReadOnly(false);
    QVERIFY(frame->isReadOnly());
    QVERIFY(w.editor->isReadOnly());
    for (const QLineEdit *field : qAsConst(w.fields))
        QVERIFY(field->isReadOnly());
}

// Switching on and off again must leave no trace: typing from field 0 fills all four fields, with
// the separators moving the focus.
void tst_ReadOnly::editableAgain()
{
    HostWindow w;
    w.editor->setReadOnly(true);
    w.editor->setReadOnly(false);
    QVERIFY(w.showAndFocus(0));
    typeKeys(QStringLiteral("10.0.0.1"));
    QCOMPARE(w.editor->address(), QStringLiteral("10.0.0.1"));
}

// Supplies main() with a QApplication. The moc file is included below it because the Q_OBJECT
// class lives in this source file and must be defined before its generated code.
QTEST_MAIN(tst_ReadOnly)
#include "tst_readonly.moc"
