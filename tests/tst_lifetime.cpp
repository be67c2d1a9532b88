// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The host may delete the editor, or its window, at any moment, and may set or clear the
// address while the warning is open. Run under AddressSanitizer and valgrind as well.

#include "dotquadtest.h"
#include "pasting.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSignalSpy>

class tst_Lifetime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void deleteWhileWarningOpen_data();
    void deleteWhileWarningOpen();
    void deleteLaterFromChangeSignal();
    void deleteWithFocusInField();
    void deleteBeforeDeferredEntry();
    void hostCallWhileWarningOpen_data();
    void hostCallWhileWarningOpen();
    void deleteFromRejectedSignal_data();
    void deleteFromRejectedSignal();
    void deleteFromSignal_data();
    void deleteFromSignal();
};

void tst_Lifetime::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Lifetime::deleteWhileWarningOpen_data()
{
    QTest::addColumn<bool>("window"); // delete the window rather than the editor
    QTest::addColumn<bool>("later"); // deleteLater rather than delete
    QTest::addColumn<QString>("entry"); // how the refused value gets into the field
    QTest::newRow("editor deleted") << false << false << "keys";
    QTest::newRow("editor deleted later") << false << true << "keys";
    QTest::newRow("window deleted") << true << false << "keys";
    QTest::newRow("window deleted later") << true << true << "keys";
    QTest::newRow("editor deleted, input method entry") << false << false << "input method";
    QTest::newRow("window deleted later, input method entry") << true << true << "input method";
    QTest::newRow("editor deleted, context-menu paste") << false << false << "context menu";
    QTest::newRow("window deleted, context-menu paste") << true << false << "context menu";
}

void tst_Lifetime::deleteWhileWarningOpen()
{
    QFETCH(bool, window);
    QFETCH(bool, later);
    QFETCH(QString, entry);

    auto *w = new HostWindow;
    QPointer<Dotquad> editor = w->editor;
    QObject *victim = window ? static_cast<QObject *>(w) : w->editor;
    WarningCloser closer(w);
    closer.whileOpen = [victim, later] {
        if (later)
            victim->deleteLater();
        else
            delete victim;
        // Let deferred deletions happen inside the box's own event loop, as a host's would.
        QCoreApplication::processEvents();
    };
    QVERIFY(w->showAndFocus(0));

    if (entry == QLatin1String("input method")) {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("256"));
        QApplication::sendEvent(w->fields.at(0), &commit);
    } else if (entry == QLatin1String("context menu")) {
        QGuiApplication::clipboard()->setText(QStringLiteral("256"));
        // Owned by the field, as when QLineEdit pops it up itself.
        QMenu *menu = w->fields.at(0)->createStandardContextMenu();
        menu->setParent(w->fields.at(0), menu->windowFlags());
        const auto actions = menu->actions();
        for (QAction *action : actions) {
            if (action->text().startsWith(QLatin1String("&Paste")))
                action->trigger();
        }
    } else {
        typeKeys(QStringLiteral("256"));
    }

    QTRY_COMPARE(closer.seen.size(), 1);
    QCOMPARE(closer.seen.at(0).text, warningText(256));
    QTRY_VERIFY(editor.isNull());
    if (!window)
        delete w;
}

void tst_Lifetime::deleteLaterFromChangeSignal()
{
    auto *w = new HostWindow;
    QPointer<Dotquad> editor = w->editor;
    WarningCloser closer(w);
    QStringList reported;
    connect(w->editor, &Dotquad::sigTextChanged, w, [&reported, w](const QString &text) {
        reported.append(text);
        if (text == QLatin1String("256..."))
            w->deleteLater();
    });
    QVERIFY(w->showAndFocus(0));
    typeKeys(QStringLiteral("256"));

    QTRY_VERIFY(editor.isNull());
    QCOMPARE(closer.seen.size(), 1);
    QCOMPARE(reported.last(), QStringLiteral("255..."));
}

void tst_Lifetime::deleteWithFocusInField()
{
    auto *w = new HostWindow;
    QVERIFY(w->showAndFocus(2));
    typeKeys(QStringLiteral("12"));
    delete w->editor;
    QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget()->window() == w);
    typeKeys(QStringLiteral("3"));
    delete w;
}

