// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADPRIVATE_H
#define DOTQUADPRIVATE_H

#include "dotquadpart.h"

#include <QObject>
#include <QPointer>
#include <QString>

class Dotquad;

// The editor's own state beyond its 1.0 members, which a released class cannot grow: a child
// object of the editor; the editor detaches it from the fields first thing when it dies.
//
// It makes the four fields one unit for Qt's focus machinery: the editor receives FocusIn when
// focus comes into a field from outside and FocusOut when it leaves them, never for a move
// between them, and editingFinished when focus leaves after a change.
class DotquadPrivate : public QObject, public FieldWatcher
{
public:
    explicit DotquadPrivate(Dotquad *editor);

    // The private part of the editor whose first field is `field`, at once.
    static DotquadPrivate *of(const DotquadPart *field);
    // The private part of `editor`, found among its children.
    static DotquadPrivate *get(const Dotquad *editor);

    // Holds addressChanged back while it lives: a host call or a paste sets field after
    // field, and only the address they leave counts. Nests; the outermost one emits.
    class AddressBatch
    {
    public:
        explicit AddressBatch(const Dotquad *editor);
        ~AddressBatch();
        AddressBatch(const AddressBatch &) = delete;
        AddressBatch &operator=(const AddressBatch &) = delete;

    private:
        QPointer<DotquadPrivate> d;
    };

    // Emits addressChanged when the address differs from the one last reported, unless a
    // batch is open. May delete the editor.
    void addressMayHaveChanged();

    // Watches the fields once they exist, and stops when the editor is being destroyed.
    void attach(DotquadPart *const (&fields)[4]);
    // Stops watching them: the editor is being destroyed, and QWidget's destructor moves the
    // focus out of a field before it deletes the children.
    void detach();

    // Told of every change of a field's text; returns the text assistive technology was last
    // told that field held, and remembers the new one.
    QString fieldChanged(int field, const QString &text);

    void fieldFocusIn(DotquadPart *field, Qt::FocusReason reason) override;
    void fieldFocusOut(DotquadPart *field, Qt::FocusReason reason) override;
    void entryRefused(int field, const QString &text, const QString &message) override;
    void pasteStarted() override;
    void pasteFinished() override;
    void prefixPasted(int prefixLength) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOwnWindow(const QWidget *window) const;
    bool isField(const QWidget *widget) const;

    Dotquad *const editor;
    DotquadPart *fields[4] = {};
    // The field through which the editor, as one unit, holds the focus; null while it does not.
    DotquadPart *holder = nullptr;
    // QLineEdit's rule for editingFinished on focus loss: only after a change since the last.
    bool changedSinceFinished = false;
    QString announced[4];
    QString reportedAddress;
    int openBatches = 0;
};

#endif // DOTQUADPRIVATE_H
