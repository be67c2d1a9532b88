// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The octet fields as a person types into them: keys, completion and the 255 check, focus-in,
// and what a field accepts in various locales.

#include "dotquadtest.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QIntValidator>
#include <QLocale>
#include <QSignalSpy>

// Drives the four fields of a Dotquad editor with synthetic keys, input method commits, a paste
// and undo steps, then compares the texts, the focus, the cursor or selection, and the warnings
// raised. A table-driven test is a pair: the _data function fills the rows, and the function of
// the same name fetches one row, builds a fresh HostWindow and plays the row into it. The default
// locale is global and is read when the editor is made, so a test that needs another one sets it
// before creating its window. A WarningCloser has to exist before the input that may raise a
// warning.
class tst_DotquadPart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fieldSetup();
    void keys_data();
    void keys();
    void completion_data();
    void completion();
    void completionSelectsNextField_data();
    void completionSelectsNextField();
    void focusInSelectsAll_data();
    void focusInSelectsAll();
    void textFromCodeIsNotChecked();
    void inputMethodEntryIsChecked();
    void contextMenuPasteIsChecked();
    void locales_data();
    void locales();
    void hostSetDigitsStayGuarded_data();
    void hostSetDigitsStayGuarded();
    void separatorKeys_data();
    void separatorKeys();
    void inputMethodSeparators_data();
    void inputMethodSeparators();
    void undoRedo_data();
    void undoRedo();
};

