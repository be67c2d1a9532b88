// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADFIELDPRIVATE_H
#define DOTQUADFIELDPRIVATE_H

#include "addressmodel.h"
#include "fieldcontroller.h"
#include "quickwarningpresenter.h"

#include <QObject>
#include <QString>

#include <memory>

QT_BEGIN_NAMESPACE
class QInputMethodEvent;
class QKeyEvent;
class QQuickItem;
class QValidator;
QT_END_NAMESPACE

class DotquadField;
class FieldView;
struct AccessibleMembers;
struct TextMembers;

// The Qt Quick front end of an AddressModel: it shows the model's texts in the view's four
// octet inputs, turns the inputs' events into the controller's calls (fieldevents.cpp) and
// carries out its answers, telling the person of refusals (fieldwarning.cpp).
class DotquadFieldPrivate : public QObject,
                            public AddressModel::View,
                            private FieldController::FrontEnd
{
    Q_OBJECT

public:
    explicit DotquadFieldPrivate(DotquadField *editor);
    ~DotquadFieldPrivate() override;

    // Builds the view once the field is in its QML engine.
    void createView();

    // The focused octet, or `fallback` while none has the focus.
    int focusedField(int fallback) const;
    void pasteInto(int field);
    void copyFrom(int field);
    void selectAllOf(int field);

    AddressModel model;
    FieldController controller;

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    // From the inputs' and the view's QML signals.
    void deliverTextChanged();
    void deliverTextEdited();
    void deliverActiveFocusChanged(bool focused);
    // The field's activeFocusOnTab, which its octets follow: they are the Tab chain's stops.
    void followTabChain();
    void followName();

private:
    static int slot(const char *signature);
    int indexOf(const QObject *input) const;
    bool isOctet(const QQuickItem *item) const;
    QString octetText(int field) const;
    // Whether an input's text change is the person's: a key or an input method's event the
    // input handles, or its own paste.
    bool personEditing() const;
    // A person edits an octet once it has the focus, or through paste(): its textEdited is
    // connected then, as the signal's high index gives each connected input a large table.
    void followEdits(int field);
    void inputFocusChanged(int field, bool focused);
    void updateAcceptable();
    // The octets' read-only state, also as assistive technology hears it.
    void showReadOnly();
    // The whole address as each octet's accessible description (accessibledescription.cpp).
    void describeOctets();

    // fieldevents.cpp
    // Tab or Backtab out of an outer octet, where the Tab chain leads.
    bool tabOut(int field, bool forward);
    // A press on the frame beside the octets, which focuses the field as a press on a text
    // field does.
    void framePressed();
    void finish(bool returnPressed);

    // FieldController::FrontEnd (fieldevents.cpp)
    bool hasSelectedText(int field) const override;
    bool hasFocus(int field) const override;
    void focusField(int field, Qt::FocusReason reason,
                    FieldController::Selection selection) override;
    void selectAll(int field) override;
    void forward(int field, QEvent *event) override;
    void repairCursor(int field) override;
    void finish(int field, QKeyEvent *returnKey) override;

    // How a refusal is told (fieldwarning.cpp).
    void showWarning(AddressModel::WarningStyle style, int field, const QString &message) override;
    void hideWarning() override;
    void closeWarning() override;
    void showTip(int field, const QString &message);
    void showDialog(int field, const QString &message);
    void hideTip();
    QuickWarningPresenter &presenter();

    DotquadField *const q;
    FieldView *fieldView = nullptr;
    // The view's frame.
    QQuickItem *frame = nullptr;
    QQuickItem *inputs[4] = {};
    const TextMembers *members = nullptr;
    const AccessibleMembers *accessible = nullptr;
    QValidator *validator;
    QQuickItem *forwarding = nullptr;
    bool personPasting = false;
    bool acceptable = true;
    bool changedSinceFinished = false;
    bool tipShown = false;
    // Made at the first warning, which most fields never show.
    std::unique_ptr<QuickWarningPresenter> warnings;
    // Why the last octet to lose the focus lost it.
    Qt::FocusReason focusOutReason = Qt::OtherFocusReason;
};

#endif // DOTQUADFIELDPRIVATE_H
