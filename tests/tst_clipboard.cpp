// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// Addresses through the clipboard: every way a person pastes or drops a text on a field, Copy
// with and without a selection, and the context menu's "Copy Address".

#include "dotquadtest.h"
#include "pasting.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>

namespace {

// Exercises how a text travels between the clipboard, or a drag, and the four fields. The paste
// tables are crossed with the list of ways from pasting.h, and pasteText() performs the chosen way
// on one field. The tests then compare the field texts, the focus, the signals and the warning
// boxes seen by a WarningCloser. Spies are created after the fields are set up and focused, so
// they record the paste alone. The copy and menu tests first put a known word on the clipboard,
// which shows whether anything was written to it.
QStringList reports(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &arguments : spy)
        texts.append(arguments.at(0).toString());
    return texts;
}

} // namespace

class tst_Clipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every row as well as after every plain test, so a window left by one row cannot
    // take the focus from the next.
    void cleanup();

    void paste_data();
    void paste();
    void pasteIntoNetworkForms_data();
    void pasteIntoNetworkForms();
    void dropOfNoAddress_data();
    void dropOfNoAddress();
    void pasteHugeTexts_data();
    void pasteHugeTexts();
    void copy_data();
    void copy();
    void contextMenu_data();
    void contextMenu();
    void deleteOnPastedChange_data();
    void deleteOnPastedChange();
};

