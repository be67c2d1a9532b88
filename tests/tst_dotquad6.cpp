// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The IPv6 editor as a person and a host use it: keys typed on a shown, active window, the API,
// pastes through the clipboard with their warnings, and what assistive technology reads.

#include "dotquadtest.h"
#include "pasting.h"

#include <dotquad6.h>

#include <QAccessible>
#include <QClipboard>
#include <QHostAddress>
#include <QSignalSpy>
#include <QToolTip>
#include <QValidator>

namespace {

// The group fields of an IPv6 editor, left to right: its line edits are its fields.
QList<QLineEdit *> groupsOf(const Dotquad6 *editor)
{
    // An empty name matches any object name, and the search stays with direct children, so line
    // edits nested deeper are left out. findChildren lists children in the order the editor keeps
    // them, and the tests index that list as groups 0 to 7 from the left.
    return editor->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

// Empty groups still leave their separators: with "2001" and "1" in the first two groups, the
// other six show as six trailing blanks. The expected strings in typing_data count on this.
QString groupsText(const QList<QLineEdit *> &fields)
{
    return textsOf(fields).join(QLatin1Char(' '));
}

// The editor between two plain line edits, in a window that can be shown and activated. All three
// are children of the window and go with it. The group pointers in fields are borrowed from the
// editor and dangle once it is deleted, as deleteFromSlot does.
class Host6 : public QWidget
{
public:
    // Members are initialised in the order they are declared, not as listed here: editor must stay
    // declared before fields, since groupsOf(editor) reads it.
    Host6()
        : before(new QLineEdit(this))
        , editor(new Dotquad6(this))
        , after(new QLineEdit(this))
        , fields(groupsOf(editor))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(before);
        layout->addWidget(editor);
        layout->addWidget(after);
    }

    // Gives the focus to one group, counted from 0, and returns whether it got there. Callers wrap
    // it in QVERIFY, because keys sent to whatever has the focus would otherwise land in the wrong
    // place.
    bool showAndFocus(int index = 0)
    {
        show();
        activateWindow();
        // A widget gets the keyboard focus only in an active window, so activation is waited for
        // before the focus is set.
        if (!QTest::qWaitForWindowActive(this))
            return false;
        fields.at(index)->setFocus(Qt::OtherFocusReason);
        // The focus is waited for rather than assumed, for 5000 ms at most; on a timeout the
        // result is false.
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == fields.at(index); },
                               5000);
    }

    QLineEdit *before;
    Dotquad6 *editor;
    QLineEdit *after;
    QList<QLineEdit *> fields;
};

} // namespace

// Qt Test runs these private slots in the order they are declared, initTestCase first, and calls
// each test once for every row of its _data slot. Tests build their own window or editor, so a row
// starts from a fresh one; the clipboard, the tool tip and the accessibility switch are shared by
// the whole process.
class tst_Dotquad6 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void groupSetup();
    void typing_data();
    void typing();
    void inputMethodCommit();
    void readOnlyTakesNoKeys();
    void setter_data();
    void setter();
    void hostAddress();
    void signalsAndText();
    void sizeHintFitsWidestAddress();
    void squeezedEditorsOfTwoFontsShowEveryGroup();
    void paste_data();
    void paste();
    void refusedPasteWarns_data();
    void refusedPasteWarns();
    void copyWithNothingSelected();
    void menuCopiesAddress();
    void accessibleNames();
    void accessibleEditsPassTheGate();
    void ipv4HostAddress();
    void deleteFromSlot_data();
    void deleteFromSlot();
};

void tst_Dotquad6::initTestCase()
{
    silenceOffscreenNotes();
    // QSignalSpy can store only argument types known to Qt's meta-type system, and signalsAndText
    // spies on warningStyleChanged.
    qRegisterMetaType<Dotquad6::WarningStyle>();
}

