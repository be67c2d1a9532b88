// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#include "demowindow.h"

#include <dotquad.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DemoWindow::DemoWindow(QWidget *parent)
    : QWidget(parent)
    , address(new Dotquad(this))
    , lastChange(new QLabel(this))
    , lastGet(new QLabel(this))
    , input(new QLineEdit(QStringLiteral("192.168.1.20"), this))
{
    setWindowTitle(tr("Dotquad demo"));

    auto *get = new QPushButton(tr("Get"), this);
    auto *set = new QPushButton(tr("Set"), this);
    auto *clear = new QPushButton(tr("Clear"), this);
    auto *focus = new QPushButton(tr("Focus"), this);
    auto *restyle = new QPushButton(tr("Restyle"), this);

    connect(address, &Dotquad::sigTextChanged, lastChange, &QLabel::setText);
    connect(get, &QPushButton::clicked, this,
            [this] { lastGet->setText(address->getTextFromLineEdit()); });
    connect(set, &QPushButton::clicked, this,
            [this] { address->setTextToLineEdit(input->text()); });
    connect(clear, &QPushButton::clicked, address, &Dotquad::clearTextInLineEdit);
    connect(focus, &QPushButton::clicked, address, &Dotquad::setCurrentFocus);
    connect(restyle, &QPushButton::clicked, this, [this] {
        address->setStyleSheetInLineEdit(
                QStringLiteral("QLineEdit{border:0;background:#fff6d5;color:#1f4e79}"));
    });

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {get, set, clear, focus, restyle})
        buttons->addWidget(button);

    auto *form = new QFormLayout(this);
    form->addRow(tr("Address:"), address);
    form->addRow(tr("Last change:"), lastChange);
    form->addRow(tr("Get returned:"), lastGet);
    form->addRow(tr("Set from:"), input);
    form->addRow(buttons);
}
