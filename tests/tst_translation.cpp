// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The warning and the fields' spoken names in the shipped catalogues, loaded by the host as a
// host does.

#include "dotquadtest.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTranslator>

// Loads a catalogue from DOTQUAD_QM_DIR into a QTranslator, installs it, and then drives the
// editor to compare what it shows or reports: the warning box, the accessible names of the fields
// and the context menu. The translator is installed before the window is created, so the texts are
// in the host's language from the start. One test skips the editor and asks the catalogues
// directly for two texts. contextMenu() shares the table of warning(), so a language added there
// is tested in both.
class tst_Translation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void warning_data();
    void warning();
    void accessibleNames_data();
    void accessibleNames();
    void networkWarnings_data();
    void networkWarnings();
    void networkWarningsInEveryLanguage_data();
    void networkWarningsInEveryLanguage();
    void contextMenu_data();
    void contextMenu();
};

void tst_Translation::cleanup()
{
    // Waits for the windows of the finished row to go, so that a warning or menu in one language
    // cannot take the focus from the next.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Translation::warning_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // warning() does not read this column; it is there for contextMenu(), which uses the same
    // table.
    QTest::addColumn<QString>("copyAddress");
    // clang-format off
    QTest::newRow("German") << "de" << "Fehler"
        << "256 ist ungültig. Bitte geben Sie einen Wert zwischen 0 und 255 an." << "Adresse kopieren";
    QTest::newRow("Spanish") << "es" << "Error" << "256 no es válido. Especifique un valor entre 0 y 255." << "Copiar dirección";
    QTest::newRow("French") << "fr" << "Erreur"
        << QString::fromUtf8("256 n’est pas valide. Veuillez indiquer une valeur comprise entre 0 et 255.")
        << QString::fromUtf8("Copier l’adresse");
    QTest::newRow("Italian") << "it" << "Errore" << "256 non è valido. Specificare un valore compreso tra 0 e 255." << "Copia indirizzo";
    QTest::newRow("Japanese") << "ja" << QString::fromUtf8("エラー")
        << QString::fromUtf8("256 は無効です。0 から 255 までの値を指定してください。")
        << QString::fromUtf8("アドレスをコピー");
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << "Erro" << "256 não é válido. Especifique um valor entre 0 e 255." << "Copiar endereço";
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("Ошибка")
        << QString::fromUtf8("Значение 256 недопустимо. Укажите значение от 0 до 255.")
        << QString::fromUtf8("Копировать адрес");
    QTest::newRow("Simplified Chinese") << "zh_CN" << QString::fromUtf8("错误")
        << QString::fromUtf8("256 无效。请指定一个介于 0 和 255 之间的值。")
        << QString::fromUtf8("复制地址");
    // clang-format on
}

void tst_Translation::warning()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, text);

    QTranslator translator;
    // The language completes the file name, so pt_BR asks for dotquad_pt_BR. QTranslator falls
    // back to shorter names, such as dotquad_pt, when that one is not found, so a successful load
    // alone does not prove which catalogue was read; the compared texts do.
    QVERIFY(translator.load(QStringLiteral("dotquad_") + language, QStringLiteral(DOTQUAD_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    HostWindow w;
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(0));
    typeKeys(QStringLiteral("256"));
    // The count is read without waiting, so the warning has to have been shown and closed by the
    // time typeKeys() returns.
    QCOMPARE(closer.seen.size(), 1);
    QCOMPARE(closer.seen.at(0).title, title);
    QCOMPARE(closer.seen.at(0).text, text);
    // The getter's result is a fixed text for hosts to compare against.
    w.editor->clearTextInLineEdit();
    // With the fields empty the getter returns this English word even under German, where the
    // title of the box is Fehler.
    QCOMPARE(w.editor->getTextFromLineEdit(), QStringLiteral("Error"));
    // A check that fails returns before this line. The destructor of QTranslator removes it from
    // the application too, so the next row does not inherit the language.
    QCoreApplication::removeTranslator(&translator);
}

// The named form is not simply the unnamed one with a prefix: Spanish writes Octeto alone but
// octeto after the name, and Japanese and Chinese use their own comma. Both forms are therefore
// listed in full.
void tst_Translation::accessibleNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("unnamed");
    QTest::addColumn<QString>("named");
    // clang-format off
    QTest::newRow("German") << "de" << "Oktett 3 von 4" << "Gateway, Oktett 3 von 4";
    QTest::newRow("Spanish") << "es" << "Octeto 3 de 4" << "Gateway, octeto 3 de 4";
    QTest::newRow("French") << "fr" << "Octet 3 sur 4" << "Gateway, octet 3 sur 4";
    QTest::newRow("Italian") << "it" << "Ottetto 3 di 4" << "Gateway, ottetto 3 di 4";
    QTest::newRow("Japanese") << "ja" << QString::fromUtf8("オクテット 3/4")
        << QString::fromUtf8("Gateway、オクテット 3/4");
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << "Octeto 3 de 4" << "Gateway, octeto 3 de 4";
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("Октет 3 из 4")
        << QString::fromUtf8("Gateway, октет 3 из 4");
    QTest::newRow("Simplified Chinese") << "zh_CN" << QString::fromUtf8("第 3 个八位组（共 4 个）")
        << QString::fromUtf8("Gateway，第 3 个八位组（共 4 个）");
    // clang-format on
}

