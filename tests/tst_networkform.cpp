// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The editor on a network settings page: netmask mode, prefix lengths, per-field ranges and
// the address as a number, typed into and set by the host.

#include "dotquadtest.h"

#include <QClipboard>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QSignalSpy>

namespace {

// The nine values are the octets whose one bits all come before the zero bits: 192 is 11000000,
// 248 is 11111000. This wording is expected while a field's range is 0 to 255; rows with a
// narrower range spell out their own message, which lists just the mask octets inside that range.
const QString maskWarning = QStringLiteral(
        "%1 is not a valid netmask octet. Please specify 0, 128, 192, 224, 240, 248, 252, 254 or "
        "255.");
// Filled by rangeText() with the refused entry, then the field's minimum and maximum. It belongs
// to address mode with a range other than 0 to 255; a range set to exactly 0 to 255 brings
// warningText() instead.
const QString rangeWarning =
        QStringLiteral("%1 is not valid. Please specify a value between %2 and %3.");

// The refused entry is text rather than a number because a signed entry is named with its sign, as
// in "-12". Digits are named by value: a typed "010" appears as "10".
QString maskText(const QString &refused)
{
    return maskWarning.arg(refused);
}

// Chained arg() calls fill the lowest numbered marker left, so the order here has to be refused,
// minimum, maximum. rangeText("5", 10, 20) ends in "between 10 and 20."
QString rangeText(const QString &refused, int minimum, int maximum)
{
    return rangeWarning.arg(refused).arg(minimum).arg(maximum);
}

// The texts of a blank editor. contiguity() compares with it because a blank editor is acceptable
// input although it has no address, and setters() expects it after a call that clears.
const QStringList noTexts {"", "", "", ""};

} // namespace

// Qt Test runs the private slots as tests and feeds a test from the slot of the same name ending
// in _data, once per row. The tests build their own editor or window on the stack, so modes,
// ranges and texts do not carry over from row to row. WarningCloser notes the boxes that open, in
// seen, so a test can check both the wording and the absence of a box.
class tst_NetworkForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void completion_data();
    void completion();
    void checkWhenFocusLeaves_data();
    void checkWhenFocusLeaves();
    void contiguity_data();
    void contiguity();
    void wholeNetmaskRefused_data();
    void wholeNetmaskRefused();
    void setters_data();
    void setters();
    void switchingModeKeepsTexts();
    void fieldRanges();
    void narrowedRangeKeepsTexts();
    void numbersAgreeWithQHostAddress();
    void prefixLengthsRoundTrip();
    void cidrPasteFillsTheNetmask();
};