// Qt Test calls this before each test function and, for a table-driven one, before each row, so
// every window starts from the same locale whatever the previous row set.
void tst_DotquadPart::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Runs after each row, also a failed one. By then the test's local HostWindow has been destroyed.
void tst_DotquadPart::cleanup()
{
    QLocale::setDefault(QLocale::c());
    // Waits instead of checking once, because a popup or box that is deleted later needs the event
    // loop to run before it leaves the list. A window left over here could take the focus from the
    // next row.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Pins the static set-up of a field, and through the meta-object also what its class declares to
// Qt. Adding a signal, slot, invokable or property to the class makes this test fail.
void tst_DotquadPart::fieldSetup()
{
    HostWindow w;
    QCOMPARE(w.fields.size(), 4);
    for (QLineEdit *field : qAsConst(w.fields)) {
        QCOMPARE(field->maxLength(), 3);
        QVERIFY(!field->hasFrame());
        QCOMPARE(field->alignment(), Qt::AlignCenter);
        QCOMPARE(field->styleSheet(),
                 QStringLiteral("QLineEdit{border-width:0;border-style:outset}"));
        // No range: 0-255 is the completion check's job, and signs are legal entries.
        const auto *validator = qobject_cast<const QIntValidator *>(field->validator());
        QVERIFY(validator);
        // The field as parent means that the validator is destroyed along with it.
        QCOMPARE(validator->parent(), field);
        QCOMPARE(validator->bottom(), INT_MIN);
        QCOMPARE(validator->top(), INT_MAX);
    }
    const QMetaObject *meta = w.fields.at(0)->metaObject();
    QCOMPARE(meta->className(), "DotquadPart");
    // Methods from methodOffset() on are those the class itself declares, so a difference of 1
    // leaves out everything inherited from QLineEdit.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 1);
    const QMetaMethod slot = meta->method(meta->methodOffset());
    QCOMPARE(slot.methodSignature(), QByteArray("slot_text_Edited(QString)"));
    QCOMPARE(slot.access(), QMetaMethod::Private);
    // Equal numbers mean that the class adds no property of its own to the inherited ones.
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
}

// Each row puts the cursor in one field, sends one key and names where focus and cursor end up.
// The shared texts give field 0 one digit, field 1 two, field 2 none and field 3 two, so that one
// list covers filled, empty, first and last fields.
void tst_DotquadPart::keys_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("cursor"); // -1: the whole text selected
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("focusAfter");
    QTest::addColumn<int>("cursorAfter"); // in the focused field; -1: its whole text selected
    QTest::addColumn<QStringList>("textsAfter");

    const QStringList t {"1", "23", "", "45"};
    const int none = Qt::NoModifier;
    // clang-format off
    QTest::newRow("period after digits in field 0 goes to field 1")
        << t << 0 << 1 << int(Qt::Key_Period) << none << 1 << -1 << t;
    QTest::newRow("period in empty field 2 stays")
        << t << 2 << 0 << int(Qt::Key_Period) << none << 2 << 0 << t;
    // With the text selected, a period neither moves on nor replaces the selection: "23" is still
    // there and still selected afterwards.
    QTest::newRow("period over selected text stays")
        << t << 1 << -1 << int(Qt::Key_Period) << none << 1 << -1 << t;
    QTest::newRow("period in last field stays")
        << t << 3 << 2 << int(Qt::Key_Period) << none << 3 << 2 << t;
    QTest::newRow("period from the keypad goes to the next field")
        << t << 1 << 2 << int(Qt::Key_Period) << int(Qt::KeypadModifier) << 2 << -1 << t;
    // The cursor lands at 2, the end of "23", and both digits survive: the key that changes field
    // does not also delete.
    QTest::newRow("backspace in empty field 2 goes to field 1, deleting nothing")
        << t << 2 << 0 << int(Qt::Key_Backspace) << none << 1 << 2 << t;
    // Deleting the last digit of "23" leaves "2" with the cursor at 1. The jump back is only for a
    // field that is already empty.
    QTest::newRow("backspace in a field with text deletes and stays")
        << t << 1 << 2 << int(Qt::Key_Backspace) << none << 1 << 1 << QStringList{"1", "2", "", "45"};
    // Needs texts of its own, since field 0 is not empty in the shared list.
    QTest::newRow("backspace in empty field 0 stays")
        << QStringList{"", "23", "", ""} << 0 << 0 << int(Qt::Key_Backspace) << none << 0 << 0
        << QStringList{"", "23", "", ""};
    QTest::newRow("left goes to the previous field, cursor at its end")
        << t << 3 << 0 << int(Qt::Key_Left) << none << 2 << 0 << t;
    // The cursor stands between 2 and 3, so an arrow changes field without first having to reach
    // the edge of the text.
    QTest::newRow("left from the middle of a field goes too")
        << t << 1 << 1 << int(Qt::Key_Left) << none << 0 << 1 << t;
    // Shift does not extend a selection here: field 0 ends up with its cursor at 1, after its
    // digit, and nothing selected.
    QTest::newRow("shift+left goes to the previous field")
        << t << 1 << 2 << int(Qt::Key_Left) << int(Qt::ShiftModifier) << 0 << 1 << t;
    QTest::newRow("down goes to the previous field")
        << t << 2 << 0 << int(Qt::Key_Down) << none << 1 << 2 << t;
    QTest::newRow("right goes to the next field, its text selected")
        << t << 0 << 0 << int(Qt::Key_Right) << none << 1 << -1 << t;
    QTest::newRow("control+right goes to the next field")
        << t << 2 << 0 << int(Qt::Key_Right) << int(Qt::ControlModifier) << 3 << -1 << t;
    QTest::newRow("up goes to the next field")
        << t << 1 << 0 << int(Qt::Key_Up) << none << 2 << -1 << t;
    // There is no field before this one, so the key works inside the text and takes the cursor
    // from 1 to 0.
    QTest::newRow("left in field 0 only moves its cursor")
        << t << 0 << 1 << int(Qt::Key_Left) << none << 0 << 0 << t;
    QTest::newRow("down in field 0 does what a line edit does")
        << t << 0 << 0 << int(Qt::Key_Down) << none << 0 << 0 << t;
    QTest::newRow("right in the last field only moves its cursor")
        << t << 3 << 0 << int(Qt::Key_Right) << none << 3 << 1 << t;
    QTest::newRow("up in the last field does what a line edit does")
        << t << 3 << 0 << int(Qt::Key_Up) << none << 3 << 0 << t;
    // clang-format on
}

// Plays one row of the key table: set the texts, focus a field, place the cursor, send the key,
// then compare focus, cursor and texts.
void tst_DotquadPart::keys()
{
    QFETCH(QStringList, texts);
    QFETCH(int, field);
    QFETCH(int, cursor);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, focusAfter);
    QFETCH(int, cursorAfter);
    QFETCH(QStringList, textsAfter);

    HostWindow w;
    setTexts(w.fields, texts);
    QVERIFY(w.showAndFocus(field));
    // Focusing a field selects its whole text. A row with cursor -1 keeps that selection, while
    // setCursorPosition() drops it for the others.
    if (cursor >= 0)
        w.fields.at(field)->setCursorPosition(cursor);
    // Checks the starting state before the key is sent, so that a wrong set-up is not mistaken for
    // a wrong reaction. An empty field has nothing to select, hence the second condition.
    QCOMPARE(w.fields.at(field)->hasSelectedText(), cursor < 0 && !texts.at(field).isEmpty());

    QVERIFY(keyToFocus(Qt::Key(key), Qt::KeyboardModifiers(modifiers)));

    QCOMPARE(QApplication::focusWidget(), w.fields.at(focusAfter));
    QLineEdit *focused = w.fields.at(focusAfter);
    // In an empty field both strings are empty, so a row that arrives in field 2 with -1 passes
    // without a visible selection.
    if (cursorAfter < 0) {
        QCOMPARE(focused->selectedText(), focused->text());
    } else {
        QVERIFY(!focused->hasSelectedText());
        QCOMPARE(focused->cursorPosition(), cursorAfter);
    }
    QCOMPARE(textsOf(w.fields), textsAfter);
}

