// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What the widget and the Qt Quick field do alike, each table driven through both, as a person
// uses them: the controller's table of keys, the replacement of a refused entry once the rules
// changed with its warning open, and a pasted text that holds no address; for IPv6, the keys
// read as the text they spell, pastes and their refusals, through Dotquad6 and Dotquad6Field.

#include "controllertable.h"
#include "dotquadtest.h"
#include "quickfieldtest.h"

#include <dotquad6.h>
#include <dotquad6field.h>

#include <QClipboard>
#include <QSignalSpy>
#include <QToolTip>

#include <memory>

namespace {

// One front end, driven as a person and a host drive it.
class FrontEnd
{
public:
    // The tests own a front end through a pointer to this base, so the derived window, spy and
    // closer are destroyed through it.
    virtual ~FrontEnd() = default;
    // False when the window did not become active or the octet did not take the focus. Keys go to
    // whatever has the focus, so a test has to verify this before it types or pastes.
    virtual bool showAndFocus(int octet) = 0;
    // "netmask", "address" or a range such as "0:1-100", as the host sets it.
    virtual void setRule(const QString &rule) = 0;
    virtual void setAddress(const QString &address) = 0;
    virtual QStringList texts() const = 0;
    virtual QString address() const = 0;
    // Refusals signalled since the front end was built. Nothing resets the count, so each test
    // starts with a new front end.
    virtual int rejections() const = 0;
    // Types `keys` into the focused octet; `whileOpen` runs while the warning dialog they
    // bring is open, which a person then closes. The number of dialogs seen.
    virtual int typeWithWarning(const QString &keys, const std::function<void()> &whileOpen) = 0;
    virtual void pasteKey(const QString &clipboard) = 0;
    // 0 for a dialog, 1 for a tool tip, 2 for none, as both front ends number them.
    virtual void setWarningStyle(int style) = 0;
    // Presses one of controllertable.h's keys in the focused octet.
    virtual void press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text) = 0;
    // Closes a dialog still open, as OK does; the number of dialogs seen.
    virtual int closeDialogs() = 0;
    // The index of the octet that has the focus, or -1 when none of them has it.
    virtual int focusedOctet() const = 0;
    virtual bool hasSelectedText(int octet) const = 0;

    // Types controllertable.h's keys.
    void type(const QString &keys)
    {
        // The names are matched with their brackets. <paste> is Shift+Insert, so the controller's
        // table goes through a different paste shortcut than pasteKey(), which sends Ctrl+V.
        static const QHash<QString, Qt::Key> named = {
                {QStringLiteral("<bs>"), Qt::Key_Backspace},
                {QStringLiteral("<left>"), Qt::Key_Left},
                {QStringLiteral("<right>"), Qt::Key_Right},
                {QStringLiteral("<ret>"), Qt::Key_Return},
                {QStringLiteral("<enter>"), Qt::Key_Enter},
                {QStringLiteral("<tab>"), Qt::Key_Tab},
                {QStringLiteral("<esc>"), Qt::Key_Escape},
                {QStringLiteral("<paste>"), Qt::Key_Insert},
        };
        QString token;
        // Characters gather in `token` until it is one key. For "1<bs>", "1" is complete at once
        // and pressed as a digit, while "<", "<b" and "<bs" wait for the ">" that completes the
        // name. A name left without its ">" is never pressed.
        for (const QChar c : keys) {
            token += c;
            if (token.startsWith(QLatin1Char('<')) && c != QLatin1Char('>'))
                continue;
            // Named keys carry no text, since they act by their key code; a character carries
            // itself as text. A bracketed name has to be in the table, because the other branch
            // presses just the first character's key.
            if (named.contains(token))
                press(named.value(token),
                      token == QLatin1String("<paste>") ? Qt::ShiftModifier : Qt::NoModifier,
                      QString());
            else
                press(QTest::asciiToKey(token.at(0).toLatin1()), Qt::NoModifier, token);
            token.clear();
        }
    }

protected:
    // Splits FIELD:MINIMUM-MAXIMUM. In "0:1-100" the colon is at 1 and the dash at 3, so the field
    // is left(1), "0", the minimum is mid(2, 1), "1", and the maximum is mid(4), "100". Both
    // separators have to be there, and a negative minimum cannot be written.
    static void parseRange(const QString &rule, int *field, int *minimum, int *maximum)
    {
        const int colon = rule.indexOf(QLatin1Char(':'));
        const int dash = rule.indexOf(QLatin1Char('-'));
        *field = rule.left(colon).toInt();
        *minimum = rule.mid(colon + 1, dash - colon - 1).toInt();
        *maximum = rule.mid(dash + 1).toInt();
    }
};

// Drives the widget through the application's focus widget. Its warning box blocks inside the key
// that opens it, so the closer has to be in place beforehand, and what it saw is read afterwards.
class WidgetFront : public FrontEnd
{
public:
    WidgetFront()
        : rejected(w.editor, &Dotquad::octetRejected)
        , closer(&w)
    {
        // Both front ends start with the dialog, so a test that sets no style expects the same of
        // each.
        w.editor->setWarningStyle(Dotquad::DialogWarning);
    }