void tst_Clipboard::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Clipboard::paste_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QStringList>("before");
    // The field the text is pasted into, counted from 0 at the left.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("focusAfter");
    QTest::addColumn<int>("cursorAfter"); // -1: the focused field's whole text selected; -2: either
                                          // (a window system's activation after a box decides)
    QTest::addColumn<QStringList>("reported");
    // A refused address and a corrected single octet both open a box; the reports tell the two
    // apart.
    QTest::addColumn<QString>("warning"); // the warning box's text; empty: none

    const QStringList empty {"", "", "", ""};
    const QStringList held {"1", "2", "3", "4"};
    const QStringList address {"192", "168", "1", "20"};
    // Filling empty fields reports four times, the later fields still showing as empty in the
    // earlier texts.
    const QStringList addressReports {"192...", "192.168..", "192.168.1.", "192.168.1.20"};
    // One row of the table before it is multiplied by the ways of pasting.
    struct Case
    {
        const char *name;
        QStringList before;
        int field;
        // A run has to fit between its field and the last one. 1.2.3 would need fields 2, 3 and a
        // fifth when pasted into field 2, so nothing is filled.
        QString text;
        QStringList after;
        // After a run the focus goes to the field behind the last one filled, or stays in field 3
        // when the run ends there. A refused address leaves it where it was. A single 42 stays in
        // its field, while 200, having three digits, moves on to the next.
        int focusAfter;
        // After a whole address the cursor stands behind the last octet: 2 for an octet of 20, 1
        // for an octet of 1.
        int cursorAfter;
        QStringList reported;
        QString warning;
    };
    // A null string, which isEmpty() treats like an empty one when the test decides whether a box
    // is expected.
    const QString none;
    const QString prefix33 = QStringLiteral(
            "33 is not a valid prefix length. Please specify a value between 0 and 32.");
    // clang-format off
    const Case cases[] = {
        {"whole address into field 0", empty, 0, "192.168.1.20", address, 3, 2, addressReports, none},
        {"whole address into field 2 fills all four", empty, 2, "192.168.1.20", address, 3, 2,
         addressReports, none},
        {"whole address over held octets", held, 3, "10.0.0.1", {"10", "0", "0", "1"}, 3, 1,
         {"10.2.3.4", "10.0.3.4", "10.0.0.4", "10.0.0.1"}, none},
        {"unchanged octets are not reported", held, 1, "1.2.30.4", {"1", "2", "30", "4"}, 3, 1,
         {"1.2.30.4"}, none},
        {"padded address", empty, 1, " \t192.168.1.20\r\n ", address, 3, 2, addressReports, none},
        // Every separator the keys take separates a pasted address's octets.
        {"commas separate", empty, 0, "192,168,1,20", address, 3, 2, addressReports, none},
        {"full-width and ideographic dots separate", empty, 0, QString::fromUtf8("192．168。1．20"),
         address, 3, 2, addressReports, none},
        {"full-width digits and a full-width prefix", empty, 0,
         QString::fromUtf8("１９２.１６８.１.２０/２４"),
         {QString::fromUtf8("１９２"), QString::fromUtf8("１６８"), QString::fromUtf8("１"),
          QString::fromUtf8("２０")}, 3, 2,
         {QString::fromUtf8("１９２..."), QString::fromUtf8("１９２.１６８.."),
          QString::fromUtf8("１９２.１６８.１."), QString::fromUtf8("１９２.１６８.１.２０")}, none},
        {"leading zeros stay as written", empty, 0, "010.001.02.3", {"010", "001", "02", "3"}, 3, 1,
         {"010...", "010.001..", "010.001.02.", "010.001.02.3"}, none},
        {"address in Arabic-Indic digits", empty, 0, QString::fromUtf8("١٩.١.٠.٧"),
         {QString::fromUtf8("١٩"), QString::fromUtf8("١"), QString::fromUtf8("٠"), QString::fromUtf8("٧")},
         3, 1, {QString::fromUtf8("١٩..."), QString::fromUtf8("١٩.١.."), QString::fromUtf8("١٩.١.٠."),
                QString::fromUtf8("١٩.١.٠.٧")}, none},
        {"two octets into field 1", empty, 1, "168.1", {"", "168", "1", ""}, 3, -1,
         {".168..", ".168.1."}, none},
        {"two octets over held text, next field selected", held, 0, "10.0", {"10", "0", "3", "4"}, 2, -1,
         {"10.2.3.4", "10.0.3.4"}, none},
        {"three octets into field 1 end in field 3", empty, 1, "168.1.20", {"", "168", "1", "20"}, 3, 2,
         {".168..", ".168.1.", ".168.1.20"}, none},
        {"two octets into field 2 end in field 3", held, 2, " 255.0 ", {"1", "2", "255", "0"}, 3, 1,
         {"1.2.255.4", "1.2.255.0"}, none},
        // A text longer than an octet that holds no address changes no field: the line edit's
        // paste would keep its first three characters, an octet nobody entered.
        {"two octets do not fit after field 3", empty, 3, "168.1", empty, 3, 0, {}, none},
        {"three octets do not fit after field 2", empty, 2, "1.2.3", empty, 2, 0, {}, none},
        {"a blank before the prefix", held, 1, "10.91.192.207/ 34", held, 1, -2, {}, none},
        {"a signed prefix", held, 1, "118.808.0.0/-1", held, 1, -2, {}, none},
        {"a signed prefix and a line end", held, 1, "240.248.248.0/-1\n", held, 1, -2, {}, none},
        {"a blank before a prefix of 0", {"163", "37", "197", "80"}, 1, "251.11.89.129/ 0",
         {"163", "37", "197", "80"}, 1, -2, {}, none},
        {"four digits alone", held, 1, "4242", held, 1, -2, {}, none},
        // A text that holds an address is taken whole or refused whole, with the warning the
        // offending octet would get typed; the fields keep their texts.
        {"above 255 in an address is refused whole", empty, 0, "256.1.1.1", empty, 0, 0, {},
         warningText(256)},
        {"above 255 leaves held octets as they were", held, 1, "1.2.3.256", held, 1, -2, {},
         warningText(256)},
        {"above 255 in a run is refused whole", empty, 1, "1.300", empty, 1, 0, {}, warningText(300)},
        {"four digits in a group are above 255", empty, 0, "1.2.3.1000", empty, 0, 0, {},
         warningText(1000)},
        {"five groups", empty, 0, "1.2.3.4.5", empty, 0, 0, {}, none},
        {"an empty group", empty, 0, "1..2", empty, 0, 0, {}, none},
        {"a trailing dot", empty, 0, "10.1.", empty, 0, 0, {}, none},
        {"letters", empty, 0, "a.b.c.d", empty, 0, 0, {}, none},
        {"an address with a prefix fills the fields", empty, 2, " 10.0.0.0/8\n", {"10", "0", "0", "0"}, 3, 1,
         {"10...", "10.0..", "10.0.0.", "10.0.0.0"}, none},
        {"a prefix above 32 is refused whole", empty, 2, "10.0.0.0/33", empty, 2, 0, {}, prefix33},
        {"a prefix that is no number", empty, 0, "10.0.0.0/x", empty, 0, 0, {}, none},
        {"a slash with nothing after it", empty, 0, "10.0.0.0/", empty, 0, 0, {}, none},
        {"a prefix after an invalid address is refused whole", empty, 0, "10.0.0.256/8", empty, 0, 0, {},
         warningText(256)},
        {"a port", empty, 0, "10.0.0.1:80", empty, 0, 0, {}, none},
        {"a sign", empty, 0, "-1.2", empty, 0, 0, {}, none},
        {"blank inside", empty, 0, "10. 0.0.1", empty, 0, 0, {}, none},
        {"a single octet is pasted as before", empty, 1, "42", {"", "42", "", ""}, 1, 2, {".42.."}, none},
        {"a single three-digit octet advances", empty, 1, "200", {"", "200", "", ""}, 2, -1,
         {".200.."}, none},
        {"a single octet above 255 is refused", empty, 2, "999", {"", "", "255", ""}, 3, -1,
         {"..999.", "..255."}, warningText(999)},
    };
    // clang-format on
    for (const auto &way : ways) {
        for (const Case &c : cases) {
            // The way is part of the row's name, so a failure shows both how the text was pasted
            // and which case it was.
            QTest::addRow("%s: %s", way.name, c.name)
                    << int(way.way) << c.before << c.field << c.text << c.after << c.focusAfter
                    << c.cursorAfter << c.reported << c.warning;
        }
    }
}

