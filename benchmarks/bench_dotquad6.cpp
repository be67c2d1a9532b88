// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What the IPv6 editor costs against its floor and the masked line edit. scripts/bench runs it
// under callgrind and prints the table.

#include "benchrows.h"
#include "widgetbench.h"

#include <dotquad6.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QVBoxLayout>

enum class Candidate6 { Editor, Floor, Masked };
Q_DECLARE_METATYPE(Candidate6)

namespace {

// A group's line edit as the editor must size it: four of the widest hex digit whole. With the
// frame's hints below, the floor is as wide as the editor (669 pixels with Qt 5's default style)
// and scrolls in the same window as it does. Left to shrink, plain line edits fit the window and
// show no scroll bar, a cheaper floor than an editor that must show "ffff" in every group.
class FloorGroup : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    QSize minimumSizeHint() const override
    {
        // The last font's width is kept, as the editor keeps it.
        static QFont lastFont;
        static int digits = -1;
        if (digits < 0 || font() != lastFont) {
            const QFontMetrics metrics(font());
            int digit = 0;
            for (const char c : "0123456789abcdef")
                digit = qMax(digit, c ? metrics.horizontalAdvance(QLatin1Char(c)) : 0);
            digits = 4 * digit + qMax(0, -metrics.minLeftBearing())
                    + qMax(0, -metrics.minRightBearing());
            lastFont = font();
        }
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QMargins text = textMargins();
        const QMargins contents = contentsMargins();
        const int width = digits + style()->pixelMetric(QStyle::PM_TextCursorWidth) + 2 * 2
                + text.left() + text.right() + contents.left() + contents.right();
        QSize hint = QLineEdit::minimumSizeHint();
        const QSize framed = style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                       QSize(width, hint.height()), this);
        hint.setWidth(qMax(hint.width(), framed.width()));
        return hint;
    }

private Q_SLOTS:
    void edited(const QString &) { }
};

// The editor's tree with none of its behaviour, built with the editor's calls in the editor's
// order: the frame's style sheet first, which the fields then take as they are made; eight
// groups with their validators, seven colons, layout, focus proxy, and the editor's two
// connections a field, ending in empty slots.
class Floor6 : public QLineEdit
{
public:
    explicit Floor6(QWidget *parent = nullptr)
        : QLineEdit(parent)
    {
        setStyleSheet(QStringLiteral("QLineEdit{border-width:0.5;border-style:outset}"));
        setReadOnly(true);
        setLayoutDirection(Qt::LeftToRight);
        auto *layout = new QHBoxLayout(this);
        for (int i = 0; i < 8; ++i) {
            if (i > 0) {
                auto *colon = new QLabel(QStringLiteral(":"), this);
                colon->setAlignment(Qt::AlignCenter);
                layout->addWidget(colon);
            }
            QLineEdit *field = new FloorGroup(this);
            field->setMaxLength(4);
            field->setFrame(false);
            field->setStyleSheet(QStringLiteral("QLineEdit{border-width:0;border-style:outset}"));
            field->setAlignment(Qt::AlignCenter);
            field->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,4}")), field));
            connect(field, SIGNAL(textEdited(QString)), field, SLOT(edited(QString)));
            fields[i] = field;
            layout->addWidget(field);
            if (i > 0)
                QWidget::setTabOrder(fields[i - 1], field);
            connect(field, &QLineEdit::textChanged, this, [](const QString &) {});
        }
        layout->setSpacing(0);
        layout->setContentsMargins(1, 1, 2, 1);
        setFocusProxy(fields[0]);
    }

    // The frame holds its groups whole, as the editor's does; a line edit's own hints would
    // let the window squeeze them.
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override
    {
        return QLineEdit::minimumSizeHint().expandedTo(layout()->totalMinimumSize());
    }

    QLineEdit *fields[8];
};

// One line edit with the usual mask; the host reads the typed text as an address.
class Masked6 : public QLineEdit
{
public:
    explicit Masked6(QWidget *parent = nullptr)
        : QLineEdit(parent)
    {
        setInputMask(QStringLiteral("HHHH:HHHH:HHHH:HHHH:HHHH:HHHH:HHHH:HHHH;_"));
    }

