// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What the person's keys do to an editor, decided by the controller alone: the table of
// controllertable.h run against a front end of plain strings, with the widget's options and
// with Qt Quick's. No window.

#include "addressmodel.h"
#include "controllertable.h"
#include "fieldcontroller.h"
#include "ipv6model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

// Four fields of plain text, as a line edit with its cursor at the end keeps them: a digit
// replaces the selection or is appended, Backspace takes the selection or the last character.
class FakeFrontEnd : public QObject, public AddressModel::View, public FieldController::FrontEnd
{
public:
    // The fake hands itself to both as their view and front end. Members are built in the order
    // they are declared, so texts and the rest do not exist yet while these two constructors run:
    // a call back from either would reach strings that are not built.
    explicit FakeFrontEnd(const FieldController::Options &options)
        : model(this, this)
        , controller(&model, this, this, options)
    {
    }

    // The controller's constructor takes this member's address, so the model must stay declared
    // above it. The same order lets the model outlive the controller on destruction.
    AddressModel model;
    FieldController controller;
    QString texts[4];
    bool selected[4] = {};
    int focus = 0;
    int rejections = 0;
    // "tip@1", "dialog@0", "finished@3", in the order they came.
    QStringList log;
    // With the dialog in the editor: whether it is open.
    bool dialogOpen = false;

    // Empty fields keep their dots, so 300 alone in field 0 reads "300...".
    QString shown() const
    {
        return QStringList {texts[0], texts[1], texts[2], texts[3]}.join(QLatin1Char('.'));
    }

    // One token: a digit or separator typed, or a named key.
    void press(const QString &token)
    {
        static const QHash<QString, int> named = {
                {QStringLiteral("<bs>"), Qt::Key_Backspace},
                {QStringLiteral("<left>"), Qt::Key_Left},
                {QStringLiteral("<right>"), Qt::Key_Right},
                {QStringLiteral("<ret>"), Qt::Key_Return},
                {QStringLiteral("<enter>"), Qt::Key_Enter},
                {QStringLiteral("<tab>"), Qt::Key_Tab},
                {QStringLiteral("<esc>"), Qt::Key_Escape},
        };
        // value() gives 0 for a token outside the table. No key in the table is 0, so !key below
        // means a typed character.
        int key = named.value(token);
        Qt::KeyboardModifiers modifiers;
        QString text;
        // Paste is sent as Shift+Insert and copy as Ctrl+C, both without text: the key and its
        // modifier alone tell the controller what was asked.
        if (token == QLatin1String("<paste>")) {
            key = Qt::Key_Insert;
            modifiers = Qt::ShiftModifier;
        } else if (token == QLatin1String("<copy>")) {
            key = Qt::Key_C;
            modifiers = Qt::ControlModifier;
        } else if (!key) {
            // A digit's key is counted up from Qt::Key_0, so "7" gives Qt::Key_7. A token that is
            // no digit, dot or comma would get Qt::Key_0 with its own text, because toInt() gives
            // 0 for it.
            text = token;
            key = token == QLatin1String(".")     ? Qt::Key_Period
                    : token == QLatin1String(",") ? Qt::Key_Comma
                                                  : Qt::Key_0 + token.toInt();
        }
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        // A Tab that the controller leaves alone would move on to the next widget in a window.
        // There is none here, so the log records it.
        if (!controller.keyPress(focus, &down) && key == Qt::Key_Tab)
            log << QStringLiteral("tab-out");
        // The focus is read a second time because the press may have moved it. A dot pressed in
        // field 0 that moves on is released in field 1, as a window would deliver it.
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        controller.keyRelease(focus, &up);
    }

    // Splits the keys into tokens: a character stands alone unless it opens a "<", which collects
    // up to its ">". "5.<bs>" is thus three presses. The event loop turns once, after the last key
    // and not between keys, so a test that needs queued work done halfway must call type() twice.
    void type(const QString &keys)
    {
        QString token;
        for (const QChar c : keys) {
            token += c;
            if (token.startsWith(QLatin1Char('<')) && c != QLatin1Char('>'))
                continue;
            press(token);
            token.clear();
        }
        // Entries completed outside a key, and the leave checks, come on the next turn.
        QCoreApplication::processEvents();
    }