    bool showAndFocus(int octet) override { return w.showAndFocus(octet); }
    void setRule(const QString &rule) override
    {
        // The two mode names are tried first; any other rule is taken for a range. A range leaves
        // the mode as it is, so rules can be applied one after another.
        if (rule == QLatin1String("netmask") || rule == QLatin1String("address")) {
            w.editor->setMode(rule == QLatin1String("netmask") ? Dotquad::NetmaskMode
                                                               : Dotquad::AddressMode);
            return;
        }
        int field, minimum, maximum;
        parseRange(rule, &field, &minimum, &maximum);
        w.editor->setFieldRange(field, minimum, maximum);
    }
    void setAddress(const QString &address) override { w.editor->setAddress(address); }
    QStringList texts() const override { return textsOf(w.fields); }
    QString address() const override { return w.editor->address(); }
    int rejections() const override { return rejected.count(); }
    int typeWithWarning(const QString &keys, const std::function<void()> &whileOpen) override
    {
        // Handed over before the first key, because typeKeys() does not return until the box has
        // been closed, and by then it would be too late to change a rule.
        closer.whileOpen = whileOpen;
        typeKeys(keys);
        // The box is modal: it was open and closed inside the key that brought it.
        QTest::qWait(20);
        // This counts the boxes since the front end was built, not since this call. It equals the
        // dialogs of one call only because a test makes one such call on a new front end.
        return closer.seen.size();
    }
    void pasteKey(const QString &clipboard) override
    {
        QGuiApplication::clipboard()->setText(clipboard);
        keyToFocus(Qt::Key_V, Qt::ControlModifier);
    }
    void setWarningStyle(int style) override
    {
        w.editor->setWarningStyle(Dotquad::WarningStyle(style));
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text) override
    {
        // The focus is looked up anew for each key, since the key before may have moved it to
        // another octet. With no focus widget the key is dropped.
        if (QWidget *focus = awaitFocusWidget())
            QTest::sendKeyEvent(QTest::Click, focus, key, text, modifiers);
    }
    int closeDialogs() override
    {
        // The box is modal: it was open and closed inside the key, or the timer, that brought it.
        QTest::qWait(20);
        return closer.seen.size();
    }
    int focusedOctet() const override
    {
        // The cast gives null when the focus is on no line edit, and a pointer that is not in the
        // list gives -1.
        return w.fields.indexOf(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    }
    bool hasSelectedText(int octet) const override { return w.fields.at(octet)->hasSelectedText(); }

private:
    // Has to stay the first member: members are built in the order of their declaration, and the
    // spy and the closer are both built from it.
    HostWindow w;
    QSignalSpy rejected;
    // Closes any box, so that a wrong one fails the checks rather than waiting for a person.
    WarningCloser closer;
};

// Drives the QML field from outside, by object names, properties and invokable methods. Its dialog
// does not block the key that opens it, so where the widget's front end reads a result at once,
// this one polls for it.
class QuickFront : public FrontEnd
{
public:
    // The spy takes the signal by its text signature because the host hands out the field as a
    // plain QQuickItem. The signature has to match the signal's parameter types exactly, or the
    // spy records nothing.
    QuickFront()
        : host("Item { DotquadField { objectName: \"field\"; "
               "warningStyle: DotquadField.DialogWarning } }")
        , rejected(host.field(), SIGNAL(octetRejected(int, QString, QString)))
    {
    }