void tst_Lifetime::deleteBeforeDeferredEntry()
{
    auto *w = new HostWindow;
    WarningCloser closer(w);
    QVERIFY(w->showAndFocus(0));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("256"));
    QApplication::sendEvent(w->fields.at(0), &commit);
    delete w;
    QTest::qWait(50);
    QCOMPARE(closer.seen.size(), 0);
}

void tst_Lifetime::hostCallWhileWarningOpen_data()
{
    QTest::addColumn<QString>("address"); // empty: clear
    QTest::addColumn<QString>("getAfter");
    QTest::addColumn<QString>("lastReported");
    QTest::newRow("set") << "10.0.0.1"
                         << "10.0.0.1"
                         << "10.0.0.1";
    QTest::newRow("clear") << ""
                           << "Error"
                           << "...";
    QTest::newRow("refused set leaves the correction") << "1.2.3"
                                                       << "Error"
                                                       << "255...";
}

// "255" replaces only the refused value, never what the host put there meanwhile.
void tst_Lifetime::hostCallWhileWarningOpen()
{
    QFETCH(QString, address);
    QFETCH(QString, getAfter);
    QFETCH(QString, lastReported);

    HostWindow w;
    WarningCloser closer(&w);
    closer.whileOpen = [&w, address] {
        if (address.isEmpty())
            w.editor->clearTextInLineEdit();
        else
            w.editor->setTextToLineEdit(address);
    };
    QSignalSpy spy(w.editor, &Dotquad::sigTextChanged);
    QVERIFY(w.showAndFocus(0));
    typeKeys(QStringLiteral("256"));

    QCOMPARE(closer.seen.size(), 1);
    QCOMPARE(w.editor->getTextFromLineEdit(), getAfter);
    QCOMPARE(spy.last().at(0).toString(), lastReported);
}

void tst_Lifetime::deleteFromRejectedSignal_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("window"); // delete the window rather than the editor
    QTest::addColumn<bool>("later"); // deleteLater rather than delete
    QTest::addColumn<bool>("inputMethod"); // the entry from an input method rather than keys
    for (const auto &style : warningStyles) {
        for (const bool window : {false, true}) {
            for (const bool later : {false, true}) {
                for (const bool inputMethod : {false, true}) {
                    QTest::addRow("%s: %s %s, %s", style.name, window ? "window" : "editor",
                                  later ? "deleted later" : "deleted",
                                  inputMethod ? "input method" : "keys")
                            << int(style.style) << window << later << inputMethod;
                }
            }
        }
    }
}

// A slot of octetRejected may delete the editor or its window before any warning shows.
void tst_Lifetime::deleteFromRejectedSignal()
{
    QFETCH(int, style);
    QFETCH(bool, window);
    QFETCH(bool, later);
    QFETCH(bool, inputMethod);

    auto *w = new HostWindow;
    QPointer<HostWindow> host = w;
    QPointer<Dotquad> editor = w->editor;
    w->editor->setWarningStyle(Dotquad::WarningStyle(style));
    WarningCloser closer(w);
    QObject *victim = window ? static_cast<QObject *>(w) : w->editor;
    int rejections = 0;
    connect(w->editor, &Dotquad::octetRejected, w->editor, [&rejections, victim, later] {
        ++rejections;
        if (later)
            victim->deleteLater();
        else
            delete victim;
    });
    QVERIFY(w->showAndFocus(0));
    if (inputMethod) {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("256"));
        QApplication::sendEvent(w->fields.at(0), &commit);
    } else {
        typeKeys(QStringLiteral("256"));
    }

    QTRY_VERIFY(editor.isNull());
    QCOMPARE(rejections, 1);
    // A deferred deletion lets the warning run to its end; a direct one leaves no warning.
    QCOMPARE(closer.seen.size(), style == Dotquad::DialogWarning && later ? 1 : 0);
    QTest::qWait(20);
    if (host)
        delete host.data();
}

