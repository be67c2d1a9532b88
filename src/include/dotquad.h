// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUAD_H
#define DOTQUAD_H

#include "dotquadexport.h"

#include <QLineEdit>
#include <QString>

QT_BEGIN_NAMESPACE
class QHostAddress;
class QLabel;
QT_END_NAMESPACE
class DotquadPart;

/**
 * A line edit for an IPv4 address, typed into four octet fields.
 *
 * @code
 * auto *address = new Dotquad(this);
 * address->setAddress(QStringLiteral("192.168.1.20"));
 * connect(address, &Dotquad::addressChanged, this, [](const QString &address) {
 *     qDebug() << address; // "192.168.1.20", or "" while a field is empty
 * });
 * const QString now = address->address();
 * @endcode
 *
 * The address is the editor's user property, so QDataWidgetMapper, item delegates, QWizard
 * fields and Designer forms read and write it. To them the editor is one widget: it receives
 * FocusIn and FocusOut when focus enters or leaves its fields as a whole, hasFocus() holds while
 * any field has the focus, and hasAcceptableInput() holds while the address is complete or all
 * four fields are empty.
 *
 * A slot of addressChanged(), octetRejected(), prefixPasted() or editingFinished() may delete
 * the editor or its window. sigTextChanged() comes from inside the field's own text handling
 * while the person types: delete the editor from there with deleteLater(), as from any
 * QLineEdit's textChanged().
 */
class DOTQUAD_EXPORT Dotquad : public QLineEdit
{
    Q_OBJECT
    /**
     * The address in canonical dotted decimal, or an empty string while it is incomplete.
     * Notified by addressChanged(). Written as setAddress(), except that writing the value it
     * holds changes nothing: QDataWidgetMapper or a binding that writes back the "" of an
     * incomplete address keeps what the person typed. @since 1.1
     */
    Q_PROPERTY(QString address READ address WRITE writeAddress NOTIFY addressChanged USER true)
    /** Whether the editor holds a host address or a netmask; AddressMode by default. @since 1.2 */
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    /** How a refused octet is told to the person; DialogWarning by default. @since 1.2 */
    Q_PROPERTY(WarningStyle warningStyle READ warningStyle WRITE setWarningStyle NOTIFY
                       warningStyleChanged)
    /** Whether the person can only read and copy the address; false by default. @since 1.2 */
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly NOTIFY readOnlyChanged)