void tst_Clipboard::paste()
{
    QFETCH(int, way);
    QFETCH(QStringList, before);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QStringList, after);
    QFETCH(int, focusAfter);
    QFETCH(int, cursorAfter);
    QFETCH(QStringList, reported);
    QFETCH(QString, warning);

    // The middle button pastes from the selection clipboard, which not every platform has.
    if (way == MiddleButton && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection clipboard");

    HostWindow w;
    WarningCloser closer(&w);
    // The texts go in before the focus, because focusing selects what a field holds at that
    // moment.
    setTexts(w.fields, before);
    QVERIFY(w.showAndFocus(field));
    // Drop and middle button are left out here, as is a field that starts empty and so has nothing
    // to select.
    if (!before.at(field).isEmpty() && way != Drop && way != MiddleButton)
        QVERIFY(w.fields.at(field)->hasSelectedText()); // focus-in selected it; pastes replace it
    // From here on the spy sees the paste alone, without the reports of the setup.
    QSignalSpy spy(w.editor, &Dotquad::sigTextChanged);
    QVERIFY(spy.isValid());

    QVERIFY(pasteText(Way(way), w.fields.at(field), text));

    // A context-menu paste happens once the menu is closed; a refused octet once it is checked.
    QTRY_COMPARE(textsOf(w.fields), after);
    // The focus may move after the texts have changed, so it is waited for separately.
    QTRY_COMPARE(QApplication::focusWidget(), w.fields.at(focusAfter));
    QCOMPARE(reports(spy), reported);
    QLineEdit *focused = w.fields.at(focusAfter);
    // With -1 the selection must cover the whole text, which an empty field meets trivially. With
    // -2 nothing is checked. A plain position is not compared for a drop or a middle click, where
    // the mouse also has a say in the cursor.
    if (cursorAfter == -1) {
        QCOMPARE(focused->selectedText(), focused->text());
    } else if (cursorAfter >= 0 && way != Drop && way != MiddleButton) {
        QVERIFY(!focused->hasSelectedText());
        QCOMPARE(focused->cursorPosition(), cursorAfter);
    }
    // An exact count, so a second box for the same paste fails the test too.
    QCOMPARE(closer.seen.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QCOMPARE(closer.seen.at(0).text, warning);
}

// Netmask editors and fields with ranges, every way of pasting: "/N" and "N" give a mask,
// "a.b.c.d/N" fills the address and reports N, and what the mode or a range refuses is refused
// whole, with the warning the offending octet would get typed.
void tst_Clipboard::pasteIntoNetworkForms_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("mode");
    // The range columns matter to the row only when this names a field; with -1 the test leaves
    // the editor's ranges alone.
    QTest::addColumn<int>("rangeField"); // -1: default ranges
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("focusAfter");
    QTest::addColumn<int>("prefix"); // reported by prefixPasted; -1: none
    QTest::addColumn<QString>("warning"); // empty: no box

    const QStringList empty {"", "", "", ""};
    // The mask of prefix 24: three octets full of one bits and one of zeros.
    const QStringList slash24 {"255", "255", "255", "0"};
    const int address = Dotquad::AddressMode;
    const int netmask = Dotquad::NetmaskMode;
    // A mask octet has its one bits together at the top. 250 is 11111010 in binary, with a zero
    // between ones, so it is refused though it is below 255.
    const QString mask250 = QStringLiteral("250 is not a valid netmask octet. Please specify 0, "
                                           "128, 192, 224, 240, 248, 252, 254 or 255.");
    const QString prefix33 = QStringLiteral(
            "33 is not a valid prefix length. Please specify a value between 0 and 32.");
    struct Case
    {
        const char *name;
        int mode;
        int rangeField, minimum, maximum;
        int field;
        // A prefix is spread over the octets from the left: /09 sets eight bits in the first octet
        // and one in the second, giving 255.128.0.0.
        QString text;
        QStringList after;
        // A prefix or a whole address that is taken ends in field 3 wherever it was pasted; one
        // that is refused leaves the focus in the field it was pasted into.
        int focusAfter;
        int prefix;
        // Names the first octet that is refused and what its field accepts. In netmask mode a
        // range shortens that list: 1 to 254 leaves out both 0 and 255.
        QString warning;
    };
    // clang-format off
    const Case cases[] = {
        {"netmask: /24 gives its mask", netmask, -1, 0, 0, 1, "/24", slash24, 3, -1, ""},
        {"netmask: 24 with blanks gives its mask", netmask, -1, 0, 0, 2, " 24\n", slash24, 3, -1, ""},
        {"netmask: /0", netmask, -1, 0, 0, 0, "/0", {"0", "0", "0", "0"}, 3, -1, ""},
        {"netmask: 32", netmask, -1, 0, 0, 3, "32", {"255", "255", "255", "255"}, 3, -1, ""},
        {"netmask: /9", netmask, -1, 0, 0, 0, "/09", {"255", "128", "0", "0"}, 3, -1, ""},
        {"netmask: /33 is refused whole", netmask, -1, 0, 0, 0, "/33", empty, 0, -1, prefix33},
        {"netmask: 33 is refused whole", netmask, -1, 0, 0, 1, "33", empty, 1, -1, prefix33},
        {"netmask: / alone", netmask, -1, 0, 0, 0, "/", empty, 0, -1, ""},
        {"netmask: a prefix in other digits", netmask, -1, 0, 0, 0, QString::fromUtf8("٢٤"), slash24, 3, -1, ""},
        {"netmask: a whole mask", netmask, -1, 0, 0, 2, "255.255.0.0", {"255", "255", "0", "0"}, 3, -1, ""},
        {"netmask: no mask octet is refused whole", netmask, -1, 0, 0, 0, "250.0.255.0", empty, 0, -1, mask250},
        {"netmask: a run of mask octets", netmask, -1, 0, 0, 1, "255.0", {"", "255", "0", ""}, 3, -1, ""},
        {"netmask: a run with another octet is refused whole", netmask, -1, 0, 0, 0, "255.3", empty, 0, -1,
         "3 is not a valid netmask octet. Please specify 0, 128, 192, 224, 240, 248, 252, 254 or 255."},
        {"netmask: a mask with its prefix", netmask, -1, 0, 0, 0, "255.255.255.0/24", slash24, 3, 24, ""},
        {"netmask: a prefix refused by a range", netmask, 0, 1, 254, 0, "/24", empty, 0, -1,
         "255 is not valid. Please specify one of 128, 192, 224, 240, 248, 252, 254."},
        {"address: CIDR fills the fields and reports the prefix", address, -1, 0, 0, 1, "192.168.1.20/24",
         {"192", "168", "1", "20"}, 3, 24, ""},
        {"address: CIDR with blanks and /0", address, -1, 0, 0, 0, "\t10.1.2.3/0 ", {"10", "1", "2", "3"}, 3, 0, ""},
        {"address: CIDR /32", address, -1, 0, 0, 0, "10.1.2.3/32", {"10", "1", "2", "3"}, 3, 32, ""},
        {"address: CIDR /33 is refused whole", address, -1, 0, 0, 0, "10.1.2.3/33", empty, 0, -1, prefix33},
        {"address: CIDR with a blank before the slash", address, -1, 0, 0, 0, "10.1.2.3 /8", empty, 0, -1, ""},
        {"address: /24 is the line edit's", address, -1, 0, 0, 0, "/24", empty, 0, -1, ""},
        {"address: 24 is an octet", address, -1, 0, 0, 2, "24", {"", "", "24", ""}, 2, -1, ""},
        {"range 1-254: an address outside it is refused whole", address, 3, 1, 254, 0, "192.168.1.255",
         empty, 0, -1, "255 is not valid. Please specify a value between 1 and 254."},
        {"range 1-254: CIDR outside it is refused whole", address, 3, 1, 254, 0, "10.0.0.0/8",
         empty, 0, -1, "0 is not valid. Please specify a value between 1 and 254."},
        {"range 1-254: an address inside it", address, 3, 1, 254, 0, "192.168.1.254", {"192", "168", "1", "254"},
         3, -1, ""},
        {"range 0-100: a run outside it is refused whole", address, 2, 0, 100, 1, "1.200", empty, 1, -1,
         "200 is not valid. Please specify a value between 0 and 100."},
        {"range 0-100: a run inside it", address, 2, 0, 100, 1, "1.50", {"", "1", "50", ""}, 3, -1, ""},
        {"range 1-223: a single octet above it is the line edit's, and checked", address, 0, 1, 223, 0, "250",
         {"223", "", "", ""}, 1, -1, "250 is not valid. Please specify a value between 1 and 223."},
    };
    // clang-format on
    for (const auto &way : ways) {
        for (const Case &c : cases) {
            // The mode and the numbers travel as plain ints and are cast back in the test.
            QTest::addRow("%s: %s", way.name, c.name)
                    << int(way.way) << c.mode << c.rangeField << c.minimum << c.maximum << c.field
                    << c.text << c.after << c.focusAfter << c.prefix << c.warning;
        }
    }
}

