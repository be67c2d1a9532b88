// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// How a refused octet is told: octetRejected first, in every style, then the modal box, a
// tool tip at the field, or nothing but the replacement.

#include "dotquadtest.h"
#include "pasting.h"

#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QToolTip>

namespace {

// How the octet gets into the field. The last name has a suffix because MenuPaste already is one
// of the ways pasteText() takes.
enum Entry { Keys, InputMethod, MenuPasteEntry };

// One refusal as octetRejected reported it, with what stood around it at that moment.
struct Rejection
{
    // The slot in refusal() fills this struct by position, so the order of the members has to
    // match the list it appends.
    int field;
    QString text;
    QString message;
    QString fieldTextThen; // what the field held while the slot ran
    bool boxOpenThen;
};

} // namespace

class tst_WarningStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void defaults();
    void refusal_data();
    void refusal();
    void tipHidesOnNextKey();
    void tipHidesAfterAFewSeconds();
    void tipGoesWithItsCause_data();
    void tipGoesWithItsCause();
    void styleCanChangeInTheSlot();
    void noSignalWithoutRefusal_data();
    void noSignalWithoutRefusal();
};

// Qt may keep its tip window alive after hiding it, and hideText() need not take effect at once.
// So the wait accepts either no top-level widget or a single QTipLabel that is hidden; any other
// window left over fails the test.
void tst_WarningStyle::cleanup()
{
    QToolTip::hideText();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()
                || (QApplication::topLevelWidgets().size() == 1
                    && QApplication::topLevelWidgets().at(0)->inherits("QTipLabel")
                    && !QApplication::topLevelWidgets().at(0)->isVisible()));
}

void tst_WarningStyle::defaults()
{
    Dotquad editor;
    QCOMPARE(editor.warningStyle(), Dotquad::DialogWarning);
    QCOMPARE(editor.property("warningStyle").toInt(), int(Dotquad::DialogWarning));
    // Writing the enumerator's name as a string works only if the enum is known to the meta-object
    // system, as it must be for use from Designer or a style sheet.
    QVERIFY(editor.setProperty("warningStyle", QStringLiteral("ToolTipWarning")));
    QCOMPARE(editor.warningStyle(), Dotquad::ToolTipWarning);
    editor.setWarningStyle(Dotquad::NoWarning);
    QCOMPARE(editor.property("warningStyle").value<Dotquad::WarningStyle>(), Dotquad::NoWarning);
}

void tst_WarningStyle::refusal_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("focusAfter"); // after a box, the entry moves on as in 1.1

    // Each entry is refused in every style; only where the focus ends up differs. focusAfterBox is
    // the next field, except for field 3, which has none after it.
    const struct
    {
        const char *name;
        Entry entry;
        int field;
        const char *typed;
        int focusAfterBox;
    } entries[] = {{"256 typed in field 0", Keys, 0, "256", 1},
                   {"999 typed in field 2", Keys, 2, "999", 3},
                   {"300 typed in the last field", Keys, 3, "300", 3},
                   {"256 from an input method in field 1", InputMethod, 1, "256", 2},
                   {"300 pasted from the menu into field 2", MenuPasteEntry, 2, "300", 3}};
    for (const auto &style : warningStyles) {
        for (const auto &e : entries) {
            // For 256 typed in field 0, this gives focus on field 1 after a box, and on field 0
            // for the tool tip and for no warning.
            QTest::addRow("%s: %s", style.name, e.name)
                    << int(style.style) << int(e.entry) << e.field << QString::fromLatin1(e.typed)
                    << (style.style == Dotquad::DialogWarning ? e.focusAfterBox : e.field);
        }
    }
}

