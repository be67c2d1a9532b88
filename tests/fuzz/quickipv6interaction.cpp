// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// Drives a Dotquad6Field in a shown, active Qt Quick window with seeded random events, a
// Dotquad6 in a window of its own taking the same ones. After every event the field's groups
// hold only hex digits, four at most, there are eight of them, and they mean the address
// reported, with QHostAddress as the oracle; and the groups, the focus, the address, the
// refusals, the pasted prefixes and zones and what a copy puts on the clipboard are the
// widget's.

#include "quickipv6interaction.h"
#include "dotquadtest.h"
#include "fuzzrun.h"
#include "randomevents.h"

#include <dotquad6.h>
#include <dotquad6field.h>

#include <QClipboard>
#include <QHostAddress>
#include <QInputMethodEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRandomGenerator>

#include <deque>
#include <functional>
#include <memory>

namespace {

// Plays one random event at a time into two windows, first the Qt Quick one and then the widget's,
// and stops at the first disagreement. run() draws the event through step(), then asks
// addressReportsProblem(), check() and compare() in that order, each only while `problem` is
// empty. build() makes a pair of editors and connects their signals to lists, which the later
// stages read and compare() or the next turn empties. Places share one int with the group numbers
// 0 to 7, so the values here are negative and `>= 0` means that a group has the focus.
enum Place { Before = -1, After = -2, Elsewhere = -3 };

QString placeName(int place)
{
    switch (place) {
    case Before:
        return QStringLiteral("the input before");
    case After:
        return QStringLiteral("the input after");
    case Elsewhere:
        return QStringLiteral("nowhere");
    default:
        return QStringLiteral("group %1").arg(place);
    }
}

// An empty text passes, since a group may be empty; check() deals with that apart. The ranges are
// spelled out because QChar's own digit test would also take digits of other scripts.
bool isGroupText(const QString &text)
{
    if (text.size() > 4)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

class QuickIpv6Interaction : public QObject
{
public:
    explicit QuickIpv6Interaction(quint32 seed)
        : rng(seed)
    {
        // Must come before fieldComponent is given its QML, whose `import Dotquad 1.0` is looked
        // up along this path.
        view.engine()->addImportPath(QStringLiteral(DOTQUAD_QML_DIR));
        view.resize(500, 200);
        QQmlComponent page(view.engine());
        // The inputs stand on either side of the slot so that Tab and Backtab have somewhere to go
        // when they leave the groups. The mirror window gets the same order: widgetBefore, the
        // editor, widgetAfter.
        page.setData("import QtQuick 2.15\n"
                     "Column {\n"
                     "    TextInput { objectName: \"before\"; width: 60; height: 20;"
                     " activeFocusOnTab: true }\n"
                     "    Item { objectName: \"slot\"; width: 480; height: 60 }\n"
                     "    TextInput { objectName: \"after\"; width: 60; height: 20;"
                     " activeFocusOnTab: true }\n"
                     "}\n",
                     QUrl());
        root.reset(qobject_cast<QQuickItem *>(page.create()));
        if (!root)
            qFatal("%s", qPrintable(page.errorString()));
        // Sets the visual parent only; `root` still owns the page and deletes it.
        root->setParentItem(view.contentItem());
        slot = root->findChild<QQuickItem *>(QStringLiteral("slot"));
        before = root->findChild<QQuickItem *>(QStringLiteral("before"));
        after = root->findChild<QQuickItem *>(QStringLiteral("after"));
        // Kept for the whole run, as build() creates each new field from it.
        fieldComponent.reset(new QQmlComponent(view.engine()));
        fieldComponent->setData("import Dotquad 1.0\nDotquad6Field {}\n", QUrl());
        if (!fieldComponent->isReady())
            qFatal("%s", qPrintable(fieldComponent->errorString()));

        auto *layout = new QVBoxLayout(&mirror);
        widgetBefore = new QLineEdit(&mirror);
        layout->addWidget(widgetBefore);
        mirrorLayout = layout;
        mirror.show();
        if (!QTest::qWaitForWindowActive(&mirror))
            qFatal("the widget's window is not active");
        view.show();
        view.requestActivate();
        if (!QTest::qWaitForWindowActive(&view))
            qFatal("the Qt Quick window is not active");
        // Installed only after both windows have been active once, so their first activation goes
        // through unfiltered.
        qApp->installEventFilter(this);
    }

    // The field has only a visual parent, the slot, which doesn't delete it, so it goes here while
    // the page and the engine still exist. The editor and widgetAfter are children of `mirror` and
    // go with it.
    ~QuickIpv6Interaction() override { delete field.data(); }

    // Returns false at the first violation, once it is printed. The counts of fields, pastes and
    // refusals reach `figures` only when all `count` events pass; the other figures grow event by
    // event.
    bool run(qint64 count, quint32 seed, bool trace, Ipv6Figures *figures)
    {
        build();
        std::deque<QString> recent;
        for (qint64 i = 1; i <= count; ++i) {
            // The reports must be this event's alone, because they are judged against `reported`,
            // the address as it stood after the event before.
            quickReports.clear();
            widgetReports.clear();
            problem.clear();
            const QString event = step();
            if (trace)
                std::fprintf(stderr, "%lld: %s; %s\n", i, qPrintable(event),
                             qPrintable(describe()));
            // Keeps the latest 25 events, this one included. On a violation this one is taken off
            // again, as it is printed by itself: a failure at event 100 comes with events 76 to
            // 99.
            recent.push_back(event);
            if (recent.size() > 25)
                recent.pop_front();
            figures->addressChanges += quickReports.size();
            if (field->isReadOnly() && personEvent)
                ++figures->readOnlyEvents;
            ++figures->comparedEvents;
            QString last;
            // `last` is handed out here, checked against the field's address in check(), and
            // becomes the starting point of the next event.
            if (problem.isEmpty())
                problem = addressReportsProblem(reported, quickReports, &last);
            if (problem.isEmpty())
                problem = check(last);
            if (problem.isEmpty())
                problem = compare();
            if (!problem.isEmpty()) {
                recent.pop_back();
                printViolation("dotquad-quick-fuzz --ipv6", i, event, problem, seed, recent);
                return false;
            }
            reported = last;
        }
        figures->fields = fields;
        figures->pastes = pastes;
        figures->refusals = refusals;
        return true;
    }

protected:
    // As in the IPv4 test: the turns between the two windows are the test's, and neither side
    // sees their focus changes.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // Returning true from the filter stops an event, so everything but these three types
        // leaves here. All three are QFocusEvents, which the cast at the end relies on.
        if (type != QEvent::FocusIn && type != QEvent::FocusOut
            && type != QEvent::FocusAboutToChange)
            return false;
        if (watched == &view)
            return true;
        // Only a focus change caused by the window's activation is held back. One made by Tab or
        // by setFocus() with another reason has to arrive, or select-on-focus would not happen in
        // the widget.
        auto *widget = qobject_cast<QWidget *>(watched);
        return widget && widget->window() == &mirror
                && static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason;
    }

private:
    // Draws 0 to 999, so chance(20) holds for 0 to 19, which is 2%. Each draw moves the generator
    // on: adding, dropping or reordering one changes every event after it for the same seed.
    bool chance(int perMille) { return int(rng.bounded(1000)) < perMille; }
    int pick(int count) { return int(rng.bounded(count)); }

    void activateQuick()
    {
        if (QGuiApplication::focusWindow() == &view)
            return;
        view.requestActivate();
        // Activation is asynchronous, so events are processed until the window has the focus, in
        // at most 100 rounds. A failure is noted in `problem` and ends the run after this event,
        // unless something was noted earlier.
        for (int i = 0; i < 100 && QGuiApplication::focusWindow() != &view; ++i)
            QCoreApplication::processEvents();
        if (QGuiApplication::focusWindow() != &view && problem.isEmpty())
            problem = QStringLiteral("the Qt Quick window takes the focus no more");
    }

    // The second pass takes up what handlers queued during the first, so both sides are at rest
    // before their state is read.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // A fresh pair, each with no history of its own.
    void build()
    {
        // The QPointers are null on the first call, and deleting null does nothing. From here
        // until they are filled again, `groups` and `widgetGroups` point into the deleted pair and
        // must not be read.
        delete field.data();
        delete editor;
        delete widgetAfter;
        field = qobject_cast<Dotquad6Field *>(fieldComponent->create());
        if (!field)
            qFatal("%s", qPrintable(fieldComponent->errorString()));
        ++fields;
        field->setParentItem(slot);
        // No dialog on either side: the widget's modal box would take the application's focus.
        field->setWarningStyle(Dotquad6Field::NoWarning);
        for (int g = 0; g < 8; ++g)
            groups[g] = field->findChild<QQuickItem *>(QStringLiteral("group%1").arg(g));
        editor = new Dotquad6(&mirror);
        // Made anew along with the editor for the sake of the Tab order, which follows the order
        // of creation: an input kept from the last pair would come before the new editor.
        widgetAfter = new QLineEdit(&mirror);
        mirrorLayout->addWidget(editor);
        mirrorLayout->addWidget(widgetAfter);
        // The window is already visible, and a child added to it later isn't shown at once by
        // itself; a hidden group could not take the focus below.
        editor->show();
        widgetAfter->show();
        editor->setWarningStyle(Dotquad6::NoWarning);
        // A position in this list serves as the group's number in at(g) and indexOf(), so the
        // children have to come in the order of the address.
        widgetGroups = editor->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        // A new pair has reported nothing, so the last reported address starts empty as well.
        reported.clear();
        // Checked during the signal, not after the event: a host that reads `address` in its
        // handler must already find the value it was given.
        connect(field, &Dotquad6Field::addressChanged, this, [this](const QString &address) {
            quickReports.append(address);
            if (address != field->address() && problem.isEmpty())
                problem = QStringLiteral("addressChanged gave %1 while address is %2")
                                  .arg(quoted(address), quoted(field->address()));
        });
        // The same rule for the text: by the time of the signal, the groups joined with colons
        // must read as it says.
        connect(field, &Dotquad6Field::textChanged, this, [this](const QString &text) {
            if (text != quickTexts().join(QLatin1Char(':')) && problem.isEmpty())
                problem = QStringLiteral("textChanged gave %1 while the groups read %2")
                                  .arg(quoted(text), quoted(quickTexts().join(QLatin1Char(':'))));
        });
        connect(editor, &Dotquad6::addressChanged, this,
                [this](const QString &address) { widgetReports.append(address); });
        // Refusals are counted on this side only. compare() requires the widget's list to be
        // equal, so counting both would double the figure.
        connect(field, &Dotquad6Field::groupRejected, this,
                [this](int g, const QString &text, const QString &message) {
                    quickEvents.append(
                            QStringLiteral("refused %1 %2: %3").arg(g).arg(quoted(text), message));
                    ++refusals;
                });
        connect(editor, &Dotquad6::groupRejected, this,
                [this](int g, const QString &text, const QString &message) {
                    widgetEvents.append(
                            QStringLiteral("refused %1 %2: %3").arg(g).arg(quoted(text), message));
                });
        connect(field, &Dotquad6Field::prefixPasted, this, [this](int prefix) {
            quickEvents.append(QStringLiteral("prefix %1").arg(prefix));
        });
        connect(editor, &Dotquad6::prefixPasted, this, [this](int prefix) {
            widgetEvents.append(QStringLiteral("prefix %1").arg(prefix));
        });
        connect(field, &Dotquad6Field::zonePasted, this, [this](const QString &zone) {
            quickEvents.append(QStringLiteral("zone ") + zone);
        });
        connect(editor, &Dotquad6::zonePasted, this, [this](const QString &zone) {
            widgetEvents.append(QStringLiteral("zone ") + zone);
        });
        settle();
        // One draw serves both sides, so they start in the same group.
        const int focus = pick(8);
        activateQuick();
        groups[focus]->forceActiveFocus();
        reactivate(&mirror);
        widgetGroups.at(focus)->setFocus(Qt::OtherFocusReason);
        settle();
    }

    // Gives each side its turn with its own window active, and lets the first come to rest before
    // the second starts. The widget's receiver is looked up only after its window is active again;
    // with no widget focused, the window itself receives the event, so `toWidget` never gets null.
    template<typename ToQuick, typename ToWidget> void both(ToQuick toQuick, ToWidget toWidget)
    {
        activateQuick();
        toQuick();
        settle();
        reactivate(&mirror);
        QWidget *focus = QApplication::focusWidget();
        toWidget(focus ? focus : static_cast<QWidget *>(&mirror));
        settle();
    }

    // Takes the text explicitly, since a typed character may have no key of its own, such as the
    // full-width colon. keyClick() below leaves the text to QTest.
    void sendKey(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
    {
        both([&] { QTest::sendKeyEvent(QTest::Click, &view, key, text, modifiers); },
             [&](QWidget *focus) {
                 QTest::sendKeyEvent(QTest::Click, focus, key, text, modifiers);
             });
    }

    void keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        both([&] { QTest::keyClick(&view, key, modifiers); },
             [&](QWidget *focus) { QTest::keyClick(focus, key, modifiers); });
    }

    // Each side gets an event object of its own, because a receiver may change its accepted state.
    // With no item focused in the Qt Quick window, nothing is sent there.
    void commit(const QString &text)
    {
        both(
                [&] {
                    QInputMethodEvent event;
                    event.setCommitString(text);
                    if (QQuickItem *focus = view.activeFocusItem())
                        QCoreApplication::sendEvent(focus, &event);
                },
                [&](QWidget *focus) {
                    QInputMethodEvent event;
                    event.setCommitString(text);
                    QCoreApplication::sendEvent(focus, &event);
                });
    }

    QString randomAddress()
    {
        Q_IPV6ADDR bytes;
        // Zeroes 0 to 8 leading groups; `i / 2` is the group that byte i belongs to. With zeros =
        // 3, bytes 0 to 5 are zero and random ones start at byte 6. With 8 the address is "::".
        const int zeros = pick(9);
        for (int i = 0; i < 16; ++i)
            bytes[i] = i / 2 < zeros ? 0 : quint8(rng.bounded(256));
        // One in ten becomes an IPv4-mapped address: ten zero bytes, two of ff, and the last four
        // as drawn above, which Qt writes dotted after "::ffff:".
        if (chance(100)) {
            for (int i = 0; i < 10; ++i)
                bytes[i] = 0;
            bytes[10] = bytes[11] = 0xff;
        }
        const QString text = QHostAddress(bytes).toString();
        return chance(300) ? text.toUpper() : text;
    }

    // Nine kinds of text with equal chances, some of them not addresses. The prefix runs from 0 to
    // 139 and so passes the largest valid one, 128. Adding "::1" to a complete address gives
    // either a second "::" or too many groups.
    QString pastedText()
    {
        switch (pick(9)) {
        case 0:
            return QLatin1Char('[') + randomAddress() + QStringLiteral("]:443");
        case 1:
            return randomAddress() + QLatin1Char('/') + QString::number(pick(140));
        case 2:
            return randomAddress() + QStringLiteral("%eth0");
        case 3:
            return randomAddress() + QStringLiteral("::1");
        case 4:
            return QStringLiteral("12:30");
        case 5:
            return QString::number(pick(0x10000), 16);
        case 6:
            return QStringLiteral("a word");
        case 7:
            return QStringLiteral("192.168.1.1");
        default:
            return QStringLiteral(" ") + randomAddress() + QStringLiteral("\n");
        }
    }

    // The same focus from code on both sides: select-on-focus selects the group's text.
    void focusGroup(int g)
    {
        activateQuick();
        groups[g]->forceActiveFocus(Qt::OtherFocusReason);
        settle();
        reactivate(&mirror);
        widgetGroups.at(g)->setFocus(Qt::OtherFocusReason);
        settle();
    }

    // Puts the cursor and selection of group `g` into the widget's group, both focused. Where
    // the host writes a group's own text again, Qt's TextInput keeps its cursor and selection
    // while QLineEdit::setText() deselects; as it turns read-only or editable, TextInput puts
    // its cursor at the end where QLineEdit keeps both: each toolkit's own, as in the IPv4 test.
    void takeCursor(int g)
    {
        // Does nothing unless both sides are in group `g`. A difference in focus is left as it is
        // for compare() to report.
        if (g < 0 || quickPlace() != g || widgetPlace() != g)
            return;
        QQuickItem *group = groups[g];
        const int start = group->property("selectionStart").toInt();
        const int end = group->property("selectionEnd").toInt();
        const int cursor = group->property("cursorPosition").toInt();
        QLineEdit *target = widgetGroups.at(g);
        // QLineEdit puts its cursor at the far end of the selection, so the direction counts. For
        // 1 to 3 with the cursor at 1, setSelection(3, -2) leaves it at 1; with the cursor at 3,
        // setSelection(1, 2) leaves it at 3. Otherwise Left, Right or further typing could act
        // differently on the two sides.
        if (start == end)
            target->setCursorPosition(cursor);
        else if (cursor == start)
            target->setSelection(end, start - end);
        else
            target->setSelection(start, end - start);
    }

    // A host's call on both sides, then the focused group's cursor where its text stayed.
    template<typename Call> void hostCall(Call call, bool always)
    {
        // Place and texts are taken before the call, as the call may change both.
        const int g = quickPlace();
        const QStringList before = quickTexts();
        call();
        settle();
        // `always` is for the read-only switch, which moves a cursor without touching the text.
        // Where a group's text did change, the cursors are left alone, so a difference in how the
        // two sides place them can still show in later events.
        if (g >= 0 && (always || quickTexts().at(g) == before.at(g)))
            takeCursor(g);
    }

    // Plays one event on both sides and returns its description for the trace and the violation.
    // The bounds on `roll` are cumulative per mille: typing has 560 of 1000, Backspace the next
    // 120, the navigation keys 70, and so on. Moving one bound changes the shares of both
    // neighbours.
    QString step()
    {
        personEvent = true;
        // Repeated characters weigh the draw: of 30 characters, 22 are hex digits, 4 are colons
        // and 2 are dots, while "g" and the space are there to be typed where no group can hold
        // them.
        static const QString typed = QStringLiteral("0123456789abcdefABCDEF::::..g ");
        const int roll = pick(1000);
        if (roll < 560) {
            const QChar c = chance(20) ? QChar(0xFF1A) : typed.at(pick(typed.size()));
            sendKey(keyOf(c), QString(c), Qt::NoModifier);
            return QStringLiteral("type %1").arg(quoted(QString(c)));
        }
        if (roll < 680) {
            keyClick(Qt::Key_Backspace);
            return QStringLiteral("Backspace");
        }
        if (roll < 750) {
            static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right, Qt::Key_Delete,
                                           Qt::Key_Home,   Qt::Key_End,   Qt::Key_Tab,
                                           Qt::Key_Backtab};
            const Qt::Key k = keys[pick(7)];
            // Backtab is what Shift+Tab produces, so it is sent with Shift as from a keyboard.
            keyClick(k, k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            return QStringLiteral("key %1").arg(QKeySequence(k).toString());
        }
        if (roll < 800) {
            const int g = pick(8);
            focusGroup(g);
            return QStringLiteral("focus group %1").arg(g);
        }
        if (roll < 840) {
            const QString text = pastedText();
            // Set once for both sides, which then paste from the same clipboard.
            QGuiApplication::clipboard()->setText(text);
            ++pastes;
            keyClick(Qt::Key_V, Qt::ControlModifier);
            return QStringLiteral("paste %1").arg(quoted(text));
        }
        if (roll < 860) {
            // Full-width digits and colons as an input method commits them, at once.
            const QString text = chance(500)
                    ? QString::fromUtf8("\xef\xbc\x91\xef\xbc\x9a\xef\xbc\x9a")
                    : QString::fromUtf8("\xef\xbd\x86\xef\xbc\x90");
            commit(text);
            return QStringLiteral("commit %1").arg(quoted(text));
        }
        if (roll < 880) {
            copyBoth(chance(500));
            return QStringLiteral("copy");
        }
        // Events from here on stay out of the readOnlyEvents figure.
        personEvent = false;
        if (roll < 940) {
            // One in five is "1::2::3", which is no address because it has two "::".
            const QString text = chance(200) ? QStringLiteral("1::2::3") : randomAddress();
            hostCall(
                    [&] {
                        field->setAddress(text);
                        editor->setAddress(text);
                    },
                    false);
            return QStringLiteral("setAddress %1").arg(quoted(text));
        }
        if (roll < 955) {
            hostCall(
                    [&] {
                        field->clear();
                        editor->clear();
                    },
                    false);
            return QStringLiteral("clear");
        }
        // Read-only a short while at a time: its events test little more than refusal.
        if (roll < 975 && (field->isReadOnly() || chance(250))) {
            // While the field is read-only, a roll in this band always makes it editable again;
            // while it is editable, only one in four locks it.
            const bool readOnly = !field->isReadOnly();
            hostCall(
                    [&] {
                        field->setReadOnly(readOnly);
                        editor->setReadOnly(readOnly);
                    },
                    true);
            return QStringLiteral("readOnly %1").arg(readOnly);
        }
        // The lower bound is needed: a roll from 955 to 974 that switched nothing arrives here
        // too, and must go on to Return instead of building a new pair.
        if (roll >= 975 && roll < 985) {
            build();
            return QStringLiteral("new fields");
        }
        returnKey();
        return QStringLiteral("Return");
    }

    // Return moves on in the Qt Quick field while the address is incomplete, as an on-screen
    // keyboard may have no ":", and finishes in the widget: there the person moves on as the
    // field did.
    void returnKey()
    {
        // Decided before the key is sent, since the key changes the place. Group 7 has no next
        // group to move to.
        const int g = quickPlace();
        const bool movesOn = g >= 0 && g < 7 && field->address().isEmpty();
        keyClick(Qt::Key_Return);
        if (!movesOn)
            return;
        if (quickPlace() != g + 1) {
            if (problem.isEmpty())
                problem = QStringLiteral("Return in group %1 of an incomplete address went to %2")
                                  .arg(g)
                                  .arg(placeName(quickPlace()));
            return;
        }
        // The widget is moved by code with Tab's focus reason, then given the field's cursor and
        // selection, so that both sides enter the next event alike.
        reactivate(&mirror);
        widgetGroups.at(g + 1)->setFocus(Qt::TabFocusReason);
        settle();
        takeCursor(g + 1);
    }

    // Ctrl+C, or the field's copy(), on each side from the same clipboard; each one's result
    // kept.
    void copyBoth(bool byKey)
    {
        // A known text on the clipboard shows when a copy did nothing: it is still there
        // afterwards, which differs from a copy that put an empty text in its place.
        const QString before = QStringLiteral("clipboard before");
        QGuiApplication::clipboard()->setText(before);
        activateQuick();
        const int g = quickPlace();
        // Read before the copy, for the message in compare().
        quickSelected = g >= 0 ? groups[g]->property("selectedText").toString() : QString();
        // The field's copy() is the host's, which the widget has not: where the widget's keys
        // are the inputs' around it, only Ctrl+C compares.
        byKey = byKey || g < 0;
        copiedBy = byKey ? QStringLiteral("Ctrl+C") : QStringLiteral("copy()");
        if (byKey)
            QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        else
            field->copy();
        settle();
        // Has to be read before the clipboard is reset for the widget's turn.
        quickClipboard = QGuiApplication::clipboard()->text();
        QGuiApplication::clipboard()->setText(before);
        reactivate(&mirror);
        const int w = widgetPlace();
        widgetSelected = w >= 0 ? widgetGroups.at(w)->selectedText() : QString();
        if (QWidget *focus = QApplication::focusWidget())
            QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        settle();
        widgetClipboard = QGuiApplication::clipboard()->text();
        // What the inputs around the editor copy is theirs.
        copied = g >= 0;
    }

    // Both sides' groups, focus and selection, for --trace.
    QString describe() const
    {
        const int q = quickPlace();
        const int w = widgetPlace();
        return QStringLiteral("%1 in %2 selecting %3; the widget's %4 in %5 selecting %6")
                .arg(quoted(quickTexts().join(QLatin1Char(' '))), placeName(q),
                     quoted(q >= 0 ? groups[q]->property("selectedText").toString() : QString()),
                     quoted(textsOf(widgetGroups).join(QLatin1Char(' '))), placeName(w),
                     quoted(w >= 0 ? widgetGroups.at(w)->selectedText() : QString()));
    }

    // The groups are known only as QQuickItems, so their text is read by property name.
    QStringList quickTexts() const
    {
        QStringList texts;
        for (QQuickItem *group : groups)
            texts.append(group->property("text").toString());
        return texts;
    }

    // Maps the focused item to a group number or a Place; no focused item at all counts as
    // Elsewhere.
    int quickPlace() const
    {
        QQuickItem *focus = view.activeFocusItem();
        if (focus == before)
            return Before;
        if (focus == after)
            return After;
        for (int g = 0; g < 8; ++g) {
            if (focus == groups[g])
                return g;
        }
        return Elsewhere;
    }

    int widgetPlace() const
    {
        // The window's own focus widget, not the application's: it is remembered while the Qt
        // Quick window is active, so the place can be asked for during either side's turn.
        QWidget *focus = mirror.focusWidget();
        if (focus == widgetBefore)
            return Before;
        if (focus == widgetAfter)
            return After;
        // A focus widget that isn't a QLineEdit casts to null, which the list doesn't hold, so it
        // ends as Elsewhere.
        const int g = widgetGroups.indexOf(qobject_cast<QLineEdit *>(focus));
        return g >= 0 ? g : Elsewhere;
    }

    // Judges the field by itself, without the widget, and returns the first fault or an empty
    // string. `last` is the address most recently reported.
    QString check(const QString &last) const
    {
        if (field->findChildren<QQuickItem *>().isEmpty() || !groups[7])
            return QStringLiteral("the field has no eight groups");
        const QStringList texts = quickTexts();
        bool anyEmpty = false;
        for (const QString &text : texts) {
            if (!isGroupText(text))
                return QStringLiteral("a group holds %1").arg(quoted(text));
            anyEmpty = anyEmpty || text.isEmpty();
        }
        // Eight texts make seven colons even when all are empty, so ":::::::" below stands for the
        // untouched or cleared field.
        const QString joined = texts.join(QLatin1Char(':'));
        if (field->text() != joined)
            return QStringLiteral("text %1, groups %2").arg(quoted(field->text()), quoted(joined));
        const QString address = field->address();
        if (last != address)
            return QStringLiteral("reported %1, address %2").arg(quoted(last), quoted(address));
        // Input is acceptable when every group is filled or every one is empty. A single filled
        // group, "1:::::::", must not be.
        if (field->hasAcceptableInput() != (!anyEmpty || joined == QLatin1String(":::::::")))
            return QStringLiteral("acceptableInput %1 with groups %2")
                    .arg(field->hasAcceptableInput())
                    .arg(quoted(joined));
        // An incomplete field must have an empty address, and its check ends here. What follows
        // can rely on eight filled groups, which QHostAddress reads without any "::".
        if (anyEmpty)
            return address.isEmpty()
                    ? QString()
                    : QStringLiteral("address %1 with an empty group").arg(quoted(address));
        const QHostAddress meant(joined);
        // Compared as addresses, so upper case or leading zeros in a group make no difference.
        if (meant.isNull() || QHostAddress(address) != meant)
            return QStringLiteral("groups %1 mean %2, address %3")
                    .arg(quoted(joined), quoted(meant.toString()), quoted(address));
        // Qt writes RFC 5952's text, but for the IPv4-compatible ::/96 dotted (see the README).
        const QString qt = meant.toString();
        if (address != qt
            && !(qt.contains(QLatin1Char('.')) && !qt.startsWith(QLatin1String("::ffff:"))))
            return QStringLiteral("address %1, RFC 5952 writes %2")
                    .arg(quoted(address), quoted(qt));
        return QString();
    }

    QString compare()
    {
        const QStringList quick = quickTexts();
        const QStringList widget = textsOf(widgetGroups);
        // The chain below names only the first difference, from the groups on to the clipboard.
        // For addressChanged it compares whether each side reported at all and the last value; the
        // number of signals in between may differ.
        QString difference;
        if (quick != widget)
            difference = QStringLiteral("groups %1, the widget's %2")
                                 .arg(quoted(quick.join(QLatin1Char(' '))),
                                      quoted(widget.join(QLatin1Char(' '))));
        else if (field->address() != editor->address())
            difference = QStringLiteral("address %1, the widget's %2")
                                 .arg(quoted(field->address()), quoted(editor->address()));
        else if (quickPlace() != widgetPlace())
            difference = QStringLiteral("focus in %1, the widget's in %2")
                                 .arg(placeName(quickPlace()), placeName(widgetPlace()));
        else if (quickEvents != widgetEvents)
            difference = QStringLiteral("reported [%1], the widget [%2]")
                                 .arg(quickEvents.join(QLatin1String("; ")),
                                      widgetEvents.join(QLatin1String("; ")));
        else if (quickReports.isEmpty() != widgetReports.isEmpty()
                 || (!quickReports.isEmpty() && quickReports.last() != widgetReports.last()))
            difference = QStringLiteral("addressChanged [%1], the widget's [%2]")
                                 .arg(quickReports.join(QLatin1String(" | ")),
                                      widgetReports.join(QLatin1String(" | ")));
        else if (copied && quickClipboard != widgetClipboard)
            difference = QStringLiteral("copied %1 by %2 with %3 selected, the widget %4 with %5")
                                 .arg(quoted(quickClipboard), copiedBy, quoted(quickSelected),
                                      quoted(widgetClipboard), quoted(widgetSelected));
        // Emptied here and not at the start of a turn, so these lists gather everything since the
        // last comparison, including what a rebuild reports.
        quickEvents.clear();
        widgetEvents.clear();
        copied = false;
        return difference;
    }

    QRandomGenerator rng;
    // Owns the QML engine, so it is declared before `root` and `fieldComponent`: members are
    // destroyed in reverse order, and both must go before the engine.
    QQuickView view;
    std::unique_ptr<QQuickItem> root;
    std::unique_ptr<QQmlComponent> fieldComponent;
    QQuickItem *slot = nullptr;
    QQuickItem *before = nullptr;
    QQuickItem *after = nullptr;
    QPointer<Dotquad6Field> field;
    // Borrowed from `field`, as `widgetGroups` is from `editor`; valid until the next build().
    QQuickItem *groups[8] = {};
    QWidget mirror;
    QVBoxLayout *mirrorLayout = nullptr;
    QLineEdit *widgetBefore = nullptr;
    QPointer<Dotquad6> editor;
    QPointer<QLineEdit> widgetAfter;
    QList<QLineEdit *> widgetGroups;

    // The first fault of the current event. Whoever finds one writes it only if this is still
    // empty, so the earliest cause is the one printed.
    QString problem;
    QString reported;
    QStringList quickReports;
    QStringList widgetReports;
    QStringList quickEvents;
    QStringList widgetEvents;
    // This and the four texts after it mean something only while `copied` is true, that is,
    // between copyBoth() and the compare() of the same event.
    QString quickClipboard;
    QString widgetClipboard;
    QString quickSelected;
    QString widgetSelected;
    QString copiedBy;
    bool copied = false;
    bool personEvent = false;
    qint64 fields = 0;
    qint64 pastes = 0;
    qint64 refusals = 0;
};

} // namespace

// Needs a QApplication to exist already, as the constructor opens windows and installs a filter on
// it; a failed setup there ends the process through qFatal(). The seed goes in twice: once for the
// generator, once to be printed with a violation so that the run can be repeated.
bool runQuickIpv6(qint64 count, quint32 seed, bool trace, Ipv6Figures *figures)
{
    QuickIpv6Interaction interaction(seed);
    return interaction.run(count, seed, trace, figures);
}
