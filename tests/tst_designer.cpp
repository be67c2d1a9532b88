// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The Designer plugin as Designer and QUiLoader load it.

#include "dotquadtest.h"

#include <QBuffer>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <dotquad6.h>

namespace {

// The plugin's widget named `name`, as Designer finds it in the plugin's collection.
QDesignerCustomWidgetInterface *widgetOf(QObject *instance, const QString &name)
{
    // The cast gives null for a null instance as well as for an object that is no collection, so a
    // plugin that failed to load ends as null here and the caller's QVERIFY reports it.
    auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(instance);
    if (!collection)
        return nullptr;
    // Held const so that the range-for below does not detach the list.
    const auto widgets = collection->customWidgets();
    for (QDesignerCustomWidgetInterface *widget : widgets) {
        if (widget->name() == name)
            return widget;
    }
    return nullptr;
}

} // namespace

// Checks the built plugin along two routes. The plugin tests load the file with QPluginLoader and
// ask the interface that widgetOf() finds; the uiLoader tests point a QUiLoader at the plugin's
// directory and use the widgets it creates, singly or from a form through loadForm(). The class
// holds no state: each test makes its own loader and widgets, so the order of the tests does not
// matter.
class tst_Designer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pluginDescribesTheWidget();
    void pluginDescribesTheIpv6Widget();
    // QTest finds this by its name and runs it first; pluginTexts() then runs once for each row it
    // adds.
    void pluginTexts_data();
    void pluginTexts();
    void pluginIconsDiffer();
    void uiLoaderCreatesWorkingEditor();
    void uiLoaderLoadsForm();
    void uiLoaderSetsStoredAddress();
    void uiLoaderSetsMode();
    void uiLoaderSetsReadOnlyAndWarningStyle();
};

void tst_Designer::pluginDescribesTheWidget()
{
    QPluginLoader loader(QStringLiteral(DOTQUAD_PLUGIN_FILE));
    // instance() would load the plugin by itself, but loading it here puts the loader's reason
    // into the failure message.
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    QDesignerCustomWidgetInterface *plugin = widgetOf(loader.instance(), QStringLiteral("Dotquad"));
    QVERIFY(plugin);
    QCOMPARE(plugin->group(), QStringLiteral("Input Widgets"));
    QCOMPARE(plugin->includeFile(), QStringLiteral("dotquad.h"));
    QVERIFY(!plugin->isContainer());
    QVERIFY(!plugin->toolTip().isEmpty());
    QVERIFY(!plugin->icon().isNull());
    QVERIFY(plugin->domXml().contains(QLatin1String("<widget class=\"Dotquad\"")));

    // Declared before the widget is created, as its parent: the parent deletes it when the test
    // returns, also when a check below fails.
    QWidget parent;
    QWidget *created = plugin->createWidget(&parent);
    // qobject_cast compares meta-objects by address, so this also needs the plugin and the test to
    // share one copy of the Dotquad class.
    QVERIFY(qobject_cast<Dotquad *>(created));
    QCOMPARE(created->parentWidget(), &parent);
    // Designer's property editor lists the designable properties, with an enum's keys.
    const QMetaObject *meta = created->metaObject();
    // A missing property has index -1, which gives an invalid QMetaProperty; that is why isValid()
    // is asked first below.
    const QMetaProperty mode = meta->property(meta->indexOfProperty("mode"));
    QVERIFY(mode.isValid() && mode.isDesignable() && mode.isStored() && mode.isEnumType());
    QCOMPARE(mode.enumerator().valueToKey(Dotquad::NetmaskMode), "NetmaskMode");
}