// Each group is made as Dotquad's field is, with its own validator and length in place of the
// octet's: one validator, owned by the group.
void tst_Dotquad6::groupSetup()
{
    Host6 w;
    QCOMPARE(w.fields.size(), 8);
    // qAsConst keeps the range loop from detaching the shared list, which would copy it.
    for (QLineEdit *field : qAsConst(w.fields)) {
        QCOMPARE(field->maxLength(), 4);
        QVERIFY(!field->hasFrame());
        QCOMPARE(field->alignment(), Qt::AlignCenter);
        QCOMPARE(field->styleSheet(),
                 QStringLiteral("QLineEdit{border-width:0;border-style:outset}"));
        const QValidator *validator = field->validator();
        QVERIFY(validator);
        QCOMPARE(validator->parent(), field);
        // validator() returns a pointer to const while findChildren lists mutable ones, hence the
        // cast; the comparison fails if a second validator is left among the field's children.
        QCOMPARE(field->findChildren<QValidator *>(),
                 QList<QValidator *> {const_cast<QValidator *>(validator)});
        QVERIFY(!qobject_cast<const QIntValidator *>(validator));
        // validate() takes both the text and the position by non-const reference, so they have to
        // be variables and not literals.
        int pos = 0;
        QString text = QStringLiteral("0aF9");
        QCOMPARE(validator->validate(text, pos), QValidator::Acceptable);
        // Invalid matters here, not just "not Acceptable": a line edit lets Intermediate text
        // stand while it is being typed, but refuses Invalid text.
        text = QStringLiteral("12345");
        QCOMPARE(validator->validate(text, pos), QValidator::Invalid);
        text = QStringLiteral("1g");
        QCOMPARE(validator->validate(text, pos), QValidator::Invalid);
    }
}

// For each row, the keys, the eight groups as groupsText joins them, and the address. The groups
// keep what was typed, while the address is the shortened lower-case form, or empty while a group
// is still missing.
void tst_Dotquad6::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("address");

    QTest::newRow("full") << "2001:db8:85a3:0:0:8a2e:370:7334"
                          << "2001 db8 85a3 0 0 8a2e 370 7334"
                          << "2001:db8:85a3::8a2e:370:7334";
    QTest::newRow("digits only, moving on after four") << "20010db885a3000000008a2e03707334"
                                                       << "2001 0db8 85a3 0000 0000 8a2e 0370 7334"
                                                       << "2001:db8:85a3::8a2e:370:7334";
    // The :: is filled with as many zero groups as are missing: two groups before it and one after
    // leave five, which makes eight.
    QTest::newRow("2001:db8::1") << "2001:db8::1"
                                 << "2001 db8 0 0 0 0 0 1"
                                 << "2001:db8::1";
    // The fourth digit already moves the focus on, so the first colon only confirms that move and
    // the second one makes the ::. Were the first colon to count as a move of its own, an extra
    // group would be passed over.
    QTest::newRow("the move on after 2001 is its colon") << "2001::1"
                                                         << "2001 0 0 0 0 0 0 1"
                                                         << "2001::1";
    QTest::newRow("fe80::1:2") << "fe80::1:2"
                               << "fe80 0 0 0 0 0 1 2"
                               << "fe80::1:2";
    QTest::newRow("::1") << "::1"
                         << "0 0 0 0 0 0 0 1"
                         << "::1";
    QTest::newRow("::") << "::"
                        << "0 0 0 0 0 0 0 0"
                        << "::";
    QTest::newRow("2001:db8::") << "2001:db8::"
                                << "2001 db8 0 0 0 0 0 0"
                                << "2001:db8::";
    // Here :: stands for a single zero group, and the address writes that as 0, since a run of one
    // is not shortened to ::.
    QTest::newRow("1::2:3:4:5:6:7") << "1::2:3:4:5:6:7"
                                    << "1 0 2 3 4 5 6 7"
                                    << "1:0:2:3:4:5:6:7";
    // With 1 in front and the :: standing for at least one zero group, six groups fit behind it,
    // so the last colon and the 8 change nothing.
    QTest::newRow("an eighth group after :: refused") << "1::2:3:4:5:6:7:8"
                                                      << "1 0 2 3 4 5 6 7"
                                                      << "1:0:2:3:4:5:6:7";
    QTest::newRow("upper case kept as typed") << "FE80::A"
                                              << "FE80 0 0 0 0 0 0 A"
                                              << "fe80::a";
    // The g and the x are dropped where they are typed and the digits around them join up: 2, 0,
    // 0, 1 make 2001.
    QTest::newRow("no hex digit refused silently") << "2g0x01::1"
                                                   << "2001 0 0 0 0 0 0 1"
                                                   << "2001::1";
    QTest::newRow("dot refused: no hex groups of an IPv4 tail") << "::ffff:192.0.2.1"
                                                                << "0 0 0 0 0 ffff 1920 21"
                                                                << "::ffff:25.32.0.33";
    // Taking back the second colon also takes away the zero groups it had filled in, so the 1
    // lands in the second group and the other six are empty. An incomplete address reads as an
    // empty string.
    QTest::newRow("Backspace takes back the second colon of ::") << "2001::\b1"
                                                                 << "2001 1      "
                                                                 << "";
    // The second Backspace goes back over the move on and removes the last digit in one step,
    // leaving 200; the 1 then makes 2001 again in the first group.
    QTest::newRow("Backspace takes back a digit with its move on") << "2001::\b\b1"
                                                                   << "2001       "
                                                                   << "";
    // The three keys take back the 3, then the colon, which brings 12 back to the last group, then
    // the 2. What is left is 1, and the 4 makes it 14.
    QTest::newRow("Backspace in the tail") << "fe80::12:3\b\b\b4"
                                           << "fe80 0 0 0 0 0 0 14"
                                           << "fe80::14";
    // The first colon after the 2 is an ordinary separator; only the next one, which would make
    // another ::, is ignored. The 3 therefore still goes in a group of its own.
    QTest::newRow("a second :: refused") << "1::2::3"
                                         << "1 0 0 0 0 0 2 3"
                                         << "1::2:3";
}