// Rows start from four empty fields. An entry counts as complete at three characters, not at three
// digits, which is why "-12" moves on and "-1" does not.
void tst_DotquadPart::completion_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("textsAfter");
    QTest::addColumn<int>("focusAfter");
    QTest::addColumn<int>("refused"); // the value the warning names; -1: no warning

    // clang-format off
    QTest::newRow("two digits stay") << 0 << "19" << QStringList{"19", "", "", ""} << 0 << -1;
    QTest::newRow("a third digit advances") << 0 << "192" << QStringList{"192", "", "", ""} << 1 << -1;
    QTest::newRow("255 passes") << 1 << "255" << QStringList{"", "255", "", ""} << 2 << -1;
    QTest::newRow("256 is refused and becomes 255") << 0 << "256" << QStringList{"255", "", "", ""} << 1 << 256;
    QTest::newRow("999 is refused") << 2 << "999" << QStringList{"", "", "255", ""} << 3 << 999;
    // The third key completes 256, which turns into 255 and moves the focus, so the fourth key, 1,
    // lands in field 1.
    QTest::newRow("typing goes on in the next field after a refusal")
        << 0 << "2561" << QStringList{"255", "1", "", ""} << 1 << 256;
    QTest::newRow("-12 passes and advances") << 0 << "-12" << QStringList{"-12", "", "", ""} << 1 << -1;
    QTest::newRow("-1 is a legal entry that stays") << 0 << "-1" << QStringList{"-1", "", "", ""} << 0 << -1;
    QTest::newRow("+12 passes and advances") << 0 << "+12" << QStringList{"+12", "", "", ""} << 1 << -1;
    QTest::newRow("192 in the last field stays") << 3 << "192" << QStringList{"", "", "", "192"} << 3 << -1;
    QTest::newRow("300 in the last field is refused and stays")
        << 3 << "300" << QStringList{"", "", "", "255"} << 3 << 300;
    // The 2 of "192" already moves the focus to field 1, and the dot that follows meets an empty
    // field and stays. So "168" goes into field 1, not field 2. After the single digit "1" it is
    // the dot that advances.
    QTest::newRow("a whole address with auto-advance")
        << 0 << "192.168.1.20" << QStringList{"192", "168", "1", "20"} << 3 << -1;
    QTest::newRow("a short address with dots") << 0 << "10.0.0.1" << QStringList{"10", "0", "0", "1"} << 3 << -1;
    // The letter is dropped and the digits around it are kept. That leaves two characters, so the
    // focus stays in field 0.
    QTest::newRow("letters are refused") << 0 << "1a2" << QStringList{"12", "", "", ""} << 0 << -1;
    QTest::newRow("a comma advances as a dot does and is never inserted")
        << 0 << "1,2" << QStringList{"1", "2", "", ""} << 1 << -1;
    QTest::newRow("an address with commas") << 0 << "10,0,0,1" << QStringList{"10", "0", "0", "1"} << 3 << -1;
    // clang-format on
}

// Types a row's keys in one go and compares the result. A refused entry must also raise exactly
// one warning, whose title, text, icon and buttons are all compared.
void tst_DotquadPart::completion()
{
    QFETCH(int, field);
    QFETCH(QString, keys);
    QFETCH(QStringList, textsAfter);
    QFETCH(int, focusAfter);
    QFETCH(int, refused);

    HostWindow w;
    // Declared after the window it points to, so it is destroyed first.
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(field));
    typeKeys(keys);

    QCOMPARE(textsOf(w.fields), textsAfter);
    // Polls, since the focus may reach its field only after further events have been handled, for
    // instance once a warning has closed.
    QTRY_COMPARE(QApplication::focusWidget(), w.fields.at(focusAfter));
    if (refused < 0) {
        QCOMPARE(closer.seen.size(), 0);
        return;
    }
    QCOMPARE(closer.seen.size(), 1);
    const WarningCloser::Seen box = closer.seen.at(0);
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.text, warningText(refused));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.defaultButton, QMessageBox::Ok);
}

// Three ways of leaving field 0: a third digit that is fine, a third digit that is refused, and a
// dot after two digits.
void tst_DotquadPart::completionSelectsNextField_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("after a valid entry") << "192";
    QTest::newRow("after a refused entry") << "256";
    QTest::newRow("after a dot") << "19.";
}