void tst_Designer::pluginDescribesTheIpv6Widget()
{
    QPluginLoader loader(QStringLiteral(DOTQUAD_PLUGIN_FILE));
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    QDesignerCustomWidgetInterface *plugin =
            widgetOf(loader.instance(), QStringLiteral("Dotquad6"));
    QVERIFY(plugin);
    QCOMPARE(plugin->group(), QStringLiteral("Input Widgets"));
    QCOMPARE(plugin->includeFile(), QStringLiteral("dotquad6.h"));
    QVERIFY(!plugin->isContainer());
    QVERIFY(!plugin->icon().isNull());
    QVERIFY(plugin->domXml().contains(QLatin1String("<widget class=\"Dotquad6\"")));

    QUiLoader uiLoader;
    // Drops the default search paths, where an installed copy of the plugin might be found. It has
    // to come before addPluginPath(), or it would drop that path too.
    uiLoader.clearPluginPaths();
    uiLoader.addPluginPath(QStringLiteral(DOTQUAD_PLUGIN_DIR));
    QVERIFY(uiLoader.availableWidgets().contains(QStringLiteral("Dotquad6")));
    QWidget window;
    auto *editor =
            qobject_cast<Dotquad6 *>(uiLoader.createWidget(QStringLiteral("Dotquad6"), &window));
    QVERIFY(editor);
    (new QVBoxLayout(&window))->addWidget(editor);
    window.show();
    window.activateWindow();
    // Without an active window no widget has the keyboard focus, and setCurrentFocus() could not
    // be seen to work.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    editor->setCurrentFocus();
    typeKeys(QStringLiteral("fe80::1"));
    QCOMPARE(editor->address(), QStringLiteral("fe80::1"));
}

void tst_Designer::pluginTexts_data()
{
    // The column names and types have to match the QFETCH lines of pluginTexts(), which looks the
    // values up by name.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("whatsThis");
    QTest::addColumn<QString>("domXml");
    // The form text is compared whole, so the blank before "<widget" and the newline after "</ui>"
    // count.
    QTest::newRow("Dotquad") << "Dotquad"
                             << "IPv4 address editor"
                             << "A line edit that takes an IPv4 address in four octet fields."
                             << "<ui language=\"c++\" displayname=\"Dotquad\">\n"
                                " <widget class=\"Dotquad\" name=\"dotquad\"/>\n"
                                "</ui>\n";
    QTest::newRow("Dotquad6") << "Dotquad6"
                              << "IPv6 address editor"
                              << "A line edit that takes an IPv6 address in eight group fields."
                              << "<ui language=\"c++\" displayname=\"Dotquad6\">\n"
                                 " <widget class=\"Dotquad6\" name=\"dotquad6\"/>\n"
                                 "</ui>\n";
}

// What Designer's widget box shows of each editor, and the form text it puts a new one in.
void tst_Designer::pluginTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    QFETCH(QString, whatsThis);
    QFETCH(QString, domXml);
    QPluginLoader loader(QStringLiteral(DOTQUAD_PLUGIN_FILE));
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    QDesignerCustomWidgetInterface *plugin = widgetOf(loader.instance(), name);
    QVERIFY(plugin);
    QCOMPARE(plugin->toolTip(), toolTip);
    QCOMPARE(plugin->whatsThis(), whatsThis);
    QCOMPARE(plugin->domXml(), domXml);
}

// Each editor has its own icon in the widget box.
void tst_Designer::pluginIconsDiffer()
{
    QPluginLoader loader(QStringLiteral(DOTQUAD_PLUGIN_FILE));
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    QDesignerCustomWidgetInterface *ipv4 = widgetOf(loader.instance(), QStringLiteral("Dotquad"));
    QDesignerCustomWidgetInterface *ipv6 = widgetOf(loader.instance(), QStringLiteral("Dotquad6"));
    QVERIFY(ipv4 && ipv6);
    // QIcon has no comparison of its own, so the icons are compared as the pixels they draw at one
    // size.
    const QImage four = ipv4->icon().pixmap(22, 22).toImage();
    const QImage six = ipv6->icon().pixmap(22, 22).toImage();
    // A null icon draws an empty image, which would also differ from a real one; the sizes rule
    // that out before the images are compared.
    QCOMPARE(four.size(), QSize(22, 22));
    QCOMPARE(six.size(), QSize(22, 22));
    QVERIFY(four != six);
}

void tst_Designer::uiLoaderCreatesWorkingEditor()
{
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(DOTQUAD_PLUGIN_DIR));
    QVERIFY(loader.availableWidgets().contains(QStringLiteral("Dotquad")));

    // Made after the loader, so destroyed before it, together with the editor it owns.
    QWidget window;
    auto *editor = qobject_cast<Dotquad *>(loader.createWidget(QStringLiteral("Dotquad"), &window));
    QVERIFY(editor);
    (new QVBoxLayout(&window))->addWidget(editor);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    editor->setCurrentFocus();
    typeKeys(QStringLiteral("10.0.0.1"));
    QCOMPARE(editor->getTextFromLineEdit(), QStringLiteral("10.0.0.1"));
}

