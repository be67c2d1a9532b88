// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The random interaction test of the IPv6 editor: a person's keys, pastes, clicks and undo mixed
// with the host's calls, on a shown window. After every event the groups hold only hex digits,
// never more than four, there are eight of them, and they mean the address reported, with
// QHostAddress as the oracle of what they mean.

#include "fuzzrun.h"

#include <dotquad6.h>

#include <QClipboard>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <deque>

namespace {

// Direct children only, so a line edit nested deeper in the editor is not taken for a group.
// check() joins the texts in the order of this list, so that order has to be the order of the
// groups.
QList<QLineEdit *> groupsOf(const Dotquad6 *editor)
{
    return editor->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

// One object is one run: run() draws an event with step(), lets Qt deliver what it queued, then
// has check() compare the editor with itself and with QHostAddress.
class Ipv6Interaction
{
public:
    explicit Ipv6Interaction(quint32 seed)
        : rng(seed)
        , editor(new Dotquad6(&window))
        , after(new QLineEdit(&window))
        , fields(groupsOf(editor))
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(editor);
        layout->addWidget(after);
        // No modal box: the test types on through every refusal.
        editor->setWarningStyle(Dotquad6::NoWarning);
        // Runs inside the call that changes the address, so `reports` keeps the order of the
        // changes within one event.
        QObject::connect(editor, &Dotquad6::addressChanged, [this](const QString &address) {
            reports.append(address);
            completed += !address.isEmpty();
        });
    }

    bool run(qint64 count, quint32 seed, bool trace)
    {
        window.show();
        window.activateWindow();
        // Without an active window QApplication::focusWidget() is null, and key() and typeChar()
        // would drop their events without a word.
        if (!QTest::qWaitForWindowActive(&window)) {
            std::fprintf(stderr, "the window never became active\n");
            return false;
        }
        fields.at(0)->setFocus(Qt::OtherFocusReason);
        // The address as of the last event that passed; a new editor has none, so it starts empty.
        QString reported;
        std::deque<QString> recent;
        for (qint64 i = 1; i <= count; ++i) {
            // Must come before step(), whose calls report at once; run() judges one event's
            // reports at a time.
            reports.clear();
            const QString event = step();
            // Work the event left in the queue is done before the checks, so its reports count for
            // this event and not the next.
            QCoreApplication::processEvents();
            if (trace)
                std::printf("%lld %s\n", i, qPrintable(event));
            recent.push_back(event);
            if (recent.size() > 20)
                recent.pop_front();
            QString last;
            // Judges the sequence of reports and gives the address they end on. check() compares
            // that with address(), so a change nobody reported shows too.
            QString problem = addressReportsProblem(reported, reports, &last);
            if (problem.isEmpty())
                problem = check(last);
            if (!problem.isEmpty()) {
                // The failing event is passed on its own, so it leaves the list of those before
                // it.
                recent.pop_back();
                printViolation("dotquad6-fuzz", i, event, problem, seed, recent);
                return false;
            }
            reported = last;
        }
        return true;
    }

    qint64 pastes = 0;
    // Addresses reported, the typed ones among them: the keys do make addresses.
    qint64 completed = 0;

private:
    // bounded(1000) gives 0 to 999, so chance(300) holds for 0 to 299, three times in ten.
    bool chance(int perMille) { return int(rng.bounded(1000)) < perMille; }
    // From 0 to count - 1; pick(8) is an index into the eight groups. Each draw moves the
    // generator on, so a draw added anywhere changes the later events of every seed.
    int pick(int count) { return int(rng.bounded(count)); }

    QString randomAddress()
    {
        Q_IPV6ADDR bytes;
        const int zeros = pick(9);
        // Clears whole groups from the left, to give "::" something to shorten: i / 2 is the group
        // of byte i, so zeros = 3 clears bytes 0 to 5, and 8 makes the address "::".
        for (int i = 0; i < 16; ++i)
            bytes[i] = i / 2 < zeros ? 0 : quint8(rng.bounded(256));
        // One in ten becomes an IPv4-mapped address, ::ffff:0:0/96; the last four bytes stay as
        // drawn above.
        if (chance(100)) {
            for (int i = 0; i < 10; ++i)
                bytes[i] = 0;
            bytes[10] = bytes[11] = 0xff;
        }
        const QString text = QHostAddress(bytes).toString();
        return chance(300) ? text.toUpper() : text;
    }

    QString pastedText()
    {
        switch (pick(8)) {
        case 0:
            return QLatin1Char('[') + randomAddress() + QStringLiteral("]:443");
        case 1:
            // Draws 0 to 139, so some prefix lengths are beyond IPv6's 128.
            return randomAddress() + QLatin1Char('/') + QString::number(pick(140));
        case 2:
            return randomAddress() + QStringLiteral("%eth0");
        case 3:
            // Never an address: the text gets a second "::", or a ninth group if it had none.
            return randomAddress() + QStringLiteral("::1");
        case 4:
            // Has a colon, but two groups without "::" make no address.
            return QStringLiteral("12:30");
        case 5:
            // One group alone, "0" to "ffff", without leading zeros.
            return QString::number(pick(0x10000), 16);
        case 6:
            return QStringLiteral("a word");
        default:
            return QStringLiteral(" ") + randomAddress() + QStringLiteral("\n");
        }
    }

    QWidget *focused() const { return QApplication::focusWidget(); }

    void key(Qt::Key k, const QString &text = QString(), Qt::KeyboardModifiers m = {})
    {
        QWidget *target = focused();
        if (!target)
            return;
        QTest::keyClick(target, k, m);
        Q_UNUSED(text)
    }

    void typeChar(QChar c)
    {
        QWidget *target = focused();
        if (!target)
            return;
        // asciiToKey() knows ASCII only; beyond it the key code is the upper-case character's own
        // code point. The character itself goes along as the text, so "a" and "A" stay different
        // without Shift.
        const Qt::Key k = c.unicode() < 0x80 ? QTest::asciiToKey(char(c.unicode()))
                                             : Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, target, k, QString(c), Qt::NoModifier);
    }

