// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADPRIVATE_H
#define DOTQUADPRIVATE_H

#include "addressmodel.h"
#include "fieldcontroller.h"
#include "widgetfrontend.h"

#include <QMargins>
#include <QObject>
#include <QString>
#include <QStringList>

class Dotquad;
class DotquadPart;

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// Tells assistive technology what changed. The accessibility layer installs it when the
// application starts; the editor knows it only through this interface, so the dependency runs
// from accessibility to the editor.
class AccessibilityNotifier
{
public:
    // Field `field` of `editor`, which now holds `texts`, held `removed` before.
    virtual void fieldChanged(QWidget *editor, const QStringList &texts, int field,
                              const QString &removed) = 0;
    // A refusal the person is to hear of, at `field`.
    virtual void alert(QWidget *field) = 0;
    // The tool tip that shows a refusal's message under `field`.
    virtual void tipShown(QWidget *field, const QString &message) = 0;

    static void install(AccessibilityNotifier *notifier);
    static void warningShown(QWidget *field, const QString &message);

protected:
    ~AccessibilityNotifier() = default;
};

// The editor's own state beyond its 1.0 members, which a released class cannot grow: a child
// object of the editor, made before the fields, holding the editor's model. It is the model's
// view of the widget: it puts the model's texts into the fields and turns the model's reports
// into the editor's signals; and it holds the controller's front end (WidgetFrontEnd), which
// carries out its answers on the fields. The editor reaches it through its first field's model.
class DotquadPrivate : public QObject, private AddressModel::View
{
public:
    explicit DotquadPrivate(Dotquad *editor);

    static DotquadPrivate *get(const Dotquad *editor);
    // The margins of the editor's layout around its fields, which the delegate's size counts too.
    static QMargins layoutMargins() { return {1, 1, 2, 1}; }
    // Field `index` (0 to 3, left to right) of `editor`.
    static DotquadPart *field(const Dotquad *editor, int index);

    AddressModel model;
    WidgetFrontEnd frontEnd;
    FieldController controller;

    // Links the fields, once they exist, to the model and the frame.
    void attach();
    // Unlinks them: the editor is being destroyed (WidgetFrontEnd::detach()).
    void detach() { frontEnd.detach(); }

    // Every change of field `field`'s text, from its textChanged.
    void fieldTextChanged(int field, const QString &text);

private:
    void announce(int field);
    void reportFieldChange(int field);

    void showText(int field, const QString &text) override;
    void textShown(int field) override;
    void addressChanged(const QString &address) override;
    void octetRejected(int field, const QString &text, const QString &message,
                       AddressModel::Source source) override;
    void prefixPasted(int prefixLength) override;
    void modeChanged() override;
    void warningStyleChanged() override;
    void readOnlyChanged() override;

    Dotquad *const editor;
    // What assistive technology was last told each field holds.
    QString announced[4];
};

#endif // DOTQUADPRIVATE_H
