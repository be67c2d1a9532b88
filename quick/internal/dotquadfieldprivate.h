// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADFIELDPRIVATE_H
#define DOTQUADFIELDPRIVATE_H

#include "addressmodel.h"
#include "quickfieldprivate.h"

class DotquadField;

// DotquadField's state: an AddressModel shown in four octet inputs, and its reports as the
// field's signals.
class DotquadFieldPrivate final : public QuickFieldPrivate, public AddressModel::View
{
public:
    explicit DotquadFieldPrivate(DotquadField *field);

    AddressModel model;

    // AddressModel::View
    void showText(int field, const QString &text) override;
    void textShown(int field) override;
    void addressChanged(const QString &address) override;
    void octetRejected(int field, const QString &text, const QString &message,
                       AddressModel::Source source) override;
    void prefixPasted(int prefixLength) override;
    void modeChanged() override;
    void warningStyleChanged() override;
    void readOnlyChanged() override;

private:
    QString joinedText() const override;
    void reportText(const QString &text) override;
    void reportAcceptable() override;
    void reportAccepted() override;
    void reportEditingFinished() override;
    FieldView *makeView() override;

    DotquadField *const q;
};

#endif // DOTQUADFIELDPRIVATE_H