void tst_Clipboard::pasteIntoNetworkForms()
{
    QFETCH(int, way);
    QFETCH(int, mode);
    QFETCH(int, rangeField);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QStringList, after);
    QFETCH(int, focusAfter);
    QFETCH(int, prefix);
    QFETCH(QString, warning);

    if (way == MiddleButton && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection clipboard");

    HostWindow w;
    // Mode and range are set before the paste, since both decide what is taken, and the fields
    // start empty in every row.
    w.editor->setMode(Dotquad::Mode(mode));
    if (rangeField >= 0)
        w.editor->setFieldRange(rangeField, minimum, maximum);
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(field));
    // Watches prefixPasted instead of sigTextChanged: here the prefix is the result that the
    // fields do not show.
    QSignalSpy prefixes(w.editor, &Dotquad::prefixPasted);
    QVERIFY(prefixes.isValid());

    QVERIFY(pasteText(Way(way), w.fields.at(field), text));

    QTRY_COMPARE(textsOf(w.fields), after);
    QTRY_COMPARE(QApplication::focusWidget(), w.fields.at(focusAfter));
    // When a paste is refused, the two waits above can succeed at once, because the fields were
    // empty and the focus was already there. The pause gives a late signal or box time to appear
    // before they are counted.
    QTest::qWait(20);
    QCOMPARE(prefixes.count(), prefix < 0 ? 0 : 1);
    // The value is read only where a report is expected; with none, the spy has no first entry to
    // index.
    if (prefix >= 0)
        QCOMPARE(prefixes.at(0).at(0).toInt(), prefix);
    QCOMPARE(closer.seen.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QCOMPARE(closer.seen.at(0).text, warning);
}

