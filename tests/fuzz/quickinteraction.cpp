// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// Drives a DotquadField in a shown, active Qt Quick window with seeded random events, as a
// careless person and a busy host would, and checks the field's invariants after every event.
// A Dotquad widget in a window of its own takes the same events while the field tells its
// refusals without a dialog: after each, its four fields, focus, cursor and refusals must be
// the field's. Then a Dotquad6Field beside a Dotquad6 takes as many events of its own
// (quickipv6interaction.cpp).
//
//   dotquad-quick-fuzz [--events N] [--seed S] [--trace]
//
// A violation prints the seed and the prefix of events that reproduces it, and exits 1.
// --trace prints each event as it ends: a crash comes in the event after the last one printed.

#include "addressrule.h"
#include "addressrules.h"
#include "dotquadtest.h"
#include "fuzzrun.h"
#include "quickipv6interaction.h"
#include "randomevents.h"

#include <dotquadfield.h>

#include <QClipboard>
#include <QInputMethodEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <cstdio>
#include <deque>

namespace {

const QLocale::Language languages[] = {QLocale::C,      QLocale::English, QLocale::German,
                                       QLocale::French, QLocale::Arabic,  QLocale::Hindi};
const QLocale::Country countries[] = {QLocale::AnyCountry, QLocale::UnitedStates, QLocale::Germany,
                                      QLocale::France,     QLocale::Egypt,        QLocale::India};

// Where the focus is, in words both front ends share: an octet's index, or the input before or
// after the address.
enum Place { Before = -1, After = -2, Elsewhere = -3 };

// The field's text property as the four octets make it, empty ones included.
QString dotted(const QStringList &texts)
{
    return texts.join(QLatin1Char('.'));
}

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
        return QStringLiteral("octet %1").arg(place);
    }
}

// What an octet may hold at any moment: up to three digits of any script, and while they are
// typed a sign before them, ASCII, the minus sign or the locale's, which its check refuses.
bool isOctetText(const QString &text)
{
    if (text.size() > AddressRules::longestOctet)
        return false;
    const QLocale locale;
    const QString signs =
            QStringLiteral("-+\u2212") + locale.negativeSign() + locale.positiveSign();
    int start = 0;
    if (!text.isEmpty() && signs.contains(text.at(0)))
        start = 1;
    for (int i = start; i < text.size(); ++i) {
        if (!isDecimalDigit(text.at(i).unicode()))
            return false;
    }
    return true;
}

// The widget's window: an input before the editor and one after it, as around the field.
class MirrorWindow : public QWidget
{
public:
    MirrorWindow()
        : before(new QLineEdit(this))
        , layout(new QVBoxLayout(this))
    {
        layout->addWidget(before);
    }

    // A fresh editor between the two inputs, with no history of its own; the input after it
    // is made again too, since the order of creation is the order of Tab.
    void replaceEditor()
    {
        delete editor;
        delete after;
        editor = new Dotquad(this);
        after = new QLineEdit(this);
        layout->addWidget(editor);
        layout->addWidget(after);
        editor->show();
        after->show();
        fields = fieldsOf(editor);
    }

    // Read from the window's focus child, which outlasts the window's turns without the focus.
    int place() const
    {
        QWidget *focus = focusWidget();
        if (focus == before)
            return Before;
        if (focus == after)
            return After;
        const int f = fields.indexOf(qobject_cast<QLineEdit *>(focus));
        return f >= 0 ? f : Elsewhere;
    }

    QLineEdit *before;
    QLineEdit *after = nullptr;
    QVBoxLayout *layout;
    Dotquad *editor = nullptr;
    QList<QLineEdit *> fields;
};

class QuickInteraction : public QObject, private RandomEvents
{
public:
    explicit QuickInteraction(quint32 seed)
        : RandomEvents(seed)
    {
        view.engine()->addImportPath(QStringLiteral(DOTQUAD_QML_DIR));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(400, 200);
        QQmlComponent page(view.engine());
        page.setData("import QtQuick 2.15\n"
                     "Column {\n"
                     "    TextInput { objectName: \"before\"; width: 60; height: 20;"
                     " activeFocusOnTab: true }\n"
                     "    Item { objectName: \"slot\"; width: 300; height: 60 }\n"
                     "    TextInput { objectName: \"after\"; width: 60; height: 20;"
                     " activeFocusOnTab: true }\n"
                     "}\n",
                     QUrl());
        root.reset(qobject_cast<QQuickItem *>(page.create()));
        if (!root)
            qFatal("%s", qPrintable(page.errorString()));
        root->setParentItem(view.contentItem());
        slot = root->findChild<QQuickItem *>(QStringLiteral("slot"));
        before = root->findChild<QQuickItem *>(QStringLiteral("before"));
        after = root->findChild<QQuickItem *>(QStringLiteral("after"));
        fieldComponent.reset(new QQmlComponent(view.engine()));
        fieldComponent->setData("import Dotquad 1.0\nDotquadField {}\n", QUrl());
        if (!fieldComponent->isReady())
            qFatal("%s", qPrintable(fieldComponent->errorString()));

        mirror.replaceEditor();
        mirror.show();
        if (!QTest::qWaitForWindowActive(&mirror))
            qFatal("the widget's window is not active");
        view.show();
        view.requestActivate();
        if (!QTest::qWaitForWindowActive(&view))
            qFatal("the Qt Quick window is not active");
        qApp->installEventFilter(this);
    }

    ~QuickInteraction() override { delete field.data(); }

