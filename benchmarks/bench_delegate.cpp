// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What DotquadDelegate costs a view: a long table shown and scrolled through against the same
// table with Qt's default delegate, and opening one cell's editor against constructing one
// editor. scripts/bench runs it under callgrind and prints the table.

#include <dotquad.h>
#include <dotquaddelegate.h>

#include <QApplication>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

QStandardItemModel *hostModel(int rows, QObject *parent)
{
    auto *model = new QStandardItemModel(0, 2, parent);
    for (int i = 0; i < rows; ++i) {
        model->appendRow({new QStandardItem(QStringLiteral("host %1").arg(i)),
                          new QStandardItem(QStringLiteral("10.%1.%2.%3")
                                                    .arg(i >> 16)
                                                    .arg((i >> 8) & 255)
                                                    .arg(i & 255))});
    }
    return model;
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class bench_Delegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scrollTable_data();
    void scrollTable();
    void openEditor_data();
    void openEditor();
};

void bench_Delegate::scrollTable_data()
{
    QTest::addColumn<bool>("ours");
    QTest::newRow("delegate") << true;
    QTest::newRow("default") << false;
}

// Build, show and scroll page by page through 10,000 rows, painting each page.
void bench_Delegate::scrollTable()
{
    QFETCH(bool, ours);
    QBENCHMARK
    {
        QTableView view;
        view.setModel(hostModel(10000, &view));
        if (ours)
            view.setItemDelegateForColumn(1, new DotquadDelegate(&view));
        view.resize(400, 300);
        view.show();
        settle();
        QScrollBar *bar = view.verticalScrollBar();
        for (int value = 0; value <= bar->maximum(); value += bar->pageStep()) {
            bar->setValue(value);
            view.viewport()->repaint();
        }
    }
}

void bench_Delegate::openEditor_data()
{
    QTest::addColumn<bool>("cell");
    QTest::newRow("delegate") << true;
    QTest::newRow("editor") << false;
}

// One cell's editor opened, shown and closed, against one editor constructed, shown and deleted
// in a window of the same size.
void bench_Delegate::openEditor()
{
    QFETCH(bool, cell);
    QTableView view;
    view.setModel(hostModel(10, &view));
    view.setItemDelegateForColumn(1, new DotquadDelegate(&view));
    view.resize(400, 300);
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    const QModelIndex index = view.model()->index(3, 1);
    QBENCHMARK
    {
        if (cell) {
            view.edit(index);
            settle();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            settle();
        } else {
            auto *editor = new Dotquad(view.viewport());
            editor->setGeometry(view.visualRect(index));
            editor->show();
            editor->setAddress(index.data().toString());
            editor->setFocus();
            settle();
            view.setFocus();
            delete editor;
            settle();
        }
    }
}

QTEST_MAIN(bench_Delegate)
#include "bench_delegate.moc"