// Qt Test calls this after each test function and each row. Waiting for the last top-level widget
// to go makes a box or window left behind fail the row that left it, instead of taking the focus
// from the next one.
void tst_NetworkForm::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Rows whose keys bring a field to three characters, the point where the entry is judged at once.
// The values after newRow() must follow the order of the columns below, as they are matched by
// position.
void tst_NetworkForm::completion_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("field");
    // The field that gets the range, which need not be the field typed into. With -1
    // setFieldRange() is not called, and the row's minimum and maximum go unused.
    QTest::addColumn<int>("rangeField"); // -1: default ranges
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // May hold more than one field's worth: with "250255" the first three keys are refused and the
    // rest must land in the next field.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("textsAfter");
    QTest::addColumn<int>("focusAfter");
    QTest::addColumn<QString>("warning"); // empty: no box

    // The columns are int, so the modes are stored as int and cast back to Dotquad::Mode in the
    // test.
    const int address = Dotquad::AddressMode;
    const int netmask = Dotquad::NetmaskMode;
    // clang-format off
    QTest::newRow("netmask: 255 passes and advances")
        << netmask << 0 << -1 << 0 << 255 << "255" << QStringList{"255", "", "", ""} << 1 << "";
    // An accepted entry keeps its spelling: the field holds "000", not "0".
    QTest::newRow("netmask: 000 passes")
        << netmask << 1 << -1 << 0 << 255 << "000" << QStringList{"", "000", "", ""} << 2 << "";
    // Nine keys in one run, so the focus has to advance after 128, 192 and 224 without any key
    // going to the wrong field.
    QTest::newRow("netmask: every mask octet passes")
        << netmask << 0 << -1 << 0 << 255 << "128192224" << QStringList{"128", "192", "224", ""} << 3 << "";
    QTest::newRow("netmask: 240 248 252 254 pass")
        << netmask << 0 << -1 << 0 << 255 << "240248252254" << QStringList{"240", "248", "252", "254"} << 3 << "";
    // The replacement is the largest mask octet not above the entry. 250 lies between 248 and 252,
    // so it becomes 248.
    QTest::newRow("netmask: 250 becomes 248")
        << netmask << 1 << -1 << 0 << 255 << "250" << QStringList{"", "248", "", ""} << 2 << maskText("250");
    QTest::newRow("netmask: 253 becomes 252")
        << netmask << 2 << -1 << 0 << 255 << "253" << QStringList{"", "", "252", ""} << 3 << maskText("253");
    QTest::newRow("netmask: 129 becomes 128")
        << netmask << 0 << -1 << 0 << 255 << "129" << QStringList{"128", "", "", ""} << 1 << maskText("129");
    // Rounding down can go far: no mask octet lies between 0 and 128, so 127 falls to 0.
    QTest::newRow("netmask: 127 becomes 0")
        << netmask << 0 << -1 << 0 << 255 << "127" << QStringList{"0", "", "", ""} << 1 << maskText("127");
    // An entry above 255 is refused with the mask message too, not with address mode's, and rounds
    // down to 255.
    QTest::newRow("netmask: 256 becomes 255")
        << netmask << 0 << -1 << 0 << 255 << "256" << QStringList{"255", "", "", ""} << 1 << maskText("256");
    QTest::newRow("netmask: 999 becomes 255")
        << netmask << 0 << -1 << 0 << 255 << "999" << QStringList{"255", "", "", ""} << 1 << maskText("999");
    // The entry is judged by its value, 10, and the message names that value without the leading
    // zero.
    QTest::newRow("netmask: 010 names its value and becomes 0")
        << netmask << 0 << -1 << 0 << 255 << "010" << QStringList{"0", "", "", ""} << 1 << maskText("10");
    // The sign counts as one of the three characters, so the entry is complete here. It has no
    // mask value and becomes the lowest one, 0, while the message keeps the sign.
    QTest::newRow("netmask: a signed entry becomes 0")
        << netmask << 0 << -1 << 0 << 255 << "-12" << QStringList{"0", "", "", ""} << 1 << maskText("-12");
    // Digits of other scripts are read by value. Both the message and the replacement use plain
    // digits.
    QTest::newRow("netmask: Arabic 250 becomes 248")
        << netmask << 0 << -1 << 0 << 255 << QString::fromUtf8("٢٥٠") << QStringList{"248", "", "", ""} << 1
        << maskText("250");
    // There is no field after 3 to advance to, so the focus stays and the replacement remains in
    // view.
    QTest::newRow("netmask: a refusal in the last field stays there")
        << netmask << 3 << -1 << 0 << 255 << "251" << QStringList{"", "", "", "248"} << 3 << maskText("251");
    // The box opens in the middle of the keys. Once it is closed, the remaining "255" must arrive
    // in field 1, not behind the 248 in field 0.
    QTest::newRow("netmask: typing goes on after a refusal")
        << netmask << 0 << -1 << 0 << 255 << "250255" << QStringList{"248", "255", "", ""} << 2 << maskText("250");
    // The messages of a netmask with a range name only the mask octets inside it.
    QTest::newRow("netmask: a mask octet outside the range names the mask octets inside it")
        << netmask << 3 << 3 << 0 << 254 << "255" << QStringList{"", "", "", "254"} << 3
        << QStringLiteral("255 is not valid. Please specify one of 0, 128, 192, 224, 240, 248, 252, 254.");
    // Rounding 250 down would give 248, below this range's minimum, so the range wins and 255 is
    // used. With one value left, the message drops its "one of".
    QTest::newRow("netmask: the replacement keeps to the range, which holds one value")
        << netmask << 0 << 0 << 255 << 255 << "250" << QStringList{"255", "", "", ""} << 1
        << QStringLiteral("250 is not valid. Please specify 255.");
    // Here the replacement lies above the entry: between 81 and 163 the only mask octet is 128,
    // since 0 is too low and 192 too high.
    QTest::newRow("netmask: below a range's minimum becomes the one mask octet inside it")
        << netmask << 0 << 0 << 81 << 163 << "000" << QStringList{"128", "", "", ""} << 1
        << QStringLiteral("0 is not valid. Please specify 128.");
    // A range set explicitly to 0 to 255 must behave like no range, so the message is the general
    // mask one and not a list for the range.
    QTest::newRow("netmask: the default range's 256 is a mask refusal")
        << netmask << 0 << 0 << 0 << 255 << "256" << QStringList{"255", "", "", ""} << 1 << maskText("256");
    QTest::newRow("range 1-254: 255 becomes 254")
        << address << 3 << 3 << 1 << 254 << "255" << QStringList{"", "", "", "254"} << 3 << rangeText("255", 1, 254);
    // "000" is judged as 0, which is below the minimum, so it becomes 1 and the message says "0".
    QTest::newRow("range 1-254: 000 becomes 1")
        << address << 3 << 3 << 1 << 254 << "000" << QStringList{"", "", "", "1"} << 3 << rangeText("0", 1, 254);
    QTest::newRow("range 1-254: 254 passes")
        << address << 3 << 3 << 1 << 254 << "254" << QStringList{"", "", "", "254"} << 3 << "";
    // Four keys: 300 completes field 0 and becomes the maximum, 223, then "1" goes into field 1,
    // which still has the default range.
    QTest::newRow("range 1-223: 300 becomes 223 and typing goes on")
        << address << 0 << 0 << 1 << 223 << "3001" << QStringList{"223", "1", "", ""} << 1 << rangeText("300", 1, 223);
    // The replacement is the nearer end of the range: 9 is below 10 and becomes 10, as 300 above
    // becomes 223.
    QTest::newRow("range 10-20: 009 becomes 10")
        << address << 1 << 1 << 10 << 20 << "009" << QStringList{"", "10", "", ""} << 2 << rangeText("9", 10, 20);
    // Once a range is set, a signed entry is refused even if its number would fit: +12 is within 1
    // to 254 and still becomes the minimum.
    QTest::newRow("range 1-254: a signed entry becomes the minimum")
        << address << 0 << 0 << 1 << 254 << "+12" << QStringList{"1", "", "", ""} << 1 << rangeText("+12", 1, 254);
    QTest::newRow("range 0-100: a negative entry becomes 0")
        << address << 0 << 0 << 0 << 100 << "-99" << QStringList{"0", "", "", ""} << 1 << rangeText("-99", 0, 100);
    QTest::newRow("range 0-255 set by the host is 1.1's check")
        << address << 0 << 0 << 0 << 255 << "256" << QStringList{"255", "", "", ""} << 1 << warningText(256);
    // The counterpart of the "-99" row: with 0 to 255 a signed entry stays in the field without a
    // box.
    QTest::newRow("range 0-255 set by the host lets a signed entry pass")
        << address << 0 << 0 << 0 << 255 << "-12" << QStringList{"-12", "", "", ""} << 1 << "";
    // The range is on field 0 and the keys go to field 1, which shows that a range acts on its own
    // field alone.
    QTest::newRow("a range on another field leaves this one at 1.1's check")
        << address << 1 << 0 << 1 << 254 << "256" << QStringList{"", "255", "", ""} << 2 << warningText(256);
    // clang-format on
}