    // FieldController::FrontEnd
    bool hasSelectedText(int field) const override
    {
        // As in a line edit, selecting all of an empty field selects nothing, so the flag alone is
        // not enough.
        return selected[field] && !texts[field].isEmpty();
    }
    bool hasFocus(int field) const override { return focus == field; }
    void focusField(int field, Qt::FocusReason, FieldController::Selection selection) override
    {
        // The focus changes before the controller hears of it, so hasFocus() is already false for
        // the field left when focusLeft() runs. A call for the field that has the focus reports no
        // leave, only the entry. The selection flag is cleared for CursorAtEnd and otherwise stays
        // as focusEntered() and earlier calls left it.
        const int left = focus;
        focus = field;
        if (left != field)
            controller.focusLeft(left, true, false);
        controller.focusEntered(field);
        if (selection == FieldController::Selection::CursorAtEnd)
            selected[field] = false;
    }
    void selectAll(int field) override { selected[field] = true; }
    void forward(int field, QEvent *event) override
    {
        // Releases come through here too, but a line edit changes its text on the press alone.
        if (event->type() != QEvent::KeyPress)
            return;
        const auto *key = static_cast<QKeyEvent *>(event);
        QString text = texts[field];
        if (key->key() == Qt::Key_Backspace) {
            if (hasSelectedText(field))
                text.clear();
            else
                text.chop(1);
        } else if (key->text().size() == 1 && key->text().at(0).isDigit()) {
            // With "19" selected, a typed 7 leaves "7"; with the cursor at the end it gives "197"
            // if the field is wide enough. In a full field without a selection the digit is
            // dropped.
            if (hasSelectedText(field))
                text = key->text();
            else if (text.size() < model.fieldWidth())
                text += key->text();
        }
        // Any forwarded press drops the selection, even one that changes no text. The return that
        // follows keeps such a press from being reported as an edit.
        selected[field] = false;
        if (text == texts[field])
            return;
        // The new text is stored before the calls because both may come back and ask for it or
        // replace it. The model hears first, then the controller. The local copy still holds what
        // was typed, even if the model has called showText() in between.
        texts[field] = text;
        model.fieldChanged(field, text);
        controller.edited(field, text);
    }
    void repairCursor(int) override { }
    void showWarning(AddressModel::WarningStyle style, int field, const QString &) override
    {
        // Both kinds are logged, but only a dialog under the dialogInEditor option counts as open.
        // With the widget's options the dialog leaves its log entry and nothing that has to be
        // closed.
        log << QStringLiteral("%1@%2")
                        .arg(style == AddressModel::DialogWarning ? QStringLiteral("dialog")
                                                                  : QStringLiteral("tip"))
                        .arg(field);
        dialogOpen = style == AddressModel::DialogWarning && controller.options().dialogInEditor;
    }
    void hideWarning() override { }
    void closeWarning() override
    {
        // The flag falls first, so whatever the controller does in warningClosed() meets a front
        // end whose dialog is gone.
        dialogOpen = false;
        controller.warningClosed();
    }
    void finish(int field, QKeyEvent *returnKey) override
    {
        // Only a finish that carries the Return or Enter event is logged; one without a key leaves
        // no trace in the log.
        if (returnKey)
            log << QStringLiteral("finished@%1").arg(field);
    }

    // AddressModel::View
    void showText(int field, const QString &text) override
    {
        // A text set by the program reaches the model but not controller.edited(), which is for
        // the person's typing. QLineEdit draws the same line between textChanged and textEdited.
        texts[field] = text;
        selected[field] = false;
        model.fieldChanged(field, text);
    }
    void textShown(int) override { }
    void addressChanged(const QString &) override { }
    void octetRejected(int, const QString &, const QString &, AddressModel::Source) override
    {
        // Counted apart from showWarning(), so a test can tell a refused octet from a warning
        // shown for it.
        ++rejections;
    }
    void prefixPasted(int) override { }
    void modeChanged() override { }
    void warningStyleChanged() override { }
    void readOnlyChanged() override { }
};

