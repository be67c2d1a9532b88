// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The Qt Quick demo: its page, as the demo loads it, wired as the widget demo's network form is,
// and its screenshot without a display.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Types `keys` where the window's focus is, one key at a time, as a person does.
void typeKeys(QWindow *window, const QString &keys)
{
    for (const QChar key : keys)
        QTest::keyClick(window, key.toLatin1());
}

// Runs the demo as scripts/demo does without a display, with --screenshot FILE; its exit code,
// or -1 where it does not end normally within a minute.
int runDemoScreenshot(const QString &file, QByteArray *errors = nullptr)
{
    QProcess demo;
    demo.start(QStringLiteral(DOTQUAD_QUICK_DEMO), {QStringLiteral("--screenshot"), file});
    if (!demo.waitForFinished(60000) || demo.exitStatus() != QProcess::NormalExit)
        return -1;
    if (errors)
        *errors = demo.readAllStandardError();
    return demo.exitCode();
}

} // namespace

class tst_QuickDemo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void cidrPaste_data();
    void cidrPaste();
    void readOnlySwitch();
    void warningChoice();
    void gatewayRange();
    void ipv6Page_data();
    void ipv6Page();
    void screenshot();
    void screenshotFailure();

private:
    QQuickItem *item(const char *name) const
    {
        return window->findChild<QQuickItem *>(QString::fromLatin1(name));
    }
    QList<QQuickItem *> fields() const
    {
        return {item("addressField"), item("netmaskField"), item("gatewayField"),
                item("address6Field"), item("gateway6Field")};
    }
    // Focus in one octet of a field, as a click there gives it.
    bool focusOctet(const char *field, int octet)
    {
        QQuickItem *input =
                item(field)->findChild<QQuickItem *>(QStringLiteral("octet%1").arg(octet));
        input->forceActiveFocus();
        return window->activeFocusItem() == input;
    }
    void click(QQuickItem *target)
    {
        const QPointF centre =
                target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
};

void tst_QuickDemo::init()
{
    engine.reset(new QQmlApplicationEngine);
    engine->load(QUrl(QStringLiteral("qrc:/Main.qml")));
    QVERIFY(!engine->rootObjects().isEmpty());
    window = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
    QVERIFY(window);
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window, 10000));
}

void tst_QuickDemo::cleanup()
{
    engine.reset();
    window = nullptr;
}

void tst_QuickDemo::cidrPaste_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("netmask");
    QTest::newRow("a CIDR fills the netmask") << "192.168.1.10/16"
                                              << "192.168.1.10"
                                              << "255.255.0.0";
    QTest::newRow("an address alone keeps it") << "10.0.0.1"
                                               << "10.0.0.1"
                                               << "255.255.255.0";
    QTest::newRow("a refused prefix changes neither") << "10.0.0.1/33"
                                                      << ""
                                                      << "255.255.255.0";
}

void tst_QuickDemo::cidrPaste()
{
    QFETCH(QString, pasted);
    QFETCH(QString, address);
    QFETCH(QString, netmask);
    QVERIFY(focusOctet("addressField", 0));
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(item("addressField")->property("address").toString(), address);
    QCOMPARE(item("netmaskField")->property("address").toString(), netmask);
}

void tst_QuickDemo::readOnlySwitch()
{
    QQuickItem *box = item("readOnly");
    QVERIFY(box);
    for (const bool readOnly : {true, false}) {
        click(box);
        QCOMPARE(box->property("checked").toBool(), readOnly);
        for (QQuickItem *field : fields())
            QCOMPARE(field->property("readOnly").toBool(), readOnly);
    }
    click(box);
    QVERIFY(focusOctet("gatewayField", 0));
    typeKeys(window, QStringLiteral("10"));
    QCOMPARE(item("gatewayField")->property("text").toString(), QStringLiteral("..."));
}