void tst_Translation::accessibleNames()
{
    QFETCH(QString, language);
    QFETCH(QString, unnamed);
    QFETCH(QString, named);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("dotquad_") + language, QStringLiteral(DOTQUAD_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    HostWindow w;
    // Index 2 is the third field, hence the 3 in the expected names. Qt keeps ownership of the
    // interface, so it is not deleted here.
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(w.fields.at(2));
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), unnamed);
    w.editor->setAccessibleName(QStringLiteral("Gateway"));
    // The same interface is asked again, so the name has to follow a change of the editor's name
    // made after the interface was obtained.
    QCOMPARE(field->text(QAccessible::Name), named);
    QCoreApplication::removeTranslator(&translator);
}

void tst_Translation::networkWarnings_data()
{
    QTest::addColumn<int>("mode");
    // Any negative minimum makes networkWarnings() leave the range alone, and maximum is then
    // ignored.
    QTest::addColumn<int>("minimum"); // of field 0; -1: the default range
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("German: a netmask octet") << int(Dotquad::NetmaskMode) << -1 << -1 << "250"
        << QString::fromUtf8("250 ist kein gültiges Oktett einer Netzmaske. Bitte geben Sie 0, 128, 192, 224, "
                             "240, 248, 252, 254 oder 255 an.");
    // 224 is a valid octet but lies just above the range of 1 to 223, so the text has to name the
    // field's own limits and not 0 and 255.
    QTest::newRow("German: a field's range") << int(Dotquad::AddressMode) << 1 << 223 << "224"
        << QString::fromUtf8("224 ist ungültig. Bitte geben Sie einen Wert zwischen 1 und 223 an.");
    QTest::newRow("German: a range set to the default keeps 1.1's text") << int(Dotquad::AddressMode) << 0 << 255 << "256"
        << QString::fromUtf8("256 ist ungültig. Bitte geben Sie einen Wert zwischen 0 und 255 an.");
    // The dot in the keys is what leaves the field; 5 lies below the minimum of 10, and the
    // warning is expected on that step.
    QTest::newRow("German: a range below its minimum, on leaving the field") << int(Dotquad::AddressMode) << 10 << 20 << "5."
        << QString::fromUtf8("5 ist ungültig. Bitte geben Sie einen Wert zwischen 10 und 20 an.");
    // clang-format on
}

void tst_Translation::networkWarnings()
{
    QFETCH(int, mode);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("dotquad_de"), QStringLiteral(DOTQUAD_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    HostWindow w;
    w.editor->setMode(Dotquad::Mode(mode));
    // A row for 0 to 255 does make this call, so that an explicitly set default range is compared
    // with the untouched one.
    if (minimum >= 0)
        w.editor->setFieldRange(0, minimum, maximum);
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(0));
    typeKeys(keys);
    // Unlike warning(), this waits for the box, because a warning raised on leaving a field may
    // come after the keys have been handled.
    QTRY_COMPARE(closer.seen.size(), 1);
    QCOMPARE(closer.seen.at(0).title, QStringLiteral("Fehler"));
    QCOMPARE(closer.seen.at(0).text, text);
    QCoreApplication::removeTranslator(&translator);
}

void tst_Translation::networkWarningsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The same eight languages as in warning_data(); a new catalogue has to be added to both
    // lists.
    for (const char *language : {"de", "es", "fr", "it", "ja", "pt_BR", "ru", "zh_CN"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Every catalogue translates both texts and keeps their three places.
void tst_Translation::networkWarningsInEveryLanguage()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("dotquad_") + language, QStringLiteral(DOTQUAD_QM_DIR)));
    // The catalogue is asked directly, without being installed. Context and English text have to
    // match the entry character for character; otherwise the result is empty and the check below
    // fails.
    const QString mask = translator.translate(
            "DotquadPart",
            "%1 is not a valid netmask octet. Please specify 0, 128, 192, 224, 240, 248, 252, 254 "
            "or 255.");
    // The offending value goes in at %1, while the permitted octets are part of the text itself.
    // 248 stands in for the whole list: if it is missing, the translation has lost numbers.
    QVERIFY(mask.contains(QLatin1String("%1")) && mask.contains(QLatin1String("248")));
    const QString range = translator.translate(
            "DotquadPart", "%1 is not valid. Please specify a value between %2 and %3.");
    // A translation may put the places in another order, but if one is dropped, the value or a
    // limit would be missing from the warning.
    for (const char *place : {"%1", "%2", "%3"})
        QVERIFY2(range.contains(QLatin1String(place)), qPrintable(range));
}

void tst_Translation::contextMenu_data()
{
    // contextMenu() fetches just the language and copyAddress columns and ignores the two for the
    // warning box.
    warning_data();
}

// The field's context menu shows the entry in the host's language.
void tst_Translation::contextMenu()
{
    QFETCH(QString, language);
    QFETCH(QString, copyAddress);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("dotquad_") + language, QStringLiteral(DOTQUAD_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    HostWindow w;
    w.editor->setTextToLineEdit(QStringLiteral("10.0.0.1"));
    QVERIFY(w.showAndFocus(1));
    QLineEdit *field = w.fields.at(1);
    // Opens the menu as the keyboard's menu key would. The event carries the same point twice, in
    // the field's coordinates and in those of the screen.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    // The cast gives null if no menu opened, and the next check stops the test before it is used.
    // The pointer deletes the menu on every way out, before the window goes.
    QScopedPointer<QMenu> menu(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QVERIFY(menu);
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        // Disabled entries are left out, so the translated entry has to be usable as well as
        // present. That is why an address was set first.
        if (action->isEnabled())
            texts.append(action->text());
    }
    QVERIFY2(texts.contains(copyAddress), qPrintable(texts.join(QLatin1String(" | "))));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(tst_Translation)
#include "tst_translation.moc"