// Eight groups of plain text on the IPv6 model: every printable key and Backspace is the
// model's, so the fields change only through showText().
class FakeIpv6FrontEnd : public QObject, public Ipv6Model::View, public FieldController::FrontEnd
{
public:
    explicit FakeIpv6FrontEnd(const FieldController::Options &options)
        : model(this, this)
        , controller(&model, this, this, options)
    {
    }

    // As in FakeFrontEnd, the model stays above the controller that takes its address.
    Ipv6Model model;
    FieldController controller;
    QString texts[8];
    bool selected[8] = {};
    int focus = 0;
    // The last address announced. It starts empty, so a row that expects no address also passes
    // when addressChanged() never came.
    QString address;

    // Empty groups show as runs of blanks: "12" in the first group alone is followed by seven.
    QString shown() const
    {
        QStringList all;
        for (const QString &text : texts)
            all.append(text);
        return all.join(QLatin1Char(' '));
    }

    // Named keys are matched in place. Each branch adds one less than the name's length to i,
    // since the loop adds the last step: "<bs>" has four characters, so i grows by 3 and then by
    // 1.
    void type(const QString &keys)
    {
        for (int i = 0; i < keys.size(); ++i) {
            int key = 0;
            QString text;
            if (keys.mid(i, 4) == QLatin1String("<bs>")) {
                key = Qt::Key_Backspace;
                i += 3;
            } else if (keys.mid(i, 6) == QLatin1String("<left>")) {
                key = Qt::Key_Left;
                i += 5;
            } else if (keys.mid(i, 7) == QLatin1String("<right>")) {
                key = Qt::Key_Right;
                i += 6;
            } else {
                text = keys.at(i);
                // Qt's codes for letters and digits are those of the upper-case characters, so "a"
                // is sent as Qt::Key_A while the text keeps the case that was typed.
                key = text == QLatin1String(":") ? Qt::Key_Colon : text.toUpper().at(0).unicode();
            }
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
            controller.keyPress(focus, &down);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
            controller.keyRelease(focus, &up);
        }
        QCoreApplication::processEvents();
    }

    bool hasSelectedText(int field) const override
    {
        return selected[field] && !texts[field].isEmpty();
    }
    bool hasFocus(int field) const override { return focus == field; }
    void focusField(int field, Qt::FocusReason, FieldController::Selection selection) override
    {
        // Unlike in FakeFrontEnd, the flag is set last and for either outcome, so the requested
        // selection overrides anything focusEntered() did. As there, the old field is left only if
        // the focus really moves.
        const int left = focus;
        focus = field;
        if (left != field)
            controller.focusLeft(left, true, false);
        controller.focusEntered(field);
        selected[field] = selection != FieldController::Selection::CursorAtEnd;
    }
    void selectAll(int field) override { selected[field] = true; }
    void forward(int, QEvent *) override { }
    void repairCursor(int) override { }
    void showWarning(FieldModel::WarningStyle, int, const QString &) override { }
    void hideWarning() override { }
    void closeWarning() override { }
    void finish(int, QKeyEvent *) override { }

    void showText(int field, const QString &text) override
    {
        // Stored before the model is told, so that a call back finds the new text. The selection
        // flag is left as it was.
        texts[field] = text;
        model.fieldChanged(field, text);
    }
    void textShown(int) override { }
    void addressChanged(const QString &now) override { address = now; }
    void groupRejected(int, const QString &, const QString &, FieldModel::Source) override { }
    void prefixPasted(int) override { }
    void zonePasted(const QString &) override { }
    void warningStyleChanged() override { }
    void readOnlyChanged() override { }
};

// Any name but "quick" gets the widget's options, a misspelt one included. What is not set here
// keeps the default of Options.
FieldController::Options optionsOf(const QString &frontEnd)
{
    FieldController::Options options;
    if (frontEnd == QLatin1String("quick")) {
        options.enterMovesOn = true;
        options.dialogInEditor = true;
    } else {
        options.tipAfterKeyRelease = true;
    }
    return options;
}

} // namespace

