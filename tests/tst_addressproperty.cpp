// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The address as the editor's user property: what models, forms and wizards read and write.

#include "dotquadtest.h"

#include <QDataWidgetMapper>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStandardItemModel>

// Checks what the address property gives and takes, by direct calls, by name, and through Qt's
// user property as a QDataWidgetMapper uses it. The read tests put texts into the four fields and
// compare the results; the write tests go the other way and also compare the sequence of
// sigTextChanged reports. An address that is incomplete or out of range reads as an empty string.
// That is why the last test separates an empty string written back through the property, which
// must keep half-typed octets, from setAddress(""), which clears them.
class tst_AddressProperty : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
    void readTypedAddress();
    void write_data();
    void write();
    void writeInvalidChangesNothing_data();
    void writeInvalidChangesNothing();
    void legacyCallsUnchanged();
    void writingTheValueItHoldsKeepsTyping_data();
    void writingTheValueItHoldsKeepsTyping();
};

// Takes ASCII digits alone: each is moved by its distance from '0', so "192" becomes U+0661 U+0669
// U+0662.
static QString arabicIndic(const char *digits)
{
    QString text;
    for (const char *d = digits; *d; ++d)
        text += QChar(0x0660 + (*d - '0'));
    return text;
}

void tst_AddressProperty::read_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("address");

    QTest::newRow("complete") << QStringList {"192", "168", "1", "20"} << "192.168.1.20";
    // Zeros in front do not make an octet octal: 010 reads as 10, not 8.
    QTest::newRow("leading zeros are dropped") << QStringList {"010", "0", "00", "1"} << "10.0.0.1";
    QTest::newRow("highest") << QStringList {"255", "255", "255", "255"} << "255.255.255.255";
    QTest::newRow("other script's digits")
            << QStringList {arabicIndic("192"), "168", arabicIndic("1"), "2"} << "192.168.1.2";
    QTest::newRow("field 0 empty") << QStringList {"", "168", "1", "20"} << "";
    QTest::newRow("field 3 empty") << QStringList {"192", "168", "1", ""} << "";
    QTest::newRow("all empty") << QStringList {"", "", "", ""} << "";
    // Signed texts can stand in a field, yet they make the whole address read as empty, even where
    // the number itself would be in range, as with +1.
    QTest::newRow("minus sign") << QStringList {"-1", "0", "0", "1"} << "";
    QTest::newRow("plus sign") << QStringList {"10", "+1", "0", "1"} << "";
    QTest::newRow("three-character negative") << QStringList {"10", "0", "-12", "1"} << "";
    QTest::newRow("above 255") << QStringList {"10", "0", "0", "256"} << "";
    QTest::newRow("other script above 255")
            << QStringList {arabicIndic("256"), "0", "0", "1"} << "";
}

// The fields are set directly: they hold what a person or a host can leave in them.
void tst_AddressProperty::read()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, address);
    Dotquad editor;
    setTexts(fieldsOf(&editor), fields);
    QCOMPARE(editor.address(), address);
    // The getter, the property by name and the user property must agree. The user property is the
    // one item delegates and mappers look up, so reading it also proves that address is the
    // property marked as such.
    QCOMPARE(editor.property("address").toString(), address);
    QCOMPARE(Dotquad::staticMetaObject.userProperty().read(&editor).toString(), address);
    QVERIFY(editor.address() != QLatin1String("Error"));
}