    bool showAndFocus(int octet) override { return host.showAndFocus(octet); }
    void setRule(const QString &rule) override
    {
        if (rule == QLatin1String("netmask") || rule == QLatin1String("address")) {
            // The mode is set by its number, 1 for a netmask and 0 for an address, since the field
            // is reached only through its properties here.
            host.field()->setProperty("mode", rule == QLatin1String("netmask") ? 1 : 0);
            return;
        }
        int field, minimum, maximum;
        parseRange(rule, &field, &minimum, &maximum);
        // Called by name at run time, so the name and the three int arguments have to match the
        // field's method; a mismatch is not a compile error.
        QMetaObject::invokeMethod(host.field(), "setFieldRange", Q_ARG(int, field),
                                  Q_ARG(int, minimum), Q_ARG(int, maximum));
    }
    void setAddress(const QString &address) override
    {
        host.field()->setProperty("address", address);
    }
    QStringList texts() const override { return host.texts(); }
    QString address() const override { return host.field()->property("address").toString(); }
    int rejections() const override { return rejected.count(); }
    int typeWithWarning(const QString &keys, const std::function<void()> &whileOpen) override
    {
        typeKeys(&host.view, keys);
        // The dialog opens from the event loop after the key has returned, so it is waited for. If
        // none opens before the time runs out, the answer is 0 and `whileOpen` does not run.
        if (!QTest::qWaitFor([&] {
                const QObject *dialog = host.dialog();
                return dialog && dialog->property("opened").toBool();
            }))
            return 0;
        // Runs between the opening and the Return that closes the dialog, which is the moment a
        // host's change of rules has to fall in.
        if (whileOpen)
            whileOpen();
        QTest::keyClick(&host.view, Qt::Key_Return);
        // A dialog that stays visible after Return counts as 0, so a caller that expects one
        // dialog fails rather than going on behind it.
        return QTest::qWaitFor([&] { return !host.dialogShown(); }) ? 1 : 0;
    }
    void pasteKey(const QString &clipboard) override
    {
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(&host.view, Qt::Key_V, Qt::ControlModifier);
        // A wrong dialog is closed, so that the checks fail rather than wait for a person.
        QTest::qWait(20);
        if (host.dialogShown())
            QMetaObject::invokeMethod(host.dialog(), "accept");
    }
    void setWarningStyle(int style) override { host.field()->setProperty("warningStyle", style); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text) override
    {
        // Sent to the window, which passes the key to its active focus item; unlike the widget's
        // front end, this needs no look-up of the focus.
        QTest::sendKeyEvent(QTest::Click, &host.view, key, text, modifiers);
    }
    int closeDialogs() override
    {
        // Unlike typeWithWarning(), this cannot wait for a dialog, since for many rows none is
        // due. It gives the events 20 ms, looks once, and answers 0 or 1.
        QTest::qWait(20);
        const QObject *dialog = host.dialog();
        if (!dialog || !dialog->property("opened").toBool())
            return 0;
        QTest::keyClick(&host.view, Qt::Key_Return);
        return QTest::qWaitFor([&] { return !host.dialogShown(); }) ? 1 : 0;
    }
    int focusedOctet() const override { return host.focusedOctet(); }
    bool hasSelectedText(int octet) const override
    {
        return !host.octet(octet)->property("selectedText").toString().isEmpty();
    }

private:
    // Declared before the spy, whose initialiser asks the host for the field. The field lives in
    // the host's QML root, so the spy is also destroyed before it.
    QuickHost host;
    QSignalSpy rejected;
};

// One IPv6 front end, driven as a person and a host drive it.
class FrontEnd6
{
public:
    virtual ~FrontEnd6() = default;
    // True only when the window is active and the group has the focus. Typing and pasting both act
    // on the focus, so tests verify this first.
    virtual bool showAndFocus(int group) = 0;
    virtual void setAddress(const QString &address) = 0;
    virtual void setWarningStyle(int style) = 0;
    virtual QString groups() const = 0; // blank-separated
    virtual QString address() const = 0;
    virtual int focusedGroup() const = 0;
    // Types `keys` where the focus is, "\b" as Backspace.
    virtual void type(const QString &keys) = 0;
    // Pastes with Ctrl+V; the warning's text, "" for none, once it has shown and closed.
    virtual QString pasteKey(const QString &clipboard) = 0;

    // One entry per signal, holding its arguments in order: the group, the refused text and the
    // message. The lists belong to the base, so the tests read both front ends alike; they only
    // grow, and start empty with each front end.
    QList<QVariantList> rejections;
    QList<QVariantList> prefixes;
    QList<QVariantList> zones;

protected:
    // A template, because the widget and the Qt Quick field are separate classes whose signals
    // merely share names and parameters. The connections capture `this` without a context object
    // and end with the editor. The editor has to belong to the derived class, which is destroyed
    // before the lists it writes to.
    template<typename Editor> void spyOn(Editor *editor)
    {
        QObject::connect(editor, &Editor::groupRejected,
                         [this](int group, const QString &text, const QString &message) {
                             rejections.append(QVariantList {group, text, message});
                         });
        QObject::connect(editor, &Editor::prefixPasted,
                         [this](int prefix) { prefixes.append(QVariantList {prefix}); });
        QObject::connect(editor, &Editor::zonePasted,
                         [this](const QString &zone) { zones.append(QVariantList {zone}); });
    }
};

// Builds its own window with a line edit above the editor, and reads the groups straight from the
// editor's child fields. As in WidgetFront, a warning box opens and closes within the key that
// caused it.
class Widget6 : public FrontEnd6
{
public:
    // The window is the parent of the line edit and the editor and deletes them. `fields` holds
    // the editor's direct children in the order they were made, so an index in it is a group's
    // number; `before` is the window's child and is not among them.
    Widget6()
        : before(new QLineEdit(&window))
        , editor(new Dotquad6(&window))
        , fields(editor->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
        , closer(&window)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(editor);
        spyOn(editor);
    }