// Every row, and every front end within a row, gets a fresh fake, so nothing but the clipboard
// passes from one to the next.
class tst_FieldController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data();
    void keys();
    void dialogInEditorTakesTheKeys();
    void ipv6Keys_data();
    void ipv6Keys();
};

void tst_FieldController::keys_data()
{
    QTest::addColumn<QString>("frontEnd");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("focus");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("rejections");
    QTest::addColumn<QString>("log");
    // The values must be streamed in the order and with the types of the columns above; Qt Test
    // checks this only at run time.
    for (const ControllerRow &row : controllerRows)
        QTest::newRow(row.name) << row.frontEnd << row.rule << row.clipboard << row.keys
                                << row.texts << row.focus << row.selected << row.rejections
                                << row.log;
}

void tst_FieldController::keys()
{
    QFETCH(QString, frontEnd);
    QFETCH(QString, rule);
    QFETCH(QString, clipboard);
    QFETCH(QString, keys);
    QFETCH(QString, texts);
    QFETCH(int, focus);
    QFETCH(bool, selected);
    QFETCH(int, rejections);
    QFETCH(QString, log);

    // A "both" row expects the same texts, focus and log from the two sets of options.
    const QStringList frontEnds = frontEnd == QLatin1String("both")
            ? QStringList {QStringLiteral("widget"), QStringLiteral("quick")}
            : QStringList {frontEnd};
    for (const QString &each : frontEnds) {
        FakeFrontEnd fake(optionsOf(each));
        // Rules are searched for as parts of the text, so one row can ask for netmask and tip
        // together. The range rule must be the whole text. An empty rule leaves the model's
        // defaults.
        if (rule.contains(QLatin1String("netmask")))
            fake.model.setMode(AddressRules::Mode::Netmask);
        if (rule.contains(QLatin1String("tip")))
            fake.model.setWarningStyle(AddressModel::ToolTipWarning);
        if (rule.contains(QLatin1String("none")))
            fake.model.setWarningStyle(AddressModel::NoWarning);
        if (rule == QLatin1String("range1"))
            fake.model.setRange(1, 10, 100);
        // Set for each front end, even to an empty text: a copy made in the round before would
        // otherwise be what the next paste reads.
        QGuiApplication::clipboard()->setText(clipboard);
        fake.type(keys);
        // The dialog in the editor is closed by a person's Return, as its OK.
        if (fake.dialogOpen)
            fake.type(QStringLiteral("<ret>"));
        // Names the front end in a failure. QVERIFY2 returns from the function, so after a failure
        // with the widget's options Qt Quick's are not tried for that row.
        const QByteArray where = each.toLatin1();
        QVERIFY2(!fake.dialogOpen, where);
        QVERIFY2(fake.shown() == texts, qPrintable(each + QLatin1String(": ") + fake.shown()));
        QVERIFY2(fake.focus == focus, where);
        QVERIFY2(fake.hasSelectedText(fake.focus) == selected, where);
        QVERIFY2(fake.rejections == rejections, where);
        QVERIFY2(fake.log.join(QLatin1Char(' ')) == log,
                 qPrintable(each + QLatin1String(": ") + fake.log.join(QLatin1Char(' '))));
    }
}

// Qt Quick's dialog stays open inside the field: the keys are its own up to the one that closes
// it, and the replacement and the move on wait for that.
void tst_FieldController::dialogInEditorTakesTheKeys()
{
    FakeFrontEnd fake(optionsOf(QStringLiteral("quick")));
    fake.type(QStringLiteral("300"));
    QVERIFY(fake.dialogOpen);
    QCOMPARE(fake.shown(), QStringLiteral("300..."));
    // A digit, a separator, Backspace and an arrow: none may reach the text or move the focus
    // while the dialog is open.
    fake.type(QStringLiteral("5.<bs><right>"));
    QCOMPARE(fake.shown(), QStringLiteral("300..."));
    QCOMPARE(fake.focus, 0);
    // Escape closes the dialog, and only then does 300 become 255 and the focus go to field 1. The
    // single rejection shows that the keys typed in between were not judged as octets.
    fake.type(QStringLiteral("<esc>"));
    QVERIFY(!fake.dialogOpen);
    QCOMPARE(fake.shown(), QStringLiteral("255..."));
    QCOMPARE(fake.focus, 1);
    QCOMPARE(fake.rejections, 1);
}

