// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The editor as one unit of focus, as Qt's delegates, QDataWidgetMapper and item views see it:
// FocusIn and FocusOut on the editor object, hasFocus(), editingFinished and
// hasAcceptableInput().

#include "dotquadtest.h"

#include <QSignalSpy>

namespace {

// Counts the focus events that reach the editor object itself, as a delegate's filter would.
class FocusCounter : public QObject
{
public:
    explicit FocusCounter(QWidget *watched) { watched->installEventFilter(this); }

    int in = 0;
    int out = 0;
    QList<Qt::FocusReason> reasons;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        Q_UNUSED(watched)
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            ++(event->type() == QEvent::FocusIn ? in : out);
            reasons << static_cast<QFocusEvent *>(event)->reason();
        }
        return false;
    }
};

} // namespace

class tst_FocusUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void focusEventsOnlyAtTheBorder_data();
    void focusEventsOnlyAtTheBorder();
    void ownWarningKeepsTheFocus();
    void windowDeactivation();
    void keysWaitForTheFocusToComeBack();
    void hasFocusForEveryField();
    void hostFocusStillGoesToFieldZero();
    void acceptableInput_data();
    void acceptableInput();
    void editingFinished_data();
    void editingFinished();
    void frameShowsNoSelection();
};

void tst_FocusUnit::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_FocusUnit::focusEventsOnlyAtTheBorder_data()
{
    QTest::addColumn<QString>("keys"); // typed in field 0 after Tab from the line edit before
    QTest::addColumn<int>("finalField"); // -1: the line edit after the editor

    QTest::newRow("auto-advance through all fields") << "192168001020" << 3;
    QTest::newRow("dots") << "1.2.3.4" << 3;
    QTest::newRow("digits then Tab out") << "1\t2\t3\t4\t" << -1;
}

void tst_FocusUnit::focusEventsOnlyAtTheBorder()
{
    QFETCH(QString, keys);
    QFETCH(int, finalField);

    HostWindow w;
    FocusCounter counter(w.editor);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.before->setFocus();
    QCOMPARE(counter.in + counter.out, 0);

    QTest::keyClick(w.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.fields.at(0));
    QCOMPARE(counter.in, 1);
    QCOMPARE(counter.reasons.value(0), Qt::TabFocusReason);

    for (const QChar c : keys) {
        if (c == QLatin1Char('\t'))
            QVERIFY(keyToFocus(Qt::Key_Tab));
        else
            typeKeys(QString(c));
    }
    QCOMPARE(QApplication::focusWidget(),
             finalField < 0 ? static_cast<QWidget *>(w.after) : w.fields.at(finalField));
    QCOMPARE(counter.in, 1);
    QCOMPARE(counter.out, finalField < 0 ? 1 : 0);

    // Arrows, Backtab and Backspace move inside without a word to the editor.
    if (finalField == 3) {
        QVERIFY(keyToFocus(Qt::Key_Left));
        QVERIFY(keyToFocus(Qt::Key_Backtab, Qt::ShiftModifier));
        QVERIFY(keyToFocus(Qt::Key_Right));
        QCOMPARE(QApplication::focusWidget(), w.fields.at(2));
        QCOMPARE(counter.in + counter.out, 1);
        QTest::mouseClick(w.after, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.after);
        QCOMPARE(counter.out, 1);
        QCOMPARE(counter.reasons.value(1), Qt::MouseFocusReason);
    }

    // Back in by Backtab: field 3, and one more FocusIn.
    QVERIFY(keyToFocus(Qt::Key_Backtab, Qt::ShiftModifier));
    QCOMPARE(QApplication::focusWidget(), w.fields.at(3));
    QCOMPARE(counter.in, 2);
    QCOMPARE(counter.reasons.last(), Qt::BacktabFocusReason);
}

// The warning box takes the window's activation, not the editor's focus: a delegate must not
// close the editor under it.
void tst_FocusUnit::ownWarningKeepsTheFocus()
{
    HostWindow w;
    WarningCloser closer(&w);
    FocusCounter counter(w.editor);
    QVERIFY(w.showAndFocus(0));
    counter.in = 0;
    counter.reasons.clear();
    typeKeys(QStringLiteral("256"));
    QCOMPARE(closer.seen.size(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), w.fields.at(1));
    QVERIFY2(counter.in + counter.out == 0,
             qPrintable(
                     QStringLiteral("%1 in, %2 out, reasons %3")
                             .arg(counter.in)
                             .arg(counter.out)
                             .arg(counter.reasons.isEmpty() ? -1 : int(counter.reasons.first()))));
}

void tst_FocusUnit::windowDeactivation()
{
    HostWindow w;
    FocusCounter counter(w.editor);
    QVERIFY(w.showAndFocus(2));
    QCOMPARE(counter.in, 1);

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(counter.out, 1);
    QCOMPARE(counter.reasons.last(), Qt::ActiveWindowFocusReason);

    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.fields.at(2));
    QCOMPARE(counter.in, 2);
    QCOMPARE(counter.reasons.last(), Qt::ActiveWindowFocusReason);
}

