// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUAD6FIELD_H
#define DOTQUAD6FIELD_H

#include "dotquadquickexport.h"

#include <QQuickItem>
#include <QString>
#include <qqml.h>

#include <memory>

class Dotquad6FieldPrivate;

/**
 * An IPv6 address field for Qt Quick: eight group inputs of up to four hex digits and seven
 * ":" that look like one text field of the application's Qt Quick Controls style, with the
 * rules, keys and texts of the widget Dotquad6. The QML type Dotquad6Field of the module
 * Dotquad.
 *
 * @code
 * import Dotquad 1.0
 *
 * Dotquad6Field {
 *     address: "2001:db8::1"
 *     onAddressChanged: function(address) { console.log(address) }
 * }
 * @endcode
 *
 * The keys are read as the text they spell: "fe80::1" typed gives fe80 0 0 0 0 0 0 1, the groups
 * after "::" filling from the right. A paste is taken whole or not at all, in any form the
 * address is written in, in brackets, with a port, a prefix length or a zone index. Focus, Tab,
 * read-only and the warnings are DotquadField's. Unlike DotquadField there is no mode, no
 * prefixLength and there are no ranges: any eight groups are an address, and no typed group is
 * ever refused. A slot of addressChanged, groupRejected, prefixPasted, zonePasted,
 * editingFinished or accepted may delete the field; textChanged follows each group's own change
 * inside Qt's text input code, where a slot deletes it with deleteLater() only.
 *
 * @since 1.4
 */
class DOTQUADQUICK_EXPORT Dotquad6Field : public QQuickItem
{
    Q_OBJECT
    // For the tools that describe the module's types; the plugin registers it.
    QML_NAMED_ELEMENT(Dotquad6Field)
    /** The address as RFC 5952 writes it, or "" while a group is empty; written as
     * setAddress(), except that writing the value it holds changes nothing. */
    Q_PROPERTY(QString address READ address WRITE writeAddress NOTIFY addressChanged)
    /** The eight groups as they stand, joined by ":", empty ones included. */
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    /** Whether the address is complete or all eight groups are empty. */
    Q_PROPERTY(bool acceptableInput READ hasAcceptableInput NOTIFY acceptableInputChanged)
    /** Whether the person can only select and copy; false by default. */
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    /** How a refused paste is told to the person; ToolTipWarning by default. */
    Q_PROPERTY(WarningStyle warningStyle READ warningStyle WRITE setWarningStyle NOTIFY
                       warningStyleChanged)

public:
    /** How a refused paste is told to the person; DotquadField's values, of type int. */
    enum WarningStyle : int {
        DialogWarning, ///< A modal dialog titled "Error".
        ToolTipWarning, ///< A tool tip under the group.
        NoWarning ///< Nothing; the host tells the person, from groupRejected().
    };
    Q_ENUM(WarningStyle)

    explicit Dotquad6Field(QQuickItem *parent = nullptr);
    ~Dotquad6Field() override;

    QString address() const;
    /** Fills the groups from any form of RFC 4291 (full, leading zeros, "::", a dotted IPv4
     * tail) with blanks around it, or empties them for ""; anything else is ignored. */
    void setAddress(const QString &address);
    QString text() const;
    bool hasAcceptableInput() const;
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    WarningStyle warningStyle() const;
    /** Invalid values are ignored. */
    void setWarningStyle(WarningStyle style);

    /** Empties the eight groups. */
    Q_INVOKABLE void clear();
    /** Pastes the clipboard into the focused group (group 0 without focus), as Ctrl+V does. */
    Q_INVOKABLE void paste();
    /** Copies the selected text, or with nothing selected the address, as Ctrl+C does. */
    Q_INVOKABLE void copy();
    /** Selects the text of the focused group (group 0 without focus). */
    Q_INVOKABLE void selectAll();

Q_SIGNALS:
    /** Once per change of the address, after the groups have settled. */
    void addressChanged(const QString &address);
    /** After every change of any group, with the joined text of that moment. */
    void textChanged(const QString &text);
    void acceptableInputChanged();
    void readOnlyChanged(bool readOnly);
    void warningStyleChanged(Dotquad6Field::WarningStyle style);
    /** A pasted text was refused, before any warning: `group` (0 to 7) took the paste, `text`
     * is the refused address or prefix length as written, `message` the warning's text. */
    void groupRejected(int group, const QString &text, const QString &message);
    /** A pasted "address/N" filled the groups; N is 0 to 128. */
    void prefixPasted(int prefixLength);
    /** A pasted "address%zone" filled the groups; the zone is not kept. */
    void zonePasted(const QString &zone);
    /** Focus left the field after a change, or Return was pressed, with acceptable input. */
    void editingFinished();
    /** Return was pressed with an acceptable address. */
    void accepted();

protected:
    void componentComplete() override;

private:
    Q_DECL_HIDDEN void writeAddress(const QString &address);

    friend class Dotquad6FieldPrivate;
    friend class FieldView;
    std::unique_ptr<Dotquad6FieldPrivate> d;
};

#endif // DOTQUAD6FIELD_H