// A drop is accepted when the editor takes or refuses it; a text that changes nothing is not,
// and a drag that moves it leaves it where it came from.
void tst_Clipboard::dropOfNoAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("after");
    const QStringList held {"1", "2", "3", "4"};
    // Nothing is taken and nothing is refused with a reason, so the drop is left unaccepted and
    // the text stays with its source.
    QTest::newRow("a blank before the prefix") << "10.0.0.0/ 8" << false << held;
    QTest::newRow("a host name") << "printer.local" << false << held;
    QTest::newRow("an address") << "10.0.0.1" << true << QStringList {"10", "0", "0", "1"};
    // The fields stay as they were here too, but the editor has dealt with the text by refusing
    // it, so the drop counts as accepted.
    QTest::newRow("refused whole") << "10.0.0.256" << true << held;
}

void tst_Clipboard::dropOfNoAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QStringList, after);
    HostWindow w;
    w.editor->setWarningStyle(Dotquad::NoWarning);
    setTexts(w.fields, {"1", "2", "3", "4"});
    QVERIFY(w.showAndFocus(1));
    // The events hold a pointer to this object and do not own it, so it has to outlive all three
    // of them.
    QMimeData data;
    data.setText(text);
    QLineEdit *field = w.fields.at(1);
    const QPoint at = field->rect().center();
    // The events come in the order of a real drag: enter, move, drop. They ask for a move, where
    // an accepted drop tells the source to remove its own text.
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    // Accepted for every row, even for texts that the drop itself then turns down.
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    // sendEvent() returns after the event is handled, so the results can be compared without
    // waiting.
    QCOMPARE(drop.isAccepted(), accepted);
    QCOMPARE(textsOf(w.fields), after);
}