void tst_Dotquad6::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, fields);
    QFETCH(QString, address);
    Host6 w;
    QVERIFY(w.showAndFocus());
    for (const QChar c : keys) {
        // The \b in a row stands for the Backspace key, which is sent as a key and not as text.
        if (c == QLatin1Char('\b'))
            QVERIFY(keyToFocus(Qt::Key_Backspace));
        else
            typeKeys(QString(c));
    }
    // The groups must be right as soon as the keys are in, while the address may follow from the
    // event loop and is retried until it matches or times out.
    QCOMPARE(groupsText(w.fields), fields);
    QTRY_COMPARE(w.editor->address(), address);
}

// An input method's full-width digits and colons, committed at once, are read as typed keys.
void tst_Dotquad6::inputMethodCommit()
{
    Host6 w;
    QVERIFY(w.showAndFocus());
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("\xef\xbd\x86\xef\xbd\x85\xef\xbc\x98\xef\xbc\x90"
                                             "\xef\xbc\x9a\xef\xbc\x9a\xef\xbc\x91"));
    // The whole commit goes to the one field that has the focus, yet has to spread over all eight
    // groups and leave the focus in the last, as typing would.
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
    QCOMPARE(groupsText(w.fields), QStringLiteral("fe80 0 0 0 0 0 0 1"));
    QCOMPARE(w.editor->address(), QStringLiteral("fe80::1"));
    QVERIFY(w.fields.at(7)->hasFocus());
}

void tst_Dotquad6::readOnlyTakesNoKeys()
{
    Host6 w;
    w.editor->setAddress(QStringLiteral("2001:db8::1"));
    w.editor->setReadOnly(true);
    QVERIFY(w.showAndFocus(0));
    // The digits would change the first group and the colon would move on to the next, so both the
    // text and the focus are checked below.
    typeKeys(QStringLiteral("ab:"));
    QVERIFY(keyToFocus(Qt::Key_Backspace));
    QCOMPARE(groupsText(w.fields), QStringLiteral("2001 db8 0 0 0 0 0 1"));
    QCOMPARE(w.editor->address(), QStringLiteral("2001:db8::1"));
    QVERIFY(w.fields.at(0)->hasFocus());
}

// Rows expecting 1::1 are refused texts: setter() puts that address in first, so a text that is
// ignored leaves it standing.
void tst_Dotquad6::setter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");

    QTest::newRow("full, leading zeros") << "2001:0DB8:0000:0000:0000:0000:0000:0001"
                                         << "2001:db8::1";
    QTest::newRow(":: in the middle") << "fe80::1:2"
                                      << "fe80::1:2";
    QTest::newRow("blanks around") << "  ::1 "
                                   << "::1";
    QTest::newRow("mapped IPv4 tail") << "::FFFF:192.0.2.1"
                                      << "::ffff:192.0.2.1";
    QTest::newRow("NAT64 tail") << "64:ff9b::192.0.2.33"
                                << "64:ff9b::c000:221";
    QTest::newRow("one zero group not ::") << "1:0:2:3:4:5:6:7"
                                           << "1:0:2:3:4:5:6:7";
    QTest::newRow("no address ignored") << "2001:db8::1::2"
                                        << "1::1";
    QTest::newRow("IPv4 ignored") << "192.0.2.1"
                                  << "1::1";
    QTest::newRow("brackets are a paste's, not the setter's") << "[2001:db8::1]"
                                                              << "1::1";
    // An empty text is not treated as a malformed one: it clears the editor, where the refused
    // rows keep 1::1.
    QTest::newRow("empty clears") << ""
                                  << "";
}