// Enters one octet that is too large and follows the refusal in order: the signal, the replacement
// by 255, the focus, then the warning the style calls for.
void tst_WarningStyle::refusal()
{
    QFETCH(int, style);
    QFETCH(int, entry);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(int, focusAfter);

    HostWindow w;
    w.editor->setWarningStyle(Dotquad::WarningStyle(style));
    // Has to exist before the octet is entered, to be there when the box opens.
    WarningCloser closer(&w);
    QList<Rejection> rejections;
    // A plain signal spy would keep just the arguments. This slot runs while the signal is being
    // emitted, so it can also record the field's text and whether a modal window is up at that
    // moment.
    connect(w.editor, &Dotquad::octetRejected, w.editor,
            [&](int f, const QString &text, const QString &message) {
                rejections.append({f, text, message, w.fields.at(f)->text(),
                                   QApplication::activeModalWidget() != nullptr});
            });
    QSignalSpy changes(w.editor, &Dotquad::sigTextChanged);
    QVERIFY(w.showAndFocus(field));

    switch (Entry(entry)) {
    case Keys:
        typeKeys(typed);
        break;
    case InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        // The whole text arrives in one event, unlike the typed digits, which come one by one.
        QApplication::sendEvent(w.fields.at(field), &commit);
        break;
    }
    case MenuPasteEntry:
        QVERIFY(pasteText(MenuPaste, w.fields.at(field), typed));
        break;
    }
    const int value = typed.toInt();
    // Exactly one refusal for each entry, whichever way it came in.
    QTRY_COMPARE(rejections.size(), 1);
    QCOMPARE(rejections.at(0).field, field);
    QCOMPARE(rejections.at(0).text, typed);
    QCOMPARE(rejections.at(0).message, warningText(value));
    // Before the box and before the replacement.
    QCOMPARE(rejections.at(0).fieldTextThen, typed);
    QVERIFY(!rejections.at(0).boxOpenThen);

    QStringList texts {"", "", "", ""};
    // The 255 stands in the row's field alone. For field 2 the address expected in the last change
    // signal is "..255.", as empty fields keep their dots.
    texts[field] = QStringLiteral("255");
    QTRY_COMPARE(textsOf(w.fields), texts);
    QCOMPARE(changes.last().at(0).toString(), texts.join(QLatin1Char('.')));
    QTRY_COMPARE(QApplication::focusWidget(), w.fields.at(focusAfter));

    if (style == Dotquad::DialogWarning) {
        QCOMPARE(closer.seen.size(), 1);
        QCOMPARE(closer.seen.at(0).title, QStringLiteral("Error"));
        QCOMPARE(closer.seen.at(0).text, warningText(value));
        QCOMPARE(closer.seen.at(0).icon, QMessageBox::Warning);
        // The styles exclude each other: the box must not come with a tip as well. The rest of the
        // function is about the styles without a box.
        QVERIFY(!QToolTip::isVisible());
        return;
    }
    // No box, now or later; focus stays with the replacement selected, ready to be typed over.
    QTest::qWait(50);
    QCOMPARE(closer.seen.size(), 0);
    QCOMPARE(w.fields.at(field)->selectedText(), QStringLiteral("255"));
    if (style == Dotquad::ToolTipWarning) {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), warningText(value));
        // At the field: just below its left edge.
        const QWidget *tip = nullptr;
        // QToolTip offers no access to its window, so it is looked up by class name among the
        // top-level widgets, passing over a hidden one.
        for (const QWidget *window : QApplication::topLevelWidgets()) {
            if (window->inherits("QTipLabel") && window->isVisible())
                tip = window;
        }
        QVERIFY(tip);
        const QLineEdit *refused = w.fields.at(field);
        // The first point below the field's left edge, in screen coordinates.
        const QPoint corner = refused->mapToGlobal(QPoint(0, refused->height()));
        // The tolerance leaves room for the offset a platform or style adds. With a field 20 high
        // whose corner is at 100,220, the tip may start between 60 and 140 across and between 200
        // and 260 down.
        QVERIFY2(qAbs(tip->x() - corner.x()) <= 40 && tip->y() >= corner.y() - refused->height()
                         && tip->y() <= corner.y() + 40,
                 qPrintable(QStringLiteral("tip at %1,%2; field's corner at %3,%4")
                                    .arg(tip->x())
                                    .arg(tip->y())
                                    .arg(corner.x())
                                    .arg(corner.y())));
    } else {
        QVERIFY(!QToolTip::isVisible());
    }
    // Checked again after the waiting: putting in the 255 must not set off a second refusal.
    QCOMPARE(rejections.size(), 1);
}

// Typing goes on undisturbed: the next key replaces the selected 255 and takes the tip away.
void tst_WarningStyle::tipHidesOnNextKey()
{
    HostWindow w;
    w.editor->setWarningStyle(Dotquad::ToolTipWarning);
    QVERIFY(w.showAndFocus(0));
    typeKeys(QStringLiteral("256"));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), warningText(256));

    // The 1 replaces the selected 255 and the 9 follows it, giving 19 and not 25519.
    typeKeys(QStringLiteral("19"));
    QTRY_VERIFY(!QToolTip::isVisible());
    QCOMPARE(textsOf(w.fields), QStringList({"19", "", "", ""}));
    // The 2 completes 192, and the dot after the full octet must not skip a field: the 1 lands in
    // field 1.
    typeKeys(QStringLiteral("2.1"));
    QCOMPARE(textsOf(w.fields), QStringList({"192", "1", "", ""}));
    QCOMPARE(QApplication::focusWidget(), w.fields.at(1));
}