    bool showAndFocus(int group) override
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        // The focus may arrive only after some events, so it is waited for, up to 5 seconds,
        // rather than assumed from setFocus().
        fields.at(group)->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == fields.at(group); },
                               5000);
    }
    void setAddress(const QString &address) override { editor->setAddress(address); }
    void setWarningStyle(int style) override
    {
        editor->setWarningStyle(Dotquad6::WarningStyle(style));
    }
    QString groups() const override { return textsOf(fields).join(QLatin1Char(' ')); }
    QString address() const override { return editor->address(); }
    int focusedGroup() const override
    {
        return fields.indexOf(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    }
    void type(const QString &keys) override
    {
        // Sent one character at a time, so that each key goes to the group that has the focus
        // after the key before it. The "\b" is turned into the Backspace key here because
        // typeKeys() is given characters to type.
        for (const QChar c : keys) {
            if (c == QLatin1Char('\b'))
                keyToFocus(Qt::Key_Backspace);
            else
                typeKeys(QString(c));
        }
    }
    QString pasteKey(const QString &clipboard) override
    {
        // The closer keeps every box it has seen, so only a count that grew during this paste
        // means a new warning; without this, an earlier box's text would be returned again.
        const int seen = closer.seen.size();
        QGuiApplication::clipboard()->setText(clipboard);
        keyToFocus(Qt::Key_V, Qt::ControlModifier);
        // The box is modal: it was open and closed inside the key.
        QTest::qWait(20);
        if (closer.seen.size() > seen)
            return closer.seen.last().text;
        // QToolTip is shared by the whole application, so its text is believed only when this
        // editor warns by tool tips. In the other styles a tip still showing from elsewhere must
        // not pass for this paste's warning.
        return editor->warningStyle() == Dotquad6::ToolTipWarning && QToolTip::isVisible()
                ? QToolTip::text()
                : QString();
    }

private:
    // The first member, since the line edit, the editor and the closer are all built with it. It
    // is therefore also destroyed last of these, after the closer.
    QWidget window;
    QLineEdit *before;
    Dotquad6 *editor;
    QList<QLineEdit *> fields;
    WarningCloser closer;
};

class Quick6 : public FrontEnd6
{
public:
    // Eight inputs, found as group0 to group7. The TextInput above the field gives the window
    // another place for the focus, as the line edit does in Widget6, and lies outside the field,
    // so it is never taken for a group.
    Quick6()
        : host("Item { TextInput { width: 50; height: 20 } Dotquad6Field { objectName: "
               "\"field\"; y: 30; warningStyle: Dotquad6Field.DialogWarning } }",
               8, QStringLiteral("group%1"))
    {
        // The signals are connected through the C++ type, so the host's item has to be cast. The
        // cast is null when the QML did not load; nothing is connected then, and showAndFocus()
        // returns false.
        if (auto *field = qobject_cast<Dotquad6Field *>(host.field()))
            spyOn(field);
    }

    bool showAndFocus(int group) override { return host.showAndFocus(group); }
    void setAddress(const QString &address) override
    {
        host.field()->setProperty("address", address);
    }
    void setWarningStyle(int style) override { host.field()->setProperty("warningStyle", style); }
    QString groups() const override { return host.texts().join(QLatin1Char(' ')); }
    QString address() const override { return host.field()->property("address").toString(); }
    int focusedGroup() const override { return host.focusedOctet(); }
    void type(const QString &keys) override
    {
        for (const QChar c : keys) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(&host.view, Qt::Key_Backspace);
            else
                typeKeys(&host.view, QString(c));
        }
    }
    QString pasteKey(const QString &clipboard) override
    {
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(&host.view, Qt::Key_V, Qt::ControlModifier);
        QTest::qWait(20);
        const QObject *dialog = host.dialog();
        if (dialog && dialog->property("opened").toBool()) {
            // The message is read before Return is sent, while the dialog is still open.
            const QObject *label = dialog->findChild<QObject *>(QStringLiteral("warningMessage"));
            const QString message = label ? label->property("text").toString() : QString();
            QTest::keyClick(&host.view, Qt::Key_Return);
            // "<open>" equals no message that a test expects, so a dialog that does not close
            // fails the comparison instead of passing for a warning that was shown and closed.
            return QTest::qWaitFor([&] { return !host.dialogShown(); }) ? message
                                                                        : QStringLiteral("<open>");
        }
        // Reached when no dialog is open. The tip may not exist, or may exist and be hidden; both
        // give an empty string, which stands for no warning.
        const QObject *tip = host.field()->findChild<QObject *>(QStringLiteral("warningTip"));
        return tip && tip->property("visible").toBool() ? tip->property("text").toString()
                                                        : QString();
    }

private:
    QuickHost host;
};

// Only "widget" selects the widget; any other name gives the Qt Quick field. The names in
// frontEnds have to keep that spelling, or both runs would drive the same field.
std::unique_ptr<FrontEnd6> frontEnd6(const QString &name)
{
    if (name == QLatin1String("widget"))
        return std::make_unique<Widget6>();
    return std::make_unique<Quick6>();
}

std::unique_ptr<FrontEnd> frontEnd(const QString &name)
{
    if (name == QLatin1String("widget"))
        return std::make_unique<WidgetFront>();
    return std::make_unique<QuickFront>();
}

// Each name is both the value of the "front" column, from which the front end is built, and the
// start of the row's name in the test's output.
const char *const frontEnds[] = {"widget", "Qt Quick"};

