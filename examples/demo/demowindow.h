// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DEMOWINDOW_H
#define DEMOWINDOW_H

#include <QWidget>

class Dotquad;
class QCheckBox;
class QComboBox;
class QLabel;
class QGroupBox;
class QLineEdit;
class QTableView;

// A host of one address editor, with a button for each of its operations, a table of hosts
// and a network form.
class DemoWindow : public QWidget
{
    Q_OBJECT

public:
    explicit DemoWindow(QWidget *parent = nullptr);

    Dotquad *editor() const { return address; }
    QTableView *hostView() const { return hosts; }

private:
    QTableView *hostTable();
    QGroupBox *networkForm();
    QGroupBox *ipv6Form();
    QComboBox *warningChoice();

    Dotquad *address;
    QLabel *lastChange;
    QLabel *lastGet;
    QLabel *lastAddress;
    QLabel *lastRefusal;
    QLineEdit *input;
    QTableView *hosts;
};

#endif // DEMOWINDOW_H
