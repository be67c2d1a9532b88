// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// Drives a shown editor with seeded random events, as a careless person and a busy host
// would, and checks the editor's invariants after every event.
//
//   dotquad-fuzz [--events N] [--seed S] [--trace]
//
// A violation prints the seed and the prefix of events that reproduces it, and exits 1.
// --trace prints each event as it ends: a crash comes in the event after the last one printed.

#include "addressrule.h"
#include "addressrules.h"
#include "dotquadtest.h"
#include "fuzzrun.h"
#include "randomevents.h"

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>

#include <algorithm>
#include <cstdio>
#include <deque>

namespace {

// The zeros of the scripts whose digits the fields take besides ASCII.
const char16_t otherZeros[] = {0x0660, 0x0966, 0xFF10};

bool isSeparator(const QString &text)
{
    return text.size() == 1
            && std::find(std::begin(separators), std::end(separators), text.at(0).unicode())
            != std::end(separators);
}

const QLocale::Language languages[] = {QLocale::C,      QLocale::English, QLocale::German,
                                       QLocale::French, QLocale::Arabic,  QLocale::Hindi};
const QLocale::Country countries[] = {QLocale::AnyCountry, QLocale::UnitedStates, QLocale::Germany,
                                      QLocale::France,     QLocale::Egypt,        QLocale::India};

// The read rule of address(), written out again: one to three decimal digits of any script
// in each field, each group at most 255, printed without leading zeros.
QString canonicalAddress(const QStringList &texts)
{
    QStringList octets;
    for (const QString &text : texts) {
        if (text.isEmpty() || text.size() > 3)
            return QString();
        int value = 0;
        for (const QChar c : text) {
            if (!isDecimalDigit(c.unicode()))
                return QString();
            value = value * 10 + c.digitValue();
        }
        if (value > 255)
            return QString();
        octets << QString::number(value);
    }
    return octets.join(QLatin1Char('.'));
}

// The value of one to three digits of any script; -1 for anything else (a sign, say).
int digitsValue(const QString &text)
{
    if (text.isEmpty() || text.size() > 3)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (!isDecimalDigit(c.unicode()))
            return -1;
        value = value * 10 + c.digitValue();
    }
    return value;
}

// The netmask and range rules, written out again.
const int maskOctetValues[] = {0, 128, 192, 224, 240, 248, 252, 254, 255};

bool isMaskValue(int value)
{
    return std::find(std::begin(maskOctetValues), std::end(maskOctetValues), value)
            != std::end(maskOctetValues);
}

// Ones, then zeros: bit by bit from the top.
int leadingOnesOfMask(quint32 number)
{
    int ones = 0;
    while (ones < 32 && (number >> (31 - ones) & 1))
        ++ones;
    for (int bit = ones; bit < 32; ++bit) {
        if (number >> (31 - bit) & 1)
            return -1;
    }
    return ones;
}

struct Range
{
    int minimum = 0;
    int maximum = 255;
    bool isDefault() const { return minimum == 0 && maximum == 255; }
    bool holds(int value) const { return value >= minimum && value <= maximum; }
};

// The largest mask octet in `range` up to `value`, else the smallest in it; -1 for none.
int maskIn(const Range &range, int value)
{
    int below = -1;
    int smallest = -1;
    for (const int octet : maskOctetValues) {
        if (!range.holds(octet))
            continue;
        if (smallest < 0)
            smallest = octet;
        if (octet <= value)
            below = octet;
    }
    return below >= 0 ? below : smallest;
}

// A netmask's replacement: a mask octet inside the range, or nothing where it holds none.
QString maskReplacement(const Range &range, int value)
{
    const int octet = maskIn(range, value);
    return octet < 0 ? QString() : QString::number(octet);
}

struct Judgement
{
    bool refused = false;
    QString replacement;
    QString warning;
};

// The warning of a refused `shown` value, written out again: a netmask's field with a range
// names only the mask octets inside it, a range of one value that value.
QString warningFor(const QString &shown, bool notMask, bool netmask, const Range &range)
{
    if (netmask && !range.isDefault()) {
        QStringList taken;
        for (const int octet : maskOctetValues) {
            if (range.holds(octet))
                taken << QString::number(octet);
        }
        if (taken.isEmpty())
            return QStringLiteral("%1 is not valid. No netmask octet lies between %2 and %3.")
                    .arg(shown)
                    .arg(range.minimum)
                    .arg(range.maximum);
        if (taken.size() == 1)
            return QStringLiteral("%1 is not valid. Please specify %2.").arg(shown, taken.first());
        return (notMask ? QStringLiteral("%1 is not a valid netmask octet. Please specify one of %2.")
                        : QStringLiteral("%1 is not valid. Please specify one of %2."))
                .arg(shown, taken.join(QLatin1String(", ")));
    }
    if (notMask)
        return QStringLiteral("%1 is not a valid netmask octet. Please specify 0, 128, 192, 224, "
                              "240, 248, 252, 254 or 255.")
                .arg(shown);
    if (range.isDefault())
        return QStringLiteral("%1 is not valid. Please specify a value between 0 and 255.")
                .arg(shown);
    if (range.minimum == range.maximum)
        return QStringLiteral("%1 is not valid. Please specify %2.").arg(shown).arg(range.minimum);
    return QStringLiteral("%1 is not valid. Please specify a value between %2 and %3.")
            .arg(shown)
            .arg(range.minimum)
            .arg(range.maximum);
}

// What a field's check does with `text` in a netmask editor or not, with `range`.
Judgement judge(const QString &text, bool netmask, const Range &range)
{
    const int value = digitsValue(text);
    const QString shown = value < 0 ? text : QString::number(value);
    if (netmask && !isMaskValue(value))
        return {true, maskReplacement(range, value), warningFor(shown, true, netmask, range)};
    if (value >= 0 && range.holds(value))
        return {};
    if (value < 0 && !netmask && range.isDefault())
        return {};
    const int bound = value > range.maximum ? range.maximum : range.minimum;
    return {true, netmask ? maskReplacement(range, bound) : QString::number(bound),
            warningFor(shown, false, netmask, range)};
}

// Whether `part` is `whole` with some elements left out, in order.
bool isSubsequence(const QStringList &part, const QStringList &whole)
{
    int at = 0;
    for (const QString &element : whole) {
        if (at < part.size() && part.at(at) == element)
            ++at;
    }
    return at == part.size();
}

class Interaction : public QObject, private RandomEvents
{
public:
    explicit Interaction(quint32 seed)
        : RandomEvents(seed)
    {
        qApp->installEventFilter(this);
    }

    ~Interaction() override
    {
        tearingDown = true;
        delete window.data();
    }

    // Runs `count` events; false at the first violation, after printing it.
    bool run(qint64 count, quint32 seed, bool trace)
    {
        for (qint64 i = 0; i < count; ++i) {
            QString event = step();
            settle();
            event += notes;
            notes.clear();
            recent.push_back(event);
            if (recent.size() > 25)
                recent.pop_front();
            if (trace) {
                std::fprintf(stderr, "%lld: %s\n", i + 1, qPrintable(event));
                std::fflush(stderr);
            }
            refusals += rejections.size();
            addressChanges += addressReports.size();
            if (readOnly && personEvent)
                ++readOnlyEvents;
            const QString problem = check(event);
            if (!problem.isEmpty()) {
                printViolation("dotquad-fuzz", i + 1, event, problem, seed, recent);
                return false;
            }
        }
        return true;
    }