    // Does one event and returns its description for the trace and the report. The limits on
    // `roll` are running totals out of 1000: 600 to 719 is Backspace, 12 percent. They have to
    // rise from branch to branch.
    QString step()
    {
        // Repeats are weights: 4 of the 30 characters are colons, so about one key in eight ends a
        // group.
        static const QString typed = QStringLiteral("0123456789abcdefABCDEF::::..g ");
        const int roll = pick(1000);
        if (roll < 600) {
            // Now and then the fullwidth colon, U+FF1A, as an input method for Chinese or Japanese
            // may give it.
            const QChar c = chance(20) ? QChar(0xFF1A) : typed.at(pick(typed.size()));
            typeChar(c);
            return QStringLiteral("type %1").arg(quoted(QString(c)));
        }
        if (roll < 720) {
            key(Qt::Key_Backspace);
            return QStringLiteral("Backspace");
        }
        if (roll < 780) {
            const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Delete, Qt::Key_Home,
                                    Qt::Key_End,  Qt::Key_Tab,   Qt::Key_Backtab};
            const Qt::Key k = keys[pick(7)];
            key(k);
            // Tab and Backtab can leave the editor; without the way back, the following keys would
            // go to the input after it and test nothing.
            if (!focused() || focused()->parentWidget() != editor)
                fields.at(pick(8))->setFocus(Qt::MouseFocusReason);
            return QStringLiteral("key %1").arg(QKeySequence(k).toString());
        }
        if (roll < 820) {
            const int group = pick(8);
            fields.at(group)->setFocus(Qt::MouseFocusReason);
            // Half the clicks drop the selection, so that typing meets both a selected group and a
            // bare cursor.
            if (chance(500))
                fields.at(group)->deselect();
            return QStringLiteral("click group %1").arg(group);
        }
        if (roll < 860) {
            const QString text = pastedText();
            QGuiApplication::clipboard()->setText(text);
            ++pastes;
            key(Qt::Key_V, QString(), Qt::ControlModifier);
            return QStringLiteral("paste %1").arg(quoted(text));
        }
        if (roll < 880) {
            key(Qt::Key_Z, QString(), Qt::ControlModifier);
            return QStringLiteral("undo");
        }
        if (roll < 900) {
            key(Qt::Key_C, QString(), Qt::ControlModifier);
            return QStringLiteral("copy");
        }
        if (roll < 950) {
            // "1::2::3" has two "::" and is no address. The step does not judge whether a text was
            // taken; check() asks only that groups, text and address agree afterwards.
            const QString text = chance(200) ? QStringLiteral("1::2::3") : randomAddress();
            editor->setAddress(text);
            return QStringLiteral("setAddress %1").arg(quoted(text));
        }
        if (roll < 965) {
            editor->clear();
            return QStringLiteral("clear");
        }
        if (roll < 980) {
            // Lasts until the next toggle, on average some 67 events later, so keys, pastes and
            // host calls all meet both states.
            editor->setReadOnly(!editor->isReadOnly());
            return QStringLiteral("readOnly %1").arg(editor->isReadOnly());
        }
        const QString text = randomAddress();
        editor->setHostAddress(QHostAddress(text));
        return QStringLiteral("setHostAddress %1").arg(quoted(text));
    }

    // Returns the first rule broken, or an empty string. The later tests build on the earlier
    // ones: QHostAddress is asked only about eight filled groups of hex digits.
    QString check(const QString &reported) const
    {
        // Looked up anew, since `fields` is the constructor's list and would not show a group
        // added later.
        if (groupsOf(editor).size() != 8)
            return QStringLiteral("%1 groups").arg(groupsOf(editor).size());
        QStringList texts;
        bool anyEmpty = false;
        for (const QLineEdit *field : fields) {
            const QString text = field->text();
            if (text.size() > 4)
                return QStringLiteral("a group holds %1").arg(quoted(text));
            for (const QChar c : text) {
                // isDigit() takes the digits of every script, so the test against 0x7f is what
                // refuses an Arabic-Indic three.
                if (!(c.isDigit()
                      || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
                    || c.unicode() > 0x7f)
                    return QStringLiteral("a group holds %1").arg(quoted(text));
            }
            anyEmpty = anyEmpty || text.isEmpty();
            texts.append(text);
        }
        // Empty groups keep their colons: "1" in the first group alone gives "1" and seven colons.
        const QString joined = texts.join(QLatin1Char(':'));
        if (editor->text() != joined)
            return QStringLiteral("text() %1, groups %2")
                    .arg(quoted(editor->text()), quoted(joined));
        const QString address = editor->address();
        if (reported != address)
            return QStringLiteral("reported %1, address() %2")
                    .arg(quoted(reported), quoted(address));
        if (anyEmpty) {
            if (!address.isEmpty())
                return QStringLiteral("address %1 with an empty group").arg(quoted(address));
            return QString();
        }
        const QHostAddress meant(joined);
        // Compares values, not spelling: the groups 2001:0DB8:0:0:0:0:0:1 and the address
        // 2001:db8::1 are equal here. The spelling is tested next.
        if (meant.isNull() || QHostAddress(address) != meant)
            return QStringLiteral("groups %1 mean %2, address() %3")
                    .arg(quoted(joined), quoted(meant.toString()), quoted(address));
        // Qt writes RFC 5952's text, but for the IPv4-compatible ::/96 dotted (see the README).
        const QString qt = meant.toString();
        // Only the spelling is let off for such a dotted text; its value was compared above.
        // Mapped addresses, "::ffff:" and dotted, must match to the letter.
        if (address != qt
            && !(qt.contains(QLatin1Char('.')) && !qt.startsWith(QLatin1String("::ffff:"))))
            return QStringLiteral("address() %1, RFC 5952 writes %2")
                    .arg(quoted(address), quoted(qt));
        return QString();
    }

    // Members are initialized in this order, whatever the constructor's list says: `editor` and
    // `after` need `window` as their parent, which also deletes them, and `fields` needs `editor`.
    QRandomGenerator rng;
    QWidget window;
    Dotquad6 *editor;
    QLineEdit *after;
    QList<QLineEdit *> fields;
    QStringList reports;
};

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before QApplication, which loads the platform plugin as it is constructed. A
    // platform already set in the environment is kept, to watch a run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    silenceOffscreenNotes();
    const RunOptions options =
            parseRunOptions(app, QStringLiteral("Random interaction test of the IPv6 editor."));
    Ipv6Interaction interaction(options.seed);
    if (!interaction.run(options.events, options.seed, options.trace))
        return 1;
    std::printf("%lld events from seed %u, %lld pastes, %lld addresses reported: all invariants "
                "held\n",
                options.events, options.seed, interaction.pastes, interaction.completed);
    return 0;
}
