// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "demowindow.h"

#include <dotquad.h>
#include <dotquad6.h>
#include <dotquaddelegate.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// Builds a window that exercises one Dotquad editor: the buttons, check box and warning list call
// its methods, and its signals write to labels. The constructor creates the shared widgets,
// connects them, then lays them out in a form, asking the helper methods for the more complex
// rows. The editor must exist before warningChoice() runs, as that reads its current style. The
// two settings pages have editors of their own and leave the shared one alone.
DemoWindow::DemoWindow(QWidget *parent)
    : QWidget(parent)
    , address(new Dotquad(this))
    , lastChange(new QLabel(this))
    , lastGet(new QLabel(this))
    , lastAddress(new QLabel(this))
    , lastRefusal(new QLabel(this))
    , input(new QLineEdit(QStringLiteral("192.168.1.20"), this))
    , hosts(hostTable())
{
    setWindowTitle(tr("Dotquad demo"));

    auto *get = new QPushButton(tr("Get"), this);
    auto *set = new QPushButton(tr("Set"), this);
    auto *clear = new QPushButton(tr("Clear"), this);
    auto *focus = new QPushButton(tr("Focus"), this);
    auto *restyle = new QPushButton(tr("Restyle"), this);

    auto *readOnly = new QCheckBox(tr("Read only"), this);

    connect(address, &Dotquad::sigTextChanged, lastChange, &QLabel::setText);
    connect(address, &Dotquad::addressChanged, lastAddress, &QLabel::setText);
    // What a host does with NoWarning: the message where the person looks anyway.
    connect(address, &Dotquad::octetRejected, lastRefusal,
            [this](int field, const QString &text, const QString &message) {
                //: %1 is the octet's place, 1 to 4; %2 what was typed; %3 the warning
                lastRefusal->setText(tr("octet %1, %2: %3").arg(field + 1).arg(text, message));
            });
    // A toggle is sent only when the box changes, so the editor keeps its own initial setting
    // until the first click.
    connect(readOnly, &QCheckBox::toggled, address, &Dotquad::setReadOnly);
    // Reads the editor only on a click, so this label can lag behind the one that follows each
    // change.
    connect(get, &QPushButton::clicked, this,
            [this] { lastGet->setText(address->getTextFromLineEdit()); });
    // The text is passed on as typed, with no check here; whether it is accepted is up to the
    // editor.
    connect(set, &QPushButton::clicked, this,
            [this] { address->setTextToLineEdit(input->text()); });
    connect(clear, &QPushButton::clicked, address, &Dotquad::clearTextInLineEdit);
    connect(focus, &QPushButton::clicked, address, &Dotquad::setCurrentFocus);
    connect(restyle, &QPushButton::clicked, this, [this] {
        address->setStyleSheetInLineEdit(
                QStringLiteral("QLineEdit{border:0;background:#fff6d5;color:#1f4e79}"));
    });

    // Made without a parent; adding it to the form below gives it one.
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {get, set, clear, focus, restyle})
        buttons->addWidget(button);

    auto *form = new QFormLayout(this);
    form->addRow(tr("Address:"), address);
    form->addRow(tr("Last change:"), lastChange);
    form->addRow(tr("Address changed to:"), lastAddress);
    form->addRow(tr("Refused:"), lastRefusal);
    form->addRow(tr("Warnings:"), warningChoice());
    // The empty label keeps the check box in the field column.
    form->addRow(QString(), readOnly);
    form->addRow(tr("Get returned:"), lastGet);
    form->addRow(tr("Set from:"), input);
    // A row given without a label spans both columns.
    form->addRow(buttons);
    form->addRow(tr("Hosts:"), hosts);
    form->addRow(networkForm());
    form->addRow(ipv6Form());
}