void tst_Dotquad6::setter()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    Dotquad6 editor;
    // Starting from a known address tells an ignored text from one that cleared the editor.
    editor.setAddress(QStringLiteral("1::1"));
    editor.setAddress(text);
    QCOMPARE(editor.address(), address);
    QCOMPARE(editor.property("address").toString(), address);
    // The user property is the one Qt's item delegates and data mappers read and write by default,
    // so address has to be it for the editor to work in a view or a form.
    QCOMPARE(editor.metaObject()->userProperty().name(), "address");
}

void tst_Dotquad6::hostAddress()
{
    Dotquad6 editor;
    QVERIFY(editor.hostAddress().isNull());
    // The zone is not kept: hostAddress() gives back plain fe80::1.
    editor.setHostAddress(QHostAddress(QStringLiteral("fe80::1%eth0")));
    QCOMPARE(editor.address(), QStringLiteral("fe80::1"));
    QCOMPARE(editor.hostAddress(), QHostAddress(QStringLiteral("fe80::1")));
    // Neither an IPv4 address nor a null one may replace or clear what is there; one comparison
    // after both calls covers the two.
    editor.setHostAddress(QHostAddress(QStringLiteral("192.0.2.1")));
    editor.setHostAddress(QHostAddress());
    QCOMPARE(editor.address(), QStringLiteral("fe80::1"));
    editor.setAddress(QStringLiteral("::ffff:10.0.0.1"));
    QCOMPARE(editor.hostAddress(), QHostAddress(QStringLiteral("::ffff:10.0.0.1")));
    // A mapped address stays an IPv6 one and is not turned into 10.0.0.1.
    QCOMPARE(editor.hostAddress().protocol(), QAbstractSocket::IPv6Protocol);
}

void tst_Dotquad6::signalsAndText()
{
    Host6 w;
    QSignalSpy addresses(w.editor, &Dotquad6::addressChanged);
    QSignalSpy texts(w.editor, &Dotquad6::textChanged);
    QSignalSpy styles(w.editor, &Dotquad6::warningStyleChanged);
    QSignalSpy readOnly(w.editor, &Dotquad6::readOnlyChanged);
    // text() joins the groups as they stand, so eight empty ones give seven colons. Wholly empty
    // counts as acceptable input; partly filled, as after the clear() of one group below, does
    // not.
    QCOMPARE(w.editor->text(), QStringLiteral(":::::::"));
    QVERIFY(w.editor->hasAcceptableInput());
    w.editor->setAddress(QStringLiteral("2001:db8::1"));
    QCOMPARE(addresses.size(), 1);
    QCOMPARE(addresses.at(0).at(0).toString(), QStringLiteral("2001:db8::1"));
    QCOMPARE(w.editor->text(), QStringLiteral("2001:db8:0:0:0:0:0:1"));
    // Only the last report is compared, so textChanged may come more than once while the groups
    // are filled.
    QCOMPARE(texts.last().at(0).toString(), QStringLiteral("2001:db8:0:0:0:0:0:1"));
    QVERIFY(w.editor->hasAcceptableInput());
    // Setting the address it already has must not be reported again.
    w.editor->setAddress(QStringLiteral("2001:db8::1"));
    QCOMPARE(addresses.size(), 1);
    // Clearing one group straight on its field leaves no complete address, and that is a change to
    // report: the address becomes empty and the count goes to 2.
    w.fields.at(3)->clear();
    QVERIFY(!w.editor->hasAcceptableInput());
    QTRY_COMPARE(addresses.size(), 2);
    QCOMPARE(w.editor->address(), QString());
    w.editor->clear();
    QCOMPARE(w.editor->text(), QStringLiteral(":::::::"));
    QVERIFY(w.editor->hasAcceptableInput());

    w.editor->setWarningStyle(Dotquad6::ToolTipWarning);
    // A value outside the enumeration is ignored, so the spy still holds the one change and the
    // tool tip style stays.
    w.editor->setWarningStyle(Dotquad6::WarningStyle(7));
    QCOMPARE(styles.size(), 1);
    QCOMPARE(w.editor->warningStyle(), Dotquad6::ToolTipWarning);
    w.editor->setReadOnly(true);
    QCOMPARE(readOnly.size(), 1);
    for (QLineEdit *field : w.fields)
        QVERIFY(field->isReadOnly());

    // Starting in the sixth group shows that setCurrentFocus() moves the focus to the first one.
    QVERIFY(w.showAndFocus(5));
    w.editor->setCurrentFocus();
    QTRY_VERIFY(w.fields.at(0)->hasFocus());
}

