// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// addressChanged: exactly when address() takes a new value, with it, once the fields have
// settled; once per host call or paste, never for the setter's intermediate states.

#include "dotquadtest.h"
#include "pasting.h"

#include <QDataWidgetMapper>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QWizard>

namespace {

// Records each emission with what the editor held at that moment.
class AddressRecorder
{
public:
    // The lambda holds this, and the connection ends with the editor and not with the recorder, so
    // a recorder has to outlive the last emission it could receive.
    explicit AddressRecorder(Dotquad *editor)
    {
        QObject::connect(editor, &Dotquad::addressChanged, editor,
                         [this, editor](const QString &address) {
                             emitted.append(address);
                             // The slot runs inside the emission, so address() is read before the
                             // setter or key handler that caused it has returned.
                             if (editor->address() != address)
                                 problems.append(QStringLiteral("%1 reported while address() is %2")
                                                         .arg(address, editor->address()));
                         });
    }

    // In order of arrival. An empty string is an entry of its own: the address went from complete
    // to none.
    QStringList emitted;
    QStringList problems;
};

} // namespace

class tst_AddressChanged : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void hostCalls_data();
    void hostCalls();
    void pastes_data();
    void pastes();
    void typing_data();
    void typing();
    void refusalCorrects();
    void deleteFromSlot();
    void mapperWritesOnChange();
    void wizardField();
};

void tst_AddressChanged::cleanup()
{
    // Runs after every data row too. The retry leaves time for deletions that need the event loop,
    // and a window left over would fail here, not disturb the focus of a later row.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// In the last column QStringList{} expects no emission, while QStringList{""} expects exactly one
// that carries the empty address.
void tst_AddressChanged::hostCalls_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("emitted");

    // clang-format off
    QTest::newRow("setter from empty") << "" << "set" << "10.0.0.1" << QStringList{"10.0.0.1"};
    QTest::newRow("setter to another address") << "10.0.0.1" << "set" << "10.0.0.2" << QStringList{"10.0.0.2"};
    QTest::newRow("setter with the same value in another form")
        << "10.0.0.1" << "set" << "010.0.0.1" << QStringList{};
    QTest::newRow("setter with the same text") << "10.0.0.1" << "set" << "10.0.0.1" << QStringList{};
    QTest::newRow("setter refuses an invalid text") << "10.0.0.1" << "set" << "300.0.0.1" << QStringList{};
    QTest::newRow("setAddress from empty") << "" << "setAddress" << "1.2.3.4" << QStringList{"1.2.3.4"};
    QTest::newRow("setAddress empty clears") << "1.2.3.4" << "setAddress" << "" << QStringList{""};
    QTest::newRow("setAddress empty over empty") << "" << "setAddress" << "" << QStringList{};
    QTest::newRow("the property") << "1.2.3.4" << "property" << "5.6.7.8" << QStringList{"5.6.7.8"};
    QTest::newRow("clear") << "1.2.3.4" << "clear" << "" << QStringList{""};
    QTest::newRow("clear when empty") << "" << "clear" << "" << QStringList{};
    // clang-format on
}

void tst_AddressChanged::hostCalls()
{
    QFETCH(QString, start);
    QFETCH(QString, call);
    QFETCH(QString, argument);
    QFETCH(QStringList, emitted);

    Dotquad editor;
    editor.setAddress(start);
    // Connected after the start value is set, so the emission for that value is not counted.
    AddressRecorder recorder(&editor);
    QSignalSpy changes(&editor, &Dotquad::sigTextChanged);
    // Any name without a branch of its own ends in the clear at the bottom, so a new kind of call
    // in the data needs a branch here.
    if (call == QLatin1String("set"))
        editor.setTextToLineEdit(argument);
    else if (call == QLatin1String("setAddress"))
        editor.setAddress(argument);
    else if (call == QLatin1String("property"))
        QVERIFY(editor.setProperty("address", argument));
    else
        editor.clearTextInLineEdit();

    // No waiting: the emission has to come before the host's call returns.
    QCOMPARE(recorder.emitted, emitted);
    QCOMPARE(recorder.problems, QStringList());
    // sigTextChanged still reports every field on the way.
    QVERIFY(changes.count() >= emitted.size());
}