// The clipboard is outside input: whatever it holds, what is no address changes nothing.
void tst_Clipboard::pasteHugeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");

    const QString address = QStringLiteral("10.0.0.1");
    // The dots separate a million empty groups, which must come to nothing just as 1..2 does.
    QTest::newRow("a million dots") << QString(1000000, u'.') << QStringList {"", "", "", ""};
    QTest::newRow("a megabyte of digits")
            << QString(1 << 20, u'1') << QStringList {"", "", "", ""};
    // NUL is not white space, so trimming does not free the address from it and the text holds
    // none.
    QTest::newRow("an address among NULs")
            << QString(500000, QChar(0)) + address + QString(500000, QChar(0))
            << QStringList {"", "", "", ""};
    // Blanks and line ends are trimmed however many there are, so this is the one row that fills
    // the fields.
    QTest::newRow("an address in a megabyte of blanks") << QString(1 << 19, u' ') + address
                    + QString(1 << 19, u'\n') << QStringList {"10", "0", "0", "1"};
    // Half of a surrogate pair repeated: it is neither a character nor a digit, and must not upset
    // the parsing.
    QTest::newRow("lone surrogates")
            << QString(1 << 20, QChar(0xD800)) << QStringList {"", "", "", ""};
    QTest::newRow("dotted runs a megabyte long")
            << QStringLiteral("1.").repeated(1 << 19) << QStringList {"", "", "", ""};
}

void tst_Clipboard::pasteHugeTexts()
{
    QFETCH(QString, text);
    QFETCH(QStringList, after);

    HostWindow w;
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(1));
    // One way of pasting is enough here, as the rows vary the text and not the route.
    QVERIFY(pasteText(CtrlV, w.fields.at(1), text));
    QTRY_COMPARE(textsOf(w.fields), after);
    // No row may open a box, not even the long run of digits: being longer than an octet and no
    // address, it is dropped silently.
    QCOMPARE(closer.seen.size(), 0);
}