// Sets the row's mode and range, types, then compares texts, focus and box. The selection is
// compared just for three-key rows that moved on, because any further key would have replaced the
// selected text.
void tst_NetworkForm::completion()
{
    QFETCH(int, mode);
    QFETCH(int, field);
    QFETCH(int, rangeField);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, keys);
    QFETCH(QStringList, textsAfter);
    QFETCH(int, focusAfter);
    QFETCH(QString, warning);

    HostWindow w;
    // Mode and range are set before the first key so that the whole entry is judged under them.
    w.editor->setMode(Dotquad::Mode(mode));
    if (rangeField >= 0)
        w.editor->setFieldRange(rangeField, minimum, maximum);
    // Must exist before the typing, as a refused entry opens its box while the keys are still
    // being sent.
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(field));
    typeKeys(keys);

    // The QTRY_ forms keep polling for a while, so a correction or focus move that comes through
    // the event loop still counts.
    QTRY_COMPARE(textsOf(w.fields), textsAfter);
    QTRY_COMPARE(QApplication::focusWidget(), w.fields.at(focusAfter));
    // Focus and selection as after 1.1's warning: the next field, its text selected.
    if (focusAfter != field && keys.size() == 3)
        QCOMPARE(w.fields.at(focusAfter)->selectedText(), w.fields.at(focusAfter)->text());
    if (warning.isEmpty()) {
        QCOMPARE(closer.seen.size(), 0);
        return;
    }
    QCOMPARE(closer.seen.size(), 1);
    const WarningCloser::Seen box = closer.seen.at(0);
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.text, warning);
    QCOMPARE(box.icon, QMessageBox::Warning);
    // The flags type is written out so that both sides of QCOMPARE have the same type.
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.defaultButton, QMessageBox::Ok);
}

namespace {

// The ways out of field 1 that the rows below try. They are stored as int in the table and cast
// back for the switch. HostFocus stands for a setFocus() call by the program, with no key or click
// involved.
enum Leave { Period, Comma, Right, Left, Tab, Backtab, ClickField, ClickOutside, HostFocus };

} // namespace

// Entries of fewer than three characters, which typing alone does not complete. They are judged
// when the focus leaves field 1. The "25" rows share one result, 0, as no mask octet but 0 is at
// or below 25, and differ in the way out and where the focus ends.
void tst_NetworkForm::checkWhenFocusLeaves_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("minimum"); // of field 1; -1: the default range
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("keys"); // typed into field 1
    QTest::addColumn<int>("leave");
    QTest::addColumn<QString>("textAfter"); // of field 1
    QTest::addColumn<int>("focusAfter"); // a field, or -1 for the line edit after the editor
    QTest::addColumn<QString>("warning");

    const int address = Dotquad::AddressMode;
    const int netmask = Dotquad::NetmaskMode;
    // clang-format off
    QTest::newRow("netmask: 25 then . is refused, focus stays in field 2")
        << netmask << -1 << -1 << "25" << int(Period) << "0" << 2 << maskText("25");
    QTest::newRow("netmask: 25 then , is refused")
        << netmask << -1 << -1 << "25" << int(Comma) << "0" << 2 << maskText("25");
    QTest::newRow("netmask: 25 then Right is refused")
        << netmask << -1 << -1 << "25" << int(Right) << "0" << 2 << maskText("25");
    // The cursor stands behind the typed "25", yet a single Left is expected to reach field 0
    // instead of moving within the text.
    QTest::newRow("netmask: 25 then Left is refused")
        << netmask << -1 << -1 << "25" << int(Left) << "0" << 0 << maskText("25");
    QTest::newRow("netmask: 25 then Tab is refused")
        << netmask << -1 << -1 << "25" << int(Tab) << "0" << 2 << maskText("25");
    QTest::newRow("netmask: 25 then Shift+Tab is refused")
        << netmask << -1 << -1 << "25" << int(Backtab) << "0" << 0 << maskText("25");
    // The focus goes where the click put it, field 3. The refusal corrects field 1 without pulling
    // the focus back or sending it to the next field.
    QTest::newRow("netmask: 25 then a click on field 3 is refused")
        << netmask << -1 << -1 << "25" << int(ClickField) << "0" << 3 << maskText("25");
    QTest::newRow("netmask: 25 then a click outside the editor is refused")
        << netmask << -1 << -1 << "25" << int(ClickOutside) << "0" << -1 << maskText("25");
    QTest::newRow("netmask: a host's setFocus elsewhere is refused too")
        << netmask << -1 << -1 << "25" << int(HostFocus) << "0" << -1 << maskText("25");
    QTest::newRow("netmask: -1 is refused")
        << netmask << -1 << -1 << "-1" << int(Tab) << "0" << 2 << maskText("-1");
    QTest::newRow("netmask: 0 passes")
        << netmask << -1 << -1 << "0" << int(Period) << "0" << 2 << "";
    // An empty field has nothing to refuse and stays empty; it is not filled with 0.
    QTest::newRow("netmask: an empty field passes")
        << netmask << -1 << -1 << "" << int(Tab) << "" << 2 << "";
    // 5 is out of range but is only told on leaving. It becomes 10, the nearest value allowed.
    QTest::newRow("range 10-20: 5 then . becomes 10")
        << address << 10 << 20 << "5" << int(Period) << "10" << 2 << rangeText("5", 10, 20);
    QTest::newRow("range 10-20: 5 then a click outside becomes 10")
        << address << 10 << 20 << "5" << int(ClickOutside) << "10" << -1 << rangeText("5", 10, 20);
    QTest::newRow("range 10-20: 15 passes")
        << address << 10 << 20 << "15" << int(Tab) << "15" << 2 << "";
    QTest::newRow("range 10-20: -1 becomes 10")
        << address << 10 << 20 << "-1" << int(Left) << "10" << 0 << rangeText("-1", 10, 20);
    QTest::newRow("default range: 5 passes as in 1.1")
        << address << -1 << -1 << "5" << int(Period) << "5" << 2 << "";
    // With the default range a signed entry may also be left behind: the text stays "-1" and no
    // box opens.
    QTest::newRow("default range: -1 passes as in 1.1")
        << address << -1 << -1 << "-1" << int(ClickOutside) << "-1" << -1 << "";
    // clang-format on
}