// After a box closes, the window and its focused field come back on a later turn of the event
// loop, later still on a busy machine: the tests' keys wait for them instead of going to no
// widget, on which QtTest aborts.
void tst_FocusUnit::keysWaitForTheFocusToComeBack()
{
    HostWindow w;
    QVERIFY(w.showAndFocus(1));
    for (const Qt::Key key : {Qt::Key_7, Qt::Key_Backspace}) {
        QApplication::setActiveWindow(nullptr);
        QTRY_VERIFY(!QApplication::focusWidget());
        QTimer::singleShot(100, &w, [&w] { reactivate(&w); });
        QVERIFY(keyToFocus(key));
        QCOMPARE(QApplication::focusWidget(), w.fields.at(1));
        QCOMPARE(w.fields.at(1)->text(), key == Qt::Key_7 ? QStringLiteral("7") : QString());
    }
}

void tst_FocusUnit::hasFocusForEveryField()
{
    HostWindow w;
    QVERIFY(w.showAndFocus(0));
    for (int i = 0; i < 4; ++i) {
        w.fields.at(i)->setFocus(Qt::OtherFocusReason);
        QVERIFY2(w.editor->hasFocus(), qPrintable(QStringLiteral("field %1").arg(i)));
    }
    w.after->setFocus();
    QVERIFY(!w.editor->hasFocus());
}

// Label buddies, the host's setFocus() and Tab still lead into field 0, wherever focus was
// inside the editor before.
void tst_FocusUnit::hostFocusStillGoesToFieldZero()
{
    HostWindow w;
    QVERIFY(w.showAndFocus(3));
    w.after->setFocus();
    w.editor->setFocus();
    QCOMPARE(QApplication::focusWidget(), w.fields.at(0));
    w.fields.at(2)->setFocus();
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.fields.at(0));
}

void tst_FocusUnit::acceptableInput_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("complete") << QStringList {"10", "0", "0", "1"} << true;
    QTest::newRow("all empty") << QStringList {"", "", "", ""} << true;
    QTest::newRow("one empty") << QStringList {"10", "0", "", "1"} << false;
    QTest::newRow("sign") << QStringList {"10", "-0", "0", "1"} << false;
    QTest::newRow("above 255") << QStringList {"10", "0", "0", "300"} << false;
}

void tst_FocusUnit::acceptableInput()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, acceptable);
    Dotquad editor;
    setTexts(fieldsOf(&editor), fields);
    QCOMPARE(editor.hasAcceptableInput(), acceptable);
    // Whatever a host wrote into the frame by mistake, the fields decide.
    editor.setText(QStringLiteral("garbage"));
    QCOMPARE(editor.hasAcceptableInput(), acceptable);
}

void tst_FocusUnit::editingFinished_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("key"); // Qt::Key_Tab: leave by Tab from field 3
    QTest::addColumn<int>("expected");

    const QStringList complete {"10", "0", "0", "1"};
    const QStringList incomplete {"10", "0", "", "1"};
    const QStringList empty {"", "", "", ""};
    QTest::newRow("Return, complete") << complete << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter, complete") << complete << int(Qt::Key_Enter) << 1;
    QTest::newRow("Return, empty") << empty << int(Qt::Key_Return) << 1;
    QTest::newRow("Return, incomplete") << incomplete << int(Qt::Key_Return) << 0;
    QTest::newRow("focus out, complete") << complete << int(Qt::Key_Tab) << 1;
    QTest::newRow("focus out, incomplete") << incomplete << int(Qt::Key_Tab) << 0;
}

void tst_FocusUnit::editingFinished()
{
    QFETCH(QStringList, fields);
    QFETCH(int, key);
    QFETCH(int, expected);

    HostWindow w;
    QVERIFY(w.showAndFocus(3));
    setTexts(w.fields, fields);
    QSignalSpy finished(w.editor, &QLineEdit::editingFinished);
    QVERIFY(keyToFocus(Qt::Key(key)));
    QCOMPARE(finished.size(), expected);
    if (key == Qt::Key_Tab)
        QCOMPARE(QApplication::focusWidget(), w.after);
    // Moves between fields finish nothing.
    w.fields.at(1)->setFocus();
    QVERIFY(keyToFocus(Qt::Key_Tab));
    QCOMPARE(finished.size(), expected);
}

// Focus coming in by Tab makes QLineEdit select its text; the frame must not show it.
void tst_FocusUnit::frameShowsNoSelection()
{
    HostWindow w;
    w.editor->setText(QStringLiteral("written by mistake"));
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.fields.at(0));
    QVERIFY(!w.editor->hasSelectedText());
}

QTEST_MAIN(tst_FocusUnit)
#include "tst_focusunit.moc"