void tst_AddressProperty::readTypedAddress()
{
    HostWindow w;
    QVERIFY(w.showAndFocus(0));
    QStringList seen;
    // The address is read inside the slot, so the list holds what a listener would see at the
    // moment of each report.
    connect(w.editor, &Dotquad::sigTextChanged, this, [&] { seen << w.editor->address(); });
    typeKeys(QStringLiteral("010.0.0.1"));
    // The two readers differ on purpose: address() drops the leading zero, while
    // getTextFromLineEdit() keeps the octets as typed.
    QCOMPARE(w.editor->address(), QStringLiteral("10.0.0.1"));
    QCOMPARE(w.editor->getTextFromLineEdit(), QStringLiteral("010.0.0.1"));
    // Empty on every notification but the last, which completes the address.
    QCOMPARE(seen.last(), QStringLiteral("10.0.0.1"));
    seen.removeLast();
    // qAsConst() keeps the loop from detaching the list.
    for (const QString &address : qAsConst(seen))
        QCOMPARE(address, QString());
}

void tst_AddressProperty::write_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");
    // The expected sigTextChanged texts in order, one for each field whose text changes, from left
    // to right.
    QTest::addColumn<QStringList>("reports");

    const QStringList empty {"", "", "", ""};
    const QStringList full {"1", "2", "3", "4"};
    QTest::newRow("valid on empty") << empty << "10.0.0.1" << QStringList {"10", "0", "0", "1"}
                                    << QStringList {"10...", "10.0..", "10.0.0.", "10.0.0.1"};
    QTest::newRow("valid kept as written")
            << full << "001.02.3.004" << QStringList {"001", "02", "3", "004"}
            << QStringList {"001.2.3.4", "001.02.3.4", "001.02.3.004"}; // "3" stands already
    QTest::newRow("empty clears") << full << "" << empty
                                  << QStringList {".2.3.4", "..3.4", "...4", "..."};
    QTest::newRow("null clears") << full << QString() << empty
                                 << QStringList {".2.3.4", "..3.4", "...4", "..."};
    QTest::newRow("empty on empty reports nothing") << empty << "" << empty << QStringList();
}

void tst_AddressProperty::write()
{
    QFETCH(QStringList, before);
    QFETCH(QString, text);
    QFETCH(QStringList, after);
    QFETCH(QStringList, reports);

    // Both routes must end in the same fields and the same reports; a new editor for each pass
    // keeps the first from affecting the second.
    for (const bool throughProperty : {false, true}) {
        Dotquad editor;
        const QList<QLineEdit *> fields = fieldsOf(&editor);
        setTexts(fields, before);
        // Created after the fields are set up, so that filling them is not counted.
        QSignalSpy spy(&editor, &Dotquad::sigTextChanged);
        // setProperty() returns false for a name the class does not declare, so the check also
        // catches a property that has been renamed or dropped.
        if (throughProperty)
            QVERIFY(editor.setProperty("address", text));
        else
            editor.setAddress(text);
        QCOMPARE(textsOf(fields), after);
        QStringList got;
        for (const QList<QVariant> &args : spy)
            got << args.at(0).toString();
        QCOMPARE(got, reports);
    }
}

void tst_AddressProperty::writeInvalidChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("above 255") << "256.1.1.1";
    QTest::newRow("three groups") << "1.2.3";
    QTest::newRow("five groups") << "1.2.3.4.5";
    QTest::newRow("blank before") << " 1.2.3.4";
    QTest::newRow("CIDR suffix") << "10.0.0.0/8";
    // A blank is not an empty string: it is refused and does not clear the fields.
    QTest::newRow("blank") << " ";
    // The older getter returns this word for an incomplete address; handing it to setAddress()
    // must not wipe what the fields hold.
    QTest::newRow("the getter's Error") << "Error";
}

void tst_AddressProperty::writeInvalidChangesNothing()
{
    QFETCH(QString, text);
    HostWindow w;
    QVERIFY(w.showAndFocus(2));
    setTexts(w.fields, {"192", "168", "1", "20"});
    QSignalSpy spy(w.editor, &Dotquad::sigTextChanged);
    // A refusal is complete: no field changes, nothing is reported and the focus stays in field 2.
    w.editor->setAddress(text);
    QCOMPARE(textsOf(w.fields), QStringList({"192", "168", "1", "20"}));
    QCOMPARE(spy.size(), 0);
    QCOMPARE(QApplication::focusWidget(), w.fields.at(2));
}