// Types a short entry into field 1, leaves by the row's route, then checks field 1's text, the new
// focus and the box.
void tst_NetworkForm::checkWhenFocusLeaves()
{
    QFETCH(int, mode);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, keys);
    QFETCH(int, leave);
    QFETCH(QString, textAfter);
    QFETCH(int, focusAfter);
    QFETCH(QString, warning);

    HostWindow w;
    w.editor->setMode(Dotquad::Mode(mode));
    if (minimum >= 0)
        w.editor->setFieldRange(1, minimum, maximum);
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(1));
    typeKeys(keys);
    // Nothing may be told while the person is still typing: "5" or "25" could yet get another
    // digit.
    QCOMPARE(closer.seen.size(), 0);

    // Still field 1, since entries this short do not advance the focus. The key events below are
    // sent to it.
    QWidget *focus = QApplication::focusWidget();
    switch (Leave(leave)) {
    case Period:
        typeKeys(QStringLiteral("."));
        break;
    case Comma:
        typeKeys(QStringLiteral(","));
        break;
    case Right:
        QTest::keyClick(focus, Qt::Key_Right);
        break;
    case Left:
        QTest::keyClick(focus, Qt::Key_Left);
        break;
    case Tab:
        QTest::keyClick(focus, Qt::Key_Tab);
        break;
    case Backtab:
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the test sends that pair
        // and not Key_Tab.
        QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case ClickField:
        QTest::mouseClick(w.fields.at(3), Qt::LeftButton);
        break;
    case ClickOutside:
        QTest::mouseClick(w.after, Qt::LeftButton);
        break;
    case HostFocus:
        w.after->setFocus(Qt::OtherFocusReason);
        break;
    }

    // The cast makes the result a QWidget pointer, the type focusWidget() returns and QTRY_COMPARE
    // needs on both sides.
    QWidget *expectedFocus =
            focusAfter < 0 ? static_cast<QWidget *>(w.after) : w.fields.at(focusAfter);
    QTRY_COMPARE(w.fields.at(1)->text(), textAfter);
    QTRY_COMPARE(QApplication::focusWidget(), expectedFocus);
    // Gives a late or second box time to appear. Without the wait, a count of 0 or 1 could pass
    // too early.
    QTest::qWait(20);
    if (warning.isEmpty()) {
        QCOMPARE(closer.seen.size(), 0);
        return;
    }
    QCOMPARE(closer.seen.size(), 1);
    QCOMPARE(closer.seen.at(0).title, QStringLiteral("Error"));
    QCOMPARE(closer.seen.at(0).text, warning);
}

// Each row gives four texts and what they mean in both modes. A mask is also an ordinary address,
// so address mode can report a prefix length too; -1 says there is none, because 0 is the real
// prefix of 0.0.0.0.
void tst_NetworkForm::contiguity_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("mask"); // address() in NetmaskMode
    QTest::addColumn<int>("prefix"); // prefixLength() in NetmaskMode
    QTest::addColumn<QString>("address"); // address() in AddressMode
    QTest::addColumn<int>("addressPrefix"); // prefixLength() in AddressMode

    // clang-format off
    QTest::newRow("/24") << QStringList{"255", "255", "255", "0"} << "255.255.255.0" << 24 << "255.255.255.0" << 24;
    QTest::newRow("/0") << QStringList{"0", "0", "0", "0"} << "0.0.0.0" << 0 << "0.0.0.0" << 0;
    QTest::newRow("/32") << QStringList{"255", "255", "255", "255"} << "255.255.255.255" << 32 << "255.255.255.255" << 32;
    QTest::newRow("/1") << QStringList{"128", "0", "0", "0"} << "128.0.0.0" << 1 << "128.0.0.0" << 1;
    QTest::newRow("/23") << QStringList{"255", "255", "254", "0"} << "255.255.254.0" << 23 << "255.255.254.0" << 23;
    QTest::newRow("/31") << QStringList{"255", "255", "255", "254"} << "255.255.255.254" << 31 << "255.255.255.254" << 31;
    QTest::newRow("leading zeros read as values") << QStringList{"255", "255", "255", "000"} << "255.255.255.0" << 24 << "255.255.255.0" << 24;
    QTest::newRow("a gap of zeros") << QStringList{"255", "0", "255", "0"} << "" << -1 << "255.0.255.0" << -1;
    QTest::newRow("ones after zeros") << QStringList{"0", "0", "0", "128"} << "" << -1 << "0.0.0.128" << -1;
    QTest::newRow("a zero octet before a mask octet") << QStringList{"255", "255", "0", "255"} << "" << -1 << "255.255.0.255" << -1;
    // 254 is 11111110 and already ends in a zero bit, so the one at the start of 128 comes too
    // late. Each octet is a mask octet by itself, but together they are no mask.
    QTest::newRow("two partial octets") << QStringList{"255", "254", "128", "0"} << "" << -1 << "255.254.128.0" << -1;
    // 250 is 11111010: the order is broken inside a single octet.
    QTest::newRow("no mask octet") << QStringList{"255", "250", "0", "0"} << "" << -1 << "255.250.0.0" << -1;
    QTest::newRow("a host address") << QStringList{"192", "168", "1", "20"} << "" << -1 << "192.168.1.20" << -1;
    QTest::newRow("an empty field") << QStringList{"255", "255", "255", ""} << "" << -1 << "" << -1;
    // A sign makes the text no octet, even before a zero, so there is no address in either mode.
    QTest::newRow("a signed zero") << QStringList{"255", "255", "255", "-0"} << "" << -1 << "" << -1;
    QTest::newRow("Arabic digits") << QStringList{QString::fromUtf8("٢٥٥"), "255", "0", "0"} << "255.255.0.0" << 16 << "255.255.0.0" << 16;
    // The one row where address() is empty and hasAcceptableInput() is still true.
    QTest::newRow("all empty") << noTexts << "" << -1 << "" << -1;
    // clang-format on
}

