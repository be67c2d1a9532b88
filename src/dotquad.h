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
     * Notified by addressChanged().
     */
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged USER true)
    /** How a refused octet is told to the person; DialogWarning by default. */
    Q_PROPERTY(WarningStyle warningStyle READ warningStyle WRITE setWarningStyle)
    /** Whether the person can only read and copy the address; false by default. */
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)

public:
    /** How the fields tell the person that an octet was refused and replaced. */
    enum WarningStyle {
        DialogWarning, ///< A modal warning box, then the replacement.
        ToolTipWarning, ///< The replacement at once, selected, and the warning as a tool tip.
        NoWarning ///< The replacement only; the host tells the person, from octetRejected().
    };
    Q_ENUM(WarningStyle)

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

    /** @return how a refused octet is told to the person. */
    WarningStyle warningStyle() const;

    /** Sets how a refused octet is told to the person; octetRejected() comes in every style. */
    void setWarningStyle(WarningStyle style);

    /**
     * @return whether the fields are read-only. Called through a QLineEdit pointer, the
     * frame's own, which is always read-only, answers instead.
     */
    bool isReadOnly() const;

    /**
     * Makes the four fields read-only or editable: read-only, they take the focus, select and
     * copy, but nothing the person does changes them; host calls still do. Called through a
     * QLineEdit pointer, it reaches only the frame, which stays read-only.
     */
    void setReadOnly(bool readOnly);

Q_SIGNALS:
    /** Emitted after every change of any field, with the dotted text of that moment. */
    void sigTextChanged(const QString &text);

    /**
     * Emitted when a field's completion check refuses an entry, before any warning is shown;
     * a slot may delete the editor.
     * @param field the field, 0 to 3, left to right
     * @param text the refused text as typed
     * @param message the translated warning the box shows
     */
    void octetRejected(int field, const QString &text, const QString &message);

    /**
     * Emitted once whenever address() takes a new value, after all fields have settled: once
     * per host call or paste that changes it, and as typing completes or changes it.
     */
    void addressChanged(const QString &address);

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