// A form file as QUiLoader builds it with this build's plugin; null when it cannot.
static QWidget *loadForm(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(DOTQUAD_PLUGIN_DIR));
    // The form has no parent and outlives both the loader and the file; the caller owns it.
    return loader.load(&file);
}

void tst_Designer::uiLoaderLoadsForm()
{
    // A failed QVERIFY returns from the test at once; the scoped pointer frees the form then too.
    QScopedPointer<QWidget> form(loadForm(DOTQUAD_FORM_FILE));
    QVERIFY(form);
    auto *gateway = form->findChild<Dotquad *>(QStringLiteral("gateway"));
    QVERIFY(gateway);
    gateway->setTextToLineEdit(QStringLiteral("192.168.1.254"));
    QCOMPARE(gateway->getTextFromLineEdit(), QStringLiteral("192.168.1.254"));
}

// Designer stores the address property; the loader sets it.
void tst_Designer::uiLoaderSetsStoredAddress()
{
    QScopedPointer<QWidget> form(loadForm(DOTQUAD_STORED_FORM_FILE));
    QVERIFY(form);
    auto *server = form->findChild<Dotquad *>(QStringLiteral("server"));
    QVERIFY(server);
    QCOMPARE(server->getTextFromLineEdit(), QStringLiteral("10.0.0.1"));
    // The address went to the four fields, and the frame's own QLineEdit text stays empty.
    QVERIFY(server->text().isEmpty());
}

// A netmask stored with its mode: the loader sets the mode first, so the mask is taken.
void tst_Designer::uiLoaderSetsMode()
{
    QScopedPointer<QWidget> form(loadForm(DOTQUAD_NETWORK_FORM_FILE));
    QVERIFY(form);
    auto *netmask = form->findChild<Dotquad *>(QStringLiteral("netmask"));
    auto *address = form->findChild<Dotquad *>(QStringLiteral("address"));
    QVERIFY(netmask && address);
    QCOMPARE(netmask->mode(), Dotquad::NetmaskMode);
    QCOMPARE(netmask->address(), QStringLiteral("255.255.255.0"));
    // Three octets of 255 are 8 one bits each and the last octet has none: 8 + 8 + 8 + 0 = 24.
    QCOMPARE(netmask->prefixLength(), 24);
    // The mode belongs to one editor: the netmask's does not reach its neighbour on the same form.
    QCOMPARE(address->mode(), Dotquad::AddressMode);
    // Here one bits follow zero bits, so this is no netmask: the setter refuses it and the earlier
    // mask stays.
    netmask->setTextToLineEdit(QStringLiteral("255.0.255.0"));
    QCOMPARE(netmask->address(), QStringLiteral("255.255.255.0"));
}

// The loader sets properties by name: Dotquad's readOnly, not the frame's QLineEdit one.
void tst_Designer::uiLoaderSetsReadOnlyAndWarningStyle()
{
    QScopedPointer<QWidget> form(loadForm(DOTQUAD_STATUS_FORM_FILE));
    QVERIFY(form);
    auto *device = form->findChild<Dotquad *>(QStringLiteral("device"));
    auto *gateway = form->findChild<Dotquad *>(QStringLiteral("gateway"));
    QVERIFY(device && gateway);
    QVERIFY(device->isReadOnly());
    // Asks the fields themselves, since the editor's own answer would not show that they were
    // reached.
    for (const QLineEdit *field : fieldsOf(device))
        QVERIFY(field->isReadOnly());
    // isReadOnly() is not virtual in QLineEdit, so the cast picks the frame's own flag, which
    // Dotquad's function of the same name hides.
    QVERIFY(static_cast<QLineEdit *>(device)->isReadOnly());
    QCOMPARE(device->address(), QStringLiteral("192.168.1.20"));
    QVERIFY(!gateway->isReadOnly());
    QCOMPARE(gateway->warningStyle(), Dotquad::ToolTipWarning);
    // The gateway's tool tip style leaves the device's style as it was.
    QCOMPARE(device->warningStyle(), Dotquad::DialogWarning);
}

// Makes the QApplication that widgets need. The moc file is included after it because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(tst_Designer)
#include "tst_designer.moc"