// Whether the fields hold a mask is read afresh from their texts, whichever mode came first.
void tst_NetworkForm::contiguity()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, mask);
    QFETCH(int, prefix);
    QFETCH(QString, address);
    QFETCH(int, addressPrefix);

    HostWindow w;
    // The texts go in before the mode changes, so the netmask results below come from texts that
    // were entered in address mode.
    setTexts(w.fields, texts);
    const bool empty = texts == noTexts;
    QCOMPARE(w.editor->address(), address);
    QCOMPARE(w.editor->prefixLength(), addressPrefix);
    // Acceptable means a complete address or a blank editor; a partly filled one is neither.
    QCOMPARE(w.editor->hasAcceptableInput(), !address.isEmpty() || empty);

    w.editor->setMode(Dotquad::NetmaskMode);
    QCOMPARE(w.editor->mode(), Dotquad::NetmaskMode);
    QCOMPARE(w.editor->address(), mask);
    QCOMPARE(w.editor->property("address").toString(), mask);
    QCOMPARE(w.editor->prefixLength(), prefix);
    QCOMPARE(w.editor->hasAcceptableInput(), !mask.isEmpty() || empty);
    const QString dotted = texts.join(QLatin1Char('.'));
    QCOMPARE(w.editor->getTextFromLineEdit(),
             texts.contains(QString()) ? QStringLiteral("Error") : dotted);
}

// What each host call does to an editor holding 9.9.9.9. A value that breaks the mode's or a
// range's rule is ignored as a whole, with no correction and no box, unlike a typed entry.
void tst_NetworkForm::setters_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rangeField"); // -1: default ranges
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("call");
    // A QVariant lets text, unsigned numbers and prefix lengths share one column; the test
    // converts it to what the row's call takes.
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QStringList>("textsAfter");

    const int address = Dotquad::AddressMode;
    const int netmask = Dotquad::NetmaskMode;
    const QStringList held {"9", "9", "9", "9"};
    // clang-format off
    QTest::newRow("netmask: setTextToLineEdit takes a mask")
        << netmask << -1 << 0 << 0 << "setTextToLineEdit" << QVariant("255.255.255.0") << QStringList{"255", "255", "255", "0"};
    QTest::newRow("netmask: setTextToLineEdit ignores a gap")
        << netmask << -1 << 0 << 0 << "setTextToLineEdit" << QVariant("255.0.255.0") << held;
    QTest::newRow("netmask: setTextToLineEdit ignores a host address")
        << netmask << -1 << 0 << 0 << "setTextToLineEdit" << QVariant("192.168.1.20") << held;
    QTest::newRow("netmask: setAddress takes a mask as written")
        << netmask << -1 << 0 << 0 << "setAddress" << QVariant("255.255.240.000") << QStringList{"255", "255", "240", "000"};
    QTest::newRow("netmask: setAddress ignores ones after zeros")
        << netmask << -1 << 0 << 0 << "setAddress" << QVariant("0.0.0.255") << held;
    // Empty text is no mask, but it clears the fields instead of being ignored.
    QTest::newRow("netmask: setAddress with an empty text clears")
        << netmask << -1 << 0 << 0 << "setAddress" << QVariant("") << noTexts;
    QTest::newRow("netmask: the property ignores a gap")
        << netmask << -1 << 0 << 0 << "property" << QVariant("255.255.0.255") << held;
    QTest::newRow("netmask: the property takes a mask")
        << netmask << -1 << 0 << 0 << "property" << QVariant("255.128.0.0") << QStringList{"255", "128", "0", "0"};
    // The first octet is the highest byte: FF, FF, FF, 00 gives 255.255.255.0.
    QTest::newRow("netmask: setIPv4Address takes a mask")
        << netmask << -1 << 0 << 0 << "setIPv4Address" << QVariant(0xFFFFFF00u) << QStringList{"255", "255", "255", "0"};
    // C0, A8, 01, 14 are 192, 168, 1 and 20, which is no mask.
    QTest::newRow("netmask: setIPv4Address ignores a host address")
        << netmask << -1 << 0 << 0 << "setIPv4Address" << QVariant(0xC0A80114u) << held;
    // Prefix 0 is a valid mask and writes four zeros; it does not clear the editor.
    QTest::newRow("netmask: setPrefixLength 0")
        << netmask << -1 << 0 << 0 << "setPrefixLength" << QVariant(0) << QStringList{"0", "0", "0", "0"};
    // Twenty ones fill two octets and four bits of the third: 255, 255, 240, 0.
    QTest::newRow("netmask: setPrefixLength 20")
        << netmask << -1 << 0 << 0 << "setPrefixLength" << QVariant(20) << QStringList{"255", "255", "240", "0"};
    QTest::newRow("netmask: setPrefixLength 32")
        << netmask << -1 << 0 << 0 << "setPrefixLength" << QVariant(32) << QStringList{"255", "255", "255", "255"};
    QTest::newRow("netmask: setPrefixLength 33 is ignored")
        << netmask << -1 << 0 << 0 << "setPrefixLength" << QVariant(33) << held;
    QTest::newRow("netmask: setPrefixLength -1 is ignored")
        << netmask << -1 << 0 << 0 << "setPrefixLength" << QVariant(-1) << held;
    // A /4 mask starts with 240, outside field 0's range of 255 to 255, so nothing is written. The
    // /8 in the next row starts with 255 and is taken.
    QTest::newRow("netmask: setPrefixLength keeps to a range")
        << netmask << 0 << 255 << 255 << "setPrefixLength" << QVariant(4) << held;
    QTest::newRow("netmask: setPrefixLength within a range")
        << netmask << 0 << 255 << 255 << "setPrefixLength" << QVariant(8) << QStringList{"255", "0", "0", "0"};
    QTest::newRow("address: setPrefixLength gives the mask's dotted form")
        << address << -1 << 0 << 0 << "setPrefixLength" << QVariant(24) << QStringList{"255", "255", "255", "0"};
    QTest::newRow("address: setIPv4Address")
        << address << -1 << 0 << 0 << "setIPv4Address" << QVariant(0xC0A80114u) << QStringList{"192", "168", "1", "20"};
    QTest::newRow("address: setIPv4Address 0")
        << address << -1 << 0 << 0 << "setIPv4Address" << QVariant(0u) << QStringList{"0", "0", "0", "0"};
    QTest::newRow("address: setIPv4Address all ones")
        << address << -1 << 0 << 0 << "setIPv4Address" << QVariant(0xFFFFFFFFu) << QStringList{"255", "255", "255", "255"};
    QTest::newRow("address: a gap is an address")
        << address << -1 << 0 << 0 << "setTextToLineEdit" << QVariant("255.0.255.0") << QStringList{"255", "0", "255", "0"};
    // One octet out of range refuses the whole address: 192, 168 and 1 are not written either.
    QTest::newRow("range 1-254: setTextToLineEdit ignores 255 in field 3")
        << address << 3 << 1 << 254 << "setTextToLineEdit" << QVariant("192.168.1.255") << held;
    // The range is checked by value, so "000" counts as 0 and is below the minimum.
    QTest::newRow("range 1-254: setTextToLineEdit ignores 0 in field 3")
        << address << 3 << 1 << 254 << "setTextToLineEdit" << QVariant("192.168.1.000") << held;
    QTest::newRow("range 1-254: setTextToLineEdit takes 254")
        << address << 3 << 1 << 254 << "setTextToLineEdit" << QVariant("192.168.1.254") << QStringList{"192", "168", "1", "254"};
    QTest::newRow("range 1-223: setAddress ignores 224 in field 0")
        << address << 0 << 1 << 223 << "setAddress" << QVariant("224.0.0.1") << held;
    QTest::newRow("range 1-254: setIPv4Address ignores .0")
        << address << 3 << 1 << 254 << "setIPv4Address" << QVariant(0xC0A80100u) << held;
    QTest::newRow("range 1-254: the property ignores .255")
        << address << 3 << 1 << 254 << "property" << QVariant("10.0.0.255") << held;
    // Clearing works even though an empty field holds no value of the range.
    QTest::newRow("range 1-254: setAddress with an empty text clears")
        << address << 3 << 1 << 254 << "setAddress" << QVariant("") << noTexts;
    // clang-format on
}

