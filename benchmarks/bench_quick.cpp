// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What the Qt Quick field costs against its floor, the same octets and dots written by hand in
// plain QML, against that floor in the style's TextField as the field's own frame, and against
// one TextField with the usual input mask; the IPv6 field likewise, against its eight groups and
// seven ":" in the frame and a TextField with a mask of eight hex groups. scripts/bench runs it
// under callgrind and prints the tables.
//
// All four come from QML text given to QQmlComponent::setData, compiled at run time as the
// field's own view is, and each is made once before anything is measured: what is measured is
// a field in an application that has shown one already, not the first compilation of its QML.

#include "benchrows.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTest>

#include <malloc.h>

#include <memory>
#include <vector>

enum class Candidate { Field, Floor, FramedFloor, Masked, Field6, FramedFloor6, Masked6 };
Q_DECLARE_METATYPE(Candidate)

namespace {

const char fieldQml[] = R"(
import QtQuick 2.15
import Dotquad 1.0
DotquadField {}
)";

const char field6Qml[] = R"(
import QtQuick 2.15
import Dotquad 1.0
Dotquad6Field {}
)";

// The field's octets and dots with none of its behaviour: four inputs that take up to three
// digits, with the properties and accessible names the field gives its own, and three dots.
// Written out in full for each input, as by hand: no Repeater, whose own items would count.
QByteArray octetsQml(bool firstFocused)
{
    QByteArray qml;
    for (int i = 1; i <= 4; ++i) {
        if (i > 1)
            qml += "Text { text: \".\" }\n";
        qml += "TextInput {\n";
        if (i == 1 && firstFocused)
            qml += "focus: true\n";
        qml += R"(width: 30; maximumLength: 3; horizontalAlignment: TextInput.AlignHCenter
selectByMouse: true; activeFocusOnTab: true
inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
validator: IntValidator { bottom: 0; top: 255 }
Accessible.role: Accessible.EditableText; Accessible.name: "Octet )"
                + QByteArray::number(i) + " of 4\"\n}\n";
    }
    return qml;
}

// The field's item tree by hand: the octets and dots in a row.
QByteArray floorQml()
{
    return "import QtQuick 2.15\nRow {\n" + octetsQml(false) + "}\n";
}