// Empty parts are kept, since each stands for an empty octet: "100|||" gives "100" and three empty
// strings, the four texts that texts() returns.
QStringList split(const QString &texts)
{
    return texts.split(QLatin1Char('|'));
}

} // namespace

// Each test is a pair of slots: Qt Test runs the _data slot first and then the test once per row.
// The data slots repeat their rows for both names in frontEnds, and each row builds its own front
// end, so no text, focus or count is carried over to the next.
class tst_FrontEnds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keys_data();
    void keys();
    void rulesChangedWhileWarning_data();
    void rulesChangedWhileWarning();
    void pasteOfNoAddress_data();
    void pasteOfNoAddress();
    void keys6_data();
    void keys6();
    void paste6_data();
    void paste6();
    void refusedPaste6_data();
    void refusedPaste6();
};

void tst_FrontEnds::initTestCase()
{
    silenceOffscreenNotes();
}

// The controller's table through the real fields: a front end that does what the controller
// did not decide fails here. Tab out of the editor is each toolkit's own.
void tst_FrontEnds::keys_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<int>("row");
    for (const char *front : frontEnds) {
        const bool widget = qstrcmp(front, "widget") == 0;
        for (const ControllerRow &row : controllerRows) {
            // A row for "both" stays. Any other stays only if its front end is the one at hand: a
            // row marked "widget" compares true, which differs from `widget` being false under "Qt
            // Quick", so it is skipped there.
            if (qstrcmp(row.frontEnd, "both") != 0
                && (qstrcmp(row.frontEnd, "widget") == 0) != widget)
                continue;
            if (QByteArray(row.log).contains("tab-out"))
                continue;
            // The row is passed as its index, found from its address in the array. This needs
            // `row` to be a reference: the address of a copy would lie outside controllerRows.
            QTest::addRow("%s: %s", front, row.name) << front << int(&row - controllerRows);
        }
    }
}

void tst_FrontEnds::keys()
{
    QFETCH(QString, front);
    QFETCH(int, row);
    const ControllerRow &r = controllerRows[row];
    const QString rule = QString::fromLatin1(r.rule);
    const std::unique_ptr<FrontEnd> f = frontEnd(front);
    // The rule's words are searched for rather than compared, so one rule can name a mode and a
    // warning style together. All of it is applied before the window is shown and the first key
    // typed.
    if (rule.contains(QLatin1String("netmask")))
        f->setRule(QStringLiteral("netmask"));
    if (rule.contains(QLatin1String("tip")))
        f->setWarningStyle(1);
    if (rule.contains(QLatin1String("none")))
        f->setWarningStyle(2);
    // This one is compared whole and stands for a range of 10 to 100 on octet 1, the second field.
    if (rule == QLatin1String("range1"))
        f->setRule(QStringLiteral("1:10-100"));
    // Set before typing, because a <paste> among the keys reads it. It is set for every row, which
    // also removes what an earlier row left there.
    QGuiApplication::clipboard()->setText(QString::fromLatin1(r.clipboard));
    QVERIFY(f->showAndFocus(0));
    f->type(QString::fromLatin1(r.keys));
    // Each "dialog@" in the row's log stands for one dialog. This has to come before the octets
    // are compared, since an open dialog still holds back the replacement of a refused entry.
    QCOMPARE(f->closeDialogs(), int(QByteArray(r.log).count("dialog@")));
    QTRY_COMPARE(f->texts(), QString::fromLatin1(r.texts).split(QLatin1Char('.')));
    QTRY_COMPARE(f->focusedOctet(), r.focus);
    QCOMPARE(f->hasSelectedText(r.focus), r.selected);
    QCOMPARE(f->rejections(), r.rejections);
}

// The replacement of a refused entry is written when the dialog closes, by the rules of that
// moment: the host may have changed the mode or a range meanwhile.
void tst_FrontEnds::rulesChangedWhileWarning_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("rules"); // set before typing, blank-separated
    QTest::addColumn<QString>("keys"); // typed from octet 0; "\r" is Return
    QTest::addColumn<QString>("change"); // made while the dialog is open
    QTest::addColumn<QString>("after"); // the octets once it closed, "|"-separated
    // Two outcomes worked out: with a range of 0 to 200, 250 is refused, and once the mode is
    // netmask the highest mask octet up to 200 is 192. With a range of 1 to 100 the only mask
    // octet up to 100 is 0, which is below 1, so the octet is left empty.
    struct Row
    {
        const char *name;
        const char *rules;
        const char *keys;
        const char *change;
        const char *after;
    };
    // clang-format off
    const Row rows[] = {
        {"range 1-100, 200, unchanged: the range's bound", "0:1-100", "200", "", "100|||"},
        {"range 1-100, 200, to a netmask: no mask octet fits, so none", "0:1-100", "200", "netmask", "|||"},
        {"range 0-200, 250, to a netmask: the mask octet below", "0:0-200", "250", "netmask", "192|||"},
        {"range 1-100, 200, narrowed to 1-50: the new bound", "0:1-100", "200", "0:1-50", "50|||"},
        {"range 1-100, 200, widened to 0-255: the entry stands", "0:1-100", "200", "0:0-255", "200|||"},
        {"netmask, 250, to an address: the entry stands", "netmask", "250", "address", "250|||"},
        {"netmask, 250, range 0-200: the mask octet in it", "netmask", "250", "0:0-200", "192|||"},
        {"no netmask, to an address: the octets stand", "netmask", "255.0.255.0\r", "address", "255|0|255|0"},
        {"no netmask, unchanged: the leading ones' mask", "netmask", "255.0.255.0\r", "", "255|0|0|0"},
    };
    // clang-format on
    for (const char *front : frontEnds) {
        for (const Row &row : rows)
            QTest::addRow("%s: %s", front, row.name)
                    << front << row.rules << row.keys << row.change << row.after;
    }
}