void tst_Dotquad6::sizeHintFitsWidestAddress()
{
    Host6 w;
    w.editor->setAddress(QStringLiteral("ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"));
    w.editor->resize(w.editor->sizeHint());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Showing the window lets its layout give the editor a size of its own, so the hint is applied
    // again before the groups are measured.
    w.editor->resize(w.editor->sizeHint());
    for (QLineEdit *field : w.fields) {
        // The width is measured with the field's own font metrics, as that is the font the digits
        // are drawn in.
        const int needed = field->fontMetrics().horizontalAdvance(QStringLiteral("ffff"));
        QVERIFY2(field->width() >= needed,
                 qPrintable(QStringLiteral("%1 < %2").arg(field->width()).arg(needed)));
    }
    QVERIFY(w.editor->minimumSizeHint().width() <= w.editor->sizeHint().width());
}

// Squeezed by their layout to their minimum size, editors in two fonts in one window each keep
// room for four digits a group in their own font: the groups' width is kept a font at a time.
// The large font comes from a host's style sheet, as the editor's own font stays out of its
// fields.
void tst_Dotquad6::squeezedEditorsOfTwoFontsShowEveryGroup()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QList<Dotquad6 *> editors;
    // The small font comes again after the large one, so a width left over from the editor before
    // would show in the third.
    for (const bool large : {false, true, false}) {
        auto *holder = new QWidget;
        if (large)
            holder->setStyleSheet(QStringLiteral("QLineEdit{font-size:24pt}"));
        auto *editor = new Dotquad6(holder);
        (new QVBoxLayout(holder))->addWidget(editor);
        editor->setAddress(QStringLiteral("ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"));
        layout->addWidget(holder);
        editors.append(editor);
    }
    // Far too small on purpose: the layout holds the window at its minimum size, which squeezes
    // the editors to theirs.
    window.resize(40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(editors.at(1)->minimumSizeHint().width() > editors.at(0)->minimumSizeHint().width());
    QCOMPARE(editors.at(2)->minimumSizeHint(), editors.at(0)->minimumSizeHint());
    for (const Dotquad6 *editor : editors) {
        for (QLineEdit *field : groupsOf(editor)) {
            // Unscrolled, the field's edges lie before its first character and after its last.
            const int middle = field->height() / 2;
            QCOMPARE(field->cursorPositionAt(QPoint(0, middle)), 0);
            // 4 is the position after the last of the four digits. Had a field been too narrow and
            // scrolled, one of its edges would fall on a position in between.
            QCOMPARE(field->cursorPositionAt(QPoint(field->width() - 1, middle)), 4);
        }
    }
}

