// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What the widget benchmarks share: a host's window of many editors, showing it at once, and
// the heap in use.

#ifndef WIDGETBENCH_H
#define WIDGETBENCH_H

#include <QCoreApplication>
#include <QScrollArea>
#include <QVBoxLayout>

#include <malloc.h>

// A host's list of address editors: a scroll area, as a window could not show ten thousand.
class ListWindow : public QScrollArea
{
public:
    ListWindow()
        : list(new QWidget)
        , layout(new QVBoxLayout(list))
    {
        setWidgetResizable(true);
        setWidget(list);
        resize(400, 300);
    }

    // Adds `count` widgets, each `make(list)`.
    template<class Make> void add(int count, Make make)
    {
        for (int i = 0; i < count; ++i)
            layout->addWidget(make(list));
    }

    QWidget *list;
    QVBoxLayout *layout;
};

inline void showNow(QWidget &window)
{
    window.show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// glibc's count of the bytes handed out and not freed.
inline size_t heapInUse()
{
    return mallinfo2().uordblks;
}

#endif // WIDGETBENCH_H