// The IPv6 model on the same controller: the keys spell the text, the controller moves the
// focus where the typing says, and a move of the person's settles what the fields show.
void tst_FieldController::ipv6Keys_data()
{
    QTest::addColumn<QString>("frontEnd");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("address");

    struct Row
    {
        const char *name;
        const char *keys;
        const char *fields;
        int focus;
        const char *address;
    };
    // In "a move settles the zeros", 2 lands in the last group, and Left fills the groups under
    // "::" with 0 and goes to group 6. The 3 is added behind that 0: the field shows "03", and the
    // address reads 1::3:2. In "a colon moves on", Left returns to a group with text, so the
    // second colon leads forward again.
    const Row rows[] = {
            {"full", "2001:db8:85a3:0:0:8a2e:370:7334", "2001 db8 85a3 0 0 8a2e 370 7334", 7,
             "2001:db8:85a3::8a2e:370:7334"},
            {"digits only", "20010db885a3000000008a2e03707334",
             "2001 0db8 85a3 0000 0000 8a2e 0370 7334", 7, "2001:db8:85a3::8a2e:370:7334"},
            {"2001:db8::1", "2001:db8::1", "2001 db8 0 0 0 0 0 1", 7, "2001:db8::1"},
            {"2001::1", "2001::1", "2001 0 0 0 0 0 0 1", 7, "2001::1"},
            {"fe80::1:2", "fe80::1:2", "fe80 0 0 0 0 0 1 2", 7, "fe80::1:2"},
            {"::1", "::1", "0 0 0 0 0 0 0 1", 7, "::1"},
            {"::", "::", "0 0 0 0 0 0 0 0", 7, "::"},
            {"2001:db8::", "2001:db8::", "2001 db8 0 0 0 0 0 0", 7, "2001:db8::"},
            {"1::2:3:4:5:6:7", "1::2:3:4:5:6:7", "1 0 2 3 4 5 6 7", 7, "1:0:2:3:4:5:6:7"},
            {"an eighth group after :: refused", "1::2:3:4:5:6:7:8", "1 0 2 3 4 5 6 7", 7,
             "1:0:2:3:4:5:6:7"},
            {"a dot and a letter refused", "1.g2", "12       ", 0, ""},
            {"a colon moves on from a group with text", "1:<left>:", "1       ", 1, ""},
            {"a colon on an empty group refused", "1<right>:", "1       ", 1, ""},
            {"Backspace takes back ::", "1::<bs>2", "1 2      ", 1, ""},
            {"a move settles the zeros", "1::2<left>3", "1 0 0 0 0 0 03 2", 6, "1::3:2"},
    };
    // The IPv6 rows hold for both sets of options, so each is added twice under a name that tells
    // them apart.
    for (const char *frontEnd : {"widget", "quick"}) {
        for (const Row &row : rows) {
            QTest::addRow("%s: %s", frontEnd, row.name)
                    << QString::fromLatin1(frontEnd) << QString::fromLatin1(row.keys)
                    << QString::fromLatin1(row.fields) << row.focus
                    << QString::fromLatin1(row.address);
        }
    }
}

void tst_FieldController::ipv6Keys()
{
    QFETCH(QString, frontEnd);
    QFETCH(QString, keys);
    QFETCH(QString, fields);
    QFETCH(int, focus);
    QFETCH(QString, address);
    FakeIpv6FrontEnd front(optionsOf(frontEnd));
    front.type(keys);
    QCOMPARE(front.shown(), fields);
    QCOMPARE(front.focus, focus);
    // The announced address and the one the model gives when asked must agree, which catches a
    // change that was not reported.
    QCOMPARE(front.address, address);
    QCOMPARE(front.model.address(), address);
}

// The clipboard needs a GUI application, which this macro creates before it runs the tests.
QTEST_MAIN(tst_FieldController)
#include "tst_fieldcontroller.moc"