// The floor in the style's TextField as a frame, which the frame's own properties make the
// field's: the item tree of the field's view written by hand, with none of its behaviour.
QByteArray framedFloorQml()
{
    return R"(import QtQuick 2.15
import QtQuick.Controls 2.15
TextField {
    id: view
    readOnly: true; activeFocusOnTab: false; activeFocusOnPress: false
    Accessible.ignored: true
    LayoutMirroring.enabled: false; LayoutMirroring.childrenInherit: true
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    Row {
        id: row
        x: view.leftPadding
        y: view.topPadding + (view.height - view.topPadding - view.bottomPadding - height) / 2
)" + octetsQml(true)
            + "}\n}\n";
}

// The IPv6 field's view by hand: eight inputs of up to four hex digits, with the properties and
// names the field gives its own, and seven ":" in the style's frame.
QByteArray framedFloor6Qml()
{
    QByteArray qml = R"(import QtQuick 2.15
import QtQuick.Controls 2.15
TextField {
    id: view
    readOnly: true; activeFocusOnTab: false; activeFocusOnPress: false
    Accessible.ignored: true
    LayoutMirroring.enabled: false; LayoutMirroring.childrenInherit: true
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    Row {
        id: row
        x: view.leftPadding
        y: view.topPadding + (view.height - view.topPadding - view.bottomPadding - height) / 2
)";
    for (int i = 1; i <= 8; ++i) {
        if (i > 1)
            qml += "Text { text: \":\" }\n";
        qml += "TextInput {\n";
        if (i == 1)
            qml += "focus: true\n";
        qml += R"(width: 40; maximumLength: 4; horizontalAlignment: TextInput.AlignHCenter
selectByMouse: true; activeFocusOnTab: true
inputMethodHints: Qt.ImhPreferLowercase | Qt.ImhLatinOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
validator: RegularExpressionValidator { regularExpression: /[0-9a-fA-F]{0,4}/ }
Accessible.role: Accessible.EditableText; Accessible.name: "Group )"
                + QByteArray::number(i) + " of 8\"\n}\n";
    }
    return qml + "}\n}\n";
}

const char masked6Qml[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
TextField { inputMask: "HHHH:HHHH:HHHH:HHHH:HHHH:HHHH:HHHH:HHHH;_" }
)";

// The usual alternative; a mask's blanks pass its own check, so the host checks the text once
// typed, as it would before using it.
const char maskedQml[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
TextField { inputMask: "000.000.000.000;_" }
)";

// A host's list of address fields: a column in a flickable, as a window could not show a
// thousand.
const char listQml[] = R"(
import QtQuick 2.15
Flickable {
    readonly property Item list: column
    width: 400; height: 300
    contentHeight: column.height
    Column { id: column }
}
)";

const NamedCandidate<Candidate> candidates[] = {
        {Candidate::Field, "field"},        {Candidate::Floor, "floor"},
        {Candidate::FramedFloor, "framed"}, {Candidate::Masked, "masked"},
        {Candidate::Field6, "field6"},      {Candidate::FramedFloor6, "framed6"},
        {Candidate::Masked6, "masked6"}};

QByteArray qmlOf(Candidate candidate)
{
    switch (candidate) {
    case Candidate::Field:
        return fieldQml;
    case Candidate::Floor:
        return floorQml();
    case Candidate::FramedFloor:
        return framedFloorQml();
    case Candidate::Masked:
        return maskedQml;
    case Candidate::Field6:
        return field6Qml;
    case Candidate::FramedFloor6:
        return framedFloor6Qml();
    case Candidate::Masked6:
        return masked6Qml;
    }
    return {};
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What a shown window does next: posted events, then one frame drawn in full.
void settle(QQuickWindow &window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.grabWindow();
}

// A shown window with the list, and the candidate's compiled component.
class Host
{
public:
    explicit Host(Candidate candidate)
        : component(&engine)
    {
        engine.addImportPath(QStringLiteral(DOTQUAD_QML_BUILD_DIR));
        QQmlComponent listComponent(&engine);
        listComponent.setData(listQml, QUrl());
        flickable.reset(qobject_cast<QQuickItem *>(listComponent.create()));
        component.setData(qmlOf(candidate), QUrl());
        if (!flickable || !component.isReady()) {
            qWarning("%s%s", qPrintable(listComponent.errorString()),
                     qPrintable(component.errorString()));
            return;
        }
        flickable->setParentItem(window.contentItem());
        list = flickable->property("list").value<QQuickItem *>();
        window.resize(400, 300);
    }

    bool show()
    {
        if (!list)
            return false;
        window.show();
        window.requestActivate();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        // Once, unmeasured: the first field compiles its view.
        remove(add(1));
        return true;
    }

    std::vector<std::unique_ptr<QQuickItem>> add(int count)
    {
        std::vector<std::unique_ptr<QQuickItem>> items;
        items.reserve(count);
        for (int i = 0; i < count; ++i) {
            items.emplace_back(qobject_cast<QQuickItem *>(component.create()));
            items.back()->setParentItem(list);
        }
        settle(window);
        return items;
    }

    void remove(std::vector<std::unique_ptr<QQuickItem>> items)
    {
        items.clear();
        settle(window);
    }

    QQmlEngine engine;
    QQuickWindow window;
    QQmlComponent component;
    std::unique_ptr<QQuickItem> flickable;
    QQuickItem *list = nullptr;
};

// The inputs that typing goes through, in order.
std::vector<QQuickItem *> inputsOf(Candidate candidate, QQuickItem *item)
{
    std::vector<QQuickItem *> inputs;
    switch (candidate) {
    case Candidate::Field:
        for (int i = 0; i < 4; ++i)
            inputs.push_back(item->findChild<QQuickItem *>(QStringLiteral("octet%1").arg(i)));
        break;
    case Candidate::Field6:
        for (int i = 0; i < 8; ++i)
            inputs.push_back(item->findChild<QQuickItem *>(QStringLiteral("group%1").arg(i)));
        break;
    case Candidate::Floor:
        for (QQuickItem *child : item->childItems()) {
            if (child->inherits("QQuickTextInput"))
                inputs.push_back(child);
        }
        break;
    case Candidate::FramedFloor:
    case Candidate::FramedFloor6:
        for (QQuickItem *child : item->childItems()) {
            if (!child->inherits("QQuickRow"))
                continue;
            for (QQuickItem *octet : child->childItems()) {
                if (octet->inherits("QQuickTextInput"))
                    inputs.push_back(octet);
            }
        }
        break;
    case Candidate::Masked:
    case Candidate::Masked6:
        inputs.push_back(item);
        break;
    }
    return inputs;
}

// Puts the candidate back to empty, with the focus where typing starts.
void reset(Candidate candidate, QQuickItem *item, const std::vector<QQuickItem *> &inputs)
{
    switch (candidate) {
    case Candidate::Field:
    case Candidate::Field6:
        QMetaObject::invokeMethod(item, "clear");
        break;
    case Candidate::Floor:
    case Candidate::FramedFloor:
    case Candidate::FramedFloor6:
    case Candidate::Masked:
    case Candidate::Masked6:
        for (QQuickItem *input : inputs)
            input->setProperty("text", QString());
        break;
    }
    inputs.front()->forceActiveFocus();
    inputs.front()->setProperty("cursorPosition", 0);
}

QString read(Candidate candidate, QQuickItem *item, const std::vector<QQuickItem *> &inputs)
{
    switch (candidate) {
    case Candidate::Field:
    case Candidate::Field6: {
        const QString address = item->property("address").toString();
        return address.isEmpty() ? QStringLiteral("Error") : address;
    }
    case Candidate::Floor:
    case Candidate::FramedFloor:
    case Candidate::FramedFloor6: {
        QStringList octets;
        for (const QQuickItem *input : inputs) {
            octets.append(input->property("text").toString());
            if (octets.back().isEmpty())
                return QStringLiteral("Error");
        }
        return octets.join(QLatin1Char(candidate == Candidate::FramedFloor6 ? ':' : '.'));
    }
    case Candidate::Masked6: {
        static const QRegularExpression address(
                QStringLiteral("^([0-9a-fA-F]{4}:){7}[0-9a-fA-F]{4}$"));
        const QString text = item->property("text").toString();
        return address.match(text).hasMatch() ? text : QStringLiteral("Error");
    }
    case Candidate::Masked: {
        static const QRegularExpression address(QStringLiteral(
                "^((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)$"));
        const QString text = item->property("text").toString();
        return address.match(text).hasMatch() ? text : QStringLiteral("Error");
    }
    }
    return QString();
}

} // namespace

class bench_Quick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void construct_data();
    void construct();
    void typeAddress_data() { addCandidateRows(candidates); }
    void typeAddress();
    void memory_data() { addCandidateRows(candidates); }
    void memory();
};

