// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What the widget and the Qt Quick field do alike, each table driven through both, as a person
// uses them: the controller's table of keys, the replacement of a refused entry once the rules
// changed with its warning open, and a pasted text that holds no address.

#include "controllertable.h"
#include "dotquadtest.h"
#include "quickfieldtest.h"

#include <QClipboard>
#include <QSignalSpy>

#include <memory>

namespace {

// One front end, driven as a person and a host drive it.
class FrontEnd
{
public:
    virtual ~FrontEnd() = default;
    virtual bool showAndFocus(int octet) = 0;
    // "netmask", "address" or a range such as "0:1-100", as the host sets it.
    virtual void setRule(const QString &rule) = 0;
    virtual void setAddress(const QString &address) = 0;
    virtual QStringList texts() const = 0;
    virtual QString address() const = 0;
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
    virtual int focusedOctet() const = 0;
    virtual bool hasSelectedText(int octet) const = 0;

    // Types controllertable.h's keys.
    void type(const QString &keys)
    {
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
        for (const QChar c : keys) {
            token += c;
            if (token.startsWith(QLatin1Char('<')) && c != QLatin1Char('>'))
                continue;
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
    static void parseRange(const QString &rule, int *field, int *minimum, int *maximum)
    {
        const int colon = rule.indexOf(QLatin1Char(':'));
        const int dash = rule.indexOf(QLatin1Char('-'));
        *field = rule.left(colon).toInt();
        *minimum = rule.mid(colon + 1, dash - colon - 1).toInt();
        *maximum = rule.mid(dash + 1).toInt();
    }
};

class WidgetFront : public FrontEnd
{
public:
    WidgetFront()
        : rejected(w.editor, &Dotquad::octetRejected)
        , closer(&w)
    {
        w.editor->setWarningStyle(Dotquad::DialogWarning);
    }

    bool showAndFocus(int octet) override { return w.showAndFocus(octet); }
    void setRule(const QString &rule) override
    {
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
        closer.whileOpen = whileOpen;
        typeKeys(keys);
        // The box is modal: it was open and closed inside the key that brought it.
        QTest::qWait(20);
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
        return w.fields.indexOf(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    }
    bool hasSelectedText(int octet) const override { return w.fields.at(octet)->hasSelectedText(); }

private:
    HostWindow w;
    QSignalSpy rejected;
    // Closes any box, so that a wrong one fails the checks rather than waiting for a person.
    WarningCloser closer;
};

class QuickFront : public FrontEnd
{
public:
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
            host.field()->setProperty("mode", rule == QLatin1String("netmask") ? 1 : 0);
            return;
        }
        int field, minimum, maximum;
        parseRange(rule, &field, &minimum, &maximum);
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
        if (!QTest::qWaitFor([&] {
                const QObject *dialog = host.dialog();
                return dialog && dialog->property("opened").toBool();
            }))
            return 0;
        if (whileOpen)
            whileOpen();
        QTest::keyClick(&host.view, Qt::Key_Return);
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
        QTest::sendKeyEvent(QTest::Click, &host.view, key, text, modifiers);
    }
    int closeDialogs() override
    {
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
    QuickHost host;
    QSignalSpy rejected;
};

std::unique_ptr<FrontEnd> frontEnd(const QString &name)
{
    if (name == QLatin1String("widget"))
        return std::make_unique<WidgetFront>();
    return std::make_unique<QuickFront>();
}

const char *const frontEnds[] = {"widget", "Qt Quick"};

QStringList split(const QString &texts)
{
    return texts.split(QLatin1Char('|'));
}

} // namespace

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
            if (qstrcmp(row.frontEnd, "both") != 0
                && (qstrcmp(row.frontEnd, "widget") == 0) != widget)
                continue;
            if (QByteArray(row.log).contains("tab-out"))
                continue;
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
    if (rule.contains(QLatin1String("netmask")))
        f->setRule(QStringLiteral("netmask"));
    if (rule.contains(QLatin1String("tip")))
        f->setWarningStyle(1);
    if (rule.contains(QLatin1String("none")))
        f->setWarningStyle(2);
    if (rule == QLatin1String("range1"))
        f->setRule(QStringLiteral("1:10-100"));
    QGuiApplication::clipboard()->setText(QString::fromLatin1(r.clipboard));
    QVERIFY(f->showAndFocus(0));
    f->type(QString::fromLatin1(r.keys));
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
    for (const QString &rule : rules.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        f->setRule(rule);
    QVERIFY(f->showAndFocus(0));
    FrontEnd *raw = f.get();
    QCOMPARE(f->typeWithWarning(keys,
                                [raw, change] {
                                    if (!change.isEmpty())
                                        raw->setRule(change);
                                }),
             1);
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
    f->setAddress(before);
    QVERIFY(f->showAndFocus(octet));
    f->pasteKey(text);
    QTest::qWait(20);
    QCOMPARE(f->texts(), split(after));
    QCOMPARE(f->rejections(), 0);
}

QTEST_MAIN(tst_FrontEnds)
#include "tst_frontends.moc"
