// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUAD6FIELDPRIVATE_H
#define DOTQUAD6FIELDPRIVATE_H

#include "ipv6model.h"
#include "quickfieldprivate.h"

// Joins the base class, which runs the inputs, the model, which holds the groups, and the public
// field, which emits the signals. The model calls in through the privately inherited View, so
// outside code can't treat this object as one.
class Dotquad6Field;

// Dotquad6Field's state: an Ipv6Model shown in eight group inputs, and its reports as the
// field's signals.
class Dotquad6FieldPrivate final : public QuickFieldPrivate, private Ipv6Model::View
{
public:
    explicit Dotquad6FieldPrivate(Dotquad6Field *field);

    // Constructed after the base class and destroyed before it, though the base is given its
    // address: neither the base's constructor nor its destructor may use it.
    Ipv6Model model;

private:
    // Ipv6Model::View
    void showText(int field, const QString &text) override;
    void textShown(int field) override;
    void addressChanged(const QString &address) override;
    void groupRejected(int field, const QString &text, const QString &message,
                       FieldModel::Source source) override;
    void prefixPasted(int prefixLength) override;
    void zonePasted(const QString &zone) override;
    void warningStyleChanged() override;
    void readOnlyChanged() override;

    QString joinedText() const override;
    QString spokenText() const override;
    void reportText(const QString &text) override;
    void reportAcceptable() override;
    void reportAccepted() override;
    void reportEditingFinished() override;
    FieldView *makeView() override;

    Dotquad6Field *const q;
};

#endif // DOTQUAD6FIELDPRIVATE_H