void bench_Quick::initTestCase()
{
    // Typing is measured alone, the same for every run: no frame drawn on the window's timer
    // and no blinking cursor, whose turns depend on how long the run takes.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "3600000");
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    // Drawn in software, the one renderer valgrind runs; in Qt's own plain style unless the
    // environment names another.
    QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        QQuickStyle::setStyle(
                QString::fromLatin1(QT_VERSION >= QT_VERSION_CHECK(6, 0, 0) ? "Basic" : "Default"));
}

void bench_Quick::construct_data()
{
    addCountRows(candidates, {1, 10, 100, 1000});
}

// Construction, the first frame and destruction of `count` candidates in a shown window.
void bench_Quick::construct()
{
    QFETCH(Candidate, candidate);
    QFETCH(int, count);
    Host host(candidate);
    QVERIFY(host.show());
    QBENCHMARK
    {
        host.remove(host.add(count));
    }
}

// A whole address typed by a person, key by key to the window's focus, then read. The same
// twelve keys for all IPv4 candidates: the field moves on by itself after three digits and takes
// "." where an octet is shorter; the mask skips to the next group at "."; the floors stay in
// their first input. The IPv6 candidates take the 32 hex digits of an address with no ":": the
// field and the mask move on after four, the floor stays in its first input.
void bench_Quick::typeAddress()
{
    QFETCH(Candidate, candidate);
    Host host(candidate);
    QVERIFY(host.show());
    auto items = host.add(1);
    QQuickItem *item = items.front().get();
    const std::vector<QQuickItem *> inputs = inputsOf(candidate, item);
    QVERIFY(!inputs.empty() && inputs.front());
    const bool ipv6 = candidate == Candidate::Field6 || candidate == Candidate::FramedFloor6
            || candidate == Candidate::Masked6;
    const QByteArray keys(ipv6 ? "20010db885a3000000008a2e03707334" : "192.168.1.20");
    QString result;
    QBENCHMARK
    {
        reset(candidate, item, inputs);
        for (const char key : keys)
            QTest::keyClick(&host.window, key);
        result = read(candidate, item, inputs);
    }
    const bool floor = candidate == Candidate::Floor || candidate == Candidate::FramedFloor
            || candidate == Candidate::FramedFloor6;
    const QString typed = candidate == Candidate::Field6
            ? QStringLiteral("2001:db8:85a3::8a2e:370:7334")
            : candidate == Candidate::Masked6
            ? QStringLiteral("2001:0db8:85a3:0000:0000:8a2e:0370:7334")
            : QStringLiteral("192.168.1.20");
    QCOMPARE(result, floor ? QStringLiteral("Error") : typed);
}

// Heap bytes that one shown candidate holds, over a thousand in one window (glibc's count,
// large blocks included).
void bench_Quick::memory()
{
    QFETCH(Candidate, candidate);
    const int count = 1000;
    Host host(candidate);
    QVERIFY(host.show());
    const size_t before = heapInUse();
    auto items = host.add(count);
    const size_t after = heapInUse();
    QTest::setBenchmarkResult(qreal(after - before) / count, QTest::BytesAllocated);
}

QTEST_MAIN(bench_Quick)
#include "bench_quick.moc"
