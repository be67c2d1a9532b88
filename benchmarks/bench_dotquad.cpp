// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What the editor costs against its floor and the masked line edit. scripts/bench runs it
// under callgrind and prints the table.

#include "benchrows.h"
#include "candidates.h"
#include "widgetbench.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

// Times three interchangeable address inputs through one set of QtTest slots, so that their
// figures can be compared row by row. The slots reach a candidate through makeCandidate(), and the
// typing, setting and reading slots also through reset(), read() and setAddress(), which switch on
// the enum and cast the plain QWidget pointer back to its class. The enum value passed along must
// therefore be the one the widget was made with. Typing, setting and reading share a setup that
// shows one active window before the measured loop, while construction and memory fill a list
// window instead.
Q_DECLARE_METATYPE(Candidate)

namespace {

const NamedCandidate<Candidate> candidates[] = {
        {Candidate::Editor, "editor"}, {Candidate::Floor, "floor"}, {Candidate::Masked, "masked"}};

// Puts the candidate back to empty, with the focus where typing starts.
void reset(Candidate candidate, QWidget *widget)
{
    switch (candidate) {
    case Candidate::Editor: {
        auto *editor = static_cast<Dotquad *>(widget);
        editor->clearTextInLineEdit();
        editor->setCurrentFocus();
        break;
    }
    case Candidate::Floor: {
        auto *floor = static_cast<Floor *>(widget);
        // Keys go to whichever widget has the focus, so emptying the fields is not enough: the
        // first one must be focused again before the next round.
        for (QLineEdit *field : floor->fields)
            field->clear();
        floor->fields[0]->setFocus();
        break;
    }
    case Candidate::Masked:
        static_cast<Masked *>(widget)->clear();
        widget->setFocus();
        // Moves the cursor to the first mask position without selecting, so that the next key
        // fills the first blank.
        static_cast<Masked *>(widget)->home(false);
        break;
    }
}

QString read(Candidate candidate, QWidget *widget)
{
    switch (candidate) {
    case Candidate::Editor:
        return static_cast<Dotquad *>(widget)->getTextFromLineEdit();
    case Candidate::Floor: {
        auto *floor = static_cast<Floor *>(widget);
        for (const QLineEdit *field : floor->fields) {
            // One empty field makes the whole address an error, so a partly filled floor never
            // reaches dotted().
            if (field->text().isEmpty())
                return QStringLiteral("Error");
        }
        return floor->dotted();
    }
    case Candidate::Masked:
        return static_cast<Masked *>(widget)->checked();
    }
    return QString();
}

void setAddress(Candidate candidate, QWidget *widget, const QString &text)
{
    switch (candidate) {
    case Candidate::Editor:
        static_cast<Dotquad *>(widget)->setTextToLineEdit(text);
        break;
    case Candidate::Floor:
        static_cast<Floor *>(widget)->set(text);
        break;
    case Candidate::Masked:
        static_cast<Masked *>(widget)->set(text);
        break;
    }
}

} // namespace

class bench_Dotquad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construct_data();
    void construct();
    void typeAddress_data() { addCandidateRows(candidates); }
    void typeAddress();
    void set_data();
    void set();
    void get_data() { addCandidateRows(candidates); }
    void get();
    void memory_data() { addCandidateRows(candidates); }
    void memory();

private:
    // The window owns the candidate as its child; the pointer is only a way to reach it, and is
    // unset until showOne() runs.
    struct Shown
    {
        QWidget window;
        QWidget *widget;
    };
    static void showOne(Shown &shown, Candidate candidate);
};

void bench_Dotquad::construct_data()
{
    addCountRows(candidates, {1, 10, 100, 1000, 10000});
}

// Construction, first show and destruction of `count` candidates in one window.
void bench_Dotquad::construct()
{
    QFETCH(Candidate, candidate);
    QFETCH(int, count);
    QBENCHMARK
    {
        ListWindow window;
        window.add(count, [candidate](QWidget *list) { return makeCandidate(candidate, list); });
        showNow(window);
    }
}

void bench_Dotquad::showOne(Shown &shown, Candidate candidate)
{
    shown.widget = makeCandidate(candidate, &shown.window);
    (new QVBoxLayout(&shown.window))->addWidget(shown.widget);
    shown.window.show();
    shown.window.activateWindow();
    // QVERIFY leaves by a plain return, so a function that uses it must return void; the result
    // goes out through the reference.
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
}

// A whole address typed by a person, key by key to the focus of the moment, then read.
void bench_Dotquad::typeAddress()
{
    QFETCH(Candidate, candidate);
    Shown shown;
    showOne(shown, candidate);
    const QByteArray keys("192.168.1.20");
    QString result;
    // The reset belongs to the measured round, as each repetition must start from empty fields.
    // The loop over the QByteArray sends its 12 characters and not the terminating null.
    QBENCHMARK
    {
        reset(candidate, shown.widget);
        for (const char key : keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        result = read(candidate, shown.widget);
    }
    // For the floor, success means "Error": the keys do not fill all its fields, and read()
    // rejects the first empty one.
    const QString expected = candidate == Candidate::Editor ? QStringLiteral("192.168.1.20")
            : candidate == Candidate::Masked                ? QStringLiteral("192.168.1.20")
                                                            : QStringLiteral("Error");
    QCOMPARE(result, expected);
}

void bench_Dotquad::set_data()
{
    QTest::addColumn<Candidate>("candidate");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("result");
    for (const auto &c : candidates) {
        QTest::addRow("%s valid", c.name) << c.candidate << "192.168.1.20"
                                          << "10.0.0.1"
                                          << "10.0.0.1";
        // Both texts fail, one for an octet above 255 and the other for having three octets, so no
        // address is ever taken.
        QTest::addRow("%s invalid", c.name) << c.candidate << "192.168.1.256"
                                            << "10.0.0"
                                            << "Error";
    }
}

// Two texts in turn, so that every call changes the fields when it takes its text.
void bench_Dotquad::set()
{
    QFETCH(Candidate, candidate);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, result);
    Shown shown;
    showOne(shown, candidate);
    QBENCHMARK
    {
        setAddress(candidate, shown.widget, first);
        setAddress(candidate, shown.widget, second);
    }
    // Only the second text of the last round is still there to be read.
    QCOMPARE(read(candidate, shown.widget), result);
}

void bench_Dotquad::get()
{
    QFETCH(Candidate, candidate);
    Shown shown;
    showOne(shown, candidate);
    setAddress(candidate, shown.widget, QStringLiteral("192.168.1.20"));
    QString result;
    QBENCHMARK
    {
        result = read(candidate, shown.widget);
    }
    QCOMPARE(result, QStringLiteral("192.168.1.20"));
}

// Heap bytes that one shown candidate holds, over a thousand in one window (glibc's count).
void bench_Dotquad::memory()
{
    QFETCH(Candidate, candidate);
    const int count = 1000;
    ListWindow window;
    // Shown before the first reading, so that the empty window's own memory stays out of the
    // difference.
    showNow(window);
    const size_t before = heapInUse();
    window.add(count, [candidate](QWidget *list) { return makeCandidate(candidate, list); });
    // Adding children to a shown window leaves work in the event queue; it runs here so that what
    // it allocates is counted.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const size_t after = heapInUse();
    // Converted before dividing, which keeps the fraction: a growth of 2,500,400 bytes gives
    // 2500.4 for each candidate.
    QTest::setBenchmarkResult(qreal(after - before) / count, QTest::BytesAllocated);
}

QTEST_MAIN(bench_Dotquad)
#include "bench_dotquad.moc"