void tst_AddressChanged::pastes_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("emitted");

    // The row names start with the way's name, which keeps them distinct as the same five cases
    // repeat for each way.
    for (const auto &way : ways) {
        if (way.way == MiddleButton)
            continue; // tst_clipboard covers the selection clipboard's way to the same paste
        // clang-format off
        QTest::addRow("%s: a whole address into empty fields", way.name)
            << int(way.way) << "" << 2 << "1.2.3.4" << QStringList{"1.2.3.4"};
        // A whole address is spread from the first octet whichever field receives it; the row
        // above pastes into field 2 and still expects 1.2.3.4.
        QTest::addRow("%s: a whole address over another", way.name)
            << int(way.way) << "10.0.0.1" << 0 << "10.0.0.2" << QStringList{"10.0.0.2"};
        QTest::addRow("%s: the same address", way.name)
            << int(way.way) << "10.0.0.1" << 1 << "010.0.0.1" << QStringList{};
        // 5.6 goes into fields 1 and 2; fields 0 and 3 stay empty, so address() is empty before
        // and after.
        QTest::addRow("%s: two octets completing nothing", way.name)
            << int(way.way) << "" << 1 << "5.6" << QStringList{};
        QTest::addRow("%s: two octets into a complete address", way.name)
            << int(way.way) << "10.0.0.1" << 2 << "5.6" << QStringList{"10.0.5.6"};
        // clang-format on
    }
}

void tst_AddressChanged::pastes()
{
    QFETCH(int, way);
    QFETCH(QString, start);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QStringList, emitted);

    HostWindow w;
    w.editor->setAddress(start);
    QVERIFY(w.showAndFocus(field));
    AddressRecorder recorder(w.editor);
    QVERIFY(pasteText(Way(way), w.fields.at(field), text));
    QTRY_COMPARE(recorder.emitted, emitted);
    // A row that expects nothing passes the line above at once, so this wait is what gives a wrong
    // or second emission time to arrive before the list is compared again.
    QTest::qWait(20);
    QCOMPARE(recorder.emitted, emitted);
    QCOMPARE(recorder.problems, QStringList());
}

void tst_AddressChanged::typing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("emitted");

    // clang-format off
    QTest::newRow("an address typed whole: once, as it completes")
        << "" << 0 << "10.0.0.1" << QStringList{"10.0.0.1"};
    // Each digit that extends the last octet makes another complete address: 1, then 12, then 123.
    QTest::newRow("and at each later change")
        << "" << 0 << "10.0.0.123" << QStringList{"10.0.0.1", "10.0.0.12", "10.0.0.123"};
    // The 7 replaces the octet's text instead of extending it to 17, and no empty address is
    // reported in between.
    QTest::newRow("a digit typed over the last octet")
        << "10.0.0.1" << 3 << "7" << QStringList{"10.0.0.7"};
    QTest::newRow("a leading zero keeps the value")
        << "10.0.0.7" << 3 << "\b07" << QStringList{"", "10.0.0.0", "10.0.0.7"};
    QTest::newRow("incomplete typing emits nothing") << "" << 0 << "192.168.1" << QStringList{};
    // clang-format on
}

void tst_AddressChanged::typing()
{
    QFETCH(QString, start);
    QFETCH(int, field);
    QFETCH(QString, keys);
    QFETCH(QStringList, emitted);

    HostWindow w;
    w.editor->setAddress(start);
    QVERIFY(w.showAndFocus(field));
    AddressRecorder recorder(w.editor);
    // One key at a time, as Backspace has to be sent as a key and not as text. The dots in the
    // data are typed like the digits.
    for (const QChar c : keys) {
        if (c == QLatin1Char('\b'))
            QVERIFY(keyToFocus(Qt::Key_Backspace));
        else
            typeKeys(QString(c));
    }
    QCOMPARE(recorder.emitted, emitted);
    QCOMPARE(recorder.problems, QStringList());
}