void tst_DotquadPart::completionSelectsNextField()
{
    QFETCH(QString, keys);
    HostWindow w;
    WarningCloser closer(&w);
    // Field 1 gets a text beforehand, because a selection could not be told from none in an empty
    // field.
    setTexts(w.fields, {"", "77", "", ""});
    QVERIFY(w.showAndFocus(0));
    typeKeys(keys);
    QTRY_COMPARE(QApplication::focusWidget(), w.fields.at(1));
    QCOMPARE(w.fields.at(1)->selectedText(), QStringLiteral("77"));
}

// A plain QLineEdit selects its text for tab, backtab and shortcut focus but not for mouse or
// other, so those two rows show what the field adds.
void tst_DotquadPart::focusInSelectsAll_data()
{
    QTest::addColumn<int>("reason");
    QTest::newRow("tab") << int(Qt::TabFocusReason);
    QTest::newRow("backtab") << int(Qt::BacktabFocusReason);
    QTest::newRow("mouse") << int(Qt::MouseFocusReason);
    QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason);
    QTest::newRow("other") << int(Qt::OtherFocusReason);
}

void tst_DotquadPart::focusInSelectsAll()
{
    QFETCH(int, reason);
    HostWindow w;
    setTexts(w.fields, {"1", "234", "5", "6"});
    QVERIFY(w.showAndFocus(0));
    w.fields.at(1)->setFocus(Qt::FocusReason(reason));
    QCOMPARE(QApplication::focusWidget(), w.fields.at(1));
    QCOMPARE(w.fields.at(1)->selectedText(), QStringLiteral("234"));
}

// setText() and clear() emit textChanged but not textEdited, so text set by the program neither
// raises a warning nor moves the focus. The 999 stays as it is, and the three digits of 123 do not
// advance.
void tst_DotquadPart::textFromCodeIsNotChecked()
{
    HostWindow w;
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(2));
    w.fields.at(0)->setText(QStringLiteral("999"));
    w.fields.at(1)->setText(QStringLiteral("123"));
    w.fields.at(2)->clear();
    // Gives a warning or a focus change that was only queued the time to show up before its
    // absence is checked.
    QTest::qWait(50);
    QCOMPARE(closer.seen.size(), 0);
    QCOMPARE(textsOf(w.fields), QStringList({"999", "123", "", ""}));
    QCOMPARE(QApplication::focusWidget(), w.fields.at(2));
}

// An input method commits text without a key event: the entry is completed all the same.
void tst_DotquadPart::inputMethodEntryIsChecked()
{
    HostWindow w;
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(1));
    QInputMethodEvent commit;
    // Three characters in a single commit complete the entry at once, just as three key presses
    // would.
    commit.setCommitString(QStringLiteral("256"));
    QApplication::sendEvent(w.fields.at(1), &commit);

    // Polls for the warning, as it need not have been shown by the time sendEvent() returns.
    QTRY_COMPARE(closer.seen.size(), 1);
    QCOMPARE(closer.seen.at(0).text, warningText(256));
    QTRY_COMPARE(QApplication::focusWidget(), w.fields.at(2));
    QCOMPARE(textsOf(w.fields), QStringList({"", "255", "", ""}));
}

// A paste from the context menu edits the field from inside the menu's own handling.
void tst_DotquadPart::contextMenuPasteIsChecked()
{
    HostWindow w;
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(2));
    // Has to come before the menu is created: the line edit enables its Paste entry according to
    // what the clipboard holds at that moment.
    QGuiApplication::clipboard()->setText(QStringLiteral("300"));
    // The caller owns a menu made by createStandardContextMenu(), so the scoped pointer deletes
    // it.
    QScopedPointer<QMenu> menu(w.fields.at(2)->createStandardContextMenu());
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        // Compares only the beginning, because the entry's text can go on with its shortcut.
        if (action->text().startsWith(QLatin1String("&Paste")))
            paste = action;
    }
    QVERIFY(paste && paste->isEnabled());
    paste->trigger();

    QTRY_COMPARE(closer.seen.size(), 1);
    QCOMPARE(closer.seen.at(0).text, warningText(300));
    QTRY_COMPARE(QApplication::focusWidget(), w.fields.at(3));
    QCOMPARE(textsOf(w.fields), QStringList({"", "", "255", ""}));
}

