// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef QUICKFIELDPRIVATE_H
#define QUICKFIELDPRIVATE_H

#include "fieldcontroller.h"
#include "fieldmodel.h"
#include "fieldview.h"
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

struct AccessibleMembers;
struct TextMembers;

// The Qt Quick front end of a FieldModel, whatever its address family: it shows the model's
// texts in the view's inputs, turns the inputs' events into the controller's calls
// (fieldevents.cpp) and carries out its answers, telling the person of refusals
// (fieldwarning.cpp). The family's class (DotquadFieldPrivate, Dotquad6FieldPrivate) owns the
// model, is its View, and reports into its editor's signals through the functions below.
class QuickFieldPrivate : public QObject, private FieldController::FrontEnd
{
    Q_OBJECT

public:
    ~QuickFieldPrivate() override;

    // Builds the view once the editor is in its QML engine.
    void createView();

    // The focused field, or `fallback` while none has the focus.
    int focusedField(int fallback) const;
    void pasteInto(int field);
    void copyFrom(int field);
    void selectAllOf(int field);

    FieldController controller;

protected:
    // `model` is the family's, a member of the subclass that is not yet built: it is only
    // kept here. The subclass's constructor sets the validator.
    QuickFieldPrivate(QQuickItem *editor, FieldModel *model);

    // --- What the family's View does alike.
    void showFieldText(int field, const QString &text);
    void fieldTextShown();
    // After the address changed, its reports done.
    void addressReported();
    // An alert of a refusal of field `field`'s `source`, before the editor's signal.
    void alertRefusal(int field, FieldModel::Source source);
    void readOnlyShown();

    // --- The family's.
    // The fields' texts joined by the family's separator, as the editor's text reads.
    virtual QString joinedText() const = 0;
    // The address as assistive technology reads it from each field: the joined text, unless
    // the family reads a complete address in another form.
    virtual QString spokenText() const { return joinedText(); }
    virtual void reportText(const QString &text) = 0;
    virtual void reportAcceptable() = 0;
    virtual void reportAccepted() = 0;
    virtual void reportEditingFinished() = 0;
    // FieldView::create() for the family's editor and shape.
    virtual FieldView *makeView() = 0;

    QQuickItem *const editor;
    QValidator *validator = nullptr;

private Q_SLOTS:
    // From the inputs' and the view's QML signals.
    void deliverTextChanged();
    void deliverTextEdited();
    void deliverActiveFocusChanged(bool focused);
    // The editor's activeFocusOnTab, which its fields follow: they are the Tab chain's stops.
    void followTabChain();
    void followName();

private:
    static int slot(const char *signature);
    int indexOf(const QObject *input) const;
    bool isInput(const QQuickItem *item) const;
    QString inputText(int field) const;
    // Whether an input's text change is the person's: a key or an input method's event the
    // input handles, or its own paste.
    bool personEditing() const;
    // A person edits a field once it has the focus, or through paste(): its textEdited is
    // connected then, as the signal's high index gives each connected input a large table.
    void followEdits(int field);
    void inputFocusChanged(int field, bool focused);
    void updateAcceptable();
    // The inputs' read-only state, also as assistive technology hears it.
    void showReadOnly();
    // The whole address as each input's accessible description (accessibledescription.cpp).
    void describeOctets();
    // Made while no assistive technology listened, the editor is described once one comes.
    void awaitReader();
    void forgetReader();

    // fieldevents.cpp
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Tab or Backtab out of an outer field, where the Tab chain leads.
    bool tabOut(int field, bool forward);
    // A press on the frame beside the inputs, which focuses the editor as a press on a text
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
    void showWarning(FieldModel::WarningStyle style, int field, const QString &message) override;
    void hideWarning() override;
    void closeWarning() override;
    void showTip(int field, const QString &message);
    void showDialog(int field, const QString &message);
    void hideTip();
    QuickWarningPresenter &presenter();

    int fieldCount() const { return model->fieldCount(); }

    FieldModel *const model;
    FieldView *fieldView = nullptr;
    // The view's frame.
    QQuickItem *frame = nullptr;
    QQuickItem *inputs[FieldView::mostFields] = {};
    const TextMembers *members = nullptr;
    const AccessibleMembers *accessible = nullptr;
    QQuickItem *forwarding = nullptr;
    bool personPasting = false;
    bool acceptable = true;
    bool changedSinceFinished = false;
    bool tipShown = false;
    // Made at the first warning, which most fields never show.
    std::unique_ptr<QuickWarningPresenter> warnings;
    // Why the last input to lose the focus lost it.
    Qt::FocusReason focusOutReason = Qt::OtherFocusReason;
};

#endif // QUICKFIELDPRIVATE_H