// How the rows below make the editor emit: what the person or the host does.
enum Change {
    TypeDigit, // 1.2.3.4, End in field 3, "5"
    Backspace, // 1.2.3.45, End in field 3, Backspace
    InputMethod, // as TypeDigit, by an input method's commit
    CtrlVPaste, // an address, or one with a prefix, pasted with Ctrl+V into field 0
    DropPaste, // the same dropped on field 0
    MenuPasteLater, // the same from the context menu
    HostSet, // setTextToLineEdit
    HostSetAddress, // setAddress
    HostClear, // clearTextInLineEdit
    TypeRefused, // "256" typed over field 3's text
    InputMethodRefused, // "256" committed over field 3's text
    LeaveAfterChange, // "5" in field 3, then a click gives the host's line edit the focus
    TabAfterChange, // "5" in field 3, then Tab
    ReturnAfterChange, // "5" in field 3, then Return
};

void tst_Lifetime::deleteFromSignal_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("paste");
    QTest::addColumn<bool>("window"); // delete the window rather than the editor
    QTest::addColumn<bool>("later"); // deleteLater rather than delete

    const QByteArray address = "addressChanged";
    const QByteArray rejected = "octetRejected";
    const QByteArray prefix = "prefixPasted";
    const QByteArray finished = "editingFinished";
    const QByteArray text = "sigTextChanged";
    const struct
    {
        const char *name;
        QByteArray signal;
        Change change;
        const char *paste;
        // Where a slot runs inside Qt's own code on a widget that deleting the editor or the
        // window takes away, only deleteLater() is safe, as with any QLineEdit's signals.
        bool editorDirectly;
        bool windowDirectly;
    } rows[] = {
            {"addressChanged, typing", address, TypeDigit, "", true, true},
            {"addressChanged, Backspace", address, Backspace, "", true, true},
            {"addressChanged, input method", address, InputMethod, "", true, true},
            {"addressChanged, Ctrl+V", address, CtrlVPaste, "5.6.7.8", true, true},
            {"addressChanged, drop", address, DropPaste, "5.6.7.8", true, true},
            {"addressChanged, menu paste", address, MenuPasteLater, "5.6.7.8", true, true},
            {"addressChanged, setter", address, HostSet, "", true, true},
            {"addressChanged, setAddress", address, HostSetAddress, "", true, true},
            {"addressChanged, clear", address, HostClear, "", true, true},
            {"addressChanged, the correction of a refused entry", address, TypeRefused, "", true, true},
            {"octetRejected, typing", rejected, TypeRefused, "", true, true},
            {"octetRejected, input method", rejected, InputMethodRefused, "", true, true},
            {"prefixPasted, Ctrl+V", prefix, CtrlVPaste, "10.0.0.0/8", true, true},
            {"prefixPasted, drop", prefix, DropPaste, "10.0.0.0/8", true, true},
            {"prefixPasted, menu paste", prefix, MenuPasteLater, "10.0.0.0/8", true, true},
            // Qt is giving the focus to a widget of the window: the window goes later.
            {"editingFinished, focus leaving", finished, LeaveAfterChange, "", true, false},
            {"editingFinished, Tab", finished, TabAfterChange, "", true, false},
            {"editingFinished, Return", finished, ReturnAfterChange, "", true, true},
            {"sigTextChanged, setter", text, HostSet, "", true, true},
            {"sigTextChanged, setAddress", text, HostSetAddress, "", true, true},
            {"sigTextChanged, clear", text, HostClear, "", true, true},
            {"sigTextChanged, Ctrl+V", text, CtrlVPaste, "5.6.7.8", true, true},
            // Inside QLineEdit's own handling of the key: deleteLater(), as for any line edit.
            {"sigTextChanged, typing", text, TypeDigit, "", false, false},
            {"sigTextChanged, Backspace", text, Backspace, "", false, false},
    };
    for (const auto &row : rows) {
        for (const bool window : {false, true}) {
            for (const bool later : {false, true}) {
                if (!later && !(window ? row.windowDirectly : row.editorDirectly))
                    continue;
                QTest::addRow("%s: %s %s", row.name, window ? "window" : "editor",
                              later ? "deleted later" : "deleted")
                        << row.signal << int(row.change) << QString::fromLatin1(row.paste)
                        << window << later;
            }
        }
    }
}