// 1.2.3.2 is complete, 1.2.3.25 another address, and the correction of 256 to 255 a new one;
// the refused 256 itself is never reported, since the key's change settles only after it.
void tst_AddressChanged::refusalCorrects()
{
    HostWindow w;
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(0));
    AddressRecorder recorder(w.editor);
    typeKeys(QStringLiteral("1.2.3.256"));
    // Only the last digit is refused, so one warning is expected for the nine keys.
    QCOMPARE(closer.seen.size(), 1);
    QCOMPARE(recorder.emitted, QStringList({"1.2.3.2", "1.2.3.25", "1.2.3.255"}));
    QCOMPARE(recorder.problems, QStringList());
}

void tst_AddressChanged::deleteFromSlot()
{
    // On the heap, since the slot deletes the window, and the editor with it, while
    // setTextToLineEdit is still running. The editor must not touch its members after such an
    // emission.
    auto *w = new HostWindow;
    QPointer<Dotquad> editor = w->editor;
    connect(w->editor, &Dotquad::addressChanged, w->editor, [w] { delete w; });
    w->editor->setTextToLineEdit(QStringLiteral("10.0.0.1"));
    // w dangles by now; the QPointer was taken beforehand and turns null when the editor is
    // destroyed.
    QVERIFY(editor.isNull());
}

// A mapper with ManualSubmit, told by the notify signal: one write per address.
void tst_AddressChanged::mapperWritesOnChange()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("10.0.0.1"));
    HostWindow w;
    QDataWidgetMapper mapper;
    mapper.setModel(&model);
    // The mapper then writes only when submit() is called, so every write counted below comes from
    // the signal.
    mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    mapper.addMapping(w.editor, 0);
    mapper.toFirst();
    QCOMPARE(w.editor->address(), QStringLiteral("10.0.0.1"));
    // addMapping was given no property name, so the mapper picked the editor's user property.
    QVERIFY(mapper.mappedPropertyName(w.editor) == "address");
    int writes = 0;
    // Both connections come after toFirst(), so loading the editor from the model counts as no
    // write.
    connect(&model, &QAbstractItemModel::dataChanged, &model, [&writes] { ++writes; });
    connect(w.editor, &Dotquad::addressChanged, &mapper, &QDataWidgetMapper::submit);
    w.editor->setTextToLineEdit(QStringLiteral("192.168.1.20"));
    QCOMPARE(writes, 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("192.168.1.20"));
}

// A mandatory field on the notify signal: Next follows the address being complete.
void tst_AddressChanged::wizardField()
{
    QWizard wizard;
    auto *page = new QWizardPage;
    auto *editor = new Dotquad(page);
    (new QVBoxLayout(page))->addWidget(editor);
    // registerField is protected in QWizardPage. The using declaration makes its name accessible,
    // and the pointer taken through it is still one to a QWizardPage member, so it can be called
    // on a plain page.
    struct Page : QWizardPage
    {
        using QWizardPage::registerField;
    };
    (page->*(&Page::registerField))(QStringLiteral("addr*"), editor, "address",
                                    SIGNAL(addressChanged(QString)));
    wizard.addPage(page);
    // With a page to follow, the first one has a Next button to enable.
    wizard.addPage(new QWizardPage);
    wizard.show();
    wizard.activateWindow();
    // Typed keys need the focus, which the editor can only have in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    QAbstractButton *next = wizard.button(QWizard::NextButton);
    QVERIFY(!next->isEnabled());
    editor->setCurrentFocus();
    typeKeys(QStringLiteral("10.0.0"));
    // A mandatory field counts as filled once its value differs from the initial one, here empty.
    // Three octets leave address() empty, so Next stays off.
    QVERIFY(!next->isEnabled());
    typeKeys(QStringLiteral(".1"));
    QVERIFY(next->isEnabled());
    QCOMPARE(wizard.field(QStringLiteral("addr")).toString(), QStringLiteral("10.0.0.1"));
    QVERIFY(keyToFocus(Qt::Key_Backspace));
    // Removing the 1 empties the last octet; the signal reports the empty address, and the page is
    // incomplete again.
    QVERIFY(!next->isEnabled());
}

QTEST_MAIN(tst_AddressChanged)
#include "tst_addresschanged.moc"