void tst_DotquadPart::locales_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("textsAfter");
    QTest::addColumn<int>("refused");

    const QStringList address {"10", "0", "0", "1"};
    // Builds "1", the locale's group separator and "2". Taking the separator from QLocale keeps
    // the rows in step with the locale data of the Qt in use. The rows expect "12": the separator
    // is dropped and both digits stay.
    const auto groupOf12 = [](QLocale::Language language, QLocale::Country country) {
        return QLatin1Char('1') + QLocale(language, country).groupSeparator() + QLatin1Char('2');
    };
    // clang-format off
    // The group separator never lands in a field; as a key, "," now advances like ".".
    QTest::newRow("C: comma advances, never inserted")
        << QLocale::c() << "1,2" << QStringList{"1", "2", "", ""} << -1;
    QTest::newRow("English: comma advances, never inserted")
        << QLocale(QLocale::English, QLocale::UnitedStates) << "1,2" << QStringList{"1", "2", "", ""} << -1;
    // In this locale the dot is the group separator, which an integer validator may take as part
    // of a number, so these rows make sure that it still works as a field separator.
    QTest::newRow("German: dots advance and are never inserted")
        << QLocale(QLocale::German, QLocale::Germany) << "10.0.0.1" << address << -1;
    QTest::newRow("Italian: dots advance") << QLocale(QLocale::Italian, QLocale::Italy) << "10.0.0.1" << address << -1;
    QTest::newRow("Spanish: dots advance") << QLocale(QLocale::Spanish, QLocale::Spain) << "10.0.0.1" << address << -1;
    QTest::newRow("Portuguese: dots advance")
        << QLocale(QLocale::Portuguese, QLocale::Brazil) << "10.0.0.1" << address << -1;
    QTest::newRow("German: minus accepted") << QLocale(QLocale::German, QLocale::Germany) << "-1" << QStringList{"-1", "", "", ""} << -1;
    QTest::newRow("French: space refused")
        << QLocale(QLocale::French, QLocale::France) << "1 2" << QStringList{"12", "", "", ""} << -1;
    QTest::newRow("French: its group separator refused")
        << QLocale(QLocale::French, QLocale::France)
        << groupOf12(QLocale::French, QLocale::France)
        << QStringList{"12", "", "", ""} << -1;
    // A valid entry keeps the digits it was typed in; it is not rewritten in ASCII.
    QTest::newRow("Arabic: its digits advance")
        << QLocale(QLocale::Arabic, QLocale::Egypt) << QString::fromUtf8("١٩٢")
        << QStringList{QString::fromUtf8("١٩٢"), "", "", ""} << -1;
    // The value is read from the Arabic digits as 256, and the replacement is written in ASCII
    // digits as 255.
    QTest::newRow("Arabic: 256 in its digits is refused")
        << QLocale(QLocale::Arabic, QLocale::Egypt) << QString::fromUtf8("٢٥٦")
        << QStringList{"255", "", "", ""} << 256;
    QTest::newRow("Arabic: its group separator refused")
        << QLocale(QLocale::Arabic, QLocale::Egypt)
        << groupOf12(QLocale::Arabic, QLocale::Egypt)
        << QStringList{"12", "", "", ""} << -1;
    // These digits do not belong to the default locale, yet their value, 300, is still recognised
    // and refused.
    QTest::newRow("English: 300 in Devanagari digits is refused")
        << QLocale(QLocale::English, QLocale::UnitedStates) << QString::fromUtf8("३००")
        << QStringList{"255", "", "", ""} << 300;
    // clang-format on
}

// The locale is the application's default when the editor is made, as for any QIntValidator.
void tst_DotquadPart::locales()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, keys);
    QFETCH(QStringList, textsAfter);
    QFETCH(int, refused);

    QLocale::setDefault(locale);
    HostWindow w;
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(0));
    typeKeys(keys);

    QCOMPARE(textsOf(w.fields), textsAfter);
    QCOMPARE(closer.seen.size(), refused < 0 ? 0 : 1);
    if (refused >= 0)
        QCOMPARE(closer.seen.at(0).text, warningText(refused));
}

// Covers digits that a host puts into a field and that the default locale, French in this test,
// does not use. Field 2 is the one edited in every row.
void tst_DotquadPart::hostSetDigitsStayGuarded_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("cursor"); // -1: the whole text selected, as focus leaves it
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("getAfter");
    QTest::addColumn<int>("refused");

    // clang-format off
    QTest::newRow("a dot over host-set Arabic digits is refused")
        << QString::fromUtf8("219.23.٦٩.221") << -1 << ".60" << "219.23.60.221" << -1;
    QTest::newRow("a letter after host-set Arabic digits is refused")
        << QString::fromUtf8("219.23.٦٩.221") << 2 << "x" << QString::fromUtf8("219.23.٦٩.221") << -1;
    // The field holds 26 in Arabic digits and the typed ASCII 0 makes it three characters long.
    // The mixed text counts as 260, so it is refused and becomes 255.
    QTest::newRow("a third digit after host-set digits is checked")
        << QString::fromUtf8("1.1.٢٦.1") << 2 << "0" << "1.1.255.1" << 260;
    // clang-format on
}