// The chooser starts at the fields' default and sets all three; without a warning of its own
// the field leaves the message to the page's label.
void tst_QuickDemo::warningChoice()
{
    QQuickItem *choice = item("warnings");
    QCOMPARE(choice->property("currentText").toString(), QStringLiteral("Tool tip"));
    choice->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(choice->property("currentText").toString(), QStringLiteral("None (the label above)"));
    for (QQuickItem *field : fields())
        QCOMPARE(field->property("warningStyle").toInt(), 2);

    QVERIFY(focusOctet("netmaskField", 1));
    typeKeys(window, QStringLiteral("250"));
    QCOMPARE(item("refusal")->property("text").toString(),
             QStringLiteral(
                     "Netmask, octet 2, 250: 250 is not a valid netmask octet. Please specify "
                     "0, 128, 192, 224, 240, 248, 252, 254 or 255."));
    // The field makes its tip at the first warning it shows.
    QVERIFY(!item("netmaskField")->findChild<QObject *>(QStringLiteral("warningTip")));
}

void tst_QuickDemo::gatewayRange()
{
    QVERIFY(focusOctet("gatewayField", 0));
    typeKeys(window, QStringLiteral("192.168.1.255"));
    QCOMPARE(item("refusal")->property("text").toString(),
             QStringLiteral(
                     "Gateway, octet 4, 255: 255 is not valid. Please specify a value between "
                     "1 and 254."));
    QTRY_COMPARE(item("gatewayField")->property("address").toString(),
                 QStringLiteral("192.168.1.254"));
}

// A pasted prefix fills the prefix length; a refusal, with no warning, the page's label.
void tst_QuickDemo::ipv6Page_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("prefix");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a prefix fills the prefix length") << "2001:db8::20/48"
                                                      << "2001:db8::20" << 48 << "";
    QTest::newRow("an address alone keeps it") << "[fe80::20]:22"
                                               << "fe80::20" << 64 << "";
    QTest::newRow("a refused prefix changes neither")
            << "2001:db8::20/129"
            << "" << 64
            << "IPv6 address, group 3, 129: 129 is not a valid prefix length. Please specify a "
               "value between 0 and 128.";
}

void tst_QuickDemo::ipv6Page()
{
    QFETCH(QString, pasted);
    QFETCH(QString, address);
    QFETCH(int, prefix);
    QFETCH(QString, refusal);
    for (QQuickItem *field : fields())
        field->setProperty("warningStyle", 2);
    QCOMPARE(item("gateway6Field")->property("address").toString(), QStringLiteral("fe80::1"));
    QQuickItem *group = item("address6Field")->findChild<QQuickItem *>(QStringLiteral("group2"));
    group->forceActiveFocus();
    QTRY_COMPARE(window->activeFocusItem(), group);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(item("address6Field")->property("address").toString(), address);
    QCOMPARE(item("prefixField")->property("value").toInt(), prefix);
    QCOMPARE(item("refusal")->property("text").toString(), refusal);
}

// The demo itself, as scripts/demo starts it without a display.
void tst_QuickDemo::screenshot()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("demo.png"));
    QCOMPARE(runDemoScreenshot(file), 0);
    const QImage image(file);
    QVERIFY(!image.isNull());
    // At least its own width, wider where the IPv6 fields need it.
    QVERIFY2(image.width() >= 440 && image.width() < 800,
             qPrintable(QString::number(image.width())));
    QVERIFY2(image.height() > 200 && image.height() < 600,
             qPrintable(QString::number(image.height())));
    // The window's colour, the frames and the text drawn over them: never one flat colour.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() > 16, qPrintable(QString::number(colours.size())));
}

void tst_QuickDemo::screenshotFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("missing/demo.png"));
    QByteArray errors;
    QCOMPARE(runDemoScreenshot(file, &errors), 1);
    QVERIFY2(errors.contains("cannot write " + file.toLocal8Bit()), errors.constData());
}

QTEST_MAIN(tst_QuickDemo)
#include "tst_quickdemo.moc"
