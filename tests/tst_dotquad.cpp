// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The assembled editor as a host sees it: its children, the change signal, focus and tab
// order, direction, and the text operations.

#include "addressrule.h"
#include "dotquadtest.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>

// Drives a whole Dotquad from outside and compares what its fields, signals and focus show. Tests
// of plain state make an editor on the stack; those that need keys or focus use a HostWindow,
// which holds the editor between two other widgets, and call showAndFocus() before sending keys.
// Where a sequence of signals matters, a QSignalSpy is connected before the first change. The
// tests share no members, but some change application-wide settings: cleanup() puts the layout
// direction back and squeezedShowsEveryOctet() the font.
class tst_Dotquad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void assembly();
    void metaObject();
    void typingReportsEveryChange();
    void refusalReportsTheCorrection();
    void tabOrder();
    void frameIsNoFocusStop();
    void focusGivenAgainEntersAtFieldZero_data();
    void focusGivenAgainEntersAtFieldZero();
    void readsLeftToRight_data();
    void readsLeftToRight();
    void squeezedShowsEveryOctet_data();
    void squeezedShowsEveryOctet();

    void getter_data();
    void getter();
    void setter_data();
    void setter();
    void setterDigitsOfEveryScript();
    void setterAndClearReportEachField();
    void hostCallsLeaveFocusAlone();
    void setCurrentFocus();
    void setStyleSheetInLineEdit();

    void changeSignals_data();
    void changeSignals();
};