    // Runs `count` events; false at the first violation, after printing it.
    bool run(qint64 count, quint32 seed, bool trace)
    {
        for (qint64 i = 0; i < count; ++i) {
            QString event = step();
            recent.push_back(event);
            if (recent.size() > 25)
                recent.pop_front();
            if (trace) {
                std::fprintf(stderr, "%lld: %s; %s\n", i + 1, qPrintable(event),
                             qPrintable(describe()));
                std::fflush(stderr);
            }
            refusals += quickRejections.size();
            addressChanges += addressReports.size();
            if (readOnly && personEvent)
                ++readOnlyEvents;
            if (mirrored)
                ++comparedEvents;
            QString problem = check();
            if (problem.isEmpty() && mirrored)
                problem = compare();
            if (!problem.isEmpty()) {
                printViolation("dotquad-quick-fuzz", i + 1, event, problem, seed, recent);
                return false;
            }
        }
        return true;
    }

    qint64 dialogs = 0; // the events that found one open
    qint64 refusals = 0;
    qint64 addressChanges = 0;
    qint64 readOnlyEvents = 0;
    qint64 comparedEvents = 0;
    qint64 fields = 0;

protected:
    // A person has one window in front; the test has two, the field's and the widget's, and
    // each side's events go to its window while that window is active. The focus changes
    // that the turns between them bring are the test's, not the person's, and neither side
    // sees them: the Qt Quick window keeps its items' active focus, and the widget's fields
    // select nothing on the window's return (as a person's does after a switch of windows).
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::FocusIn && type != QEvent::FocusOut
            && type != QEvent::FocusAboutToChange)
            return false;
        if (watched == &view)
            return true;
        auto *widget = qobject_cast<QWidget *>(watched);
        return widget && widget->window() == &mirror
                && static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason;
    }