void tst_Dotquad6::paste_data()
{
    // The way is passed as an int and cast back in paste(), so the enumeration need not be
    // declared as a meta-type for a data column.
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("prefix");
    QTest::addColumn<QString>("zone");

    // A prefix of -1 and an empty zone mean that the text has none, and paste() then expects no
    // signal for it.
    const struct
    {
        const char *name;
        const char *text;
        const char *address;
        int prefix;
        const char *zone;
    } rows[] = {
            {"canonical", "2001:db8::1", "2001:db8::1", -1, ""},
            {"blanks around", " \t2001:DB8::1\n", "2001:db8::1", -1, ""},
            {"brackets", "[2001:db8::1]", "2001:db8::1", -1, ""},
            {"port dropped", "[2001:db8::1]:443", "2001:db8::1", -1, ""},
            {"prefix", "2001:db8::/32", "2001:db8::", 32, ""},
            {"zone", "fe80::1%eth0", "fe80::1", -1, "eth0"},
            {"mapped tail", "::ffff:192.0.2.1", "::ffff:192.0.2.1", -1, ""},
    };
    // Every text is pasted in every way, and the row name carries both, so a failure tells which
    // pair broke.
    for (const auto &way : ways) {
        for (const auto &row : rows) {
            QTest::addRow("%s: %s", way.name, row.name)
                    << int(way.way) << QString::fromUtf8(row.text)
                    << QString::fromLatin1(row.address) << row.prefix
                    << QString::fromLatin1(row.zone);
        }
    }
}

void tst_Dotquad6::paste()
{
    QFETCH(int, way);
    QFETCH(QString, text);
    QFETCH(QString, address);
    QFETCH(int, prefix);
    QFETCH(QString, zone);
    Host6 w;
    // The paste goes into the third group, yet the address must fill the editor from the first one
    // on.
    QVERIFY(w.showAndFocus(2));
    QSignalSpy prefixes(w.editor, &Dotquad6::prefixPasted);
    QSignalSpy zones(w.editor, &Dotquad6::zonePasted);
    QSignalSpy refusals(w.editor, &Dotquad6::groupRejected);
    // QSKIP ends only the current row, so the other ways are still tested where there is no
    // selection clipboard.
    if (way == MiddleButton && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection clipboard");
    QVERIFY(pasteText(Way(way), w.fields.at(2), text));
    QTRY_COMPARE(w.editor->address(), address);
    // The signal must come exactly once or not at all: 2001:db8::/32 gives one prefixPasted with
    // 32, while a row with -1 gives none.
    QCOMPARE(prefixes.size(), prefix < 0 ? 0 : 1);
    if (prefix >= 0)
        QCOMPARE(prefixes.at(0).at(0).toInt(), prefix);
    QCOMPARE(zones.size(), zone.isEmpty() ? 0 : 1);
    if (!zone.isEmpty())
        QCOMPARE(zones.at(0).at(0).toString(), zone);
    QCOMPARE(refusals.size(), 0);
    // A pasted address leaves the focus in the last group, as if it had been typed to its end.
    QTRY_VERIFY(w.fields.at(7)->hasFocus());
}

// The refused column is what groupRejected reports: the whole text when it is no address, but just
// 129 when the address is good and only its prefix is out of range.
void tst_Dotquad6::refusedPasteWarns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("message");

    QTest::newRow("two ::") << "2001::db8::1"
                            << "2001::db8::1"
                            << "2001::db8::1 is not a valid IPv6 address.";
    QTest::newRow("a time") << "12:30"
                            << "12:30"
                            << "12:30 is not a valid IPv6 address.";
    QTest::newRow("prefix above 128")
            << "2001:db8::/129"
            << "129"
            << "129 is not a valid prefix length. Please specify a value between 0 and 128.";
}

void tst_Dotquad6::refusedPasteWarns()
{
    QFETCH(QString, text);
    QFETCH(QString, refused);
    QFETCH(QString, message);
    Host6 w;
    w.editor->setAddress(QStringLiteral("1::1"));
    QVERIFY(w.showAndFocus(1));
    QSignalSpy refusals(w.editor, &Dotquad6::groupRejected);
    QSignalSpy addresses(w.editor, &Dotquad6::addressChanged);
    // Made before the key is sent, so that it is there when the message box comes up; it keeps
    // each box's text and icon in seen.
    WarningCloser closer(&w);
    QGuiApplication::clipboard()->setText(text);
    QVERIFY(keyToFocus(Qt::Key_V, Qt::ControlModifier));
    QTRY_COMPARE(closer.seen.size(), 1);
    QCOMPARE(closer.seen.at(0).text, message);
    QCOMPARE(closer.seen.at(0).icon, QMessageBox::Warning);
    QCOMPARE(refusals.size(), 1);
    // The first argument is the group that had the focus, counted from 0: the second one here.
    QCOMPARE(refusals.at(0).at(0).toInt(), 1);
    QCOMPARE(refusals.at(0).at(1).toString(), refused);
    QCOMPARE(refusals.at(0).at(2).toString(), message);
    QCOMPARE(w.editor->address(), QStringLiteral("1::1"));
    // The spy was made after the address was set, so any entry would come from the refused paste.
    QCOMPARE(addresses.size(), 0);

    // As a tool tip, the same message, nothing changed either.
    w.editor->setWarningStyle(Dotquad6::ToolTipWarning);
    // The message box had taken the focus, so the next key waits until some widget has it again.
    // The clipboard still holds the same text.
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QVERIFY(keyToFocus(Qt::Key_V, Qt::ControlModifier));
    QTRY_COMPARE(QToolTip::text(), message);
    // Still one box but two refusals: the second warning came as a tool tip only, and the signal
    // is sent in either style.
    QCOMPARE(closer.seen.size(), 1);
    QCOMPARE(refusals.size(), 2);
    QCOMPARE(w.editor->address(), QStringLiteral("1::1"));
}