// Whatever emits it, a slot may delete the editor or its window: nothing of the editor is
// touched afterwards (valgrind and AddressSanitizer run this too).
void tst_Lifetime::deleteFromSignal()
{
    QFETCH(QByteArray, signal);
    QFETCH(int, change);
    QFETCH(QString, paste);
    QFETCH(bool, window);
    QFETCH(bool, later);

    auto *w = new HostWindow;
    QPointer<HostWindow> host = w;
    QPointer<Dotquad> editor = w->editor;
    WarningCloser closer(w);
    const bool startsEmpty = change == CtrlVPaste || change == DropPaste || change == MenuPasteLater
            || change == HostSet || change == HostSetAddress;
    w->editor->setAddress(startsEmpty ? QString()
                                      : change == Backspace ? QStringLiteral("1.2.3.45")
                                                            : QStringLiteral("1.2.3.4"));
    QVERIFY(w->showAndFocus(startsEmpty ? 0 : 3));

    struct Victim : QObject
    {
        QObject *target = nullptr;
        bool later = false;
        int calls = 0;
        void destroy()
        {
            if (calls++ > 0)
                return;
            if (later)
                target->deleteLater();
            else
                delete target;
        }
    };
    // Not a child of the editor: it outlives it.
    QObject context;
    int calls = 0;
    QObject *victim = window ? static_cast<QObject *>(w) : w->editor;
    const auto destroy = [&calls, victim, later] {
        if (calls++ > 0)
            return;
        if (later)
            victim->deleteLater();
        else
            delete victim;
    };
    if (signal == "addressChanged") {
        // Of a refused entry, the correction's address: 1.2.3.2 and 1.2.3.25 come before it.
        const bool correction = change == TypeRefused;
        connect(w->editor, &Dotquad::addressChanged, &context,
                [destroy, correction](const QString &address) {
                    if (!correction || address == QLatin1String("1.2.3.255"))
                        destroy();
                });
    }
    else if (signal == "octetRejected")
        connect(w->editor, &Dotquad::octetRejected, &context, destroy);
    else if (signal == "prefixPasted")
        connect(w->editor, &Dotquad::prefixPasted, &context, destroy);
    else if (signal == "editingFinished")
        connect(w->editor, &Dotquad::editingFinished, &context, destroy);
    else
        connect(w->editor, &Dotquad::sigTextChanged, &context, destroy);

    QLineEdit *field = w->fields.at(startsEmpty ? 0 : 3);
    switch (Change(change)) {
    case TypeDigit:
    case LeaveAfterChange:
    case TabAfterChange:
    case ReturnAfterChange:
        QTest::keyClick(field, Qt::Key_End);
        typeKeys(QStringLiteral("5"));
        if (change == LeaveAfterChange)
            QTest::mouseClick(w->after, Qt::LeftButton);
        else if (change == TabAfterChange)
            QVERIFY(keyToFocus(Qt::Key_Tab));
        else if (change == ReturnAfterChange)
            QVERIFY(keyToFocus(Qt::Key_Return));
        break;
    case Backspace:
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Backspace);
        break;
    case InputMethod:
    case InputMethodRefused: {
        if (change == InputMethod)
            QTest::keyClick(field, Qt::Key_End);
        QInputMethodEvent commit;
        commit.setCommitString(change == InputMethod ? QStringLiteral("5") : QStringLiteral("256"));
        QApplication::sendEvent(field, &commit);
        break;
    }
    case CtrlVPaste:
        QVERIFY(pasteText(CtrlV, field, paste));
        break;
    case DropPaste:
        QVERIFY(pasteText(Drop, field, paste));
        break;
    case MenuPasteLater:
        QVERIFY(pasteText(MenuPaste, field, paste));
        break;
    case HostSet:
        w->editor->setTextToLineEdit(QStringLiteral("5.6.7.8"));
        break;
    case HostSetAddress:
        w->editor->setAddress(QStringLiteral("5.6.7.8"));
        break;
    case HostClear:
        w->editor->clearTextInLineEdit();
        break;
    case TypeRefused:
        typeKeys(QStringLiteral("256"));
        break;
    }

    QTRY_VERIFY(editor.isNull());
    QVERIFY(calls >= 1); // deleteLater() lets the change run to its end
    // Whatever was still due (a deferred check, the warning) finds nothing to touch.
    QTest::qWait(20);
    if (host)
        delete host.data();
}

QTEST_MAIN(tst_Lifetime)
#include "tst_lifetime.moc"