    qint64 warnings = 0;
    qint64 refusals = 0;
    qint64 addressChanges = 0;
    qint64 readOnlyEvents = 0;
    qint64 accessibleEdits = 0;
    qint64 accessibleRefusals = 0;
    qint64 slotDeletions[5] = {};
    qint64 warningDeletions = 0;

    // The signals whose slot deletes the editor or its window, once armed.
    enum Slot { OnAddressChanged, OnOctetRejected, OnPrefixPasted, OnEditingFinished,
                OnTextChanged };
    static constexpr const char *slotNames[] = {"addressChanged", "octetRejected",
                                                "prefixPasted", "editingFinished",
                                                "sigTextChanged"};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // From here on the fields go, and their focus with them; nothing more is checked.
        if (event->type() == QEvent::DeferredDelete && window
            && (watched == window.data() || watched == editorAlive.data()))
            tearingDown = true;
        if (event->type() == QEvent::FocusOut)
            expectLeaveCheck(watched, static_cast<QFocusEvent *>(event)->reason());
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && event->type() == QEvent::Show) {
            seen.append(box->text());
            ++warnings;
            // Act from the box's own event loop, as a host's timer or socket would.
            QTimer::singleShot(0, box, [this, box] { whileWarningOpen(box); });
        }
        return false;
    }