void tst_Clipboard::copy_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("selected"); // the field's whole text, as focus leaves it
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("clipboard"); // "untouched": what the clipboard held before

    const int ctrl = Qt::ControlModifier;
    // The word put on the clipboard before the key press; finding it afterwards shows that Copy
    // wrote nothing.
    const QString untouched = QStringLiteral("untouched");
    // clang-format off
    QTest::newRow("complete, no selection: the address")
        << QStringList{"192", "168", "1", "20"} << 0 << false << int(Qt::Key_C) << ctrl << "192.168.1.20";
    QTest::newRow("from field 2 too")
        << QStringList{"192", "168", "1", "20"} << 2 << false << int(Qt::Key_C) << ctrl << "192.168.1.20";
    QTest::newRow("in canonical form")
        << QStringList{"010", "0", "00", "001"} << 3 << false << int(Qt::Key_C) << ctrl << "10.0.0.1";
    QTest::newRow("other scripts' digits as ASCII")
        << QStringList{QString::fromUtf8("١٩٢"), "168", QString::fromUtf8("१"), "1"} << 1 << false
        << int(Qt::Key_C) << ctrl << "192.168.1.1";
    QTest::newRow("Ctrl+Insert is Copy too")
        << QStringList{"10", "0", "0", "1"} << 1 << false << int(Qt::Key_Insert) << ctrl << "10.0.0.1";
    // The address is incomplete because of the very field that has the focus, and Copy must not
    // leave an empty text on the clipboard.
    QTest::newRow("an empty field focused: untouched")
        << QStringList{"10", "0", "", "1"} << 2 << false << int(Qt::Key_C) << ctrl << untouched;
    QTest::newRow("incomplete: clipboard untouched")
        << QStringList{"10", "0", "0", ""} << 0 << false << int(Qt::Key_C) << ctrl << untouched;
    QTest::newRow("a sign: untouched")
        << QStringList{"10", "-1", "0", "1"} << 0 << false << int(Qt::Key_C) << ctrl << untouched;
    QTest::newRow("above 255 set by code: untouched")
        << QStringList{"10", "300", "0", "1"} << 0 << false << int(Qt::Key_C) << ctrl << untouched;
    QTest::newRow("all empty: untouched")
        << QStringList{"", "", "", ""} << 0 << false << int(Qt::Key_C) << ctrl << untouched;
    // A selection wins over the address, even when all four octets are there.
    QTest::newRow("complete with a selection: the selection")
        << QStringList{"192", "168", "1", "20"} << 1 << true << int(Qt::Key_C) << ctrl << "168";
    // A selection is copied as it stands, with its leading zero.
    QTest::newRow("incomplete with a selection: the selection")
        << QStringList{"10", "010", "", ""} << 1 << true << int(Qt::Key_C) << ctrl << "010";
    // clang-format on
}

void tst_Clipboard::copy()
{
    QFETCH(QStringList, texts);
    QFETCH(int, field);
    QFETCH(bool, selected);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, clipboard);

    HostWindow w;
    setTexts(w.fields, texts);
    QVERIFY(w.showAndFocus(field));
    QLineEdit *focused = w.fields.at(field);
    // Focusing selected the whole text; placing the cursor at its end drops that selection.
    if (!selected)
        focused->setCursorPosition(focused->text().size());
    // Confirms the starting point, since the selection decides which of the two texts Copy takes.
    QCOMPARE(focused->hasSelectedText(), selected);
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    QSignalSpy spy(w.editor, &Dotquad::sigTextChanged);

    // The key goes to whatever widget has the focus, as a person's key press would.
    QVERIFY(keyToFocus(Qt::Key(key), Qt::KeyboardModifiers(modifiers)));

    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QCOMPARE(textsOf(w.fields), texts);
    QCOMPARE(QApplication::focusWidget(), focused);
    // Copying reads the fields and must not report a change.
    QCOMPARE(spy.count(), 0);
}

void tst_Clipboard::contextMenu_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("copied"); // empty: the entry is disabled
    // clang-format off
    QTest::newRow("complete: enabled, copies the canonical address")
        << QStringList{"192", "168", "01", "020"} << 2 << "192.168.1.20";
    // -1 stands for a menu opened on a field other than the focused one.
    QTest::newRow("from an unfocused field") << QStringList{"10", "0", "0", "1"} << -1 << "10.0.0.1";
    QTest::newRow("incomplete: disabled") << QStringList{"192", "168", "", "20"} << 0 << "";
    // All four fields are filled, but 256 makes the address invalid, so there is nothing to offer.
    QTest::newRow("a value above 255: disabled") << QStringList{"192", "168", "256", "20"} << 3 << "";
    // clang-format on
}

