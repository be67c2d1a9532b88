// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUAD_H
#define DOTQUAD_H

#include "dotquadexport.h"

#include <QLineEdit>
#include <QString>

QT_BEGIN_NAMESPACE
class QLabel;
QT_END_NAMESPACE
class DotquadPart;

/**
 * A line edit for an IPv4 address, typed into four octet fields.
 *
 * @code
 * auto *address = new Dotquad(this);
 * address->setTextToLineEdit(QStringLiteral("192.168.1.20"));
 * connect(address, &Dotquad::sigTextChanged, this, &Dialog::addressChanged);
 * @endcode
 *
 * The address is the editor's user property, so QDataWidgetMapper, item delegates, QWizard
 * fields and Designer forms read and write it. To them the editor is one widget: it receives
 * FocusIn and FocusOut when focus enters or leaves its fields as a whole, hasFocus() holds while
 * any field has the focus, and hasAcceptableInput() holds while the address is complete or all
 * four fields are empty.
 */
class DOTQUAD_EXPORT Dotquad : public QLineEdit
{
    Q_OBJECT
    /**
     * The address in canonical dotted decimal, or an empty string while it is incomplete.
     * Notified by sigTextChanged().
     */
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY sigTextChanged USER true)

public:
    /** Builds the editor with its four empty octet fields. */
    explicit Dotquad(QWidget *parent = nullptr);
    /** Destroys the editor with its fields; safe while its warning is open. */
    ~Dotquad() override;

    /**
     * @return the address as dotted text, each octet as its field holds it, or "Error"
     * while any field is empty.
     */
    QString getTextFromLineEdit();

    /**
     * Fills the four fields from a dotted address such as 192.168.1.20.
     * @param text a complete address; anything else is ignored silently and changes nothing.
     */
    void setTextToLineEdit(const QString &text);

    /** Empties the four fields. */
    void clearTextInLineEdit();

    /** Gives the first field the keyboard focus and selects its text. */
    void setCurrentFocus();

    /** Replaces the style sheet of the four fields; the frame and the dots keep theirs. */
    void setStyleSheetInLineEdit(const QString &styleSheet);

    /**
     * @return the address in canonical dotted decimal ("010" reads as 10, digits of any script
     * as their values) when each field holds an octet of 0 to 255; otherwise an empty string,
     * never "Error".
     */
    QString address() const;

    /**
     * Sets the address as setTextToLineEdit() does, or empties the four fields.
     * @param address a complete address, or an empty text to clear; anything else is ignored
     * and changes nothing.
     */
    void setAddress(const QString &address);

Q_SIGNALS:
    /** Emitted after every change of any field, with the dotted text of that moment. */
    void sigTextChanged(const QString &text);

private Q_SLOTS:
    void slot_text_Changed(const QString &text);

private:
    void initDotquad();
    void initPartLineEdit();
    void initLayout();

    DotquadPart *partLineEdits[4];
    QLabel *dotLabels[3];
};

#endif // DOTQUAD_H