void tst_DotquadPart::hostSetDigitsStayGuarded()
{
    QFETCH(QString, address);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(QString, getAfter);
    QFETCH(int, refused);

    // Replaces the locale from init and has to come before the window is made.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    HostWindow w;
    WarningCloser closer(&w);
    w.editor->setTextToLineEdit(address);
    // Confirms that the host's digits come back unchanged, so that a later difference can only be
    // due to the keys.
    QCOMPARE(w.editor->getTextFromLineEdit(), address);
    QVERIFY(w.showAndFocus(2));
    if (cursor >= 0)
        w.fields.at(2)->setCursorPosition(cursor);
    typeKeys(keys);

    QCOMPARE(w.editor->getTextFromLineEdit(), getAfter);
    QCOMPARE(closer.seen.size(), refused < 0 ? 0 : 1);
    if (refused >= 0)
        QCOMPARE(closer.seen.at(0).text, warningText(refused));
}

namespace {

// Where a separator is typed or committed, and what it then does.
struct SeparatorCase
{
    const char *name;
    int field;
    int cursor; // -1: the whole text selected
    int focusAfter;
    int cursorAfter; // in the focused field; -1: its whole text selected
};

// clang-format off
const SeparatorCase separatorCases[] = {
    {"after digits goes to the next field, its text selected", 1, 2, 2, -1},
    {"between digits goes on too", 0, 0, 1, -1},
    {"in an empty field stays", 2, 0, 2, 0},
    {"over selected text stays", 1, -1, 1, -1},
    {"in the last field stays", 3, 2, 3, 2},
};
// clang-format on

const QStringList separatorTexts {"1", "23", "", "45"};

// Where a separator leaves the focus and the cursor; the texts stay and nothing is reported.
void checkSeparatorOutcome(const HostWindow &w, int focusAfter, int cursorAfter,
                           const QSignalSpy &spy)
{
    // A failing QCOMPARE returns from this function only, not from the test that called it. Both
    // callers therefore make it their last statement.
    QCOMPARE(QApplication::focusWidget(), w.fields.at(focusAfter));
    const QLineEdit *focused = w.fields.at(focusAfter);
    if (cursorAfter < 0) {
        QCOMPARE(focused->selectedText(), focused->text());
    } else {
        QVERIFY(!focused->hasSelectedText());
        QCOMPARE(focused->cursorPosition(), cursorAfter);
    }
    QCOMPARE(textsOf(w.fields), separatorTexts);
    // The spy watches the editor's change signal: moving between fields must not be reported as a
    // change of text.
    QCOMPARE(spy.count(), 0);
}

} // namespace

// Crosses five locales with four keys and the five shared cases, which makes 100 rows. Row names
// are built from the three parts and so stay unique.
void tst_DotquadPart::separatorKeys_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("focusAfter");
    QTest::addColumn<int>("cursorAfter");

    const struct
    {
        const char *name;
        QLocale locale;
    } locales[] = {{"C", QLocale::c()},
                   {"en_US", QLocale(QLocale::English, QLocale::UnitedStates)},
                   {"de_DE", QLocale(QLocale::German, QLocale::Germany)},
                   {"fr_FR", QLocale(QLocale::French, QLocale::France)},
                   {"ru_RU", QLocale(QLocale::Russian, QLocale::Russia)}};
    // The keypad's decimal key gives the locale's decimal separator, under either key code.
    const struct
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool decimalText;
    } keys[] = {{"comma", Qt::Key_Comma, Qt::NoModifier, false},
                {"period", Qt::Key_Period, Qt::NoModifier, false},
                {"keypad comma", Qt::Key_Comma, Qt::KeypadModifier, true},
                {"keypad period", Qt::Key_Period, Qt::KeypadModifier, true}};
    for (const auto &locale : locales) {
        for (const auto &key : keys) {
            // Main keys carry their own character, while keypad keys carry the locale's decimal
            // separator. Under de_DE the keypad period therefore has the code Key_Period with the
            // text ",", and under C the keypad comma has Key_Comma with the text ".". The field
            // has to act as a separator in both.
            QString text = key.key == Qt::Key_Comma ? QStringLiteral(",") : QStringLiteral(".");
            if (key.decimalText)
                text = QString(locale.locale.decimalPoint());
            for (const SeparatorCase &c : separatorCases) {
                QTest::addRow("%s: %s %s", locale.name, key.name, c.name)
                        << locale.locale << int(key.key) << int(key.modifiers) << text << c.field
                        << c.cursor << c.focusAfter << c.cursorAfter;
            }
        }
    }
}