// Makes the row's call on a visible, focused editor and checks texts, signal, focus and the
// absence of a box.
void tst_NetworkForm::setters()
{
    QFETCH(int, mode);
    QFETCH(int, rangeField);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, call);
    QFETCH(QVariant, argument);
    QFETCH(QStringList, textsAfter);

    HostWindow w;
    WarningCloser closer(&w);
    setTexts(w.fields, {"9", "9", "9", "9"});
    w.editor->setMode(Dotquad::Mode(mode));
    if (rangeField >= 0)
        w.editor->setFieldRange(rangeField, minimum, maximum);
    QVERIFY(w.showAndFocus(1));
    // Created after the setup, so only signals of the call under test are counted.
    QSignalSpy spy(w.editor, &Dotquad::sigTextChanged);

    if (call == QLatin1String("setTextToLineEdit"))
        w.editor->setTextToLineEdit(argument.toString());
    else if (call == QLatin1String("setAddress"))
        w.editor->setAddress(argument.toString());
    else if (call == QLatin1String("property"))
        QVERIFY(w.editor->setProperty("address", argument));
    else if (call == QLatin1String("setIPv4Address"))
        w.editor->setIPv4Address(argument.toUInt());
    else if (call == QLatin1String("setPrefixLength"))
        w.editor->setPrefixLength(argument.toInt());
    else
        QFAIL("unknown call");

    QCOMPARE(textsOf(w.fields), textsAfter);
    // sigTextChanged must come exactly when the texts changed: an ignored call is silent.
    QCOMPARE(spy.isEmpty(), textsAfter == QStringList({"9", "9", "9", "9"}));
    QCOMPARE(QApplication::focusWidget(), w.fields.at(1)); // a host call never moves the focus
    QTest::qWait(20);
    QCOMPARE(closer.seen.size(), 0); // nor is it checked
}

void tst_NetworkForm::switchingModeKeepsTexts()
{
    HostWindow w;
    w.editor->setTextToLineEdit(QStringLiteral("255.0.255.0"));
    QSignalSpy spy(w.editor, &Dotquad::sigTextChanged);
    // Goes through the property system, as a form or style tool would; setProperty() returns true
    // only for a declared property that accepts the value.
    QVERIFY(w.editor->setProperty("mode", QVariant::fromValue(Dotquad::NetmaskMode)));
    QCOMPARE(w.editor->property("mode").value<Dotquad::Mode>(), Dotquad::NetmaskMode);
    QCOMPARE(textsOf(w.fields), QStringList({"255", "0", "255", "0"}));
    QCOMPARE(w.editor->getTextFromLineEdit(), QStringLiteral("255.0.255.0"));
    QCOMPARE(w.editor->address(), QString());
    QVERIFY(!w.editor->hasAcceptableInput());
    // 0 is also the number of 0.0.0.0. Only the ok argument, used in the tests below, tells the
    // two apart.
    QCOMPARE(w.editor->toIPv4Address(), 0u);
    QVERIFY(spy.isEmpty());

    w.editor->setMode(Dotquad::AddressMode);
    QCOMPARE(w.editor->mode(), Dotquad::AddressMode);
    QCOMPARE(w.editor->address(), QStringLiteral("255.0.255.0"));
    QVERIFY(w.editor->hasAcceptableInput());
    QVERIFY(spy.isEmpty());
}

// The rules of setFieldRange(): the field is 0 to 3 and 0 <= minimum <= maximum <= 255. A call
// outside them changes nothing.
void tst_NetworkForm::fieldRanges()
{
    Dotquad editor;
    for (int f = 0; f < 4; ++f) {
        QCOMPARE(editor.fieldMinimum(f), 0);
        QCOMPARE(editor.fieldMaximum(f), 255);
    }
    // A field that does not exist gives -1, which no valid bound can be.
    for (int f : {-1, 4, 100}) {
        QCOMPARE(editor.fieldMinimum(f), -1);
        QCOMPARE(editor.fieldMaximum(f), -1);
    }
    editor.setFieldRange(3, 1, 254);
    QCOMPARE(editor.fieldMinimum(3), 1);
    QCOMPARE(editor.fieldMaximum(3), 254);
    QCOMPARE(editor.fieldMinimum(2), 0);
    // Minimum and maximum may be equal, which leaves the field a single value.
    editor.setFieldRange(2, 7, 7);
    QCOMPARE(editor.fieldMinimum(2), 7);
    QCOMPARE(editor.fieldMaximum(2), 7);

    // Ignored calls leave every field as it was.
    const struct
    {
        // In turn: two fields that do not exist, a minimum below 0, a maximum above 255, bounds in
        // the wrong order, and two negative bounds.
        int field, minimum, maximum;
    } ignored[] = {{-1, 1, 2}, {4, 1, 2}, {3, -1, 10}, {3, 10, 256}, {3, 20, 10}, {3, -5, -1}};
    for (const auto &call : ignored) {
        editor.setFieldRange(call.field, call.minimum, call.maximum);
        QCOMPARE(editor.fieldMinimum(3), 1);
        QCOMPARE(editor.fieldMaximum(3), 254);
        QCOMPARE(editor.fieldMinimum(2), 7);
    }
    editor.setFieldRange(3, 0, 255);
    QCOMPARE(editor.fieldMinimum(3), 0);
    QCOMPARE(editor.fieldMaximum(3), 255);
    // 7 is the one value field 2 still allows, and 255 shows that field 3 really has its full
    // range back.
    editor.setTextToLineEdit(QStringLiteral("1.2.7.255"));
    QCOMPARE(editor.address(), QStringLiteral("1.2.7.255"));
}