// QTest runs this after every test function and every data row, also after one that failed and
// returned early.
void tst_Dotquad::cleanup()
{
    // readsLeftToRight() turns the whole application right to left; without this the tests after
    // it would start mirrored.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // Runs the event loop until no window is left, so a window or dialog left behind is reported
    // here and cannot take the focus from the next test.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Dotquad::assembly()
{
    Dotquad editor;
    // The frame is a read-only line edit; the fields are editable until the host says otherwise.
    QVERIFY(static_cast<QLineEdit &>(editor).isReadOnly());
    // Called on a Dotquad this asks about the fields; the cast above asks about the frame.
    QVERIFY(!editor.isReadOnly());
    QVERIFY(editor.text().isEmpty());
    QCOMPARE(editor.styleSheet(),
             QStringLiteral("QLineEdit{border-width:0.5;border-style:outset}"));

    const QList<QLineEdit *> fields = fieldsOf(&editor);
    QCOMPARE(fields.size(), 4);
    QCOMPARE(textsOf(fields), QStringList({"", "", "", ""}));
    // Children come in the order they were added, so label 0 is expected between fields 0 and 1.
    const auto labels = editor.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(labels.size(), 3);

    auto *layout = qobject_cast<QHBoxLayout *>(editor.layout());
    QVERIFY(layout);
    QCOMPARE(layout->count(), 7);
    // Fields stand at even places and dots at odd ones. Place 4 is field 4 / 2 = 2, and place 5 is
    // label 5 / 2 = 2 in integer division.
    for (int i = 0; i < 7; ++i) {
        QWidget *expected = i % 2 ? static_cast<QWidget *>(labels.at(i / 2)) : fields.at(i / 2);
        QCOMPARE(layout->itemAt(i)->widget(), expected);
        QCOMPARE(layout->stretch(i), 0);
    }
    for (const QLabel *label : labels) {
        QCOMPARE(label->text(), QStringLiteral("."));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
    }
    QCOMPARE(layout->spacing(), 0);
    // QMargins takes left, top, right, bottom: the right margin is the wider one.
    QCOMPARE(layout->contentsMargins(), QMargins(1, 1, 2, 1));
}

void tst_Dotquad::metaObject()
{
    // Pins down what moc makes of the class: the order, names and flags of its signals, properties
    // and enums. Code that uses indexes, forms and setProperty() depend on these, so a new member
    // that shifts them shows up here.
    const QMetaObject *meta = &Dotquad::staticMetaObject;
    QCOMPARE(meta->className(), "Dotquad");
    QCOMPARE(meta->superClass(), &QLineEdit::staticMetaObject);
    // moc lists every signal before the slots: sigTextChanged keeps index 0, the signals of
    // 1.2 and then 1.3 follow it, and the private slot moves behind them.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 8);
    // These are normalized signatures, as moc stores them: a const QString & argument is written
    // QString.
    const QByteArray names[] = {"sigTextChanged(QString)",
                                "prefixPasted(int)",
                                "octetRejected(int,QString,QString)",
                                "addressChanged(QString)",
                                "modeChanged(Dotquad::Mode)",
                                "warningStyleChanged(Dotquad::WarningStyle)",
                                "readOnlyChanged(bool)"};
    // method() counts from the topmost base class, so methodOffset() is added to reach the class's
    // own methods.
    for (int i = 0; i < 7; ++i) {
        const QMetaMethod signal = meta->method(meta->methodOffset() + i);
        QCOMPARE(signal.methodSignature(), names[i]);
        QCOMPARE(signal.methodType(), QMetaMethod::Signal);
        QCOMPARE(signal.access(), QMetaMethod::Public);
    }
    // Index 7 comes right after the seven signals, 0 to 6.
    const QMetaMethod slot = meta->method(meta->methodOffset() + 7);
    QCOMPARE(slot.methodSignature(), QByteArray("slot_text_Changed(QString)"));
    QCOMPARE(slot.methodType(), QMetaMethod::Slot);
    QCOMPARE(slot.access(), QMetaMethod::Private);
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 4);
    const QMetaProperty address = meta->property(meta->propertyOffset());
    QCOMPARE(address.name(), "address");
    QCOMPARE(address.typeName(), "QString");
    QVERIFY(address.isUser() && address.isReadable() && address.isWritable());
    QVERIFY(address.isDesignable() && address.isStored());
    QCOMPARE(address.notifySignal().methodSignature(), QByteArray("addressChanged(QString)"));
    // userProperty() looks from the most derived class upwards, so address is found before the
    // user property that QLineEdit has, its text.
    QCOMPARE(meta->userProperty().name(), "address");
    const QMetaProperty mode = meta->property(meta->propertyOffset() + 1);
    QCOMPARE(mode.name(), "mode");
    QVERIFY(mode.isEnumType() && mode.isReadable() && mode.isWritable());
    QVERIFY(mode.isDesignable() && mode.isStored() && !mode.isUser());
    QCOMPARE(mode.notifySignal().methodSignature(), QByteArray("modeChanged(Dotquad::Mode)"));
    const QMetaProperty style = meta->property(meta->propertyOffset() + 2);
    QCOMPARE(style.name(), "warningStyle");
    QVERIFY(style.isEnumType() && style.isDesignable() && style.isStored() && style.isWritable());
    QCOMPARE(style.notifySignal().methodSignature(),
             QByteArray("warningStyleChanged(Dotquad::WarningStyle)"));
    const QMetaProperty readOnly = meta->property(meta->propertyOffset() + 3);
    QCOMPARE(readOnly.name(), "readOnly");
    QCOMPARE(readOnly.typeName(), "bool");
    QVERIFY(readOnly.isDesignable() && readOnly.isStored() && readOnly.isWritable());
    QCOMPARE(readOnly.notifySignal().methodSignature(), QByteArray("readOnlyChanged(bool)"));
    // Found before QLineEdit's, so setProperty() and forms reach the fields.
    QCOMPARE(meta->indexOfProperty("readOnly"), meta->propertyOffset() + 3);
    QCOMPARE(meta->enumeratorCount() - meta->enumeratorOffset(), 2);
    const QMetaEnum modes = meta->enumerator(meta->enumeratorOffset());
    QCOMPARE(modes.name(), "Mode");
    QCOMPARE(modes.keyCount(), 2);
    QCOMPARE(modes.key(0), "AddressMode");
    QCOMPARE(modes.value(0), int(Dotquad::AddressMode));
    QCOMPARE(modes.key(1), "NetmaskMode");
    QCOMPARE(modes.value(1), int(Dotquad::NetmaskMode));
    const QMetaEnum styles = meta->enumerator(meta->enumeratorOffset() + 1);
    QCOMPARE(styles.name(), "WarningStyle");
    QCOMPARE(styles.keyCount(), 3);
    QCOMPARE(styles.key(0), "DialogWarning");
    QCOMPARE(styles.key(1), "ToolTipWarning");
    QCOMPARE(styles.key(2), "NoWarning");
    // Equal count and offset mean that the class adds no class info of its own.
    QCOMPARE(meta->classInfoCount(), meta->classInfoOffset());
    // Counts the constructors marked Q_INVOKABLE, not the ordinary ones.
    QCOMPARE(meta->constructorCount(), 0);
}