void tst_DotquadPart::separatorKeys()
{
    QFETCH(QLocale, locale);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, field);
    QFETCH(int, cursor);
    QFETCH(int, focusAfter);
    QFETCH(int, cursorAfter);

    QLocale::setDefault(locale);
    HostWindow w;
    setTexts(w.fields, separatorTexts);
    QVERIFY(w.showAndFocus(field));
    if (cursor >= 0)
        w.fields.at(field)->setCursorPosition(cursor);
    // Created after the texts are set and the field has focus, so that only signals caused by the
    // separator are counted.
    QSignalSpy spy(w.editor, &Dotquad::sigTextChanged);

    QWidget *focus = awaitFocusWidget();
    QVERIFY(focus);
    // Sends code and text separately, which keyClick() cannot do because it derives the text from
    // the key.
    QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

    checkSeparatorOutcome(w, focusAfter, cursorAfter, spy);
}

// Runs the five shared cases for each of five separators: the ASCII dot and comma, their
// full-width forms and the ideographic full stop. Two more rows commit a separator together with a
// digit.
void tst_DotquadPart::inputMethodSeparators_data()
{
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("focusAfter");
    QTest::addColumn<int>("cursorAfter");

    const char16_t separators[] = {u'.', u',', 0xFF0E, 0xFF0C, 0x3002};
    for (const char16_t separator : separators) {
        const QString commit(QChar {separator});
        for (const SeparatorCase &c : separatorCases) {
            QTest::addRow("U+%04X %s", unsigned(separator), c.name)
                    << commit << c.field << c.cursor << c.focusAfter << c.cursorAfter;
        }
    }
    // A separator among other characters is the line edit's, whose validator refuses it.
    QTest::newRow("a digit and a dot are refused together")
            << QStringLiteral("6.") << 0 << 1 << 0 << 1;
    QTest::newRow("a full-width comma and a digit are refused together")
            << QString::fromUtf8("，6") << 0 << 1 << 0 << 1;
}

void tst_DotquadPart::inputMethodSeparators()
{
    QFETCH(QString, commit);
    QFETCH(int, field);
    QFETCH(int, cursor);
    QFETCH(int, focusAfter);
    QFETCH(int, cursorAfter);

    HostWindow w;
    setTexts(w.fields, separatorTexts);
    QVERIFY(w.showAndFocus(field));
    if (cursor >= 0)
        w.fields.at(field)->setCursorPosition(cursor);
    // As with the keys, the spy starts only once the set-up is done.
    QSignalSpy spy(w.editor, &Dotquad::sigTextChanged);

    QInputMethodEvent event;
    event.setCommitString(commit);
    QWidget *focus = awaitFocusWidget();
    QVERIFY(focus);
    QApplication::sendEvent(focus, &event);

    checkSeparatorOutcome(w, focusAfter, cursorAfter, spy);
}

// Supplies main(), which creates the application and runs the private slots as tests. The members
// defined further down are still part of the run, because the class declaration above lists them.
QTEST_MAIN(tst_DotquadPart)
#include "tst_dotquadpart.moc"

// Qt's line edit can restore on redo a cursor past the text or a selection from -1; the next
// edit then leaves a space or a NUL in the field. Each row is a person's sequence, done with the
// keys, with Ctrl+Shift+Z for redo, and with the context menu.
void tst_DotquadPart::undoRedo_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");

    // The menu gives the focus back to the field, which then selects its text.
    const QStringList paths {"keys", "shift keys", "menu"};
    // In a row's steps, "undo" and "redo" are placeholders that the loops below turn into one of
    // the three paths. In the first two rows Home and End split the typing into two undo steps:
    // two undos empty the field and one redo brings back just "1". A following 3 then gives "13"
    // by keys, but "3" by menu, where it replaces the selected "1".
    const struct
    {
        const char *name;
        const char *start;
        QStringList steps;
        const char *after;
        const char *afterMenu;
    } rows[] = {
            {"redo leaves the cursor past the end",
             "",
             {"1", "Home", "End", "2", "undo", "undo", "redo", "x"},
             "1",
             "1"},
            {"redo leaves the cursor past the end, then a digit",
             "",
             {"1", "Home", "End", "2", "undo", "undo", "redo", "3"},
             "13",
             "3"},
            {"redo leaves a selection from -1",
             "9",
             {"End", "Shift+Home", "5", "1", "undo", "redo", "x"},
             "51",
             "51"},
            {"redo leaves a selection from -1, then Backspace",
             "9",
             {"End", "Shift+Home", "5", "1", "undo", "redo", "End", "Backspace"},
             "5",
             "5"},
            {"undo gives back the text before typing", "4", {"End", "2", "undo"}, "4", "4"},
            {"redo gives back the typing", "4", {"End", "2", "undo", "redo"}, "42", "42"},
    };
    for (const QString &path : paths) {
        for (const auto &row : rows) {
            QStringList steps = row.steps;
            for (QString &step : steps) {
                // Only these two steps depend on the path: "undo" becomes "shift keys undo" or
                // "menu undo", say, while the other steps stay as written.
                if (step == QLatin1String("undo") || step == QLatin1String("redo"))
                    step = path + QLatin1Char(' ') + step;
            }
            QTest::addRow("%s, by %s", row.name, qPrintable(path))
                    << QString::fromLatin1(row.start) << steps
                    << QString::fromLatin1(path == QLatin1String("menu") ? row.afterMenu
                                                                         : row.after);
        }
    }
}