private:
    struct Expected
    {
        int field;
        QString text; // what the field holds once the box is closed
        QString warning;
        bool onLeave = false; // checked as focus left the field, after the move
        QString entry; // the refused text, as octetRejected names it
        bool boxed = true; // a warning box shows it (the dialog style)
        bool replaced = true; // false for an accessible edit, which changes nothing
    };

    // A refusal is due: octetRejected in every style, a box in the dialog style, and the
    // replacement in the field.
    void expectRefusal(int f, const QString &entry, const Judgement &j, bool onLeave)
    {
        expected.append({f, j.replacement, j.warning, onLeave, entry,
                         style == Dotquad::DialogWarning && !readOnly});
    }

    bool hasChecks(int field) const { return netmask || !ranges[field].isDefault(); }

    // Whether field `field`'s range holds a mask octet, which can replace a refused one.
    bool maskInRange(int field) const
    {
        return maskIn(ranges[field], 255) >= 0;
    }

    // A netmask's field, or one with a range of its own, is checked as focus leaves it.
    void expectLeaveCheck(QObject *watched, Qt::FocusReason reason)
    {
        // A read-only field is checked for nothing.
        // Not while the window is being destroyed: it is no HostWindow any more then.
        if (tearingDown || !window || !editorAlive || readOnly
            || reason == Qt::ActiveWindowFocusReason
            || reason == Qt::PopupFocusReason)
            return;
        const int f = window->fields.indexOf(qobject_cast<QLineEdit *>(watched));
        if (f < 0 || !hasChecks(f) || window->fields.at(f)->text().isEmpty())
            return;
        const QString entry = window->fields.at(f)->text();
        const Judgement j = judge(entry, netmask, ranges[f]);
        if (j.refused)
            expectRefusal(f, entry, j, true);
    }

    // The texts an address fills in, when this editor's mode and ranges take it.
    bool takesAddress(const QStringList &octets) const
    {
        quint32 number = 0;
        for (int i = 0; i < 4; ++i) {
            const int value = digitsValue(octets.at(i));
            if (!ranges[i].holds(value) || (netmask && !isMaskValue(value)))
                return false;
            number = number << 8 | quint32(value);
        }
        return !netmask || leadingOnesOfMask(number) >= 0;
    }

    bool takesRun(const QStringList &octets, int first) const
    {
        for (int i = 0; i < octets.size(); ++i) {
            const int value = digitsValue(octets.at(i));
            if (!ranges[first + i].holds(value) || (netmask && !isMaskValue(value)))
                return false;
        }
        return true;
    }

    // address(), written out again: the canonical address within the ranges, and a
    // contiguous one for a netmask.
    QString expectedAddress(const QStringList &texts) const
    {
        const QString canonical = canonicalAddress(texts);
        if (canonical.isEmpty() || !takesAddress(canonical.split(QLatin1Char('.'))))
            return QString();
        return canonical;
    }

    // The prefix of "/N" or "N" (blanks around it, ASCII digits, 0 to 32); -1 otherwise.
    static int prefixOf(const QString &text)
    {
        QString digits = text.trimmed();
        if (digits.startsWith(QLatin1Char('/')))
            digits.remove(0, 1);
        if (digits.isEmpty() || digits.size() > 2)
            return -1;
        for (const QChar c : digits) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return -1;
        }
        const int prefix = digits.toInt();
        return prefix <= 32 ? prefix : -1;
    }

    void build()
    {
        tearingDown = true;
        delete window.data();
        tearingDown = false;
        netmask = false;
        for (Range &range : ranges)
            range = Range();
        const int i = pick(int(std::size(languages)));
        locale = QLocale(languages[i], countries[i]);
        QLocale::setDefault(locale);
        const bool rightToLeft = chance(500);
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        window = new HostWindow;
        editorAlive = window->editor;
        armedSlot = -1;
        deletionRequested = false;
        if (chance(300))
            setMode(true);
        if (chance(300))
            setRandomRange();
        const int styleRoll = pick(4);
        style = styleRoll < 2    ? Dotquad::DialogWarning
                : styleRoll == 2 ? Dotquad::ToolTipWarning
                                 : Dotquad::NoWarning;
        window->editor->setWarningStyle(style);
        readOnly = false;
        window->showAndFocus(pick(4));
        for (int f = 0; f < 4; ++f) {
            QLineEdit *field = window->fields.at(f);
            connect(field, &QLineEdit::textChanged, this, [this] { ++fieldChanges; });
            connect(field, &QLineEdit::textEdited, this, [this, f, field](const QString &text) {
                if (text.size() != 3)
                    return;
                const Judgement j = judge(text, netmask, ranges[f]);
                if (j.refused)
                    expectRefusal(f, text, j, false);
            });
        }
        connect(window->editor, &Dotquad::prefixPasted, this,
                [this](int prefix) { reportedPrefixes << prefix; });
        connect(window->editor, &Dotquad::octetRejected, this,
                [this](int field, const QString &text, const QString &message) {
                    rejections.append(QStringLiteral("%1 %2").arg(field).arg(text));
                    // A netmask of mask octets that is none is refused whole as the person is
                    // done with it (Return, focus leaving the editor): due when the fields hold
                    // one, at the first field that breaks the order.
                    const QString notContiguous = QStringLiteral(
                            "%1 is not a valid netmask. The ones must come first, as in "
                            "255.255.255.0.").arg(text);
                    bool pasted = false;
                    for (const Expected &e : qAsConst(expected))
                        pasted = pasted || (e.field == field && e.entry == text && !e.replaced);
                    if (message == notContiguous && !pasted) {
                        const QStringList texts = textsOf(window->fields);
                        int values[4];
                        bool masks = netmask;
                        for (int i = 0; i < 4; ++i) {
                            values[i] = digitsValue(texts.at(i));
                            masks = masks && isMaskValue(values[i]) && ranges[i].holds(values[i]);
                        }
                        const quint32 number = quint32(values[0]) << 24 | quint32(values[1]) << 16
                                | quint32(values[2]) << 8 | quint32(values[3]);
                        const quint32 zeros = ~number;
                        int breaks = -1;
                        for (int i = 1; i < 4 && breaks < 0; ++i) {
                            for (int j = 0; j < i; ++j) {
                                if (values[j] != 255 && values[i] != 0)
                                    breaks = i;
                            }
                        }
                        if (masks && (zeros & (zeros + 1)) != 0
                            && text == QStringLiteral("%1.%2.%3.%4").arg(values[0]).arg(values[1])
                                               .arg(values[2]).arg(values[3])
                            && field == breaks) {
                            // Replaced by the mask of its leading ones, or, where a range
                            // refuses that mask's zeros, by the shortest longer one it takes.
                            int ones = 0;
                            while (ones < 32 && (number & (0x80000000u >> ones)))
                                ++ones;
                            const auto maskOf = [](int prefix) {
                                return prefix == 0 ? 0u : ~0u << (32 - prefix);
                            };
                            quint32 replacement = maskOf(ones);
                            for (int p = ones; p <= 32; ++p) {
                                bool fits = true;
                                for (int i = 0; i < 4; ++i)
                                    fits = fits && ranges[i].holds(int(maskOf(p) >> (24 - 8 * i)) & 0xFF);
                                if (fits) {
                                    replacement = maskOf(p);
                                    break;
                                }
                            }
                            wholeMaskRefused = true;
                            // What an earlier refusal of this event put in goes too.
                            for (Expected &e : expected) {
                                e.text = QString::number((replacement >> (24 - 8 * e.field)) & 0xFF);
                                e.replaced = false; // the whole mask's replacement, not its own
                            }
                            expected.append({field,
                                             QString::number((replacement >> (24 - 8 * field)) & 0xFF),
                                             message, false, text,
                                             style == Dotquad::DialogWarning && !readOnly, false});
                        } else if (reportProblem.isEmpty()) {
                            reportProblem = QStringLiteral("a whole netmask refused in field %1: %2")
                                                    .arg(field)
                                                    .arg(quoted(text));
                        }
                    }
                    // A refused paste's expectation names its own message (a prefix's, a
                    // whole netmask's); any other refusal's is the typed entry's.
                    QString due = judge(text, netmask, ranges[field]).warning;
                    for (const Expected &e : qAsConst(expected)) {
                        if (!e.replaced && e.field == field && e.entry == text)
                            due = e.warning;
                    }
                    if (message != due && reportProblem.isEmpty())
                        reportProblem = QStringLiteral("octetRejected gave the message %1 for %2")
                                                .arg(quoted(message), quoted(text));
                    if (QApplication::activeModalWidget() && reportProblem.isEmpty())
                        reportProblem = QStringLiteral("octetRejected came with a box open");
                });
        connect(window->editor, &Dotquad::addressChanged, this, [this](const QString &address) {
            addressReports.append(address);
            if (address != window->editor->address() && reportProblem.isEmpty())
                reportProblem = QStringLiteral("addressChanged gave %1 while address() is %2")
                                        .arg(quoted(address), quoted(window->editor->address()));
        });
        connect(window->editor, &Dotquad::sigTextChanged, this, [this](const QString &text) {
            ++reports;
            if (text != dotted() && reportProblem.isEmpty())
                reportProblem = QStringLiteral("reported %1 while the fields read %2")
                                        .arg(quoted(text), quoted(dotted()));
        });
        // After the checks above, so that they see the editor as the signal found it.
        connect(window->editor, &Dotquad::addressChanged, this,
                [this] { deleteFromSlot(OnAddressChanged); });
        connect(window->editor, &Dotquad::octetRejected, this,
                [this] { deleteFromSlot(OnOctetRejected); });
        connect(window->editor, &Dotquad::prefixPasted, this,
                [this] { deleteFromSlot(OnPrefixPasted); });
        connect(window->editor, &QLineEdit::editingFinished, this,
                [this] { deleteFromSlot(OnEditingFinished); });
        connect(window->editor, &Dotquad::sigTextChanged, this,
                [this] { deleteFromSlot(OnTextChanged); });
        signs = QStringList {QStringLiteral("-"), QStringLiteral("+"), QString(QChar(0x2212)),
                             QString(locale.negativeSign()), QString(locale.positiveSign())};
        built = QStringLiteral("%1 %2").arg(locale.name(), rightToLeft ? "rtl" : "ltr");
    }

    QString dotted() const
    {
        const QStringList t = textsOf(window->fields);
        return QStringLiteral("%1.%2.%3.%4").arg(t.at(0), t.at(1), t.at(2), t.at(3));
    }

    QString randomAddressOrMask() { return RandomEvents::randomAddressOrMask(netmask); }

    void setMode(bool toNetmask)
    {
        netmask = toNetmask;
        window->editor->setMode(toNetmask ? Dotquad::NetmaskMode : Dotquad::AddressMode);
    }

    // A range for a random field: mostly a valid one, some the editor must ignore.
    QString setRandomRange()
    {
        const auto [field, minimum, maximum] = randomRangeCall();
        const bool valid =
                field >= 0 && field < 4 && minimum >= 0 && minimum <= maximum && maximum <= 255;
        window->editor->setFieldRange(field, minimum, maximum);
        if (valid)
            ranges[field] = {minimum, maximum};
        return QStringLiteral("host sets field %1's range %2-%3")
                .arg(field)
                .arg(minimum)
                .arg(maximum);
    }

    QWidget *focus()
    {
        if (!QApplication::focusWidget())
            reactivate(window);
        return QApplication::focusWidget() ? QApplication::focusWidget() : window->focusWidget();
    }

    // One random event; returns what it was.
    QString step()
    {
        hostCall = false;
        arrowFromField = -1;
        separatorFrom = -1;
        pasteInto = -1;
        pasteTarget = -1;
        pasteIgnored = false;
        hostInWarning = false;
        expectedPrefix = -1;
        prefixChecked = false;
        reportedPrefixes.clear();
        setterTexts.clear();
        copyChecked = false;
        personEvent = true;
        accessibleEvent = false;
        accessibleTexts.clear();
        addressReports.clear();
        if (gone() || chance(1)) {
            build();
            fieldChanges = reports = 0;
            addressBefore.clear();
            textsBefore = textsOf(window->fields);
            personEvent = false;
            return QStringLiteral("new editor, ") + built;
        }
        focusBefore = QApplication::focusWidget();
        addressBefore = window->editor->address();
        textsBefore = textsOf(window->fields);
        if (armedSlot < 0 && chance(4))
            arm();
        const int roll = pick(1050);
        if (roll < 420) {
            const QChar c(typedChars[pick(int(std::size(typedChars)))]);
            const Qt::Key key = keyOf(c);
            QWidget *target = focus();
            if (isSeparator(QString(c)))
                expectSeparator(target);
            QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
            return QStringLiteral("type ") + quoted(QString(c));
        }
        if (roll < 560) {
            const Key &k = navigationKeys[pick(int(std::size(navigationKeys)))];
            const Qt::KeyboardModifiers modifiers =
                    modifierChoices[pick(int(std::size(modifierChoices)))];
            if (k.key != Qt::Key_Delete && k.key != Qt::Key_Home && k.key != Qt::Key_End)
                arrowFromField = window->fields.indexOf(
                        qobject_cast<QLineEdit *>(QApplication::focusWidget()));
            QTest::keyClick(focus(), k.key, modifiers);
            return QStringLiteral("key %1 modifiers %2").arg(k.name).arg(int(modifiers), 0, 16);
        }
        if (roll < 640) {
            const Key &k = shortcutKeys[pick(int(std::size(shortcutKeys)))];
            if (k.key == Qt::Key_V)
                expectPaste(QGuiApplication::clipboard()->text(),
                            window->fields.indexOf(qobject_cast<QLineEdit *>(focus())), false);
            QTest::keyClick(focus(), k.key, k.modifiers);
            return QStringLiteral("key ") + QLatin1String(k.name);
        }
        if (roll < 670) {
            const QString text = clipboardText();
            QGuiApplication::clipboard()->setText(text);
            return QStringLiteral("clipboard ") + quoted(text);
        }
        if (roll < 740) {
            const int f = pick(4);
            QLineEdit *field = window->fields.at(f);
            const QPoint at(pick(qMax(1, field->width())), field->height() / 2);
            if (chance(150))
                QTest::mouseDClick(field, Qt::LeftButton, Qt::NoModifier, at);
            else
                QTest::mouseClick(field, Qt::LeftButton,
                                  chance(200) ? Qt::ShiftModifier : Qt::NoModifier, at);
            return QStringLiteral("click field %1 at %2").arg(f).arg(at.x());
        }
        if (roll < 770) {
            const QString text = chance(500) ? QString::number(pick(1000)) : randomText(4);
            QInputMethodEvent commit;
            if (chance(300))
                commit.setCommitString(text, -pick(3), pick(3));
            else
                commit.setCommitString(text);
            QApplication::sendEvent(focus(), &commit);
            return QStringLiteral("input method commits ") + quoted(text);
        }
        if (roll < 780) {
            const QString text(QChar(separators[pick(int(std::size(separators)))]));
            QWidget *target = focus();
            expectSeparator(target);
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(target, &commit);
            return QStringLiteral("input method commits separator ") + quoted(text);
        }
        if (roll < 800) {
            // The keypad's decimal key, under either key code, with either text.
            const Qt::Key key = chance(500) ? Qt::Key_Comma : Qt::Key_Period;
            const QString text = chance(500) ? QStringLiteral(",") : QStringLiteral(".");
            QWidget *target = focus();
            expectSeparator(target);
            QTest::sendKeyEvent(QTest::Click, target, key, text, Qt::KeypadModifier);
            return QStringLiteral("keypad %1 %2")
                    .arg(key == Qt::Key_Comma ? "comma" : "period", quoted(text));
        }
        if (roll < 850)
            return pasteStep();
        if (roll < 870) {
            QWidget *target = focus();
            if (window->fields.contains(qobject_cast<QLineEdit *>(target))) {
                // End leaves nothing selected.
                QTest::keyClick(target, Qt::Key_End);
                copyChecked = true;
                QGuiApplication::clipboard()->setText(QStringLiteral("before copy"));
            }
            QTest::keyClick(target, chance(500) ? Qt::Key_C : Qt::Key_Insert, Qt::ControlModifier);
            return QStringLiteral("End, then copy");
        }
        if (roll < 920)
            return accessibleStep();
        return hostStep();
    }

    // A separator from `target` advances exactly when "." would.
    void expectSeparator(QWidget *target)
    {
        auto *field = qobject_cast<QLineEdit *>(target);
        separatorFrom = window->fields.indexOf(field);
        separatorAdvances = separatorFrom >= 0 && separatorFrom < 3 && !field->text().isEmpty()
                && !field->hasSelectedText();
    }

    // A whole or partial address pasted or dropped, with or without blanks around it; an
    // address with a prefix length; a netmask's "/N" or "N".
    QString pasteStep()
    {
        const QString text = pastedText(netmask);
        prefixChecked = true;
        QLineEdit *target = nullptr;
        QString how;
        if (chance(300)) {
            const int f = pick(4);
            target = window->fields.at(f);
            expectPaste(text, f);
            QMimeData data;
            data.setText(text);
            const QPoint at = target->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &move);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            // The drop's slots may have deleted the window.
            how = QStringLiteral("drop on field %1").arg(f);
        } else {
            QWidget *widget = focus();
            target = qobject_cast<QLineEdit *>(widget);
            expectPaste(text, window->fields.indexOf(target));
            QGuiApplication::clipboard()->setText(text);
            if (chance(500))
                QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
            else
                QTest::keyClick(widget, Qt::Key_Insert, Qt::ShiftModifier);
            how = QStringLiteral("paste");
        }
        if (!editorAlive) // deleted while the warning of a pasted octet was open, or by a slot
            return how + QLatin1Char(' ') + quoted(text);
        const int index = window->fields.indexOf(target);
        pasteTarget = index;
        return how + QLatin1Char(' ') + quoted(text);
    }

    // What pasting or dropping `text` into field `index` is due to do, told before the event,
    // whose slots see it happen.
    void expectPaste(const QString &text, int index, bool taken = true)
    {
        const QStringList before = textsOf(window->fields);
        if (readOnly || index < 0)
            return;
        // Which shapes hold an address is the rules' judge's, checked on its own against rules
        // written out by hand (tst_pasterules); here, that the editor applies its verdict.
        AddressRules::Constraints constraints;
        constraints.mode = netmask ? AddressRules::Mode::Netmask : AddressRules::Mode::Address;
        for (int i = 0; i < 4; ++i)
            constraints.ranges[i] = {ranges[i].minimum, ranges[i].maximum};
        const AddressRules::PasteVerdict verdict =
                AddressRules::judgePaste(text, index, constraints);
        pasteIgnored = verdict.outcome == AddressRules::PasteVerdict::Ignored;
        if (verdict.outcome == AddressRules::PasteVerdict::Taken && taken) {
            pasteInto = verdict.first;
            pastedOctets = verdict.octets;
            expectedPrefix = verdict.prefix;
        } else if (verdict.outcome == AddressRules::PasteVerdict::Refused) {
            const int f = verdict.refusedField;
            const QString shown = verdict.refusal.refused;
            QString warning;
            switch (verdict.refusal.kind) {
            case AddressRules::Refusal::BadPrefix:
                warning = QStringLiteral("%1 is not a valid prefix length. Please specify a value "
                                         "between 0 and 32.")
                                  .arg(shown);
                break;
            case AddressRules::Refusal::NotContiguous:
                warning = QStringLiteral("%1 is not a valid netmask. The ones must come first, as "
                                         "in 255.255.255.0.")
                                  .arg(shown);
                break;
            default:
                warning = warningFor(shown, verdict.refusal.kind == AddressRules::Refusal::NotMaskOctet,
                                     netmask, ranges[f]);
                break;
            }
            expected.append({f, before.at(f), warning, false, verdict.refusedText,
                             style == Dotquad::DialogWarning, false});
        }
    }

    QString hostStep()
    {
        hostCall = true;
        personEvent = false;
        Dotquad *editor = window->editor;
        // Read-only phases of some dozens of events.
        if (chance(readOnly ? 150 : 40)) {
            readOnly = !readOnly;
            editor->setReadOnly(readOnly);
            return readOnly ? QStringLiteral("host makes it read-only")
                            : QStringLiteral("host makes it editable");
        }
        if (chance(30)) {
            style = Dotquad::WarningStyle(pick(3));
            editor->setWarningStyle(style);
            return QStringLiteral("host picks warning style %1").arg(int(style));
        }
        switch (pick(12)) {
        case 0:
        case 1:
        case 2: {
            const QString text = randomAddressOrMask();
            expectSetter(text);
            if (chance(500)) {
                if (text.isEmpty())
                    setterTexts = QStringList {QString(), QString(), QString(), QString()};
                asSetter([editor, &text] { editor->setAddress(text); });
                return QStringLiteral("host sets the address ") + quoted(text);
            }
            asSetter([editor, &text] { editor->setTextToLineEdit(text); });
            return QStringLiteral("host sets ") + quoted(text);
        }
        case 3: {
            const QString text = chance(500) ? randomText(16) : randomAddress() + randomText(2);
            expectSetter(text);
            if (chance(500)) {
                if (text.isEmpty())
                    setterTexts = QStringList {QString(), QString(), QString(), QString()};
                asSetter([editor, &text] { editor->setAddress(text); });
                return QStringLiteral("host sets the address ") + quoted(text);
            }
            asSetter([editor, &text] { editor->setTextToLineEdit(text); });
            return QStringLiteral("host sets ") + quoted(text);
        }
        case 4:
            // The property written the "" it reads, as QDataWidgetMapper writes an incomplete
            // address back, keeps the fields; setAddress("") clears them.
            if (chance(300)) {
                setterTexts = editor->address().isEmpty()
                        ? textsOf(window->fields)
                        : QStringList {QString(), QString(), QString(), QString()};
                asSetter([editor] { editor->setProperty("address", QString()); });
                return QStringLiteral("host writes \"\" to the address property");
            }
            if (chance(500)) {
                asSetter([editor] { editor->setAddress(QString()); });
                return QStringLiteral("host sets an empty address");
            }
            asSetter([editor] { editor->clearTextInLineEdit(); });
            return QStringLiteral("host clears");
        case 5:
            editor->setStyleSheetInLineEdit(chance(500) ? QStringLiteral("QLineEdit{color:red}")
                                                        : QString());
            return QStringLiteral("host restyles");
        case 6:
            getterResult = editor->getTextFromLineEdit();
            return QStringLiteral("host gets");
        case 7:
            setMode(chance(500));
            return QStringLiteral("host sets the mode to ") + (netmask ? "netmask" : "address");
        case 8:
            return setRandomRange();
        case 9: {
            const int prefix = pick(37) - 2;
            if (prefix >= 0 && prefix <= 32)
                expectSetter(maskText(prefix));
            asSetter([editor, prefix] { editor->setPrefixLength(prefix); });
            return QStringLiteral("host sets the prefix length %1").arg(prefix);
        }
        case 10: {
            const QString text = randomAddressOrMask();
            const QStringList octets = text.split(QLatin1Char('.'));
            const quint32 number = quint32(octets.at(0).toInt()) << 24
                    | quint32(octets.at(1).toInt()) << 16 | quint32(octets.at(2).toInt()) << 8
                    | quint32(octets.at(3).toInt());
            expectSetter(canonicalAddress(octets));
            asSetter([editor, number] { editor->setIPv4Address(number); });
            return QStringLiteral("host sets the number %1").arg(number, 8, 16, QLatin1Char('0'));
        }
        default:
            hostCall = false; // moves the focus on purpose
            hostFocus = true;
            editor->setCurrentFocus();
            focused = true;
            return QStringLiteral("host focuses");
        }
    }

    // What a setter call with `text` leaves in the fields: the address, when the mode and the
    // ranges take it; the fields as they were otherwise.
    void expectSetter(const QString &text)
    {
        const QStringList octets = text.split(QLatin1Char('.'));
        setterTexts =
                isDottedAddress(text) && takesAddress(octets) ? octets : textsOf(window->fields);
    }

    // The editor is gone, or going: a slot or the host deleted it, or it, or its window.
    bool gone() const { return !window || !editorAlive || deletionRequested; }

    // Now and then the host's slot on one of the signals deletes the editor or its window, the
    // next time that signal comes, directly or with deleteLater(); a fresh editor follows.
    void arm()
    {
        armedSlot = pick(int(std::size(slotNames)));
        armedDirect = chance(500);
        armedWindow = chance(500);
        notes += QStringLiteral("; armed: %1's slot deletes the %2%3")
                         .arg(QLatin1String(slotNames[armedSlot]),
                              armedWindow ? "window" : "editor", armedDirect ? "" : " later");
    }

    void deleteFromSlot(int slot)
    {
        // As the window goes, focus leaves the editor and editingFinished may come, as from any
        // QLineEdit: then there is nothing left for the slot to delete.
        if (slot != armedSlot || tearingDown)
            return;
        // A direct deletion waits for a signal that promises it. sigTextChanged comes from
        // inside Qt's line-edit code while the person edits: there only deleteLater() is safe,
        // as for any QLineEdit's textChanged; the setters, clear and setAddress are safe.
        // editingFinished comes as Qt gives the focus to another widget, which deleting the
        // window takes away: only deleteLater() is safe for the window then, as for any
        // QLineEdit; Return is safe.
        if (armedDirect && slot == OnTextChanged && !inSetter)
            return;
        if (armedDirect && slot == OnEditingFinished && armedWindow
            && !window->editor->isAncestorOf(QApplication::focusWidget()))
            return;
        armedSlot = -1;
        const bool direct = armedDirect;
        ++slotDeletions[slot];
        deletionRequested = true;
        QWidget *victim = armedWindow ? static_cast<QWidget *>(window.data()) : window->editor;
        notes += QStringLiteral("; %1's slot deletes the %2%3")
                         .arg(QLatin1String(slotNames[slot]), armedWindow ? "window" : "editor",
                              direct ? "" : " later");
        if (direct) {
            tearingDown = true;
            delete victim;
        } else {
            victim->deleteLater();
        }
    }

    // Runs a host call of the setters, clear or setAddress: there a slot on sigTextChanged
    // may delete the editor directly.
    template<typename Call>
    void asSetter(Call call)
    {
        const bool was = inSetter;
        inSetter = true;
        call();
        inSetter = was;
    }

    // `value` as one to three digits, now and then with leading zeros or in another script.
    QString octetText(int value)
    {
        QString text = QString::number(value);
        if (chance(100))
            text = text.rightJustified(3, u'0');
        if (chance(150)) {
            const char16_t zero = otherZeros[pick(int(std::size(otherZeros)))];
            for (QChar &c : text)
                c = QChar(char16_t(zero + (c.unicode() - u'0')));
        }
        return text;
    }

    // An octet field `f` takes: in its range, and a mask octet in a netmask.
    QString takenOctet(int f)
    {
        const Range &range = ranges[f];
        if (netmask) {
            QList<int> fitting;
            for (const int octet : maskOctetValues) {
                if (range.holds(octet))
                    fitting << octet;
            }
            if (!fitting.isEmpty())
                return octetText(fitting.at(pick(int(fitting.size()))));
        }
        return octetText(range.minimum + pick(range.maximum - range.minimum + 1));
    }

    // A text that field `f`'s check refuses, in this mode or another, or that no field holds:
    // above 255, outside its range, no mask octet, a sign, a letter, four digits.
    QString refusedOctet(int f)
    {
        const Range &range = ranges[f];
        switch (pick(6)) {
        case 0:
            return octetText(256 + pick(744));
        case 1:
            if (range.minimum > 0 && chance(500))
                return octetText(pick(range.minimum));
            if (range.maximum < 255)
                return octetText(range.maximum + 1 + pick(255 - range.maximum));
            return octetText(256 + pick(10));
        case 2: {
            int value = pick(256);
            while (isMaskValue(value))
                value = pick(256);
            return octetText(value);
        }
        case 3:
            return signs.at(pick(int(signs.size()))) + QString::number(pick(100));
        case 4:
            return QString::number(pick(100)) + QChar(u'a' + pick(26));
        default:
            return QString::number(1000 + pick(9000));
        }
    }

    QString accessibleOctet(int f)
    {
        const int roll = pick(10);
        if (roll < 4)
            return takenOctet(f);
        if (roll < 5)
            return QString();
        return refusedOctet(f);
    }

    // What assistive technology writes as the editor's value.
    QString accessibleAddress()
    {
        QStringList octets;
        switch (pick(7)) {
        case 0:
        case 1:
            return randomAddressOrMask();
        case 2:
        case 3: {
            for (int i = 0; i < 4; ++i)
                octets << takenOctet(i);
            if (chance(500))
                octets[pick(4)] = refusedOctet(pick(4));
            return octets.join(QLatin1Char('.'));
        }
        case 4:
            return QString();
        case 5: {
            // Too few octets, or too many.
            const int count = chance(500) ? 2 + pick(2) : 5;
            for (int i = 0; i < count; ++i)
                octets << takenOctet(i % 4);
            return octets.join(QLatin1Char('.'));
        }
        default:
            return randomText(16);
        }
    }

    // What an accessible edit of field `f` to `text` leaves, written out again: nothing on a
    // read-only editor or for what no field holds (a sign, a letter); a refusal, and nothing
    // else, for what the field's check refuses; else the text.
    void expectAccessibleField(int f, const QString &text)
    {
        accessibleTexts = textsOf(window->fields);
        if (readOnly)
            return;
        if (text.isEmpty()) {
            accessibleTexts[f].clear();
            return;
        }
        if (digitsValue(text) < 0)
            return;
        const Judgement j = judge(text, netmask, ranges[f]);
        if (j.refused) {
            expected.append({f, accessibleTexts.at(f), j.warning, false, text, false, false});
            return;
        }
        accessibleTexts[f] = text;
    }

    // The editor's value: all four fields as the setter fills them, or none; empty clears. The
    // first octet a field's check refuses is reported.
    void expectAccessibleAddress(const QString &text)
    {
        accessibleTexts = textsOf(window->fields);
        if (readOnly)
            return;
        if (text.isEmpty()) {
            accessibleTexts = QStringList {QString(), QString(), QString(), QString()};
            return;
        }
        const QStringList parts = text.split(QLatin1Char('.'));
        if (text.size() > 15 || parts.size() != 4)
            return;
        for (const QString &part : parts) {
            if (digitsValue(part) < 0)
                return;
        }
        for (int i = 0; i < 4; ++i) {
            const Judgement j = judge(parts.at(i), netmask, ranges[i]);
            if (j.refused) {
                expected.append(
                        {i, accessibleTexts.at(i), j.warning, false, parts.at(i), false, false});
                return;
            }
        }
        if (isDottedAddress(text) && takesAddress(parts))
            accessibleTexts = parts;
    }

    // An edit through Qt's accessibility interfaces, as a screen reader or a voice control
    // makes it: the editor's value, a field's value, or a field's editable text.
    QString accessibleStep()
    {
        accessibleEvent = true;
        ++accessibleEdits;
        QAccessibleInterface *address = QAccessible::queryAccessibleInterface(window->editor);
        if (!address) {
            reportProblem = QStringLiteral("the editor has no accessible interface");
            return QStringLiteral("assistive technology finds no editor");
        }
        if (chance(250)) {
            const QString text = accessibleAddress();
            expectAccessibleAddress(text);
            address->setText(QAccessible::Value, text);
            return QStringLiteral("assistive technology sets the editor's value ") + quoted(text);
        }
        const int f = pick(4);
        QLineEdit *field = window->fields.at(f);
        QAccessibleInterface *octet = chance(500) ? address->child(f)
                                                  : QAccessible::queryAccessibleInterface(field);
        if (!octet || octet->object() != field) {
            reportProblem = QStringLiteral("field %1 has no accessible interface").arg(f);
            return QStringLiteral("assistive technology finds no field %1").arg(f);
        }
        if (octet->state().readOnly != readOnly || octet->state().editable == readOnly)
            reportProblem = QStringLiteral("field %1 is heard as %2").arg(f).arg(
                    octet->state().readOnly ? "read-only" : "editable");
        const QString before = field->text();
        const int length = int(before.size());
        if (chance(400)) {
            const QString text = accessibleOctet(f);
            expectAccessibleField(f, text);
            octet->setText(QAccessible::Value, text);
            return QStringLiteral("assistive technology sets field %1's value %2")
                    .arg(f)
                    .arg(quoted(text));
        }
        QAccessibleEditableTextInterface *editable = octet->editableTextInterface();
        if (!editable) {
            reportProblem = QStringLiteral("field %1 has no editable text interface").arg(f);
            return QStringLiteral("assistive technology cannot edit field %1").arg(f);
        }
        int start = pick(length + 1);
        int end = start + pick(length - start + 1);
        const QString text = chance(500) ? accessibleOctet(f) : randomText(3);
        switch (pick(3)) {
        case 0: {
            const QString result = QString(before).replace(start, end - start, text);
            expectAccessibleField(f, result);
            editable->replaceText(start, end, text);
            return QStringLiteral("assistive technology replaces %1-%2 of field %3 by %4")
                    .arg(start)
                    .arg(end)
                    .arg(f)
                    .arg(quoted(text));
        }
        case 1: {
            const QString result = QString(before).insert(start, text);
            expectAccessibleField(f, result);
            editable->insertText(start, text);
            return QStringLiteral("assistive technology inserts %1 at %2 of field %3")
                    .arg(quoted(text))
                    .arg(start)
                    .arg(f);
        }
        default: {
            const QString result = QString(before).remove(start, end - start);
            expectAccessibleField(f, result);
            editable->deleteText(start, end);
            return QStringLiteral("assistive technology deletes %1-%2 of field %3")
                    .arg(start)
                    .arg(end)
                    .arg(f);
        }
        }
    }

    void whileWarningOpen(QMessageBox *box)
    {
        QPointer<QMessageBox> alive(box);
        const int roll = editorAlive ? pick(100) : 100;
        if (roll < 8) {
            const QString text = randomAddressOrMask();
            const QStringList octets = text.split(QLatin1Char('.'));
            asSetter([this, &text] { window->editor->setTextToLineEdit(text); });
            hostInWarning = true;
            if (takesAddress(octets)) {
                for (Expected &e : expected)
                    e.text = octets.at(e.field);
                // A box that a paste's focus move opened: the host's texts replace the paste's.
                pasteInto = -1;
            }
        } else if (roll < 12) {
            asSetter([this] { window->editor->clearTextInLineEdit(); });
            hostInWarning = true;
            for (Expected &e : expected)
                e.text.clear();
            pasteInto = -1;
        } else if (roll < 16) {
            // Until the next editor is built: a deleteLater() takes effect only once the box's
            // event loop is left, and the window's members are gone before its fields.
            tearingDown = true;
            ++warningDeletions;
            notes += QStringLiteral("; the host deletes the window while the warning is open");
            if (chance(500))
                delete window.data();
            else
                window->deleteLater();
            QCoreApplication::processEvents();
        }
        if (alive)
            alive->button(QMessageBox::Ok)->click();
        if (window)
            reactivate(window);
    }

    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (deletionRequested)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (window)
            reactivate(window);
    }

    // Empty while every invariant holds.
    QString check(const QString &event)
    {
        QString problem = reportProblem;
        reportProblem.clear();
        const QStringList warned = seen;
        seen.clear();
        const QList<Expected> wanted = expected;
        expected.clear();
        const bool wasHostCall = hostCall;
        const bool wasFocus = focused;
        focused = false;
        const bool wasPerson = personEvent && !hostFocus;
        hostFocus = false;
        const bool wasAccessible = accessibleEvent;
        // Deleted by a slot, or by the host while a warning was open: what was still due then
        // died with the editor, and nothing else of it can be asked.
        const bool deleted = gone();
        if (deletionRequested && editorAlive)
            return QStringLiteral("the editor outlived the deleteLater() of a slot");
        QStringList refused = rejections;
        rejections.clear();
        QStringList refusalsDue;
        for (const Expected &e : wanted) {
            refusalsDue << QStringLiteral("%1 %2").arg(e.field).arg(e.entry);
            if (!e.replaced)
                ++accessibleRefusals;
        }
        const QStringList addressed = addressReports;
        addressReports.clear();
        if (!problem.isEmpty())
            return problem;
        if (deleted ? !isSubsequence(refused, refusalsDue) : refused != refusalsDue)
            return QStringLiteral("octetRejected for [%1]; refusals due: [%2]")
                    .arg(refused.join(QLatin1String(" | ")),
                         refusalsDue.join(QLatin1String(" | ")));

        QStringList wantedTexts;
        for (const Expected &e : wanted) {
            if (e.boxed)
                wantedTexts << e.warning;
        }
        if (deleted ? !isSubsequence(warned, wantedTexts) : warned != wantedTexts)
            return QStringLiteral("warnings shown: [%1]; due: [%2]")
                    .arg(warned.join(QLatin1String(" | ")), wantedTexts.join(QLatin1String(" | ")));

        QString previous;
        const QString reportsProblem = addressReportsProblem(addressBefore, addressed, &previous);
        if (!reportsProblem.isEmpty())
            return reportsProblem;
        if (deleted) {
            fieldChanges = reports = 0;
            return QString();
        }
        // Exactly on each change of address(), with the new value; once for a host call, a
        // paste or an accessible edit.
        const QString addressNow = window->editor->address();
        if (previous != addressNow)
            return QStringLiteral("address() went from %1 to %2; addressChanged reported [%3]")
                    .arg(quoted(addressBefore), quoted(addressNow),
                         addressed.join(QLatin1String(" | ")));
        if ((wasHostCall || pasteInto >= 0 || wasAccessible) && warned.isEmpty()
            && addressed.size() > 1)
            return QStringLiteral("addressChanged %1 times for one call: [%2]")
                    .arg(addressed.size())
                    .arg(addressed.join(QLatin1String(" | ")));
        if (readOnly != window->editor->isReadOnly())
            return QStringLiteral("the editor's read-only state is lost");
        if (!static_cast<QLineEdit *>(window->editor)->isReadOnly())
            return QStringLiteral("the frame became editable");
        if (readOnly && wasPerson && textsOf(window->fields) != textsBefore)
            return QStringLiteral("a person changed a read-only field: %1 became %2")
                    .arg(quoted(textsBefore.join(QLatin1Char('.'))), quoted(dotted()));
        if (fieldChanges != reports)
            return QStringLiteral("%1 field changes, %2 reports").arg(fieldChanges).arg(reports);
        fieldChanges = reports = 0;

        const QStringList texts = textsOf(window->fields);
        const bool wholeMask = wholeMaskRefused;
        wholeMaskRefused = false;
        for (const Expected &e : wanted) {
            // A whole netmask's replacement overrides what a field's own check put in.
            if (wholeMask && !e.replaced)
                continue;
            if (texts.at(e.field) != e.text)
                return QStringLiteral("field %1 holds %2 after the warning, not %3")
                        .arg(e.field)
                        .arg(quoted(texts.at(e.field)), quoted(e.text));
        }
        // No field passes its check out of its range: a replacement passes it again (where the
        // range holds a mask octet at all, for a netmask).
        for (const Expected &e : wanted) {
            if (e.replaced && texts.at(e.field) == e.text && !e.text.isEmpty()
                && (!netmask || maskInRange(e.field))
                && judge(e.text, netmask, ranges[e.field]).refused)
                return QStringLiteral("field %1 holds %2, which its check refuses")
                        .arg(e.field)
                        .arg(quoted(e.text));
        }
        if (!setterTexts.isEmpty() && texts != setterTexts)
            return QStringLiteral("the setter left %1, not %2")
                    .arg(quoted(dotted()), quoted(setterTexts.join(QLatin1Char('.'))));
        if (!accessibleTexts.isEmpty() && texts != accessibleTexts)
            return QStringLiteral("the accessible edit left %1, not %2")
                    .arg(quoted(dotted()), quoted(accessibleTexts.join(QLatin1Char('.'))));
        // No field changed into what its check refuses: an accessible edit checks the whole text,
        // anything else a complete entry of three characters (a replacement passes the check
        // again, where the range holds a mask octet at all, for a netmask).
        for (int f = 0; f < 4; ++f) {
            const QString &text = texts.at(f);
            if (text == textsBefore.at(f) || text.isEmpty()
                || (!wasAccessible && (text.size() != 3 || (netmask && !maskInRange(f)))))
                continue;
            if (judge(text, netmask, ranges[f]).refused)
                return QStringLiteral("field %1 became %2, which its check refuses")
                        .arg(f)
                        .arg(quoted(text));
        }
        // A paste or drop is taken whole or not at all: what it does not fill stays, but for
        // the check of a field that focus left and the host's calls while a warning was open.
        // A text longer than an octet that holds no address leaves even its own field.
        if (prefixChecked && !hostInWarning) {
            for (int f = 0; f < 4; ++f) {
                const bool filled = pasteInto >= 0 && f >= pasteInto
                        && f < pasteInto + int(pastedOctets.size());
                bool left = false;
                for (const Expected &e : wanted)
                    left = left || (e.onLeave && e.field == f);
                if ((f != pasteTarget || pasteIgnored) && !filled && !left
                    && texts.at(f) != textsBefore.at(f))
                    return QStringLiteral("a paste into field %1 changed field %2 from %3 to %4")
                            .arg(pasteTarget)
                            .arg(f)
                            .arg(quoted(textsBefore.at(f)), quoted(texts.at(f)));
            }
        }
        if (window->editor->mode() != (netmask ? Dotquad::NetmaskMode : Dotquad::AddressMode))
            return QStringLiteral("mode() is not the mode set");
        for (int f = 0; f < 4; ++f) {
            if (window->editor->fieldMinimum(f) != ranges[f].minimum
                || window->editor->fieldMaximum(f) != ranges[f].maximum)
                return QStringLiteral("field %1's range reads %2-%3, not %4-%5")
                        .arg(f)
                        .arg(window->editor->fieldMinimum(f))
                        .arg(window->editor->fieldMaximum(f))
                        .arg(ranges[f].minimum)
                        .arg(ranges[f].maximum);
        }
        // Element by element: Qt 6.4 compares two empty lists of ints with a null memcmp().
        if (prefixChecked
            && (reportedPrefixes.size() != (expectedPrefix < 0 ? 0 : 1)
                || (expectedPrefix >= 0 && reportedPrefixes.first() != expectedPrefix)))
            return QStringLiteral("prefixPasted reported %1 times, the last %2; due: %3")
                    .arg(reportedPrefixes.size())
                    .arg(reportedPrefixes.isEmpty() ? -1 : reportedPrefixes.last())
                    .arg(expectedPrefix);
        for (int f = 0; f < 4; ++f) {
            if (!isOctetText(texts.at(f)))
                return QStringLiteral("field %1 holds %2").arg(f).arg(quoted(texts.at(f)));
        }
        const bool complete = !texts.contains(QString());
        const QString got = window->editor->getTextFromLineEdit();
        if (got != (complete ? dotted() : QStringLiteral("Error")))
            return QStringLiteral("getter returned %1 for fields %2")
                    .arg(quoted(got), quoted(dotted()));
        if (!getterResult.isNull() && getterResult != got)
            return QStringLiteral("host got %1, then %2").arg(quoted(getterResult), quoted(got));
        getterResult.clear();
        if (!window->editor->text().isEmpty())
            return QStringLiteral("the frame holds text");
        const QString address = window->editor->address();
        if (address != expectedAddress(texts))
            return QStringLiteral("address() gave %1 for fields %2")
                    .arg(quoted(address), quoted(dotted()));
        quint32 number = 0;
        for (const QString &octet : address.split(QLatin1Char('.')))
            number = number << 8 | quint32(octet.toInt());
        const int prefix = address.isEmpty() ? -1 : leadingOnesOfMask(number);
        if (netmask && !address.isEmpty() && prefix < 0)
            return QStringLiteral("a netmask's address() is %1, no mask").arg(quoted(address));
        if (window->editor->prefixLength() != prefix)
            return QStringLiteral("prefixLength() is %1 for the address %2")
                    .arg(window->editor->prefixLength())
                    .arg(quoted(address));
        bool ok = false;
        const quint32 read = window->editor->toIPv4Address(&ok);
        if (ok == address.isEmpty() || read != (ok ? number : 0))
            return QStringLiteral("toIPv4Address() is %1 for the address %2")
                    .arg(read)
                    .arg(quoted(address));
        if (window->editor->hasAcceptableInput()
            != (!address.isEmpty() || texts == QStringList({"", "", "", ""})))
            return QStringLiteral("hasAcceptableInput() is wrong for fields %1")
                    .arg(quoted(dotted()));

        QWidget *focusNow = QApplication::focusWidget();
        if (wasHostCall && focusNow != focusBefore)
            return QStringLiteral("a host call moved the focus");
        if (wasAccessible && focusNow != focusBefore)
            return QStringLiteral("an accessible edit moved the focus");
        if (wasFocus
            && (focusNow != window->fields.at(0)
                || window->fields.at(0)->selectedText() != texts.at(0)))
            return QStringLiteral("setCurrentFocus left field 0 unfocused or unselected");
        if (arrowFromField >= 0 && !window->fields.contains(qobject_cast<QLineEdit *>(focusNow)))
            return QStringLiteral("%1 took the focus out of the editor").arg(event);
        if (separatorFrom >= 0) {
            QLineEdit *from = window->fields.at(separatorFrom);
            QLineEdit *to = separatorAdvances ? window->fields.at(separatorFrom + 1) : from;
            if (focusNow != to || (separatorAdvances && to->selectedText() != to->text()))
                return QStringLiteral("a separator in field %1 did not %2")
                        .arg(separatorFrom)
                        .arg(separatorAdvances ? "advance and select" : "stay");
        }
        if (pasteInto >= 0) {
            for (int i = 0; i < pastedOctets.size(); ++i) {
                if (texts.at(pasteInto + i) != pastedOctets.at(i))
                    return QStringLiteral("field %1 holds %2 after the paste, not %3")
                            .arg(pasteInto + i)
                            .arg(quoted(texts.at(pasteInto + i)), quoted(pastedOctets.at(i)));
            }
            const int next = qMin(pasteInto + int(pastedOctets.size()), 3);
            if (focusNow != window->fields.at(next))
                return QStringLiteral("the paste left the focus elsewhere than field %1").arg(next);
        }
        if (copyChecked) {
            const QString copied = QGuiApplication::clipboard()->text();
            if (copied != (address.isEmpty() ? QStringLiteral("before copy") : address))
                return QStringLiteral("copy with no selection left %1 on the clipboard for %2")
                        .arg(quoted(copied), quoted(dotted()));
        }
        return QString();
    }

    bool isOctetText(const QString &text) const
    {
        if (text.size() > 3)
            return false;
        int start = 0;
        for (const QString &sign : signs) {
            if (!sign.isEmpty() && text.startsWith(sign)) {
                start = int(sign.size());
                break;
            }
        }
        for (int i = start; i < text.size(); ++i) {
            if (!isDecimalDigit(text.at(i).unicode()))
                return false;
        }
        return true;
    }

    QPointer<HostWindow> window;
    QLocale locale;
    QStringList signs;
    QString built;
    std::deque<QString> recent;

    int fieldChanges = 0;
    int reports = 0;
    QString reportProblem;
    QList<Expected> expected;
    QStringList seen;
    bool hostCall = false;
    bool focused = false;
    int arrowFromField = -1;
    int separatorFrom = -1;
    bool separatorAdvances = false;
    int pasteInto = -1;
    QStringList pastedOctets;
    bool wholeMaskRefused = false;
    int expectedPrefix = -1;
    bool prefixChecked = false; // by a paste of this step's own text
    QList<int> reportedPrefixes;
    QStringList setterTexts;
    bool netmask = false;
    Range ranges[4];
    bool tearingDown = false;
    bool copyChecked = false;
    Dotquad::WarningStyle style = Dotquad::DialogWarning;
    bool readOnly = false;
    bool personEvent = false;
    bool hostFocus = false;
    QStringList rejections;
    QStringList addressReports;
    QString addressBefore;
    QStringList textsBefore;
    QPointer<QWidget> focusBefore;
    QString getterResult;
    QPointer<Dotquad> editorAlive;
    int armedSlot = -1;
    bool armedDirect = false;
    bool armedWindow = false;
    bool deletionRequested = false;
    bool inSetter = false;
    bool accessibleEvent = false;
    QStringList accessibleTexts; // what an accessible edit leaves in the fields
    int pasteTarget = -1;
    bool pasteIgnored = false; // the paste held no address and was too long for the field's own
    bool hostInWarning = false; // the host set or cleared the fields while a warning was open
    QString notes; // what happened beside the event: deletions, arming
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    silenceOffscreenNotes();

    const RunOptions options =
            parseRunOptions(app, QStringLiteral("Random interaction test of the Dotquad editor."));
    const qint64 count = options.events;
    const quint32 seedValue = options.seed;
    Interaction interaction(seedValue);
    if (!interaction.run(count, seedValue, options.trace))
        return 1;
    const qint64 *deletions = interaction.slotDeletions;
    std::printf("%lld events from seed %u, %lld warning boxes, %lld refusals, %lld address "
                "changes, %lld events while read-only, %lld accessible edits (%lld refused), "
                "%lld deletions from slots (addressChanged %lld, octetRejected %lld, "
                "prefixPasted %lld, editingFinished %lld, sigTextChanged %lld), %lld while a "
                "warning was open: all invariants held\n",
                count, seedValue, interaction.warnings, interaction.refusals,
                interaction.addressChanges, interaction.readOnlyEvents,
                interaction.accessibleEdits, interaction.accessibleRefusals,
                deletions[0] + deletions[1] + deletions[2] + deletions[3] + deletions[4],
                deletions[0], deletions[1], deletions[2], deletions[3], deletions[4],
                interaction.warningDeletions);
    return 0;
}
