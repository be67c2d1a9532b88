// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef WARNINGPRESENTER_H
#define WARNINGPRESENTER_H

#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// How the widget shows a refusal: a message box, or the application's one tool tip under the
// field. Only static functions, as the tip is the application's and a box lasts while it is
// open: an editor carries nothing for its warnings.
class WarningPresenter
{
public:
    // A modal box over `field`, its child: if the host deletes the editor while the box is
    // open, the field deletes the box with it. Hides the editor's tip first.
    static void showBox(QWidget *field, const QString &message);
    // Under `field`, long enough to read; the next key in any field of its editor hides it.
    static void showTip(QWidget *field, const QString &message);
    // Hides the tip if a field of `field`'s editor shows it.
    static void hideTip(const QWidget *field);

    WarningPresenter() = delete;
};

#endif // WARNINGPRESENTER_H