void tst_WarningStyle::tipGoesWithItsCause_data()
{
    // Selects the branch in tipGoesWithItsCause(); "refusal" is the one handled by the final else.
    QTest::addColumn<QString>("then");
    QTest::newRow("the next key in another field") << "key in field 1";
    QTest::newRow("focus leaving the editor by Tab") << "tab out";
    QTest::newRow("focus leaving the editor by a click") << "click outside";
    QTest::newRow("the next refusal, told by no warning") << "refusal";
}

// A netmask's "25." is refused as focus leaves field 0, whose tip then stands under it while
// the person types on in field 1: the tip is the editor's, and goes with what follows.
void tst_WarningStyle::tipGoesWithItsCause()
{
    QFETCH(QString, then);
    HostWindow w;
    w.editor->setMode(Dotquad::NetmaskMode);
    w.editor->setWarningStyle(Dotquad::ToolTipWarning);
    QVERIFY(w.showAndFocus(0));
    // 25 is 00011001 in binary, which no netmask octet can be, as its ones have to come first. It
    // is below 255, so the refusal waits until the separator ends the octet.
    typeKeys(QStringLiteral("25."));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QApplication::focusWidget(), w.fields.at(1));

    if (then == QLatin1String("key in field 1")) {
        typeKeys(QStringLiteral("2"));
    } else if (then == QLatin1String("tab out")) {
        // From field 1 through fields 2 and 3 to the widget after the editor.
        for (int i = 0; i < 3; ++i)
            QVERIFY(keyToFocus(Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget(), w.after);
    } else if (then == QLatin1String("click outside")) {
        QTest::mouseClick(w.after, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.after);
    } else {
        // 250 is 11111010, again no netmask octet. With the style now NoWarning the refusal shows
        // no tip of its own, and the old one must not stay up as if it belonged to it.
        w.editor->setWarningStyle(Dotquad::NoWarning);
        typeKeys(QStringLiteral("250"));
    }
    QTRY_VERIFY(!QToolTip::isVisible());
    // A second look after a pause catches a tip that is hidden and then shown again.
    QTest::qWait(100);
    QVERIFY(!QToolTip::isVisible());
}

void tst_WarningStyle::tipHidesAfterAFewSeconds()
{
    HostWindow w;
    w.editor->setWarningStyle(Dotquad::ToolTipWarning);
    QVERIFY(w.showAndFocus(3));
    typeKeys(QStringLiteral("300"));
    QTRY_VERIFY(QToolTip::isVisible());
    QTest::qWait(2000);
    QVERIFY(QToolTip::isVisible()); // long enough to read
    // The tip has to last at least the two seconds above and go within ten more. The limit is
    // given because the default wait of five seconds could be too short.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 10000);
    QCOMPARE(QApplication::focusWidget(), w.fields.at(3));
}

// The slot runs before the style is looked at, so a host may pick the style per refusal.
void tst_WarningStyle::styleCanChangeInTheSlot()
{
    HostWindow w;
    WarningCloser closer(&w);
    // Runs directly within the emission, so the new style is in place when the editor goes on. The
    // editor starts with DialogWarning, so without this slot a box would open. The signal's
    // arguments may be left out of the lambda.
    connect(w.editor, &Dotquad::octetRejected, w.editor,
            [&w] { w.editor->setWarningStyle(Dotquad::NoWarning); });
    QVERIFY(w.showAndFocus(0));
    typeKeys(QStringLiteral("256"));
    QTest::qWait(50);
    QCOMPARE(closer.seen.size(), 0);
    // Changing the style affects the warning alone; the 256 is still replaced.
    QCOMPARE(textsOf(w.fields), QStringList({"255", "", "", ""}));
}

void tst_WarningStyle::noSignalWithoutRefusal_data()
{
    QTest::addColumn<int>("style");
    for (const auto &style : warningStyles)
        QTest::newRow(style.name) << int(style.style);
}

// Valid entries, the setter and a paste are never refused, in any style.
void tst_WarningStyle::noSignalWithoutRefusal()
{
    QFETCH(int, style);
    HostWindow w;
    w.editor->setWarningStyle(Dotquad::WarningStyle(style));
    WarningCloser closer(&w);
    QSignalSpy rejected(w.editor, &Dotquad::octetRejected);
    // A spy that failed to attach would also count 0, and the check at the end would pass without
    // testing anything.
    QVERIFY(rejected.isValid());
    QVERIFY(w.showAndFocus(0));
    // Includes both ends of the range, 255 and 0, which must be accepted.
    typeKeys(QStringLiteral("255.0.19.1"));
    w.editor->setTextToLineEdit(QStringLiteral("10.0.0.1"));
    QVERIFY(pasteText(CtrlV, w.fields.at(0), QStringLiteral("1.2.3.4")));
    // Gives a late signal, box or tip time to appear before its absence is checked.
    QTest::qWait(50);
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(closer.seen.size(), 0);
    QVERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(tst_WarningStyle)
#include "tst_warningstyle.moc"
