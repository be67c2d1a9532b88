// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUAD6PRIVATE_H
#define DOTQUAD6PRIVATE_H

#include "fieldcontroller.h"
#include "ipv6model.h"
#include "widgetfrontend.h"

#include <QObject>

class Dotquad6;
class GroupField;

QT_BEGIN_NAMESPACE
class QLabel;
QT_END_NAMESPACE

// The IPv6 editor's state and its fields: the model's view (texts into the fields, reports into
// the editor's signals) and the controller's front end, as DotquadPrivate is Dotquad's.
class Dotquad6Private : public QObject, private Ipv6Model::View
{
public:
    explicit Dotquad6Private(Dotquad6 *editor);

    static Dotquad6Private *get(const Dotquad6 *editor);

    // Unlinks the fields: the editor is being destroyed (WidgetFrontEnd::detach()).
    void detach() { frontEnd.detach(); }

    Ipv6Model model;
    WidgetFrontEnd frontEnd;
    FieldController controller;
    GroupField *fields[Ipv6Rules::groupCount];
    QLabel *colons[Ipv6Rules::groupCount - 1];

private:
    void fieldTextChanged(int field, const QString &text);
    void reportFieldChange();

    void showText(int field, const QString &text) override;
    void textShown(int field) override;
    void addressChanged(const QString &address) override;
    void groupRejected(int field, const QString &text, const QString &message,
                       FieldModel::Source source) override;
    void prefixPasted(int prefixLength) override;
    void zonePasted(const QString &zone) override;
    void warningStyleChanged() override;
    void readOnlyChanged() override;

    Dotquad6 *const editor;
};

#endif // DOTQUAD6PRIVATE_H