// Typing through all four fields exercises every field's connection to the editor.
void tst_Dotquad::typingReportsEveryChange()
{
    HostWindow w;
    QSignalSpy spy(w.editor, &Dotquad::sigTextChanged);
    // A spy that failed to connect would stay empty and make the later counts misleading.
    QVERIFY(spy.isValid());
    QVERIFY(w.showAndFocus(0));
    typeKeys(QStringLiteral("10.0.0.1"));

    // Eight keys give five signals: the dots move the focus and change no text. The signal carries
    // the four texts joined by dots even while some are empty, so the first digit reads "1...".
    const QStringList expected {"1...", "10...", "10.0..", "10.0.0.", "10.0.0.1"};
    // Compared before the loop, since a missing signal would put spy.at(i) out of range.
    QCOMPARE(spy.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(spy.at(i).at(0).toString(), expected.at(i));
    // The typed text is in the fields; the frame's own text stays empty throughout.
    QVERIFY(w.editor->text().isEmpty());
}

void tst_Dotquad::refusalReportsTheCorrection()
{
    HostWindow w;
    // Made before the keys are typed, so that it is in place when the third digit brings up the
    // warning.
    WarningCloser closer(&w);
    QSignalSpy spy(w.editor, &Dotquad::sigTextChanged);
    QVERIFY(w.showAndFocus(0));
    typeKeys(QStringLiteral("256"));

    QCOMPARE(closer.seen.size(), 1);
    // The host sees 256 before it sees 255: the digit is reported as typed, and the correction
    // follows as a change of its own.
    const QStringList expected {"2...", "25...", "256...", "255..."};
    QCOMPARE(spy.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(spy.at(i).at(0).toString(), expected.at(i));
    // The move to the next field may come later through the event loop, so the check waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), w.fields.at(1));
}

void tst_Dotquad::tabOrder()
{
    HostWindow w;
    QVERIFY(w.showAndFocus(0));
    for (int i = 1; i < 4; ++i) {
        QVERIFY(keyToFocus(Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget(), w.fields.at(i));
    }
    // One Tab out of the last field has to leave the editor: neither a dot nor the frame may take
    // the focus on the way.
    QVERIFY(keyToFocus(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), w.after);
}

// The read-only frame shows nothing to edit: Tab, Backtab and the host's setFocus() skip it.
void tst_Dotquad::frameIsNoFocusStop()
{
    HostWindow w;
    // Activates the window first; the focus is then moved to the widget before the editor.
    QVERIFY(w.showAndFocus(0));
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.fields.at(0));
    // Backwards the frame would come right after field 0, so reaching the widget before shows that
    // it was skipped.
    QTest::keyClick(w.fields.at(0), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.before);
    // setFocus() on the editor itself has to end in field 0, not on the frame.
    w.editor->setFocus();
    QCOMPARE(QApplication::focusWidget(), w.fields.at(0));
}

void tst_Dotquad::focusGivenAgainEntersAtFieldZero_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("setFocus()") << false;
    QTest::newRow("a click on the frame, on a dot") << true;
}

// Field 3 was used last: focus given to the editor again, from code or by a click on its
// frame, still enters at field 0, as the Qt Quick field's does.
void tst_Dotquad::focusGivenAgainEntersAtFieldZero()
{
    QFETCH(bool, click);
    HostWindow w;
    // Makes field 3 the one used last; the focus then goes to another widget, so that the editor
    // has to be entered anew.
    QVERIFY(w.showAndFocus(3));
    w.after->setFocus();
    QCOMPARE(QApplication::focusWidget(), w.after);
    if (click) {
        QLabel *dot = w.editor->findChild<QLabel *>();
        QVERIFY(dot);
        // The click goes to a dot, where no field lies under the mouse to take the focus for
        // itself.
        QTest::mouseClick(dot, Qt::LeftButton, {}, dot->rect().center());
    } else {
        w.editor->setFocus();
    }
    QTRY_COMPARE(QApplication::focusWidget(), w.fields.at(0));
}

void tst_Dotquad::readsLeftToRight_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("application right to left before the editor is made") << "before";
    QTest::newRow("application right to left afterwards") << "after";
    QTest::newRow("host window right to left") << "window";
}