// An IPv4 settings page: pasting "192.168.1.20/24" into the address fills the netmask, and the
// gateway's last octet is a host's, 1 to 254.
QGroupBox *DemoWindow::networkForm()
{
    auto *box = new QGroupBox(tr("Network"), this);
    auto *hostAddress = new Dotquad(box);
    auto *netmask = new Dotquad(box);
    netmask->setMode(Dotquad::NetmaskMode);
    // A prefix of 24 is the netmask 255.255.255.0.
    netmask->setPrefixLength(24);
    auto *gateway = new Dotquad(box);
    // Fields count from 0, so 3 is the fourth octet. In a /24 network, 0 and 255 there are the
    // network and broadcast addresses.
    gateway->setFieldRange(3, 1, 254);
    // The link runs one way: editing the netmask does not touch the address.
    connect(hostAddress, &Dotquad::prefixPasted, netmask, &Dotquad::setPrefixLength);

    auto *form = new QFormLayout(box);
    form->addRow(tr("IPv4 address:"), hostAddress);
    form->addRow(tr("Netmask:"), netmask);
    form->addRow(tr("Gateway:"), gateway);
    return box;
}

// An IPv6 settings page: pasting "2001:db8::20/64" into the address fills the prefix length.
QGroupBox *DemoWindow::ipv6Form()
{
    auto *box = new QGroupBox(tr("IPv6"), this);
    auto *hostAddress = new Dotquad6(box);
    auto *prefix = new QSpinBox(box);
    // A spin box stops at 99 by default, which would cut a pasted /128 down to 99.
    prefix->setRange(0, 128);
    prefix->setValue(64);
    auto *gateway = new Dotquad6(box);
    gateway->setAddress(QStringLiteral("fe80::1"));
    connect(hostAddress, &Dotquad6::prefixPasted, prefix, &QSpinBox::setValue);

    auto *form = new QFormLayout(box);
    form->addRow(tr("IPv6 address:"), hostAddress);
    form->addRow(tr("Prefix length:"), prefix);
    form->addRow(tr("Gateway:"), gateway);
    return box;
}

// The editor's warning styles, the one in use chosen.
QComboBox *DemoWindow::warningChoice()
{
    auto *choice = new QComboBox(this);
    // Each item carries its enum value as data, so the items can be reordered or translated
    // without changing what they select.
    choice->addItem(tr("Dialog box"), Dotquad::DialogWarning);
    choice->addItem(tr("Tool tip"), Dotquad::ToolTipWarning);
    choice->addItem(tr("None (the label above)"), Dotquad::NoWarning);
    // Done before the connection below, so showing the current style does not set it again. A
    // style missing from the list gives index -1, which leaves nothing selected.
    choice->setCurrentIndex(choice->findData(address->warningStyle()));
    // Qt 5 also has a QString overload of this signal, so the int one has to be picked by name.
    connect(choice, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, choice] {
        address->setWarningStyle(Dotquad::WarningStyle(choice->currentData().toInt()));
    });
    return choice;
}

// A small table of hosts whose addresses are edited in place, with a double-click or F2.
QTableView *DemoWindow::hostTable()
{
    // Starts with no rows, as appendRow() adds them. A view does not own its model, so the window
    // is made its parent.
    auto *model = new QStandardItemModel(0, 2, this);
    model->setHorizontalHeaderLabels({tr("Name"), tr("Address")});
    const char *const hosts[][2] = {
            {"gateway", "192.168.1.1"}, {"printer", "192.168.1.30"}, {"nas", "192.168.1.40"}};
    for (const auto &host : hosts) {
        // The model takes ownership of the items.
        model->appendRow({new QStandardItem(QString::fromLatin1(host[0])),
                          new QStandardItem(QString::fromLatin1(host[1]))});
    }
    auto *table = new QTableView(this);
    table->setModel(model);
    // Only the address column gets this delegate; names keep the default editor. The view does not
    // own a delegate either, hence the table as parent.
    table->setItemDelegateForColumn(1, new DotquadDelegate(table));
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // Measures the cells, so it has to come after the model is filled and set.
    table->resizeColumnsToContents();
    // Just high enough for the present rows, the header and the frame's two edges: three rows of
    // 30, a header of 25 and a frame of 1 would give 90 + 25 + 2 = 117. The height is fixed, so
    // rows added later would have to scroll.
    table->setFixedHeight(table->verticalHeader()->length() + table->horizontalHeader()->height()
                          + 2 * table->frameWidth());
    return table;
}
