// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef QUICKWARNINGPRESENTER_H
#define QUICKWARNINGPRESENTER_H

#include <QPointer>
#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QKeyEvent;
class QQuickItem;
QT_END_NAMESPACE

class FieldView;
class WarningLink;

// How the Qt Quick field shows a refusal: its tool tip under an octet, or a modal dialog. Both
// are made from the view's QML files at the field's first warning of each kind, which most
// fields never show, and shown again for the later ones. No QObject of its own: its connections
// are its owner's.
class QuickWarningPresenter
{
public:
    // Null `view`: the field has none, and shows nothing.
    QuickWarningPresenter(QObject *owner, FieldView *view);
    // Before the view goes: the warnings go first, their items hidden.
    ~QuickWarningPresenter();
    QuickWarningPresenter(const QuickWarningPresenter &) = delete;
    QuickWarningPresenter &operator=(const QuickWarningPresenter &) = delete;

    // Under octet `field` until its timeout, or hideTip().
    void showTip(int field, const QString &message);
    void hideTip();
    // Modal over the window, with the focus on its OK button, as a message box: a reader says
    // its title, its message and the button. The button's keys go to `keys` first, which takes
    // them by returning true. The focus goes back to `leftFor` as it closes; `closed` runs once
    // it has closed, however it closed.
    void showDialog(const QString &message, QQuickItem *leftFor,
                    std::function<bool(QKeyEvent *)> keys, std::function<void()> closed);
    void closeDialog();

private:
    // A tool tip or a dialog, and the link it declares.
    struct Warning
    {
        QPointer<QObject> popup;
        QPointer<WarningLink> link;
    };

    // The warning of `file`, set up by `setUp` before it completes, as a child of the frame.
    Warning make(const QString &file, const std::function<void(WarningLink *)> &setUp);
    static void remove(const Warning &warning);
    void dialogClosed();

    QObject *const owner;
    FieldView *const fieldView;
    Warning tip;
    Warning dialog;
    std::function<void()> afterDialog;
};

#endif // QUICKWARNINGPRESENTER_H