// The 1.0 calls keep their results: "Error", octets as written, the setter's refusals.
void tst_AddressProperty::legacyCallsUnchanged()
{
    Dotquad editor;
    QCOMPARE(editor.getTextFromLineEdit(), QStringLiteral("Error"));
    editor.setTextToLineEdit(QStringLiteral("010.0.0.1"));
    QCOMPARE(editor.getTextFromLineEdit(), QStringLiteral("010.0.0.1"));
    // Here a null string is refused and the old octets stay, whereas setAddress() clears on the
    // same input.
    editor.setTextToLineEdit(QString());
    QCOMPARE(editor.getTextFromLineEdit(), QStringLiteral("010.0.0.1"));
    // text() stays empty although the fields hold an address, so it is no way to read one.
    QVERIFY(editor.text().isEmpty());
}

// Who writes the empty value back; the table carries it as an int, which needs no metatype
// declaration.
enum WriteBack { PropertyWrite, MapperSubmit, SetAddressCall };

void tst_AddressProperty::writingTheValueItHoldsKeepsTyping_data()
{
    QTest::addColumn<int>("writeBack");
    QTest::addColumn<QStringList>("afterWrite");
    QTest::addColumn<QString>("afterTyping");
    const QStringList typed {"192", "168", "1", ""};
    QTest::newRow("the property written \"\"") << int(PropertyWrite) << typed << "192.168.1.254";
    QTest::newRow("QDataWidgetMapper's submit() writes it back")
            << int(MapperSubmit) << typed << "192.168.1.254";
    // The call's documented "empty to clear" stays.
    QTest::newRow("setAddress(\"\") still clears")
            << int(SetAddressCall) << QStringList {"", "", "", ""} << "";
}

// An incomplete address reads "": a model or a binding that writes it back, as the user
// property, leaves the person's typing alone.
void tst_AddressProperty::writingTheValueItHoldsKeepsTyping()
{
    QFETCH(int, writeBack);
    QFETCH(QStringList, afterWrite);
    QFETCH(QString, afterTyping);
    HostWindow w;
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("192.168.1.1"));
    QDataWidgetMapper mapper;
    mapper.setModel(&model);
    // With manual submission the mapper does not write to the model until submit() is called, so
    // the half-typed address cannot reach it earlier.
    mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    // No property name is given, so the mapper falls back on the editor's user property.
    mapper.addMapping(w.editor, 0);
    mapper.toFirst();
    QCOMPARE(w.editor->address(), QStringLiteral("192.168.1.1"));
    QVERIFY(w.showAndFocus(3));
    // End drops any selection made by focusing; Backspace then removes the single "1" and leaves
    // 192.168.1 with field 3 empty.
    QTest::keyClick(w.fields.at(3), Qt::Key_End);
    QTest::keyClick(w.fields.at(3), Qt::Key_Backspace);
    QCOMPARE(w.editor->address(), QString());

    switch (WriteBack(writeBack)) {
    case PropertyWrite:
        QVERIFY(w.editor->setProperty("address", QString()));
        break;
    case MapperSubmit:
        // Submitting stores the empty string in the model, whose change notice makes the mapper
        // write it to the editor again.
        QVERIFY(mapper.submit());
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString());
        break;
    case SetAddressCall:
        w.editor->setAddress(QString());
        break;
    }
    QCOMPARE(textsOf(w.fields), afterWrite);
    QTRY_COMPARE(QApplication::focusWidget(), w.fields.at(3));
    // Typing 254 completes the address if the other octets survived the write; after a clear it
    // stands alone in field 3 and the address stays empty.
    typeKeys(QStringLiteral("254"));
    QCOMPARE(w.editor->address(), afterTyping);
}

QTEST_MAIN(tst_AddressProperty)
#include "tst_addressproperty.moc"