public:
    /** What the four octets stand for. @since 1.2 */
    enum Mode {
        AddressMode, ///< Any address, each octet 0 to 255 (or its field's range).
        NetmaskMode ///< A contiguous netmask: ones, then zeros, such as 255.255.255.0.
    };
    Q_ENUM(Mode)

    /** How the fields tell the person that an octet was refused and replaced. @since 1.2 */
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

    /** @name The address */
    ///@{

    /**
     * @return the address in canonical dotted decimal ("010" reads as 10, digits of any script
     * as their values) when each field holds an octet its mode and range take; otherwise an
     * empty string, never "Error".
     * @since 1.1
     */
    QString address() const;

    /**
     * Sets the address as setTextToLineEdit() does, or empties the four fields.
     * @param address a complete address, or an empty text to clear; anything else is ignored
     * and changes nothing.
     * @since 1.1
     */
    void setAddress(const QString &address);

    /**
     * @return the address as a number in host byte order (192.168.1.20 is 0xC0A80114), or 0
     * while address() is empty.
     * @param ok if given, set to whether address() is non-empty.
     * @since 1.2
     */
    quint32 toIPv4Address(bool *ok = nullptr) const;

    /**
     * Sets the address from a number in host byte order, as setTextToLineEdit() does with its
     * dotted form: ignored where the mode or a field's range refuses it.
     * @since 1.2
     */
    void setIPv4Address(quint32 address);

    /**
     * @return the address as a QHostAddress, or a null one while address() is empty.
     * @since 1.4
     */
    QHostAddress hostAddress() const;

    /**
     * Sets the address as setIPv4Address() does; a host address that is not IPv4 (IPv6, an
     * IPv4-mapped IPv6 address included, or null) is ignored.
     * @since 1.4
     */
    void setHostAddress(const QHostAddress &address);
    ///@}

    /** @name Network forms */
    ///@{

    /** @return what the octets stand for, AddressMode unless setMode() said otherwise.
     * @since 1.2 */
    Mode mode() const;

    /**
     * Makes the editor hold an address or a netmask; the fields keep their texts, and
     * address(), hasAcceptableInput() and the checks of typed octets follow the new mode at once.
     * @param mode in NetmaskMode a field refuses an octet that no contiguous mask has, and
     * address() is empty unless the fields hold a contiguous mask; a value that is no Mode is
     * ignored.
     * @since 1.2
     */
    void setMode(Mode mode);

    /**
     * @return the number of leading ones, 0 to 32, while address() is a contiguous mask (in
     * either mode); -1 otherwise.
     * @since 1.2
     */
    int prefixLength() const;

    /**
     * Sets the fields to the mask of `prefixLength` leading ones, as setTextToLineEdit() would.
     * @param prefixLength 0 to 32 (24 gives 255.255.255.0); any other value is ignored.
     * @since 1.2
     */
    void setPrefixLength(int prefixLength);

    /**
     * Limits the values field `field` takes: a typed value outside the range is refused with a
     * warning and replaced by the nearer bound, and the setter and pastes ignore an address
     * with an octet outside it. Texts already in the field stay.
     * @param field 0 to 3, left to right.
     * @param minimum the lowest value, at least 0.
     * @param maximum the highest value, at most 255 and not below `minimum`; any other call is
     * ignored, and 0 to 255 restores the default.
     * @since 1.2
     */
    void setFieldRange(int field, int minimum, int maximum);

    /** @return the lowest value field `field` (0 to 3) takes, 0 by default; -1 for another field.
     * @since 1.2 */
    int fieldMinimum(int field) const;

    /** @return the highest value field `field` (0 to 3) takes, 255 by default; -1 for another
     * field. @since 1.2 */
    int fieldMaximum(int field) const;
    ///@}

    /** @name Feedback and read-only display */
    ///@{

    /** @return how a refused octet is told to the person. @since 1.2 */
    WarningStyle warningStyle() const;

    /**
     * Sets how a refused octet is told to the person; octetRejected() comes in every style.
     * A value that is no WarningStyle is ignored.
     * @since 1.2
     */
    void setWarningStyle(WarningStyle style);

    /**
     * @return whether the fields are read-only. Called through a QLineEdit pointer, the
     * frame's own, which is always read-only, answers instead.
     * @since 1.2
     */
    bool isReadOnly() const;

    /**
     * Makes the four fields read-only or editable: read-only, they take the focus, select and
     * copy, but nothing the person or assistive technology does changes them; host calls still
     * do. Called through a QLineEdit pointer, it reaches only the frame, which stays read-only.
     * @since 1.2
     */
    void setReadOnly(bool readOnly);
    ///@}

    /**
     * @return the least size that shows every octet whole, "255.255.255.255" in the editor's
     * font with its frame: a layout squeezes the editor no further.
     * @since 1.3.1
     */
    QSize minimumSizeHint() const override;

    /** @name Kept from 1.0 */
    ///@{

    /**
     * @return the address as dotted text, each octet as its field holds it, or "Error"
     * while any field is empty.
     */
    QString getTextFromLineEdit();

    /**
     * Fills the four fields from a dotted address such as 192.168.1.20: four octets of one to
     * three digits, separated by single dots, with nothing around them. Pastes take looser text
     * (blanks, other separators, a prefix length).
     * @param text a complete address that the mode and the ranges take; anything else is
     * ignored silently and changes nothing.
     */
    void setTextToLineEdit(const QString &text);

    /** Empties the four fields. */
    void clearTextInLineEdit();

    /** Gives the first field the keyboard focus and selects its text. */
    void setCurrentFocus();

    /** Replaces the style sheet of the four fields; the frame and the dots keep theirs. */
    void setStyleSheetInLineEdit(const QString &styleSheet);
    ///@}

Q_SIGNALS:
    /** Emitted after every change of any field, with the dotted text of that moment. */
    void sigTextChanged(const QString &text);

    /**
     * Emitted after a pasted "a.b.c.d/N" has filled the fields with a.b.c.d and their address
     * has been reported; connect it to a netmask editor's setPrefixLength(). A slot may delete
     * the editor.
     * @param prefixLength N, 0 to 32.
     * @since 1.2
     */
    void prefixPasted(int prefixLength);

    /**
     * Emitted when an entry is refused, before any warning is shown; a slot may delete the
     * editor.
     * @param field the field, 0 to 3, left to right
     * @param text the refused text as typed
     * @param message the translated warning the box shows
     * @since 1.2
     */
    void octetRejected(int field, const QString &text, const QString &message);

    /**
     * Emitted once whenever address() takes a new value, after all fields have settled: once
     * per host call or paste that changes it, and as typing completes or changes it, after the
     * check of a completed octet. A slot may delete the editor.
     * @since 1.2
     */
    void addressChanged(const QString &address);

    /** Emitted when mode() takes a new value. @since 1.3 */
    void modeChanged(Dotquad::Mode mode);

    /** Emitted when warningStyle() takes a new value. @since 1.3 */
    void warningStyleChanged(Dotquad::WarningStyle style);

    /** Emitted when isReadOnly() takes a new value. @since 1.3 */
    void readOnlyChanged(bool readOnly);

private Q_SLOTS:
    void slot_text_Changed(const QString &text);

private:
    friend class DotquadPrivate;

    // The address property's writer; hidden, as it is no call of the API.
    Q_DECL_HIDDEN void writeAddress(const QString &address);

    void initDotquad();
    void initPartLineEdit();
    void initLayout();

    DotquadPart *partLineEdits[4];
    QLabel *dotLabels[3];
};

#endif // DOTQUAD_H