namespace {

// Undo or redo from the field's own context menu, as a person picks it.
void fromContextMenu(QLineEdit *field, const QString &entry)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(entry))
            chosen = action;
    }
    QVERIFY(chosen);
    // A disabled entry is left alone and the menu simply closes, so a step with nothing to undo or
    // redo changes nothing.
    if (chosen->isEnabled())
        chosen->trigger();
    menu->close();
    // The popup can take activation from the window, and the focus only returns to the field in an
    // active window.
    reactivate(field->window());
    QTRY_COMPARE(QApplication::focusWidget(), field);
}

} // namespace

// Plays a row's steps in field 1 and checks the field after every single step, so that a bad
// cursor or selection shows up where it arises and not only through the edit that follows it.
void tst_DotquadPart::undoRedo()
{
    QFETCH(QString, start);
    QFETCH(QStringList, steps);
    QFETCH(QString, after);

    HostWindow w;
    // setText() also clears the undo history, so no undo can go back beyond the start text.
    w.fields.at(1)->setText(start);
    QVERIFY(w.showAndFocus(1));
    QLineEdit *field = w.fields.at(1);
    int changes = 0;
    // Connected after the start text is set, like the spy below, so both counters begin at zero
    // and can be compared.
    connect(field, &QLineEdit::textChanged, this, [&changes] { ++changes; });
    QSignalSpy reports(w.editor, &Dotquad::sigTextChanged);

    for (const QString &step : steps) {
        // "keys undo" is matched by its ending, which lets "shift keys undo" use Ctrl+Z too. The
        // redo steps need exact matches, as the two paths use different shortcuts. A step that
        // matches nothing is typed as text.
        if (step == QLatin1String("Home"))
            QTest::keyClick(field, Qt::Key_Home);
        else if (step == QLatin1String("End"))
            QTest::keyClick(field, Qt::Key_End);
        else if (step == QLatin1String("Backspace"))
            QTest::keyClick(field, Qt::Key_Backspace);
        else if (step == QLatin1String("Shift+Home"))
            QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
        else if (step.endsWith(QLatin1String("keys undo")))
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        else if (step == QLatin1String("keys redo"))
            QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
        else if (step == QLatin1String("shift keys redo"))
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else if (step == QLatin1String("menu undo"))
            fromContextMenu(field, QStringLiteral("&Undo"));
        else if (step == QLatin1String("menu redo"))
            fromContextMenu(field, QStringLiteral("&Redo"));
        else if (QWidget *focus = awaitFocusWidget())
            QTest::keyClicks(focus, step);
        QCOMPARE(QApplication::focusWidget(), field);
        const int length = field->text().length();
        QVERIFY2(field->cursorPosition() >= 0 && field->cursorPosition() <= length,
                 qPrintable(step));
        // Without a selection selectionStart() returns -1, so the bounds are only meaningful
        // inside this condition.
        if (field->hasSelectedText()) {
            QVERIFY2(field->selectionStart() >= 0, qPrintable(step));
            QVERIFY2(field->selectionEnd() <= length, qPrintable(step));
        }
        // The editor must report once for each change of the field's text: a refused "x" or a
        // cursor key adds to neither count, and an undo adds the same to both.
        QCOMPARE(reports.size(), changes);
    }
    QCOMPARE(field->text(), after);
    // The other three fields are empty, so the reported address is the text of field 1 between
    // bare dots: "13" is reported as ".13..".
    QCOMPARE(reports.last().at(0).toString(), QStringLiteral(".%1..").arg(after));
}