void tst_FrontEnds::rulesChangedWhileWarning()
{
    QFETCH(QString, front);
    QFETCH(QString, rules);
    QFETCH(QString, keys);
    QFETCH(QString, change);
    QFETCH(QString, after);
    const std::unique_ptr<FrontEnd> f = frontEnd(front);
    // Empty parts are skipped so that a row without rules sets none. An empty rule would not be
    // harmless: setRule() would read it as a range, and parseRange() would make it 0 to 0 on octet
    // 0.
    for (const QString &rule : rules.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        f->setRule(rule);
    QVERIFY(f->showAndFocus(0));
    // A plain pointer for the callback, as a std::function needs a callable that can be copied,
    // which one holding a unique_ptr is not. `f` keeps the front end alive until the test ends.
    FrontEnd *raw = f.get();
    QCOMPARE(f->typeWithWarning(keys,
                                [raw, change] {
                                    // An empty change is the row where the host does nothing, so
                                    // the replacement follows the rules that were set before
                                    // typing.
                                    if (!change.isEmpty())
                                        raw->setRule(change);
                                }),
             1);
    // Checked twice: first waiting for the replacement to arrive, then again after 20 ms, because
    // the first check passes at the first match and would miss something written over it
    // afterwards.
    QTRY_COMPARE(f->texts(), split(after));
    QTest::qWait(20);
    QCOMPARE(f->texts(), split(after));
    // What stands was told once; the replacement itself is no refusal.
    QCOMPARE(f->rejections(), 1);
}

// After blanks are trimmed, a text longer than an octet that holds no address changes no
// field; only what could be typed into one field is the field's own paste.
void tst_FrontEnds::pasteOfNoAddress_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("before"); // set by the host
    QTest::addColumn<int>("octet"); // pasted into
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    struct Row
    {
        const char *name;
        const char *rules;
        const char *before;
        int octet;
        const char *text;
        const char *after;
    };
    // clang-format off
    const Row rows[] = {
        {"a blank before the prefix", "", "163.37.197.80", 1, "10.91.192.207/ 34", "163|37|197|80"},
        {"a blank before a prefix of 0", "", "163.37.197.80", 1, "251.11.89.129/ 0", "163|37|197|80"},
        {"a signed prefix", "", "163.37.197.80", 1, "118.808.0.0/-1", "163|37|197|80"},
        {"a signed prefix and a line end", "", "163.37.197.80", 1, "240.248.248.0/-1\n", "163|37|197|80"},
        {"netmask: a blank before the prefix", "netmask", "255.255.0.0", 2, "255.255.255.0/ 24", "255|255|0|0"},
        {"four digits", "", "163.37.197.80", 1, "4242", "163|37|197|80"},
        {"a run past the last octet", "", "163.37.197.80", 3, "1.2", "163|37|197|80"},
        {"a host name", "", "163.37.197.80", 0, "printer.local", "163|37|197|80"},
        {"one octet's digits are the field's own", "", "", 1, "42", "|42||"},
        {"an address is taken", "", "163.37.197.80", 1, " 10.20.30.40\n", "10|20|30|40"},
    };
    // clang-format on
    for (const char *front : frontEnds) {
        for (const Row &row : rows)
            QTest::addRow("%s: %s", front, row.name)
                    << front << row.rules << row.before << row.octet << row.text << row.after;
    }
}