void tst_Dotquad::readsLeftToRight()
{
    QFETCH(QString, where);
    if (where == QLatin1String("before"))
        QApplication::setLayoutDirection(Qt::RightToLeft);
    // The window is made between the two switches: "before" tests how the editor is built, "after"
    // how it takes the change once it exists.
    HostWindow w;
    if (where == QLatin1String("after"))
        QApplication::setLayoutDirection(Qt::RightToLeft);
    if (where == QLatin1String("window"))
        w.setLayoutDirection(Qt::RightToLeft);
    setTexts(w.fields, {"10", "0", "0", "1"});
    // Field 1 has a neighbour on either side, so both arrow keys have somewhere to go.
    QVERIFY(w.showAndFocus(1));
    // Confirms that the right-to-left setting did reach the window; otherwise the checks below
    // would prove nothing.
    QVERIFY(w.isRightToLeft());

    // Each field has to end left of where the next begins, so the octets stand in reading order
    // although the window is mirrored.
    for (int i = 0; i < 3; ++i)
        QVERIFY(w.fields.at(i)->geometry().right() < w.fields.at(i + 1)->geometry().left());
    QVERIFY(keyToFocus(Qt::Key_Left));
    QCOMPARE(QApplication::focusWidget(), w.fields.at(0));
    QVERIFY(keyToFocus(Qt::Key_Right));
    QCOMPARE(QApplication::focusWidget(), w.fields.at(1));
    QCOMPARE(w.editor->getTextFromLineEdit(), QStringLiteral("10.0.0.1"));
}

// A layout narrower than the editor's content squeezes it to its minimumSizeHint, which holds
// "255.255.255.255" in the editor's font: no field scrolls its octet out of sight.
void tst_Dotquad::squeezedShowsEveryOctet_data()
{
    // 0 leaves the font as it is.
    QTest::addColumn<int>("pointSize");
    QTest::newRow("the application's font") << 0;
    QTest::newRow("a large font") << 24;
}

void tst_Dotquad::squeezedShowsEveryOctet()
{
    QFETCH(int, pointSize);
    const QFont applicationFont = QApplication::font();
    // Runs on every way out, so a failed check cannot leave the large font to the other tests. It
    // refers to the font saved above, which outlives it.
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(applicationFont); });
    if (pointSize > 0) {
        QFont font = applicationFont;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *editor = new Dotquad;
    layout->addWidget(editor);
    // A second widget competes for the width, so the editor gets no spare room.
    layout->addWidget(new QLineEdit);
    editor->setAddress(QStringLiteral("192.168.100.200"));
    // Far too small on purpose: the layout holds the window at its minimum size, and with it the
    // editor at its narrowest.
    window.resize(40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QFontMetrics metrics = editor->fontMetrics();
    QVERIFY(editor->minimumSizeHint().width()
            >= metrics.horizontalAdvance(QStringLiteral("255.255.255.255")));
    QVERIFY(editor->width() >= editor->minimumSizeHint().width());
    // With "192" in view, the left edge gives cursor position 0 and the right edge 3. In a field
    // scrolled to its end the left edge would give a position above 0.
    for (QLineEdit *field : fieldsOf(editor)) {
        // Unscrolled, the field's edges lie before its first character and after its last.
        const int middle = field->height() / 2;
        QCOMPARE(field->cursorPositionAt(QPoint(0, middle)), 0);
        QCOMPARE(field->cursorPositionAt(QPoint(field->width() - 1, middle)),
                 field->text().size());
    }
}

void tst_Dotquad::getter_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("all empty") << QStringList{"", "", "", ""} << "Error";
    // One empty field is enough for "Error", wherever it stands; the next two rows move the gap.
    QTest::newRow("last empty") << QStringList{"10", "0", "0", ""} << "Error";
    QTest::newRow("first empty") << QStringList{"", "0", "0", "1"} << "Error";
    QTest::newRow("middle empty") << QStringList{"10", "", "0", "1"} << "Error";
    QTest::newRow("complete") << QStringList{"10", "0", "0", "1"} << "10.0.0.1";
    // The getter checks and tidies nothing: what stands in the fields is joined as it is, signs,
    // leading zeros and out-of-range values included.
    QTest::newRow("as the fields hold it") << QStringList{"-1", "+2", "003", "999"} << "-1.+2.003.999";
    // clang-format on
}