void tst_Dotquad6::copyWithNothingSelected()
{
    Host6 w;
    w.editor->setAddress(QStringLiteral("2001:0db8:0:0:0:0:0:0001"));
    QVERIFY(w.showAndFocus(3));
    // A selection would be copied by itself; with none, Ctrl+C takes the whole address, shortened,
    // though the focused group holds just a 0.
    w.fields.at(3)->deselect();
    // A marker, so that a copy that did nothing is not mistaken for one that worked on an older
    // clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    QVERIFY(keyToFocus(Qt::Key_C, Qt::ControlModifier));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2001:db8::1"));
}

void tst_Dotquad6::menuCopiesAddress()
{
    Host6 w;
    w.editor->setAddress(QStringLiteral("FE80:0:0:0:0:0:0:1"));
    QVERIFY(w.showAndFocus(4));
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    QMenu *menu = openContextMenu(w.fields.at(4));
    QVERIFY(menu);
    // The menu has to be on screen before one of its actions can be clicked.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction *copy = actionNamed(menu, QStringLiteral("Copy Address"));
    QVERIFY(copy);
    QVERIFY(copy->isEnabled());
    clickAction(menu, copy);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("fe80::1"));
    // The menu must be closed before the test ends and its window is destroyed.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void tst_Dotquad6::accessibleNames()
{
    // Turns Qt's accessibility support on by hand, as a test run may have no assistive tool
    // attached to do it.
    QAccessible::setActive(true);
    Host6 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QAccessibleInterface *editor = QAccessible::queryAccessibleInterface(w.editor);
    QVERIFY(editor);
    // The groups are the editor's only accessible children, so child(i) and fields.at(i) go
    // together in the loop below.
    QCOMPARE(editor->childCount(), 8);
    for (int i = 0; i < 8; ++i) {
        QAccessibleInterface *group = editor->child(i);
        QVERIFY(group);
        QCOMPARE(group->object(), w.fields.at(i));
        // Names count from 1 where indexes count from 0: child 0 is "Group 1 of 8".
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Group %1 of 8").arg(i + 1));
        QCOMPARE(editor->indexOfChild(group), i);
    }
    w.editor->setAddress(QStringLiteral("2001:0DB8::0001"));
    QCOMPARE(editor->text(QAccessible::Value), QStringLiteral("2001:db8::1"));
}

void tst_Dotquad6::accessibleEditsPassTheGate()
{
    QAccessible::setActive(true);
    Host6 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QAccessibleInterface *editor = QAccessible::queryAccessibleInterface(w.editor);
    editor->setText(QAccessible::Value, QStringLiteral("fe80::1"));
    QCOMPARE(w.editor->address(), QStringLiteral("fe80::1"));
    // Text written through the accessible value is held to the same rules as other input: two ::
    // make no address, so the old one stays.
    editor->setText(QAccessible::Value, QStringLiteral("fe80::1::2"));
    QCOMPARE(w.editor->address(), QStringLiteral("fe80::1"));
    QAccessibleInterface *group = editor->child(7);
    group->setText(QAccessible::Value, QStringLiteral("abcd"));
    QCOMPARE(w.editor->address(), QStringLiteral("fe80::abcd"));
    // Neither write gets in, the first for its letters and the second for its fifth digit; one
    // comparison after both covers them.
    group->setText(QAccessible::Value, QStringLiteral("xyz"));
    group->setText(QAccessible::Value, QStringLiteral("12345"));
    QCOMPARE(w.fields.at(7)->text(), QStringLiteral("abcd"));
    // Read-only also holds for assistive technology, through the editor as a whole and through a
    // single group.
    w.editor->setReadOnly(true);
    editor->setText(QAccessible::Value, QStringLiteral("::1"));
    group->setText(QAccessible::Value, QStringLiteral("1"));
    QCOMPARE(w.editor->address(), QStringLiteral("fe80::abcd"));
}

