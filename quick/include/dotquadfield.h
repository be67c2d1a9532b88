// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADFIELD_H
#define DOTQUADFIELD_H

#include "dotquadquickexport.h"

#include <QQuickItem>
#include <QString>
#include <qqml.h>

#include <memory>

class DotquadFieldPrivate;

/**
 * An IPv4 address field for Qt Quick: four octet inputs and three dots that look like one text
 * field of the application's Qt Quick Controls style, with the widget's rules, checks and texts.
 * The QML type DotquadField of the module Dotquad.
 *
 * @code
 * import Dotquad 1.0
 *
 * DotquadField {
 *     address: "192.168.1.20"
 *     onAddressChanged: function(address) { console.log(address) }
 * }
 * @endcode
 *
 * Focus given to the field, by forceActiveFocus(), `focus: true`, Tab or a click on its frame,
 * enters at the first octet; Backtab enters at the last, a click on an octet at that octet, and
 * focus that returns with the window to the octet that had it. Tab and Backtab move between the
 * octets, then leave the field; `activeFocusOnTab: false` takes the field out of the Tab chain.
 * A slot of addressChanged, octetRejected, prefixPasted, editingFinished or accepted may delete
 * the field; textChanged follows each octet's own change inside Qt's text input code, where a
 * slot deletes it with deleteLater() only, as for any TextInput's textChanged.
 */
class DOTQUADQUICK_EXPORT DotquadField : public QQuickItem
{
    Q_OBJECT
    // For the tools that describe the module's types; the plugin registers it.
    QML_NAMED_ELEMENT(DotquadField)
    /** The address in canonical dotted decimal, or "" while it is incomplete; written as
     * setAddress(), except that writing the value it holds changes nothing: "" written back by
     * a binding while the person types keeps the octets. */
    Q_PROPERTY(QString address READ address WRITE writeAddress NOTIFY addressChanged)
    /** The dotted text of the four fields as they stand, empty ones included. */
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    /** Whether the address is complete or all four fields are empty. */
    Q_PROPERTY(bool acceptableInput READ hasAcceptableInput NOTIFY acceptableInputChanged)
    /** Whether the field holds a host address or a netmask; AddressMode by default. */
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    /** The leading ones of a contiguous mask, 0 to 32, or -1; written as a mask, and as the
     * address, its value changes nothing. */
    Q_PROPERTY(int prefixLength READ prefixLength WRITE writePrefixLength
                       NOTIFY prefixLengthChanged)
    /** The address as a number in host byte order, 0 while incomplete; a QML number, exact for
     * every address, since QML has no unsigned type. As the address, its value written changes
     * nothing: 0 keeps an incomplete address. */
    Q_PROPERTY(double ipv4Address READ ipv4AddressNumber WRITE setIPv4AddressNumber
                       NOTIFY ipv4AddressChanged)
    /** Whether the person can only select and copy; false by default. */
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    /** How a refused octet is told to the person; ToolTipWarning by default. */
    Q_PROPERTY(WarningStyle warningStyle READ warningStyle WRITE setWarningStyle
                       NOTIFY warningStyleChanged)

public:
    /**
     * What the four octets stand for; the widget's values. Of type int, since QML may write any
     * number to the property, which the setter then ignores.
     */
    enum Mode : int {
        AddressMode, ///< Any address, each octet 0 to 255 (or its field's range).
        NetmaskMode ///< A contiguous netmask: ones, then zeros.
    };
    Q_ENUM(Mode)

    /** How a refused octet is told to the person; the widget's values; of type int, as Mode. */
    enum WarningStyle : int {
        DialogWarning, ///< A modal dialog titled "Error", then the replacement.
        ToolTipWarning, ///< The replacement at once, selected, and the warning as a tool tip.
        NoWarning ///< The replacement only; the host tells the person, from octetRejected().
    };
    Q_ENUM(WarningStyle)

    explicit DotquadField(QQuickItem *parent = nullptr);
    ~DotquadField() override;

    QString address() const;
    /** Fills the fields from a complete address that the mode and ranges take, or empties them
     * for ""; anything else is ignored. */
    void setAddress(const QString &address);
    QString text() const;
    bool hasAcceptableInput() const;

    Mode mode() const;
    /** Invalid values are ignored. */
    void setMode(Mode mode);
    int prefixLength() const;
    /** Sets the mask of `prefixLength` (0 to 32) leading ones; other values are ignored. */
    void setPrefixLength(int prefixLength);
    quint32 toIPv4Address(bool *ok = nullptr) const;
    /** Ignored where the mode or a field's range refuses the address. */
    void setIPv4Address(quint32 address);
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    WarningStyle warningStyle() const;
    /** Invalid values are ignored. */
    void setWarningStyle(WarningStyle style);

    /** Limits field `field` (0 to 3) to `minimum`..`maximum`; an invalid call is ignored. */
    Q_INVOKABLE void setFieldRange(int field, int minimum, int maximum);
    /** @return the lowest value of field `field`, or -1 for no field. */
    Q_INVOKABLE int fieldMinimum(int field) const;
    /** @return the highest value of field `field`, or -1 for no field. */
    Q_INVOKABLE int fieldMaximum(int field) const;
    /** Empties the four fields. */
    Q_INVOKABLE void clear();
    /** Pastes the clipboard into the focused field (field 0 without focus), as Ctrl+V does. */
    Q_INVOKABLE void paste();
    /** Copies the selected text, or with nothing selected the address, as Ctrl+C does. */
    Q_INVOKABLE void copy();
    /** Selects the text of the focused field (field 0 without focus). */
    Q_INVOKABLE void selectAll();

Q_SIGNALS:
    /** Once per change of the address, after the fields have settled. */
    void addressChanged(const QString &address);
    /** After every change of any octet, with the dotted text of that moment. */
    void textChanged(const QString &text);
    void acceptableInputChanged();
    void modeChanged(DotquadField::Mode mode);
    void prefixLengthChanged();
    void ipv4AddressChanged();
    void readOnlyChanged(bool readOnly);
    void warningStyleChanged(DotquadField::WarningStyle style);
    /** A field's check refused `text`, before any warning; `message` is the warning's text. */
    void octetRejected(int field, const QString &text, const QString &message);
    /** A pasted "a.b.c.d/N" filled the fields; N is `prefixLength`. */
    void prefixPasted(int prefixLength);
    /** Focus left the field after a change, or Return was pressed, with acceptable input. */
    void editingFinished();
    /** Return was pressed with an acceptable address. */
    void accepted();

protected:
    void componentComplete() override;

private:
    double ipv4AddressNumber() const;
    // Ignored for a number that is no 32-bit address.
    void setIPv4AddressNumber(double address);
    // The properties' writers: as the setters, but the value a property reads changes nothing.
    Q_DECL_HIDDEN void writeAddress(const QString &address);
    Q_DECL_HIDDEN void writePrefixLength(int prefixLength);

    friend class DotquadFieldPrivate;
    friend class FieldView;
    std::unique_ptr<DotquadFieldPrivate> d;
};

#endif // DOTQUADFIELD_H