void tst_Dotquad::getter()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, expected);
    Dotquad editor;
    setTexts(fieldsOf(&editor), texts);
    QCOMPARE(editor.getTextFromLineEdit(), expected);
}

void tst_Dotquad::setter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // clang-format off
    QTest::newRow("plain") << "192.168.1.20" << true;
    // A group may have up to three digits, and its zeros are not stripped; "0001" further down is
    // refused for its fourth digit.
    QTest::newRow("leading zeros kept") << "001.02.3.004" << true;
    QTest::newRow("lowest") << "0.0.0.0" << true;
    QTest::newRow("highest") << "255.255.255.255" << true;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١٩.١٦.١.٢٠") << true;
    QTest::newRow("full-width digits") << QString::fromUtf8("１.２.３.４") << true;
    // Digits of different scripts may stand in one group.
    QTest::newRow("ASCII 1 before two Devanagari digits") << QString::fromUtf8("1९९.0.0.1") << true;
    // What the fields take when typed, the setter takes too.
    QTest::newRow("three Arabic-Indic digits") << QString::fromUtf8("١٩٢.1.1.1") << true;
    QTest::newRow("three Devanagari digits") << QString::fromUtf8("१९२.1.1.1") << true;
    QTest::newRow("Arabic-Indic 255") << QString::fromUtf8("٢٥٥.٢٥٥.٢٥٥.٢٥٥") << true;
    // The range goes by the value of the digits, so 256 is refused in this script as in ASCII.
    QTest::newRow("Arabic-Indic 256") << QString::fromUtf8("٢٥٦.1.1.1") << false;
    // The value is 192, within range, but the group has four digits.
    QTest::newRow("four Arabic-Indic digits") << QString::fromUtf8("٠١٩٢.1.1.1") << false;
    QTest::newRow("256") << "256.1.1.1" << false;
    QTest::newRow("300 last") << "1.1.1.300" << false;
    QTest::newRow("three groups") << "1.2.3" << false;
    QTest::newRow("five groups") << "1.2.3.4.5" << false;
    QTest::newRow("empty group") << "1..3.4" << false;
    QTest::newRow("trailing dot") << "1.2.3.4." << false;
    QTest::newRow("blank before") << " 1.2.3.4" << false;
    QTest::newRow("blank after") << "1.2.3.4 " << false;
    // A pattern that ends in a plain $ would match before this newline, so the row makes sure that
    // the whole text counts.
    QTest::newRow("newline after") << "1.2.3.4\n" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("sign") << "1.2.3.-4" << false;
    QTest::newRow("plus") << "+1.2.3.4" << false;
    QTest::newRow("commas") << "1,2,3,4" << false;
    QTest::newRow("four digits") << "0001.2.3.4" << false;
    QTest::newRow("hex") << "0x1.2.3.4" << false;
    // The length 8 carries the text past the NUL; without it the string would end after "1.2" and
    // test something else.
    QTest::newRow("NUL inside") << QString::fromLatin1("1.2\0.3.4", 8) << false;
    // Unicode gives this character the digit value 2, but it is no decimal digit.
    QTest::newRow("superscript digit") << QString::fromUtf8("1.2.3.²") << false;
    QTest::newRow("digit outside the BMP") << QString::fromUtf8("1.2.3.𝟎") << false;
    // clang-format on
}