    QString checked() const
    {
        const QHostAddress address(text());
        return address.protocol() == QAbstractSocket::IPv6Protocol ? address.toString()
                                                                   : QStringLiteral("Error");
    }
};

const NamedCandidate<Candidate6> candidates[] = {{Candidate6::Editor, "editor"},
                                                 {Candidate6::Floor, "floor"},
                                                 {Candidate6::Masked, "masked"}};

QWidget *makeCandidate(Candidate6 candidate, QWidget *parent)
{
    switch (candidate) {
    case Candidate6::Editor:
        return new Dotquad6(parent);
    case Candidate6::Floor:
        return new Floor6(parent);
    case Candidate6::Masked:
        return new Masked6(parent);
    }
    return nullptr;
}

// Puts the candidate back to empty, with the focus where typing starts.
void reset(Candidate6 candidate, QWidget *widget)
{
    switch (candidate) {
    case Candidate6::Editor:
        // Out of the last group first: the typing there ends only with a move of the focus.
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        static_cast<Dotquad6 *>(widget)->setAddress(QString());
        widget->setFocus();
        break;
    case Candidate6::Floor:
        for (QLineEdit *field : static_cast<Floor6 *>(widget)->fields)
            field->clear();
        widget->setFocus();
        break;
    case Candidate6::Masked:
        static_cast<Masked6 *>(widget)->clear();
        widget->setFocus();
        static_cast<Masked6 *>(widget)->home(false);
        break;
    }
}

QString read(Candidate6 candidate, QWidget *widget)
{
    switch (candidate) {
    case Candidate6::Editor:
        return static_cast<Dotquad6 *>(widget)->address();
    case Candidate6::Floor:
        return QStringLiteral("Error");
    case Candidate6::Masked:
        return static_cast<Masked6 *>(widget)->checked();
    }
    return QString();
}

} // namespace

class bench_Dotquad6 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construct_data();
    void construct();
    void typeAddress_data() { addCandidateRows(candidates); }
    void typeAddress();
    void memory_data() { addCandidateRows(candidates); }
    void memory();
};

void bench_Dotquad6::construct_data()
{
    addCountRows(candidates, {1, 10, 100, 1000});
}

// Construction, first show and destruction of `count` candidates in one window.
void bench_Dotquad6::construct()
{
    QFETCH(Candidate6, candidate);
    QFETCH(int, count);
    QBENCHMARK
    {
        ListWindow window;
        window.add(count, [candidate](QWidget *list) { return makeCandidate(candidate, list); });
        showNow(window);
    }
}

// A whole address typed by a person, key by key to the window as the platform delivers them,
// then read. The
// floor has no behaviour, so its digits stay in the first field.
void bench_Dotquad6::typeAddress()
{
    QFETCH(Candidate6, candidate);
    QWidget window;
    QWidget *widget = makeCandidate(candidate, &window);
    (new QVBoxLayout(&window))->addWidget(widget);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QByteArray keys("20010db885a3000000008a2e03707334");
    QString result;
    QBENCHMARK
    {
        reset(candidate, widget);
        for (const char key : keys)
            QTest::keyClick(window.windowHandle(), key);
        result = read(candidate, widget);
    }
    QCOMPARE(result,
             candidate == Candidate6::Floor ? QStringLiteral("Error")
                                            : QStringLiteral("2001:db8:85a3::8a2e:370:7334"));
}

// Heap bytes that one shown candidate holds, over a thousand in one window (glibc's count).
void bench_Dotquad6::memory()
{
    QFETCH(Candidate6, candidate);
    const int count = 1000;
    ListWindow window;
    showNow(window);
    const size_t before = heapInUse();
    window.add(count, [candidate](QWidget *list) { return makeCandidate(candidate, list); });
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const size_t after = heapInUse();
    QTest::setBenchmarkResult(qreal(after - before) / count, QTest::BytesAllocated);
}

QTEST_MAIN(bench_Dotquad6)
#include "bench_dotquad6.moc"