// A range set later does not touch a text already there. The address merely stops counting as
// valid until the range admits 255 again.
void tst_NetworkForm::narrowedRangeKeepsTexts()
{
    HostWindow w;
    // Has to come before the range: afterwards the setter would ignore an address ending in 255.
    w.editor->setTextToLineEdit(QStringLiteral("192.168.1.255"));
    QSignalSpy spy(w.editor, &Dotquad::sigTextChanged);
    w.editor->setFieldRange(3, 1, 254);
    QCOMPARE(textsOf(w.fields), QStringList({"192", "168", "1", "255"}));
    QVERIFY(spy.isEmpty());
    QCOMPARE(w.editor->address(), QString());
    QVERIFY(!w.editor->hasAcceptableInput());
    // Starts as true, so the check below passes only if toIPv4Address() writes false into it.
    bool ok = true;
    QCOMPARE(w.editor->toIPv4Address(&ok), 0u);
    QVERIFY(!ok);
    w.editor->setFieldRange(3, 1, 255);
    QCOMPARE(w.editor->address(), QStringLiteral("192.168.1.255"));
    QVERIFY(w.editor->hasAcceptableInput());
}

// toIPv4Address() is QHostAddress's number, on generated addresses in any spelling the fields take.
void tst_NetworkForm::numbersAgreeWithQHostAddress()
{
    Dotquad editor;
    bool ok = true;
    QCOMPARE(editor.toIPv4Address(&ok), 0u);
    QVERIFY(!ok);
    QCOMPARE(editor.toIPv4Address(), 0u);
    // A leading zero does not mean octal: "010" is ten, hence 0x0A in the highest byte.
    editor.setTextToLineEdit(QStringLiteral("010.0.0.1"));
    QCOMPARE(editor.toIPv4Address(&ok), 0x0A000001u);
    QVERIFY(ok);

    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    QRandomGenerator rng(18);
    for (int i = 0; i < 2000; ++i) {
        const quint32 number = rng.generate();
        QStringList octets;
        // From the highest byte down, as the first octet of the dotted form is the highest one.
        for (int shift = 24; shift >= 0; shift -= 8) {
            const int value = (number >> shift) & 0xFF;
            // Each octet is padded to three digits or left alone at random, so 7 is written as
            // "007" or "7", and one address can mix both.
            octets << QString::number(value).rightJustified(rng.bounded(2) ? 3 : 0, u'0');
        }
        const QString written = octets.join(QLatin1Char('.'));
        editor.setTextToLineEdit(written);
        // Built from address(), which gives the octets without leading zeros, and not from the
        // padded text.
        const QHostAddress host(editor.address());
        QCOMPARE(host.protocol(), QAbstractSocket::IPv4Protocol);
        QCOMPARE(editor.toIPv4Address(&ok), host.toIPv4Address());
        QVERIFY(ok);
        // Compared with the generated number as well, so a mistake shared by address() and
        // toIPv4Address() would still show.
        QCOMPARE(editor.toIPv4Address(), number);

        // A new editor, so the result comes from setIPv4Address() alone and not from texts left by
        // the setter above.
        Dotquad other;
        other.setIPv4Address(number);
        QCOMPARE(other.address(), QHostAddress(number).toString());
    }
}

// Every prefix gives its mask and reads back, in either mode; every other number is no mask.
void tst_NetworkForm::prefixLengthsRoundTrip()
{
    for (const Dotquad::Mode mode : {Dotquad::AddressMode, Dotquad::NetmaskMode}) {
        Dotquad editor;
        editor.setMode(mode);
        for (int prefix = 0; prefix <= 32; ++prefix) {
            editor.setPrefixLength(prefix);
            QCOMPARE(editor.prefixLength(), prefix);
            // Prefix 0 is treated apart because shifting a 32-bit value by 32 is undefined in C++.
            // For 20 the shift is 12 and gives 0xFFFFF000, which is 255.255.240.0.
            const quint32 mask = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
            QCOMPARE(editor.toIPv4Address(), mask);
            QCOMPARE(editor.address(), QHostAddress(mask).toString());
        }
    }
    QRandomGenerator rng(24);
    Dotquad editor;
    for (int i = 0; i < 2000; ++i) {
        const quint32 number = rng.generate();
        // This editor stays in address mode on purpose: in netmask mode a number that is no mask
        // would be ignored and the previous texts would be read.
        editor.setIPv4Address(number);
        // A mask's complement plus one is a power of two.
        const quint32 zeros = ~number;
        const bool contiguous = (zeros & (zeros + 1)) == 0;
        QCOMPARE(editor.prefixLength() >= 0, contiguous);
    }
}