void tst_Dotquad::setter()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    Dotquad editor;
    const QList<QLineEdit *> fields = fieldsOf(&editor);
    // Known texts to start from: after a refusal they have to be unchanged, which empty fields
    // could not show as clearly.
    editor.setTextToLineEdit(QStringLiteral("9.8.7.6"));
    // Connected after the first call, so that call's signals are not counted.
    QSignalSpy spy(&editor, &Dotquad::sigTextChanged);
    editor.setTextToLineEdit(text);

    if (accepted) {
        QCOMPARE(textsOf(fields), text.split(QLatin1Char('.')));
        QCOMPARE(editor.getTextFromLineEdit(), text);
    } else {
        QCOMPARE(textsOf(fields), QStringList({"9", "8", "7", "6"}));
        QCOMPARE(spy.size(), 0);
    }
    QVERIFY(editor.text().isEmpty());
}

// Every build accepts exactly the decimal digits of the Basic Multilingual Plane as digits,
// whatever Qt's own tables are: outside it, a digit is two UTF-16 units, neither a digit.
void tst_Dotquad::setterDigitsOfEveryScript()
{
    Dotquad editor;
    // An int, since a 16-bit counter would wrap from 0xFFFF to 0 and the loop would not end.
    for (int c = 0; c <= 0xFFFF; ++c) {
        // Empties the fields each round, so that a refused text leaves "Error" to be read and not
        // the address of an earlier round.
        editor.clearTextInLineEdit();
        const QString text = QStringLiteral("1.2.3.") + QChar(c);
        editor.setTextToLineEdit(text);
        const bool accepted = editor.getTextFromLineEdit() == text;
        // Reports on a mismatch alone, with the code as four hex digits, instead of making a
        // comparison for each of the 65,536 codes.
        if (accepted != isDecimalDigit(char16_t(c)))
            QFAIL(qPrintable(QStringLiteral("U+%1 %2")
                                     .arg(c, 4, 16, QLatin1Char('0'))
                                     .arg(accepted ? "accepted" : "refused")));
    }
}

void tst_Dotquad::setterAndClearReportEachField()
{
    Dotquad editor;
    QSignalSpy spy(&editor, &Dotquad::sigTextChanged);
    editor.setTextToLineEdit(QStringLiteral("10.0.0.1"));
    editor.clearTextInLineEdit();
    QCOMPARE(editor.getTextFromLineEdit(), QStringLiteral("Error"));

    // Four signals from the setter, then four from clearing, both from field 0 to field 3. Hosts
    // see the half-written states in between, such as "10.0..".
    const QStringList expected {"10...",  "10.0..", "10.0.0.", "10.0.0.1",
                                ".0.0.1", "..0.1",  "...1",    "..."};
    QCOMPARE(spy.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(spy.at(i).at(0).toString(), expected.at(i));
}

void tst_Dotquad::hostCallsLeaveFocusAlone()
{
    HostWindow w;
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(2));
    // Three digits fill a field, and when typed they can send the focus on; set from code they
    // must not.
    w.editor->setTextToLineEdit(QStringLiteral("255.255.255.255"));
    w.editor->clearTextInLineEdit();
    w.editor->setTextToLineEdit(QStringLiteral("192.168.100.200"));
    w.editor->setStyleSheetInLineEdit(QStringLiteral("QLineEdit{color:red}"));
    // Gives a delayed focus change or warning time to happen. A QTRY check would not do, as it
    // passes at once while nothing has happened yet.
    QTest::qWait(50);
    QCOMPARE(closer.seen.size(), 0);
    QCOMPARE(QApplication::focusWidget(), w.fields.at(2));
    QCOMPARE(w.editor->getTextFromLineEdit(), QStringLiteral("192.168.100.200"));
}

void tst_Dotquad::setCurrentFocus()
{
    HostWindow w;
    w.editor->setTextToLineEdit(QStringLiteral("192.168.1.20"));
    QVERIFY(w.showAndFocus(2));
    w.after->setFocus();
    w.editor->setCurrentFocus();
    QCOMPARE(QApplication::focusWidget(), w.fields.at(0));
    // The octet is selected whole, so the next key typed replaces it.
    QCOMPARE(w.fields.at(0)->selectedText(), QStringLiteral("192"));
}

