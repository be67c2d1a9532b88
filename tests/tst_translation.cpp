// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The warning and the fields' spoken names in the shipped catalogues, loaded by the host as a
// host does.

#include "dotquadtest.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTranslator>

class tst_Translation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void warning_data();
    void warning();
    void accessibleNames_data();
    void accessibleNames();
    void contextMenu_data();
    void contextMenu();
};

void tst_Translation::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Translation::warning_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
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
    QVERIFY(translator.load(QStringLiteral("dotquad_") + language, QStringLiteral(DOTQUAD_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    HostWindow w;
    WarningCloser closer(&w);
    QVERIFY(w.showAndFocus(0));
    typeKeys(QStringLiteral("256"));
    QCOMPARE(closer.seen.size(), 1);
    QCOMPARE(closer.seen.at(0).title, title);
    QCOMPARE(closer.seen.at(0).text, text);
    // The getter's result is a fixed text for hosts to compare against.
    w.editor->clearTextInLineEdit();
    QCOMPARE(w.editor->getTextFromLineEdit(), QStringLiteral("Error"));
    QCoreApplication::removeTranslator(&translator);
}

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
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(w.fields.at(2));
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), unnamed);
    w.editor->setAccessibleName(QStringLiteral("Gateway"));
    QCOMPARE(field->text(QAccessible::Name), named);
    QCoreApplication::removeTranslator(&translator);
}

void tst_Translation::contextMenu_data()
{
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
    QContextMenuEvent event(QContextMenuEvent::Keyboard, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    QScopedPointer<QMenu> menu(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QVERIFY(menu);
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (action->isEnabled())
            texts.append(action->text());
    }
    QVERIFY2(texts.contains(copyAddress), qPrintable(texts.join(QLatin1String(" | "))));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(tst_Translation)
#include "tst_translation.moc"