// Dotquad's own QHostAddress calls, for IPv4.
void tst_Dotquad6::ipv4HostAddress()
{
    Dotquad editor;
    QVERIFY(editor.hostAddress().isNull());
    editor.setHostAddress(QHostAddress(QStringLiteral("192.0.2.1")));
    QCOMPARE(editor.address(), QStringLiteral("192.0.2.1"));
    QCOMPARE(editor.hostAddress(), QHostAddress(QStringLiteral("192.0.2.1")));
    // Even a mapped address, which Qt could convert to IPv4, is ignored, as is a true IPv6 one.
    editor.setHostAddress(QHostAddress(QStringLiteral("::ffff:10.0.0.1")));
    editor.setHostAddress(QHostAddress(QStringLiteral("2001:db8::1")));
    QCOMPARE(editor.address(), QStringLiteral("192.0.2.1"));
    editor.setMode(Dotquad::NetmaskMode);
    editor.setHostAddress(QHostAddress(QStringLiteral("255.0.255.0")));
    QCOMPARE(editor.address(), QString());
}

// A host's slot deletes the editor as it reports: nothing of the editor is touched after.
void tst_Dotquad6::deleteFromSlot_data()
{
    // The signal column holds a short key that deleteFromSlot() maps to a connection, not the
    // signal's own name.
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("pasted");

    QTest::newRow("addressChanged, typed") << "address"
                                           << "::1"
                                           << "";
    // 1:: is already a complete address and the 2 changes it to 1::2, so the editor may be deleted
    // with keys still to come.
    QTest::newRow("addressChanged, typed on after ::") << "address"
                                                       << "1::2"
                                                       << "";
    QTest::newRow("addressChanged, pasted") << "address"
                                            << ""
                                            << "2001:db8::/48";
    // The same text as the row before, which carries both an address and a prefix: there the
    // editor goes at addressChanged, here at prefixPasted.
    QTest::newRow("prefixPasted") << "prefix"
                                  << ""
                                  << "2001:db8::/48";
    QTest::newRow("zonePasted") << "zone"
                                << ""
                                << "fe80::1%eth0";
    QTest::newRow("groupRejected") << "rejected"
                                   << ""
                                   << "1::2::3";
}

void tst_Dotquad6::deleteFromSlot()
{
    QFETCH(QString, signal);
    QFETCH(QString, keys);
    QFETCH(QString, pasted);
    Host6 w;
    // A tool tip needs nobody to close it, so the refused paste runs without a WarningCloser.
    w.editor->setWarningStyle(Dotquad6::ToolTipWarning);
    QVERIFY(w.showAndFocus(0));
    // QPointer turns null when the editor is destroyed. From then on w.editor and w.fields dangle,
    // so the final check uses this pointer alone.
    QPointer<Dotquad6> editor(w.editor);
    // Deletes at once and not through deleteLater(), so the editor's own functions that sent the
    // signal are still on the call stack when it goes.
    const auto gone = [&editor] { delete editor.data(); };
    if (signal == QLatin1String("address"))
        connect(w.editor, &Dotquad6::addressChanged, this, gone);
    else if (signal == QLatin1String("prefix"))
        connect(w.editor, &Dotquad6::prefixPasted, this, gone);
    else if (signal == QLatin1String("zone"))
        connect(w.editor, &Dotquad6::zonePasted, this, gone);
    else
        connect(w.editor, &Dotquad6::groupRejected, this, gone);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QVERIFY(keyToFocus(Qt::Key_V, Qt::ControlModifier));
    } else {
        typeKeys(keys);
    }
    // Waits for the deletion, because a signal may come from the event loop after the last key.
    QTRY_VERIFY(!editor);
}

// Supplies main() with the application object the widgets need. The moc output is included after
// it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_Dotquad6)
#include "tst_dotquad6.moc"