void tst_Dotquad::setStyleSheetInLineEdit()
{
    Dotquad editor;
    const QString sheet = QStringLiteral("QLineEdit{background:yellow}");
    editor.setStyleSheetInLineEdit(sheet);
    for (const QLineEdit *field : fieldsOf(&editor))
        QCOMPARE(field->styleSheet(), sheet);
    // The sheet is meant for the fields: the frame keeps its own, and the dots below get none.
    QCOMPARE(editor.styleSheet(),
             QStringLiteral("QLineEdit{border-width:0.5;border-style:outset}"));
    for (const QLabel *label : editor.findChildren<QLabel *>())
        QVERIFY(label->styleSheet().isEmpty());
}

void tst_Dotquad::changeSignals_data()
{
    QTest::addColumn<QByteArray>("property");
    // Enum values are held as int, so that a row can also carry a number that is no enumerator.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("changes");

    QTest::newRow("mode to netmask") << QByteArray("mode") << QVariant(int(Dotquad::NetmaskMode)) << true;
    // A new editor is in AddressMode, so this sets what is already there; the DialogWarning and
    // read-only off rows do likewise.
    QTest::newRow("mode to what it is") << QByteArray("mode") << QVariant(int(Dotquad::AddressMode))
                                         << false;
    QTest::newRow("mode that is none") << QByteArray("mode") << QVariant(7) << false;
    QTest::newRow("warning style to tool tip")
            << QByteArray("warningStyle") << QVariant(int(Dotquad::ToolTipWarning)) << true;
    QTest::newRow("warning style to what it is")
            << QByteArray("warningStyle") << QVariant(int(Dotquad::DialogWarning)) << false;
    QTest::newRow("warning style that is none") << QByteArray("warningStyle") << QVariant(9) << false;
    // A check of the upper bound alone would let this through.
    QTest::newRow("negative warning style") << QByteArray("warningStyle") << QVariant(-1) << false;
    QTest::newRow("read-only on") << QByteArray("readOnly") << QVariant(true) << true;
    QTest::newRow("read-only off, as it is") << QByteArray("readOnly") << QVariant(false) << false;
}

// Each property's notify signal comes once per real change, with the new value; a value that
// is no enumerator changes nothing, through the setter as through the property.
void tst_Dotquad::changeSignals()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, changes);

    // The spy stores signal arguments as QVariant and needs the enum types known for that, so they
    // are registered before it is made.
    qRegisterMetaType<Dotquad::Mode>();
    qRegisterMetaType<Dotquad::WarningStyle>();
    Dotquad editor;
    const QMetaProperty meta =
            editor.metaObject()->property(editor.metaObject()->indexOfProperty(property));
    // The spy is given the signal the property itself names, so one test body serves all three
    // properties.
    QSignalSpy notified(&editor, meta.notifySignal());
    QVERIFY(notified.isValid());
    const QVariant before = editor.property(property);
    // The setters are called directly here; the way through setProperty() is taken at the end. The
    // cast lets a number such as 7 reach setMode().
    if (property == "mode")
        editor.setMode(Dotquad::Mode(value.toInt()));
    else if (property == "warningStyle")
        editor.setWarningStyle(Dotquad::WarningStyle(value.toInt()));
    else
        editor.setReadOnly(value.toBool());

    QCOMPARE(notified.count(), changes ? 1 : 0);
    if (changes) {
        // toInt() makes enum and bool values comparable: read-only on gives 1 on both sides.
        QCOMPARE(editor.property(property).toInt(), value.toInt());
        QCOMPARE(notified.at(0).at(0), editor.property(property));
    } else {
        QCOMPARE(editor.property(property), before);
    }
    // Again, as the property: nothing new.
    editor.setProperty(property, editor.property(property));
    // Writing back the value just read is no change, so the count has to stay as it was.
    QCOMPARE(notified.count(), changes ? 1 : 0);
}

// Creates the QApplication and runs the slots declared above; the moc output follows because the
// class is defined in this source file.
QTEST_MAIN(tst_Dotquad)
#include "tst_dotquad.moc"