// The standard menu stays whole; "Copy Address" stands between Copy and Paste.
void tst_Clipboard::contextMenu()
{
    QFETCH(QStringList, texts);
    QFETCH(int, field);
    QFETCH(QString, copied);

    HostWindow w;
    setTexts(w.fields, texts);
    // For -1 the focus goes to field 0 and the menu is opened on field 1, so the two differ.
    QVERIFY(w.showAndFocus(qMax(field, 0)));
    QLineEdit *target = w.fields.at(field < 0 ? 1 : field);
    QStringList standard;
    {
        // The caller owns the menu that createStandardContextMenu() returns. The labels are copied
        // out as strings because the actions are gone once the block ends.
        QScopedPointer<QMenu> plain(target->createStandardContextMenu());
        for (const QAction *action : plain->actions())
            standard.append(action->text());
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));

    QMenu *menu = openContextMenu(target);
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QStringList shown;
    for (const QAction *action : menu->actions())
        shown.append(action->text());
    QStringList expected = standard;
    // Matched by its beginning, as a shortcut may follow the label. Inserting at the index of
    // Paste puts the new entry right behind Copy, which the next checks make sure stands there.
    int paste = 0;
    while (paste < expected.size() && !expected.at(paste).startsWith(QLatin1String("&Paste")))
        ++paste;
    // Fails with a clear message when there is no Paste entry, instead of reading past the end of
    // the list.
    QVERIFY(paste > 0 && paste < expected.size());
    QVERIFY(expected.at(paste - 1).startsWith(QLatin1String("&Copy")));
    expected.insert(paste, QStringLiteral("Copy Address"));
    QCOMPARE(shown, expected);

    QAction *copyAddress = actionNamed(menu, QStringLiteral("Copy Address"));
    QVERIFY(copyAddress);
    QCOMPARE(copyAddress->isEnabled(), !copied.isEmpty());
    // A disabled entry cannot be chosen, so the menu is closed with Escape and the clipboard must
    // still hold the earlier word.
    if (copied.isEmpty())
        QTest::keyClick(menu, Qt::Key_Escape);
    else
        clickAction(menu, copyAddress);
    // The clipboard is read after the menu has closed, by which time the chosen entry has done its
    // work.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QGuiApplication::clipboard()->text(), copied.isEmpty() ? "untouched" : copied);
    QCOMPARE(textsOf(w.fields), texts);
}

void tst_Clipboard::deleteOnPastedChange_data()
{
    QTest::addColumn<int>("way");
    for (const auto &way : ways)
        QTest::newRow(way.name) << int(way.way);
}

// A host that deletes the editor on a change a paste reports (later, as Qt asks of a slot
// connected to its sender) gets every change reported first.
void tst_Clipboard::deleteOnPastedChange()
{
    // Each way reaches the fields by another route through events, and each has to cope with the
    // window being deleted on the first report.
    QFETCH(int, way);
    if (way == MiddleButton && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection clipboard");

    // The window is on the heap because the slot deletes it; the QPointer turns null when that
    // happens, which is what the test waits for.
    QPointer<HostWindow> w = new HostWindow;
    QVERIFY(w->showAndFocus(1));
    QStringList reported;
    connect(w->editor, &Dotquad::sigTextChanged, w, [&](const QString &text) {
        // The list belongs to the test and outlives the window, so it can be compared after the
        // deletion.
        reported.append(text);
        // Runs on each report; asking again while a deletion is pending changes nothing, as the
        // object is deleted once.
        w->deleteLater();
    });
    QVERIFY(pasteText(Way(way), w->fields.at(1), QStringLiteral("10.0.0.1")));
    QTRY_VERIFY(!w);
    // All four texts must have arrived although the deletion was asked for at the first one.
    QCOMPARE(reported, QStringList({"10...", "10.0..", "10.0.0.", "10.0.0.1"}));
}

QTEST_MAIN(tst_Clipboard)
#include "tst_clipboard.moc"