void tst_FrontEnds::pasteOfNoAddress()
{
    QFETCH(QString, front);
    QFETCH(QString, rules);
    QFETCH(QString, before);
    QFETCH(int, octet);
    QFETCH(QString, text);
    QFETCH(QString, after);
    const std::unique_ptr<FrontEnd> f = frontEnd(front);
    for (const QString &rule : rules.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        f->setRule(rule);
    // Set after the rules, so that the address is taken under the mode the row asks for, and
    // before the paste, so that any field the paste changes shows.
    f->setAddress(before);
    QVERIFY(f->showAndFocus(octet));
    f->pasteKey(text);
    // Most rows expect the octets to stay as they were. A check that retries would pass at once on
    // the old texts, so the events get their time first and the comparison is made once.
    QTest::qWait(20);
    QCOMPARE(f->texts(), split(after));
    // Text that holds no address is passed over without a refusal, so neither front end may signal
    // one here.
    QCOMPARE(f->rejections(), 0);
}

// The keys of an IPv6 editor are read as the text they spell: the rows of the typing table,
// with the details each front end must not decide for itself (Backspace, a second "::").
void tst_FrontEnds::keys6_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("keys"); // "\b" is Backspace
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("focus");
    struct Row
    {
        const char *name;
        const char *keys;
        // Joined with single blanks, empty groups included: "2001 1" followed by six blanks is two
        // filled groups and six empty ones. The blanks at the end therefore belong to the expected
        // value.
        const char *groups;
        const char *address;
        int focus;
    };
    // clang-format off
    const Row rows[] = {
        {"full", "2001:db8:85a3:0:0:8a2e:370:7334", "2001 db8 85a3 0 0 8a2e 370 7334", "2001:db8:85a3::8a2e:370:7334", 7},
        {"digits only, moving on after four", "20010db885a3000000008a2e03707334", "2001 0db8 85a3 0000 0000 8a2e 0370 7334", "2001:db8:85a3::8a2e:370:7334", 7},
        {"2001:db8::1", "2001:db8::1", "2001 db8 0 0 0 0 0 1", "2001:db8::1", 7},
        {"the move on after 2001 is its colon", "2001::1", "2001 0 0 0 0 0 0 1", "2001::1", 7},
        {"fe80::1:2", "fe80::1:2", "fe80 0 0 0 0 0 1 2", "fe80::1:2", 7},
        {"::1", "::1", "0 0 0 0 0 0 0 1", "::1", 7},
        {"::", "::", "0 0 0 0 0 0 0 0", "::", 7},
        {"2001:db8::", "2001:db8::", "2001 db8 0 0 0 0 0 0", "2001:db8::", 7},
        {"1::2:3:4:5:6:7", "1::2:3:4:5:6:7", "1 0 2 3 4 5 6 7", "1:0:2:3:4:5:6:7", 7},
        {"an eighth group after :: refused", "1::2:3:4:5:6:7:8", "1 0 2 3 4 5 6 7", "1:0:2:3:4:5:6:7", 7},
        {"upper case kept as typed", "FE80::A", "FE80 0 0 0 0 0 0 A", "fe80::a", 7},
        {"no hex digit refused silently", "2g0x01::1", "2001 0 0 0 0 0 0 1", "2001::1", 7},
        {"dot refused", "::ffff:192.0.2.1", "0 0 0 0 0 ffff 1920 21", "::ffff:25.32.0.33", 7},
        {"Backspace takes back the second colon of ::", "2001::\b1", "2001 1      ", "", 1},
        {"Backspace takes back a digit with its move on", "2001::\b\b1", "2001       ", "", 1},
        {"Backspace in the tail", "fe80::12:3\b\b\b4", "fe80 0 0 0 0 0 0 14", "fe80::14", 7},
        {"a second :: refused", "1::2::3", "1 0 0 0 0 0 2 3", "1::2:3", 7},
    };
    // clang-format on
    for (const char *front : frontEnds) {
        for (const Row &row : rows)
            QTest::addRow("%s: %s", front, row.name)
                    << front << row.keys << row.groups << row.address << row.focus;
    }
}

void tst_FrontEnds::keys6()
{
    QFETCH(QString, front);
    QFETCH(QString, keys);
    QFETCH(QString, groups);
    QFETCH(QString, address);
    QFETCH(int, focus);
    const std::unique_ptr<FrontEnd6> f = frontEnd6(front);
    QVERIFY(f->showAndFocus(0));
    f->type(keys);
    // The groups keep the spelling that was typed, such as FE80 or 0db8, while the address is the
    // normalised text, fe80 or db8. An address with groups still empty is expected as an empty
    // string.
    QCOMPARE(f->groups(), groups);
    QTRY_COMPARE(f->address(), address);
    QCOMPARE(f->focusedGroup(), focus);
}

// A paste is taken whole, in any field, in every form an address is written in.
void tst_FrontEnds::paste6_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<int>("group"); // pasted into
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("prefix"); // reported, or -1
    QTest::addColumn<QString>("zone"); // reported, or ""
    // The columns -1 and "" mean that no signal is expected at all, not one with that value. A
    // port is dropped without any report, so its row has neither.
    struct Row
    {
        const char *name;
        int group;
        const char *text;
        const char *address;
        int prefix;
        const char *zone;
    };
    // clang-format off
    const Row rows[] = {
        {"blanks around, upper case", 3, " \t2001:DB8::1\n", "2001:db8::1", -1, ""},
        {"brackets", 0, "[2001:db8::1]", "2001:db8::1", -1, ""},
        {"port dropped", 5, "[2001:db8::1]:443", "2001:db8::1", -1, ""},
        {"prefix", 0, "2001:db8::/32", "2001:db8::", 32, ""},
        {"zone", 7, "fe80::1%eth0", "fe80::1", -1, "eth0"},
        {"mapped tail", 2, "::ffff:192.0.2.1", "::ffff:192.0.2.1", -1, ""},
    };
    // clang-format on
    for (const char *front : frontEnds) {
        for (const Row &row : rows)
            QTest::addRow("%s: %s", front, row.name)
                    << front << row.group << row.text << row.address << row.prefix << row.zone;
    }
}