private:
    // The field's window takes the application's focus again after the widget's turn.
    void activateQuick()
    {
        if (QGuiApplication::focusWindow() == &view)
            return;
        view.requestActivate();
        for (int i = 0; i < 100 && QGuiApplication::focusWindow() != &view; ++i)
            QCoreApplication::processEvents();
        if (QGuiApplication::focusWindow() != &view && reportProblem.isEmpty())
            reportProblem = QStringLiteral("the Qt Quick window takes the focus no more");
    }

    void build()
    {
        delete field.data();
        const int i = pick(int(std::size(languages)));
        QLocale::setDefault(QLocale(languages[i], countries[i]));
        locale = QLocale().name();
        field = qobject_cast<DotquadField *>(fieldComponent->create());
        if (!field)
            qFatal("%s", qPrintable(fieldComponent->errorString()));
        ++fields;
        field->setParentItem(slot);
        for (int o = 0; o < 4; ++o)
            octets[o] = field->findChild<QQuickItem *>(QStringLiteral("octet%1").arg(o));
        mirror.replaceEditor();
        mirror.editor->setWarningStyle(Dotquad::NoWarning);
        mirrored = true;
        staleReplacement = false;
        constraints = AddressRules::Constraints();
        readOnly = false;
        if (chance(300))
            setMode(true);
        if (chance(300))
            setRandomRange();
        setStyle(pick(3));
        const int focus = pick(4);
        activateQuick();
        octets[focus]->forceActiveFocus();
        reactivate(&mirror);
        mirror.fields.at(focus)->setFocus(Qt::OtherFocusReason);

        connect(field, &DotquadField::addressChanged, this, [this](const QString &address) {
            addressReports.append(address);
            if (address != field->address() && reportProblem.isEmpty())
                reportProblem = QStringLiteral("addressChanged gave %1 while address is %2")
                                        .arg(quoted(address), quoted(field->address()));
        });
        connect(field, &DotquadField::textChanged, this, [this](const QString &text) {
            if ((text != field->text() || text != dotted(octetTexts())) && reportProblem.isEmpty())
                reportProblem = QStringLiteral("textChanged gave %1 while the octets read %2")
                                        .arg(quoted(text), quoted(dotted(octetTexts())));
        });
        connect(field, &DotquadField::acceptableInputChanged, this,
                [this] { ++acceptableReports; });
        connect(field, &DotquadField::octetRejected, this,
                [this](int f, const QString &text, const QString &message) {
                    quickRejections.append(
                            QStringLiteral("%1 %2: %3").arg(f).arg(quoted(text), message));
                    rejectedEntries.append({f, text});
                });
        connect(field, &DotquadField::prefixPasted, this,
                [this](int prefix) { quickPrefixes.append(QString::number(prefix)); });
        connect(mirror.editor, &Dotquad::octetRejected, this,
                [this](int f, const QString &text, const QString &message) {
                    widgetRejections.append(
                            QStringLiteral("%1 %2: %3").arg(f).arg(quoted(text), message));
                });
        connect(mirror.editor, &Dotquad::prefixPasted, this,
                [this](int prefix) { widgetPrefixes.append(QString::number(prefix)); });
        settle();
    }

    QStringList octetTexts() const
    {
        QStringList texts;
        for (QQuickItem *octet : octets)
            texts.append(octet->property("text").toString());
        return texts;
    }

    int quickPlace() const
    {
        QQuickItem *focus = view.activeFocusItem();
        if (focus == before)
            return Before;
        if (focus == after)
            return After;
        for (int o = 0; o < 4; ++o) {
            if (focus == octets[o])
                return o;
        }
        return Elsewhere;
    }

    // The widget takes the same events while the field warns without a dialog, in its own
    // NoWarning, which differs from the field's tool tip only in what is shown. The widget's
    // warning box would make its window the application's focus window, and the field's
    // window would lose its focus, which a person's single window never does.
    void setStyle(int value)
    {
        style = DotquadField::WarningStyle(value);
        field->setWarningStyle(style);
        if (style == DotquadField::DialogWarning)
            mirrored = false;
    }

    void setMode(bool netmask)
    {
        staleReplacement = staleReplacement || openDialog();
        constraints.mode = netmask ? AddressRules::Mode::Netmask : AddressRules::Mode::Address;
        field->setMode(netmask ? DotquadField::NetmaskMode : DotquadField::AddressMode);
        if (mirrored)
            mirror.editor->setMode(netmask ? Dotquad::NetmaskMode : Dotquad::AddressMode);
    }

    bool netmask() const { return constraints.mode == AddressRules::Mode::Netmask; }

    QString setRandomRange()
    {
        const auto [f, minimum, maximum] = randomRangeCall();
        staleReplacement = staleReplacement || openDialog();
        field->setFieldRange(f, minimum, maximum);
        if (mirrored)
            mirror.editor->setFieldRange(f, minimum, maximum);
        if (f >= 0 && f < 4 && AddressRules::isValidRange(minimum, maximum))
            constraints.ranges[f] = {minimum, maximum};
        return QStringLiteral("host sets field %1's range %2-%3").arg(f).arg(minimum).arg(maximum);
    }

    // The person's event, sent to the field's window and then, while mirrored, to the widget's
    // focus; each settles before the other starts.
    template<typename ToQuick, typename ToWidget> void both(ToQuick toQuick, ToWidget toWidget)
    {
        activateQuick();
        toQuick();
        settle();
        if (!mirrored)
            return;
        reactivate(&mirror);
        QWidget *focus = QApplication::focusWidget();
        toWidget(focus ? focus : static_cast<QWidget *>(&mirror));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        both([&] { QTest::keyClick(&view, key, modifiers); },
             [&](QWidget *focus) { QTest::keyClick(focus, key, modifiers); });
    }

    void sendKey(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
    {
        both([&] { QTest::sendKeyEvent(QTest::Click, &view, key, text, modifiers); },
             [&](QWidget *focus) {
                 QTest::sendKeyEvent(QTest::Click, focus, key, text, modifiers);
             });
    }

    void commit(const QString &text, int from, int length)
    {
        both(
                [&] {
                    QInputMethodEvent event;
                    event.setCommitString(text, from, length);
                    if (QQuickItem *focus = view.activeFocusItem())
                        QCoreApplication::sendEvent(focus, &event);
                },
                [&](QWidget *focus) {
                    QInputMethodEvent event;
                    event.setCommitString(text, from, length);
                    QCoreApplication::sendEvent(focus, &event);
                });
    }

    // A copy or cut on both sides, each from the same clipboard, each one's result kept.
    template<typename Event> void copying(Event event)
    {
        const QString before = QGuiApplication::clipboard()->text();
        // What the inputs around the field copy is theirs.
        clipboardChecked = quickPlace() >= 0;
        activateQuick();
        event(true);
        settle();
        quickClipboard = QGuiApplication::clipboard()->text();
        if (!mirrored)
            return;
        QGuiApplication::clipboard()->setText(before);
        reactivate(&mirror);
        event(false);
        QCoreApplication::processEvents();
        widgetClipboard = QGuiApplication::clipboard()->text();
    }

    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // The field's dialog while it shows: a closed one is deleted later.
    QObject *shownDialog() const
    {
        if (!field)
            return nullptr;
        const auto dialogs = field->findChildren<QObject *>(QStringLiteral("warningDialog"));
        for (QObject *dialog : dialogs) {
            if (dialog->property("visible").toBool())
                return dialog;
        }
        return nullptr;
    }

    // The field's open dialog, once a style's opening transition is over; null for none.
    QObject *openDialog()
    {
        QObject *dialog = shownDialog();
        for (int waits = 0; dialog && !dialog->property("opened").toBool(); ++waits) {
            if (waits > 2000) {
                reportProblem = QStringLiteral("the dialog never opened");
                return nullptr;
            }
            QTest::qWait(1);
        }
        return dialog;
    }

    // The person closes the dialog as its text says, or as a dialog is closed anyway, or taps
    // its OK button.
    QString closeDialogStep(QObject *dialog)
    {
        if (chance(200)) {
            const auto items = dialog->findChildren<QQuickItem *>();
            for (QQuickItem *item : items) {
                if (item->inherits("QQuickAbstractButton") && item->isVisible()) {
                    const QPoint at =
                            item->mapToScene(QPointF(item->width() / 2, item->height() / 2))
                                    .toPoint();
                    // The button goes with the dialog.
                    const QString text = item->property("text").toString();
                    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at);
                    settle();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    settle();
                    return QStringLiteral("tap %1 on the dialog").arg(quoted(text));
                }
            }
        }
        static const Key closers[] = {{Qt::Key_Return, Qt::NoModifier, "Return"},
                                      {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
                                      {Qt::Key_Escape, Qt::NoModifier, "Escape"},
                                      {Qt::Key_Space, Qt::NoModifier, "Space"}};
        const Key &k = closers[pick(int(std::size(closers)))];
        QTest::keyClick(&view, k.key, k.modifiers);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        return QStringLiteral("key %1 at the dialog").arg(k.name);
    }

    // One random event; returns what it was.
    QString step()
    {
        personEvent = true;
        hostCall = false;
        dialogWasOpen = false;
        pasted.clear();
        pasteField = -1;
        clipboardChecked = false;
        quickRejections.clear();
        widgetRejections.clear();
        rejectedEntries.clear();
        quickPrefixes.clear();
        widgetPrefixes.clear();
        addressReports.clear();
        acceptableReports = 0;
        if (!field || chance(3)) {
            build();
            personEvent = false;
            focusPlaceBefore = quickPlace();
            textsBefore = octetTexts();
            addressBefore = field->address();
            acceptableBefore = field->hasAcceptableInput();
            return QStringLiteral("new field, %1, mode %2, style %3")
                    .arg(locale)
                    .arg(netmask() ? "netmask" : "address")
                    .arg(int(style));
        }
        focusPlaceBefore = quickPlace();
        textsBefore = octetTexts();
        addressBefore = field->address();
        acceptableBefore = field->hasAcceptableInput();
        // Modal: while it is open, nothing a person does but closing it changes a field.
        QObject *dialog = openDialog();
        dialogWasOpen = dialog;
        dialogBefore = dialog;
        if (dialog) {
            ++dialogs;
            if (chance(600)) {
                personEvent = false;
                return closeDialogStep(dialog);
            }
        }
        const int roll = pick(1000);
        if (roll < 420) {
            const QChar c(typedChars[pick(int(std::size(typedChars)))]);
            sendKey(keyOf(c), QString(c), Qt::NoModifier);
            return QStringLiteral("type ") + quoted(QString(c));
        }
        if (roll < 560) {
            const Key *k = nullptr;
            Qt::KeyboardModifiers modifiers;
            do {
                k = &navigationKeys[pick(int(std::size(navigationKeys)))];
                modifiers = modifierChoices[pick(int(std::size(modifierChoices)))];
            } while (mirrored && (undoes(k->key, modifiers) || deletesWords(k->key, modifiers)));
            const int place = quickPlace();
            keyClick(k->key, modifiers);
            // A cursor key that stays in the octet is Qt's own, and Qt's TextInput and QLineEdit
            // move differently: off a selection (TextInput to its start or end), by words, up
            // and down, and over digits that read right to left (Arabic-Indic; TextInput in
            // visual order). The widget takes the octet's cursor; moves between octets are
            // the field's, and compared.
            const bool cursorKey = k->key != Qt::Key_Backspace && k->key != Qt::Key_Delete;
            if (cursorKey && place >= 0 && place == quickPlace())
                takeCursor(place);
            return QStringLiteral("key %1 modifiers %2").arg(k->name).arg(int(modifiers), 0, 16);
        }
        if (roll < 640)
            return shortcutStep();
        if (roll < 670) {
            const QString text = clipboardText();
            QGuiApplication::clipboard()->setText(text);
            personEvent = false;
            return QStringLiteral("clipboard ") + quoted(text);
        }
        if (roll < 720)
            return tapStep();
        if (roll < 750) {
            const QString text = chance(500) ? QString::number(pick(1000)) : randomText(4);
            int from = 0;
            int length = 0;
            // A commit that replaces text around the cursor leaves a different text and
            // selection in Qt's TextInput and in QLineEdit, each Qt's own handling: the field's
            // alone takes it.
            if (!mirrored && chance(300)) {
                from = -pick(3);
                length = pick(3);
            }
            commit(text, from, length);
            return QStringLiteral("input method commits %1 over %2+%3")
                    .arg(quoted(text))
                    .arg(from)
                    .arg(length);
        }
        if (roll < 760) {
            const QString text(QChar(separators[pick(int(std::size(separators)))]));
            commit(text, 0, 0);
            return QStringLiteral("input method commits separator ") + quoted(text);
        }
        if (roll < 780) {
            // The keypad's decimal key, under either key code, with either text.
            const Qt::Key key = chance(500) ? Qt::Key_Comma : Qt::Key_Period;
            const QString text = chance(500) ? QStringLiteral(",") : QStringLiteral(".");
            sendKey(key, text, Qt::KeypadModifier);
            return QStringLiteral("keypad %1 %2")
                    .arg(key == Qt::Key_Comma ? "comma" : "period", quoted(text));
        }
        if (roll < 830)
            return pasteStep();
        if (roll < 850) {
            // End leaves nothing selected: with no selection a copy takes the whole address.
            keyClick(Qt::Key_End, Qt::NoModifier);
            const bool insert = chance(500);
            copying([this, insert](bool quick) {
                const Qt::Key key = insert ? Qt::Key_Insert : Qt::Key_C;
                if (quick)
                    QTest::keyClick(&view, key, Qt::ControlModifier);
                else
                    keyToFocus(key, Qt::ControlModifier);
            });
            return QStringLiteral("End, then copy");
        }
        if (roll < 870)
            return callStep();
        return hostStep();
    }

    // Undo and redo group the typing into steps in Qt's TextInput as they do not in
    // QLineEdit: the field alone takes them (whatever keys the platform binds to them, Alt+
    // Backspace on the offscreen platform's).
    static bool undoes(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo);
    }

    // Backspace and Delete with Ctrl or Alt delete by words, or do nothing, as each of Qt's
    // text inputs binds them: the field alone takes them.
    static bool deletesWords(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        return (key == Qt::Key_Backspace || key == Qt::Key_Delete)
                && (modifiers & (Qt::ControlModifier | Qt::AltModifier));
    }

    QString shortcutStep()
    {
        const Key *drawn = nullptr;
        do {
            drawn = &shortcutKeys[pick(int(std::size(shortcutKeys)))];
        } while (mirrored && undoes(drawn->key, drawn->modifiers));
        const Key &k = *drawn;
        if (k.key == Qt::Key_C || k.key == Qt::Key_X) {
            copying([&k, this](bool quick) {
                if (quick)
                    QTest::keyClick(&view, k.key, k.modifiers);
                else
                    keyToFocus(k.key, k.modifiers);
            });
            return QStringLiteral("key ") + QLatin1String(k.name);
        }
        if (k.key == Qt::Key_V)
            expectPaste(QGuiApplication::clipboard()->text(), quickPlace());
        if (k.key != Qt::Key_Return && k.key != Qt::Key_Enter) {
            keyClick(k.key, k.modifiers);
            return QStringLiteral("key ") + QLatin1String(k.name);
        }
        // Enter in an octet but the last moves on while the address is incomplete, for
        // on-screen keyboards without "." (documented); the widget finishes instead, so there
        // it is mirrored as the move the field made.
        const int from = quickPlace();
        activateQuick();
        QTest::keyClick(&view, k.key, k.modifiers);
        settle();
        if (!mirrored)
            return QStringLiteral("key ") + QLatin1String(k.name);
        reactivate(&mirror);
        if (from >= 0 && from < 3 && addressBefore.isEmpty() && quickPlace() == from + 1
            && mirror.place() == from) {
            mirror.fields.at(from + 1)->setFocus(Qt::OtherFocusReason);
            mirror.fields.at(from + 1)->selectAll();
        } else {
            keyToFocus(k.key, k.modifiers);
        }
        settle();
        return QStringLiteral("key ") + QLatin1String(k.name);
    }

    // Puts the cursor and selection of octet `o` into the widget's field `o`, both focused.
    void takeCursor(int o)
    {
        if (!mirrored || o < 0 || quickPlace() != o || mirror.place() != o)
            return;
        QQuickItem *octet = octets[o];
        const int start = octet->property("selectionStart").toInt();
        const int end = octet->property("selectionEnd").toInt();
        const int cursor = octet->property("cursorPosition").toInt();
        QLineEdit *target = mirror.fields.at(o);
        if (start == end)
            target->setCursorPosition(cursor);
        else if (cursor == start)
            target->setSelection(end, start - end);
        else
            target->setSelection(start, end - start);
    }

    // A tap on an octet. The field selects the octet as focus does, and the press places the
    // cursor where the octet's glyphs are: both differ from the widget's click by design and by
    // font, so the widget's field takes the octet's cursor and selection after its own click.
    QString tapStep()
    {
        const int o = pick(4);
        QQuickItem *octet = octets[o];
        // Inside the octet, away from its edges, which round to a pixel of the dots between.
        const QPointF at(1 + pick(qMax(1, int(octet->width()) - 2)), octet->height() / 2);
        const QPoint point = octet->mapToScene(at).toPoint();
        both([&] { QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, point); },
             [&](QWidget *) {
                 QLineEdit *target = mirror.fields.at(o);
                 QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
             });
        takeCursor(o);
        return QStringLiteral("tap octet %1 at %2").arg(o).arg(at.x());
    }

    QString pasteStep()
    {
        const QString text = pastedText(netmask());
        QGuiApplication::clipboard()->setText(text);
        expectPaste(text, quickPlace());
        const bool insert = chance(500);
        if (insert)
            keyClick(Qt::Key_Insert, Qt::ShiftModifier);
        else
            keyClick(Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("paste %1 with %2")
                .arg(quoted(text), insert ? "Shift+Insert" : "Ctrl+V");
    }

    // What pasting `text` into octet `into` does is the rules' judge's verdict, itself
    // checked against rules written out by hand (tst_pasterules). The dialog stops a paste,
    // the host's call as a person's keys.
    void expectPaste(const QString &text, int into)
    {
        if (into < 0 || readOnly || dialogWasOpen)
            return;
        pasteField = into;
        pasted = text;
    }

    // The field's own functions, which a host calls from a button or a menu; the widget has
    // none of them, so its focused field does what they do.
    QString callStep()
    {
        // A host's, though a person's click on the host's button or menu may lead to it: no
        // dialog of the field's stops it.
        personEvent = false;
        const int place = quickPlace();
        switch (pick(3)) {
        case 0:
            // Without the focus, octet 0 takes the paste and the focus moves in: the widget
            // has no such call, and follows no more.
            expectPaste(QGuiApplication::clipboard()->text(), place < 0 ? 0 : place);
            if (place < 0)
                mirrored = false;
            both([this] { field->paste(); },
                 [](QWidget *focus) { QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier); });
            return QStringLiteral("host calls paste()");
        case 1:
            if (place < 0) {
                // Nothing of the widget's changes: the clipboard is compared no more than that.
                field->copy();
                return QStringLiteral("host calls copy()");
            }
            copying([this](bool quick) {
                if (quick)
                    field->copy();
                else
                    keyToFocus(Qt::Key_C, Qt::ControlModifier);
            });
            return QStringLiteral("host calls copy()");
        default:
            both([this] { field->selectAll(); },
                 [this, place](QWidget *focus) {
                     auto *edit =
                             place < 0 ? mirror.fields.at(0) : qobject_cast<QLineEdit *>(focus);
                     edit->selectAll();
                 });
            return QStringLiteral("host calls selectAll()");
        }
    }

    QString hostStep()
    {
        hostCall = true;
        personEvent = false;
        if (chance(readOnly ? 150 : 40)) {
            readOnly = !readOnly;
            field->setReadOnly(readOnly);
            if (mirrored)
                mirror.editor->setReadOnly(readOnly);
            // Qt's TextInput puts its cursor at the end as it turns read-only or editable, and
            // so loses the selection, where QLineEdit keeps both.
            takeCursor(quickPlace());
            return readOnly ? QStringLiteral("host makes it read-only")
                            : QStringLiteral("host makes it editable");
        }
        if (chance(30)) {
            const int value = pick(3);
            setStyle(value);
            return QStringLiteral("host picks warning style %1").arg(value);
        }
        switch (pick(11)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const QString text =
                    chance(800) ? randomAddressOrMask(netmask()) : randomAddress() + randomText(2);
            setterTexts = AddressRules::splitAddress(text, constraints);
            if (setterTexts.isEmpty())
                setterTexts = textsBefore;
            field->setAddress(text);
            if (mirrored)
                mirror.editor->setAddress(text);
            settle();
            return QStringLiteral("host sets the address ") + quoted(text);
        }
        case 4:
            setterTexts = QStringList {QString(), QString(), QString(), QString()};
            if (chance(500)) {
                field->clear();
                if (mirrored)
                    mirror.editor->clearTextInLineEdit();
                settle();
                return QStringLiteral("host clears");
            }
            // The property written the "" it reads, as a binding writes an incomplete address
            // back, keeps the octets, in both; setAddress("") clears them.
            if (chance(300)) {
                if (field->address().isEmpty())
                    setterTexts = textsBefore;
                field->setProperty("address", QString());
                if (mirrored)
                    mirror.editor->setProperty("address", QString());
                settle();
                return QStringLiteral("host writes \"\" to the address property");
            }
            field->setAddress(QString());
            if (mirrored)
                mirror.editor->setAddress(QString());
            settle();
            return QStringLiteral("host sets an empty address");
        case 5:
            setMode(chance(500));
            settle();
            return QStringLiteral("host sets the mode to ") + (netmask() ? "netmask" : "address");
        case 6: {
            // QML may write any number: no mode, no style; both are ignored.
            const int value = 3 + pick(5);
            field->setProperty(chance(500) ? "mode" : "warningStyle", value);
            return QStringLiteral("host writes %1 to an enumeration").arg(value);
        }
        case 7: {
            const QString text = setRandomRange();
            settle();
            return text;
        }
        case 8: {
            const int prefix = pick(37) - 2;
            setterTexts = prefix >= 0 && prefix <= 32
                    ? AddressRules::splitAddress(maskText(prefix), constraints)
                    : QStringList();
            if (setterTexts.isEmpty())
                setterTexts = textsBefore;
            field->setPrefixLength(prefix);
            if (mirrored)
                mirror.editor->setPrefixLength(prefix);
            settle();
            return QStringLiteral("host sets the prefix length %1").arg(prefix);
        }
        default: {
            // As QML writes it: a number, now and then one that is no address.
            const QStringList octets = randomAddressOrMask(netmask()).split(QLatin1Char('.'));
            int values[4];
            for (int i = 0; i < 4; ++i)
                values[i] = octets.at(i).toInt();
            double number = AddressRules::toNumber(values);
            if (chance(100))
                number = chance(500) ? -1 - pick(10) : 4294967296.0 + pick(10) + 0.5 * pick(2);
            const bool valid = number >= 0 && number <= 4294967295.0;
            // The number the property reads changes nothing when written, 0 while the address
            // is incomplete included; the widget has only the call, which would set it.
            const bool current = number == field->property("ipv4Address").toDouble();
            setterTexts = valid && !current ? AddressRules::splitAddress(
                                  AddressRules::fromNumber(quint32(number)), constraints)
                                            : QStringList();
            if (setterTexts.isEmpty())
                setterTexts = textsBefore;
            field->setProperty("ipv4Address", number);
            if (mirrored && valid && !current)
                mirror.editor->setIPv4Address(quint32(number));
            settle();
            return QStringLiteral("host writes the number %1").arg(number, 0, 'f', 1);
        }
        }
    }

    // Both sides' texts, focus, selection and cursor, for the trace.
    QString describe() const
    {
        QString side =
                QStringLiteral("field %1, %2").arg(quoted(field->text()), placeName(quickPlace()));
        if (shownDialog())
            side += QStringLiteral(" under a dialog");
        if (readOnly)
            side += QStringLiteral(", read-only");
        if (quickPlace() >= 0) {
            QQuickItem *octet = octets[quickPlace()];
            side += QStringLiteral(" selecting %1, cursor %2")
                            .arg(quoted(octet->property("selectedText").toString()))
                            .arg(octet->property("cursorPosition").toInt());
        }
        if (!mirrored)
            return side;
        side += QStringLiteral("; widget %1, %2")
                        .arg(quoted(dotted(textsOf(mirror.fields))), placeName(mirror.place()));
        if (mirror.place() >= 0) {
            QLineEdit *edit = mirror.fields.at(mirror.place());
            side += QStringLiteral(" selecting %1, cursor %2")
                            .arg(quoted(edit->selectedText()))
                            .arg(edit->cursorPosition());
        }
        return side;
    }

    // Empty while every invariant of the field holds.
    QString check()
    {
        // Where the host's setter or a whole netmask's replacement writes an octet's own text
        // again, Qt's TextInput keeps its cursor and selection, while QLineEdit::setText()
        // deselects and puts the cursor at the end.
        bool wholeMask = false;
        for (const auto &entry : qAsConst(rejectedEntries))
            wholeMask = wholeMask || (netmask() && entry.second.count(QLatin1Char('.')) == 3);
        const int place = quickPlace();
        if ((!setterTexts.isEmpty() || wholeMask) && place >= 0
            && octetTexts().at(place) == textsBefore.at(place))
            takeCursor(place);
        const QString problem = reportProblem;
        reportProblem.clear();
        const QStringList expectedSetter = setterTexts;
        setterTexts.clear();
        if (!problem.isEmpty())
            return problem;
        const QStringList texts = octetTexts();
        const bool dialogOpen = openDialog();
        for (int f = 0; f < 4; ++f) {
            const QString &text = texts.at(f);
            if (!isOctetText(text))
                return QStringLiteral("octet %1 holds %2").arg(f).arg(quoted(text));
            // A complete entry that changed passed its check, or was replaced by what does
            // (where the range holds a mask octet at all, for a netmask), or is refused by the
            // dialog still open. A replacement is what the check at the refusal gave, as in
            // the widget: the host's change of the mode or a range while the dialog was open
            // does not make it another.
            if (text != textsBefore.at(f) && text.size() == AddressRules::longestOctet
                && !dialogOpen && !staleReplacement
                && !(netmask() && AddressRules::maskOctetsIn(constraints.ranges[f]).isEmpty())
                && AddressRules::checkEntry(text, constraints.mode, constraints.ranges[f]).kind
                        != AddressRules::Refusal::None)
                return QStringLiteral("octet %1 became %2, which its check refuses")
                        .arg(f)
                        .arg(quoted(text));
        }
        if (!dialogOpen)
            staleReplacement = false;
        // Closing a dialog puts its replacement in, read-only or not: an entry made before
        // the field became read-only is still corrected, as in the widget; and the next
        // refusal may open another.
        const bool closedDialog =
                dialogWasOpen && (!dialogBefore || !dialogBefore->property("visible").toBool());
        if ((readOnly || dialogWasOpen) && !closedDialog && personEvent && texts != textsBefore)
            return QStringLiteral("a person changed a %1 field: %2 became %3")
                    .arg(readOnly ? "read-only" : "dialog's")
                    .arg(quoted(dotted(textsBefore)), quoted(dotted(texts)));
        if (!expectedSetter.isEmpty() && texts != expectedSetter)
            return QStringLiteral("the host's call left %1, not %2")
                    .arg(quoted(dotted(texts)), quoted(dotted(expectedSetter)));
        // Every refusal outside a paste is of an entry its field's check refuses, or of a
        // whole netmask that is none.
        if (pasted.isNull()) {
            for (const auto &entry : qAsConst(rejectedEntries)) {
                const bool whole = netmask() && entry.second.count(QLatin1Char('.')) == 3;
                if (!whole
                    && AddressRules::checkEntry(entry.second, constraints.mode,
                                                constraints.ranges[entry.first])
                                    .kind
                            == AddressRules::Refusal::None)
                    return QStringLiteral("octet %1 refused %2, which its check takes")
                            .arg(entry.first)
                            .arg(quoted(entry.second));
            }
        }
        if (!pasted.isNull()) {
            const QString problem = checkPaste(texts);
            if (!problem.isEmpty())
                return problem;
        }

        const QString address = field->address();
        if (address != AddressRules::canonical(texts, constraints))
            return QStringLiteral("address is %1 for the octets %2")
                    .arg(quoted(address), quoted(dotted(texts)));
        if (field->text() != dotted(texts))
            return QStringLiteral("text is %1 for the octets %2")
                    .arg(quoted(field->text()), quoted(dotted(texts)));
        bool ok = false;
        const quint32 number = AddressRules::numberOf(address, &ok);
        if (field->prefixLength() != (ok ? AddressRules::prefixOfMask(number) : -1))
            return QStringLiteral("prefixLength is %1 for %2")
                    .arg(field->prefixLength())
                    .arg(quoted(address));
        if (field->property("ipv4Address").toDouble() != double(number))
            return QStringLiteral("ipv4Address is %1 for %2")
                    .arg(field->property("ipv4Address").toDouble(), 0, 'f', 0)
                    .arg(quoted(address));
        const bool acceptable =
                ok || texts == QStringList {QString(), QString(), QString(), QString()};
        if (field->hasAcceptableInput() != acceptable)
            return QStringLiteral("acceptableInput is %1 for the octets %2")
                    .arg(field->hasAcceptableInput())
                    .arg(quoted(dotted(texts)));
        if (acceptable != acceptableBefore && acceptableReports == 0)
            return QStringLiteral("acceptableInput changed unannounced");

        // addressChanged: exactly on each change, never the same value twice in a row, once for
        // a host's call or a paste, and within one event never "" between two addresses.
        QString previous;
        const QString reportsProblem =
                addressReportsProblem(addressBefore, addressReports, &previous);
        if (!reportsProblem.isEmpty())
            return reportsProblem;
        if (previous != address)
            return QStringLiteral("address went from %1 to %2; addressChanged reported [%3]")
                    .arg(quoted(addressBefore), quoted(address),
                         addressReports.join(QLatin1String(" | ")));
        if ((hostCall || pasteField >= 0) && addressReports.size() > 1)
            return QStringLiteral("addressChanged %1 times for one call: [%2]")
                    .arg(addressReports.size())
                    .arg(addressReports.join(QLatin1String(" | ")));

        if (field->mode() != (netmask() ? DotquadField::NetmaskMode : DotquadField::AddressMode))
            return QStringLiteral("mode is not the mode set");
        if (field->warningStyle() != style)
            return QStringLiteral("warningStyle is %1, not %2")
                    .arg(field->warningStyle())
                    .arg(style);
        if (field->isReadOnly() != readOnly)
            return QStringLiteral("readOnly is lost");
        for (int f = 0; f < 4; ++f) {
            if (field->fieldMinimum(f) != constraints.ranges[f].minimum
                || field->fieldMaximum(f) != constraints.ranges[f].maximum)
                return QStringLiteral("octet %1's range reads %2-%3, not %4-%5")
                        .arg(f)
                        .arg(field->fieldMinimum(f))
                        .arg(field->fieldMaximum(f))
                        .arg(constraints.ranges[f].minimum)
                        .arg(constraints.ranges[f].maximum);
        }
        if (hostCall && quickPlace() != focusPlaceBefore)
            return QStringLiteral("a host's call moved the focus");
        return QString();
    }

    // A paste is taken whole or refused whole, as the rules' judge says.
    QString checkPaste(const QStringList &texts)
    {
        const AddressRules::PasteVerdict verdict =
                AddressRules::judgePaste(pasted, pasteField, constraints);
        switch (verdict.outcome) {
        case AddressRules::PasteVerdict::Taken:
            for (int i = 0; i < verdict.octets.size(); ++i) {
                if (texts.at(verdict.first + i) != verdict.octets.at(i))
                    return QStringLiteral("octet %1 holds %2 after the paste, not %3")
                            .arg(verdict.first + i)
                            .arg(quoted(texts.at(verdict.first + i)), quoted(verdict.octets.at(i)));
            }
            if (quickPrefixes
                != (verdict.prefix < 0 ? QStringList()
                                       : QStringList {QString::number(verdict.prefix)}))
                return QStringLiteral("prefixPasted came %1 times for the prefix %2")
                        .arg(quickPrefixes.size())
                        .arg(verdict.prefix);
            return QString();
        case AddressRules::PasteVerdict::Refused:
            if (texts != textsBefore)
                return QStringLiteral("a refused paste changed %1 into %2")
                        .arg(quoted(dotted(textsBefore)), quoted(dotted(texts)));
            if (rejectedEntries.size() != 1 || rejectedEntries.first().first != verdict.refusedField
                || rejectedEntries.first().second != verdict.refusedText)
                return QStringLiteral("a refused paste reported [%1], not octet %2's %3")
                        .arg(quickRejections.join(QLatin1String(" | ")))
                        .arg(verdict.refusedField)
                        .arg(quoted(verdict.refusedText));
            return QString();
        case AddressRules::PasteVerdict::Ignored:
            if (texts != textsBefore)
                return QStringLiteral("a paste of no address changed %1 into %2")
                        .arg(quoted(dotted(textsBefore)), quoted(dotted(texts)));
            if (!rejectedEntries.isEmpty())
                return QStringLiteral("a paste of no address was refused: [%1]")
                        .arg(quickRejections.join(QLatin1String(" | ")));
            return QString();
        case AddressRules::PasteVerdict::NoAddress:
            return QString();
        }
        return QString();
    }

    // Empty while the widget, given the same events, did what the field did.
    QString compare()
    {
        const QStringList texts = octetTexts();
        const QStringList widgetTexts = textsOf(mirror.fields);
        if (texts != widgetTexts)
            return QStringLiteral("the field holds %1, the widget %2")
                    .arg(quoted(dotted(texts)), quoted(dotted(widgetTexts)));
        if (quickRejections != widgetRejections)
            return QStringLiteral("the field refused [%1], the widget [%2]")
                    .arg(quickRejections.join(QLatin1String(" | ")),
                         widgetRejections.join(QLatin1String(" | ")));
        if (quickPrefixes != widgetPrefixes)
            return QStringLiteral("prefixPasted came %1 times from the field, %2 from the widget")
                    .arg(quickPrefixes.size())
                    .arg(widgetPrefixes.size());
        if (field->address() != mirror.editor->address())
            return QStringLiteral("the field's address is %1, the widget's %2")
                    .arg(quoted(field->address()), quoted(mirror.editor->address()));
        const int place = quickPlace();
        if (place != mirror.place())
            return QStringLiteral("the focus is in %1 of the field, in %2 of the widget")
                    .arg(placeName(place), placeName(mirror.place()));
        if (place >= 0) {
            QQuickItem *octet = octets[place];
            QLineEdit *widgetField = mirror.fields.at(place);
            const QString selected = octet->property("selectedText").toString();
            const int cursor = octet->property("cursorPosition").toInt();
            if (selected != widgetField->selectedText() || cursor != widgetField->cursorPosition())
                return QStringLiteral("octet %1 has %2 selected and the cursor at %3, the "
                                      "widget's field %4 and %5")
                        .arg(place)
                        .arg(quoted(selected))
                        .arg(cursor)
                        .arg(quoted(widgetField->selectedText()))
                        .arg(widgetField->cursorPosition());
        }
        if (clipboardChecked && quickClipboard != widgetClipboard)
            return QStringLiteral("the field copied %1, the widget %2")
                    .arg(quoted(quickClipboard), quoted(widgetClipboard));
        return QString();
    }

    QQuickView view;
    std::unique_ptr<QQuickItem> root;
    std::unique_ptr<QQmlComponent> fieldComponent;
    QQuickItem *slot = nullptr;
    QQuickItem *before = nullptr;
    QQuickItem *after = nullptr;
    QPointer<DotquadField> field;
    QQuickItem *octets[4] = {};
    MirrorWindow mirror;
    std::deque<QString> recent;
    QString locale;

    AddressRules::Constraints constraints;
    DotquadField::WarningStyle style = DotquadField::ToolTipWarning;
    bool readOnly = false;
    // Whether the widget takes this field's events.
    bool mirrored = true;

    bool personEvent = false;
    bool hostCall = false;
    bool dialogWasOpen = false;
    QPointer<QObject> dialogBefore;
    bool staleReplacement = false; // the mode or a range changed while a dialog was open
    QStringList textsBefore;
    QString addressBefore;
    bool acceptableBefore = true;
    int focusPlaceBefore = Elsewhere;
    QStringList setterTexts;
    QString pasted;
    int pasteField = -1;
    bool clipboardChecked = false;
    QString quickClipboard;
    QString widgetClipboard;
    QString reportProblem;
    QStringList quickRejections;
    QStringList widgetRejections;
    QList<QPair<int, QString>> rejectedEntries;
    // As texts: Qt 6.4 compares two empty lists of ints with a null memcmp().
    QStringList quickPrefixes;
    QStringList widgetPrefixes;
    QStringList addressReports;
    int acceptableReports = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    silenceOffscreenNotes();

    const RunOptions options = parseRunOptions(
            app,
            QStringLiteral("Random interaction test of the Qt Quick fields DotquadField and "
                           "Dotquad6Field."));
    const qint64 count = options.events;
    const quint32 seedValue = options.seed;
    {
        QuickInteraction interaction(seedValue);
        if (!interaction.run(count, seedValue, options.trace))
            return 1;
        std::printf("%lld events from seed %u, %lld fields, %lld dialogs, %lld refusals, %lld "
                    "address changes, %lld events while read-only, %lld events compared with the "
                    "widget: all invariants held\n",
                    count, seedValue, interaction.fields, interaction.dialogs, interaction.refusals,
                    interaction.addressChanges, interaction.readOnlyEvents,
                    interaction.comparedEvents);
        std::fflush(stdout);
    }
    Ipv6Figures ipv6;
    if (!runQuickIpv6(count, seedValue, options.trace, &ipv6))
        return 1;
    std::printf("%lld IPv6 events from seed %u, %lld fields, %lld pastes, %lld refusals, %lld "
                "address changes, %lld events while read-only, %lld events compared with the "
                "widget: all invariants held\n",
                count, seedValue, ipv6.fields, ipv6.pastes, ipv6.refusals, ipv6.addressChanges,
                ipv6.readOnlyEvents, ipv6.comparedEvents);
    return 0;
}
