// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The host may delete the editor, or its window, at any moment, and may set or clear the
// address while the warning is open. Run under AddressSanitizer and valgrind as well.

#include "dotquadtest.h"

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

QTEST_MAIN(tst_Lifetime)
#include "tst_lifetime.moc"