void tst_FrontEnds::paste6()
{
    QFETCH(QString, front);
    QFETCH(int, group);
    QFETCH(QString, text);
    QFETCH(QString, address);
    QFETCH(int, prefix);
    QFETCH(QString, zone);
    const std::unique_ptr<FrontEnd6> f = frontEnd6(front);
    // Starts from an address that no row expects, so a paste that did nothing, or replaced only
    // some of the groups, cannot pass.
    f->setAddress(QStringLiteral("1::1"));
    QVERIFY(f->showAndFocus(group));
    // An accepted paste brings no warning, though the style is still the dialog that both front
    // ends start with.
    QCOMPARE(f->pasteKey(text), QString());
    QTRY_COMPARE(f->address(), address);
    // Exactly one report, or none. A failed QCOMPARE leaves the test, so the at(0) below is
    // reached only when there is an entry to read.
    QCOMPARE(f->prefixes.size(), prefix < 0 ? 0 : 1);
    if (prefix >= 0)
        QCOMPARE(f->prefixes.at(0).at(0).toInt(), prefix);
    QCOMPARE(f->zones.size(), zone.isEmpty() ? 0 : 1);
    if (!zone.isEmpty())
        QCOMPARE(f->zones.at(0).at(0).toString(), zone);
    QVERIFY(f->rejections.isEmpty());
    // The focus ends in the last group, as after typing the address.
    QTRY_COMPARE(f->focusedGroup(), 7);
}

// An address-shaped text that is no address changes nothing, and is told in the warning style.
void tst_FrontEnds::refusedPaste6_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("message");
    const QString address = QStringLiteral(" is not a valid IPv6 address.");
    const QString prefix = QStringLiteral(
            " is not a valid prefix length. Please specify a value between 0 and 128.");
    // `refused` is the part the message names, which is not always what was pasted:
    // "2001:db8::/129" has a sound address, so only "129" is refused, and `isPrefix` selects the
    // ending about prefix lengths.
    struct Row
    {
        const char *name;
        const char *text;
        const char *refused;
        bool isPrefix;
    };
    const Row rows[] = {
            {"two ::", "2001::db8::1", "2001::db8::1", false},
            {"a time", "12:30", "12:30", false},
            {"prefix above 128", "2001:db8::/129", "129", true},
    };
    for (const char *front : frontEnds) {
        for (const Row &row : rows) {
            const QString message =
                    QString::fromLatin1(row.refused) + (row.isPrefix ? prefix : address);
            QTest::addRow("%s, dialog: %s", front, row.name)
                    << front << 0 << row.text << row.refused << message;
            QTest::addRow("%s, tool tip: %s", front, row.name)
                    << front << 1 << row.text << row.refused << message;
            // The message is filled in for the style without warnings too, because the signal has
            // to carry it there as well.
            QTest::addRow("%s, none: %s", front, row.name)
                    << front << 2 << row.text << row.refused << message;
        }
    }
}

void tst_FrontEnds::refusedPaste6()
{
    QFETCH(QString, front);
    QFETCH(int, style);
    QFETCH(QString, text);
    QFETCH(QString, refused);
    QFETCH(QString, message);
    const std::unique_ptr<FrontEnd6> f = frontEnd6(front);
    f->setAddress(QStringLiteral("1::1"));
    f->setWarningStyle(style);
    // Pasting into group 1 makes the group reported by the signal, checked below, differ from a
    // default of 0.
    QVERIFY(f->showAndFocus(1));
    // With no warning the host tells the person, from the signal's message.
    QCOMPARE(f->pasteKey(text), style == 2 ? QString() : message);
    // One paste makes one refusal, in each of the three styles. The count is checked first because
    // the lines below read the first entry.
    QCOMPARE(f->rejections.size(), 1);
    QCOMPARE(f->rejections.at(0).at(0).toInt(), 1);
    QCOMPARE(f->rejections.at(0).at(1).toString(), refused);
    QCOMPARE(f->rejections.at(0).at(2).toString(), message);
    QCOMPARE(f->address(), QStringLiteral("1::1"));
    // The groups are compared besides the address because "1::1" alone would not show a change in
    // how they are written, such as 0 becoming 0000.
    QCOMPARE(f->groups(), QStringLiteral("1 0 0 0 0 0 0 1"));
}

// Supplies main() and the application object. The widgets need a QApplication, and as that is a
// QGuiApplication too, the Qt Quick windows run under the same one. The moc file is included after
// the class because its Q_OBJECT stands in a source file, not in a header.
QTEST_MAIN(tst_FrontEnds)
#include "tst_frontends.moc"