// The demo's form: an address pasted with its prefix fills the netmask beside it.
void tst_NetworkForm::cidrPasteFillsTheNetmask()
{
    HostWindow w;
    // Owned by the window, which deletes it when the test ends.
    auto *netmask = new Dotquad(&w);
    w.layout()->addWidget(netmask);
    netmask->setMode(Dotquad::NetmaskMode);
    // The signal carries the prefix as a number, so it fits the setter without a slot in between.
    QObject::connect(w.editor, &Dotquad::prefixPasted, netmask, &Dotquad::setPrefixLength);
    QSignalSpy prefixes(w.editor, &Dotquad::prefixPasted);
    QSignalSpy masks(netmask, &Dotquad::sigTextChanged);
    // The paste starts in field 1, yet the address must fill the editor from field 0.
    QVERIFY(w.showAndFocus(1));

    QGuiApplication::clipboard()->setText(QStringLiteral("192.168.1.20/24"));
    QVERIFY(keyToFocus(Qt::Key_V, Qt::ControlModifier));

    QCOMPARE(w.editor->address(), QStringLiteral("192.168.1.20"));
    QCOMPARE(prefixes.count(), 1);
    QCOMPARE(prefixes.at(0).at(0).toInt(), 24);
    QCOMPARE(netmask->address(), QStringLiteral("255.255.255.0"));
    QCOMPARE(netmask->prefixLength(), 24);
    // Four texts change from empty, with one signal for each field.
    QCOMPARE(masks.count(), 4);
    // The paste leaves the focus in the last field, and filling the netmask does not take it away.
    QCOMPARE(QApplication::focusWidget(), w.fields.at(3));
}

// Runs each case in each warning style, because the signal and the replacement must be the same
// whether or not a box is shown.
void tst_NetworkForm::wholeNetmaskRefused_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("finish"); // "tab", "click" or "return"
    QTest::addColumn<int>("field"); // the field octetRejected names; -1: no refusal
    QTest::addColumn<QString>("after");

    const struct
    {
        const char *name;
        const char *typed;
        const char *finish;
        int field;
        const char *after;
    } cases[] = {
            {"a gap, Tab out of the editor", "255.0.255.0", "tab", 2, "255.0.0.0"},
            {"a gap, a click outside", "255.0.255.0", "click", 2, "255.0.0.0"},
            {"a gap, Return", "255.0.255.0", "return", 2, "255.0.0.0"},
            {"ones after the first zero bits", "255.128.255.0", "return", 2, "255.128.0.0"},
            {"a one in the last field", "0.0.0.128", "tab", 3, "0.0.0.0"},
            {"a contiguous mask passes", "255.255.192.0", "return", -1, "255.255.192.0"},
    };
    for (const auto &style : warningStyles) {
        for (const auto &c : cases) {
            QTest::addRow("%s: %s", style.name, c.name)
                    << int(style.style) << c.typed << c.finish << c.field << c.after;
        }
    }
}

// Four mask octets that form no mask are told once the person is done with the editor:
// octetRejected for the field that breaks the order, the warning in the style's way, and the
// mask of the leading ones in their place.
void tst_NetworkForm::wholeNetmaskRefused()
{
    QFETCH(int, style);
    QFETCH(QString, typed);
    QFETCH(QString, finish);
    QFETCH(int, field);
    QFETCH(QString, after);

    HostWindow w;
    w.editor->setMode(Dotquad::NetmaskMode);
    w.editor->setWarningStyle(Dotquad::WarningStyle(style));
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(0));
    QSignalSpy rejected(w.editor, &Dotquad::octetRejected);
    QSignalSpy finished(w.editor, &QLineEdit::editingFinished);
    // The third digit of 255 already moves the focus on, so the period typed after it must not
    // skip a field, whereas after a single 0 the period does the moving.
    typeKeys(typed);
    // Every octet typed here is a mask octet, so nothing is refused field by field. The mask as a
    // whole is judged only when the person leaves or presses Return.
    QCOMPARE(rejected.count(), 0);
    if (finish == QLatin1String("tab")) {
        // Tab goes from field to field, so how many are needed depends on where the typing ended.
        // Moves inside the editor must not trigger the check of the whole mask.
        while (QApplication::focusWidget() != w.after)
            QVERIFY(keyToFocus(Qt::Key_Tab));
    } else if (finish == QLatin1String("click")) {
        QTest::mouseClick(w.after, Qt::LeftButton);
    } else {
        QVERIFY(keyToFocus(Qt::Key_Return));
    }

    // Names the whole mask as typed, not the octet that breaks it.
    const QString message = QStringLiteral("%1 is not a valid netmask. The ones must come first, "
                                           "as in 255.255.255.0.").arg(typed);
    QTRY_COMPARE(textsOf(w.fields).join(QLatin1Char('.')), after);
    // Time for a second signal or a late box, so that the exact counts below mean something.
    QTest::qWait(20);
    QCOMPARE(rejected.count(), field < 0 ? 0 : 1);
    if (field >= 0) {
        QCOMPARE(rejected.at(0).at(0).toInt(), field);
        // The second argument is the whole typed mask here, though the first names a single field.
        QCOMPARE(rejected.at(0).at(1).toString(), typed);
        QCOMPARE(rejected.at(0).at(2).toString(), message);
    }
    // Only the dialog style opens a box; in the other styles the signal and the replacement are
    // all this test looks at.
    const bool boxed = field >= 0 && style == Dotquad::DialogWarning;
    QCOMPARE(closer.seen.size(), boxed ? 1 : 0);
    if (boxed) {
        QCOMPARE(closer.seen.at(0).title, QStringLiteral("Error"));
        QCOMPARE(closer.seen.at(0).text, message);
    }
    // In netmask mode address() is empty for anything but a mask, so this also proves that the
    // replacement is one.
    QCOMPARE(w.editor->address(), after);
    // A refused Return finishes nothing; the next one finishes the replacement.
    if (finish == QLatin1String("return")) {
        QCOMPARE(finished.count(), field < 0 ? 1 : 0);
        if (field >= 0) {
            // The box may have taken the activation from the window, so the focus has to be back
            // in the editor before Return is sent again.
            reactivate(&w);
            QTRY_VERIFY(w.editor->hasFocus());
            QVERIFY(keyToFocus(Qt::Key_Return));
            QCOMPARE(finished.count(), 1);
        }
    }
}

// Supplies main() with a QApplication. The class is declared in a .cpp file, so its moc output has
// to be included at the end.
QTEST_MAIN(tst_NetworkForm)
#include "tst_networkform.moc"
