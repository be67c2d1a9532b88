// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What the autotests share: a shown host window around an editor, the editor's fields, and a
// closer for the warning box.

#ifndef DOTQUADTEST_H
#define DOTQUADTEST_H

#include <dotquad.h>

#include <QPushButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <functional>

// The fields of an editor, in creation order (field 0 first): the line edits its frame holds,
// found by type as a host finds them, not by the internal class's name.
inline QList<QLineEdit *> fieldsOf(const Dotquad *editor)
{
    return editor->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

// A text as a failure message shows it: quoted, printable ASCII as it is, the rest as \uXXXX,
// cut after 40 characters.
inline QString quoted(const QString &text)
{
    QString out;
    for (const QChar c : text.left(40)) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return QLatin1Char('"') + out + QLatin1String(text.size() > 40 ? "...\"" : "\"");
}

inline QStringList textsOf(const QList<QLineEdit *> &fields)
{
    QStringList texts;
    for (const QLineEdit *field : fields)
        texts.append(field->text());
    return texts;
}

inline void setTexts(const QList<QLineEdit *> &fields, const QStringList &texts)
{
    for (int i = 0; i < fields.size(); ++i)
        fields.at(i)->setText(texts.at(i));
}

// The widget that has the focus, once one has it; null when none has after five seconds. When a
// box closes, the focus comes back on a later turn of the event loop, later still on a busy
// machine, and QtTest aborts on a key sent to no widget.
inline QWidget *awaitFocusWidget()
{
    if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }))
        return nullptr;
    return QApplication::focusWidget();
}

// A key to the widget that has the focus, once one has it; false when none has.
inline bool keyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = awaitFocusWidget();
    if (!focus)
        return false;
    QTest::keyClick(focus, key, modifiers);
    return true;
}

// Types `keys` as a person does: each key goes to the focus of that moment, through the window
// system where a window has the focus. A press that deleted its window is followed by no
// release, as on a real display. Keys with no focus anywhere are dropped with a warning, so the
// test's own checks fail rather than QtTest aborting.
inline void typeKeys(const QString &keys)
{
    for (const QChar c : keys) {
        const Qt::Key key = c.unicode() < 0x80 ? QTest::asciiToKey(char(c.unicode()))
                                               : Qt::Key(c.toUpper().unicode());
        const QString text(c);
        if (QPointer<QWindow> window = QGuiApplication::focusWindow()) {
            QTest::sendKeyEvent(QTest::Press, window, key, text, Qt::NoModifier);
            if (window)
                QTest::sendKeyEvent(QTest::Release, window, key, text, Qt::NoModifier);
        } else if (QWidget *focus = awaitFocusWidget()) {
            QTest::sendKeyEvent(QTest::Click, focus, key, text, Qt::NoModifier);
        } else {
            qWarning("typeKeys: no widget has the focus");
        }
    }
}

// Makes a window active again, as a window manager does when a modal box closes; the
// offscreen platform leaves no window active then.
inline void reactivate(QWidget *window)
{
    if (window && QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

// A host window: a line edit before the editor and one after it, so focus has somewhere to go.
class HostWindow : public QWidget
{
public:
    HostWindow()
        : before(new QLineEdit(this))
        , editor(new Dotquad(this))
        , after(new QLineEdit(this))
        , fields(fieldsOf(editor))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(before);
        layout->addWidget(editor);
        layout->addWidget(after);
    }

    // Shows the window, waits until it is active and puts the focus into field `index`.
    bool showAndFocus(int index = 0)
    {
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this))
            return false;
        fields.at(index)->setFocus(Qt::OtherFocusReason);
        return QApplication::focusWidget() == fields.at(index);
    }

    QLineEdit *before;
    Dotquad *editor;
    QLineEdit *after;
    QList<QLineEdit *> fields;
};

// Closes every warning box as soon as it is open, recording what it showed. `whileOpen` runs
// with the box open, before it is closed (and may delete anything, the box included). Like a
// window manager, it makes the host window active again once no box is left.
class WarningCloser
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };

    explicit WarningCloser(QWidget *window)
        : window(window)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { closeOpenBox(); });
        timer.start(10);
    }

    QList<Seen> seen;
    std::function<void()> whileOpen;

private:
    void closeOpenBox()
    {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (!QApplication::activeWindow() && window && window->isVisible())
                reactivate(window);
            return;
        }
        seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                     box->standardButton(box->defaultButton())});
        if (whileOpen)
            whileOpen();
        if (box)
            box->button(QMessageBox::Ok)->click();
        reactivate(window);
    }

    QPointer<QWidget> window;
    QTimer timer;
};

// Drops the offscreen platform's notes on every window it shows and every tool tip it raises,
// which bury a long run's output.
inline void silenceOffscreenNotes()
{
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (!message.contains(QLatin1String("propagateSizeHints"))
                    && !message.contains(QLatin1String("does not support raise()")))
                    previous(type, context, message);
            });
}

// The warning styles with the names test rows give them.
struct NamedWarningStyle
{
    Dotquad::WarningStyle style;
    const char *name;
};
inline const NamedWarningStyle warningStyles[] = {{Dotquad::DialogWarning, "dialog"},
                                                  {Dotquad::ToolTipWarning, "tool tip"},
                                                  {Dotquad::NoWarning, "none"}};

inline QString warningText(int value)
{
    return QStringLiteral("%1 is not valid. Please specify a value between 0 and 255.").arg(value);
}

#endif // DOTQUADTEST_H
