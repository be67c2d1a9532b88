// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUAD6_H
#define DOTQUAD6_H

#include "dotquadexport.h"

#include <QLineEdit>
#include <QString>

QT_BEGIN_NAMESPACE
class QHostAddress;
QT_END_NAMESPACE
class Dotquad6Private;

/**
 * A line edit for an IPv6 address, typed into eight group fields of up to four hex digits.
 *
 * @code
 * auto *address = new Dotquad6(this);
 * address->setAddress(QStringLiteral("2001:DB8:0:0:0:0:0:1"));
 * address->address(); // "2001:db8::1"
 * @endcode
 *
 * Built like Dotquad: a frame holding the fields and their ":" labels, one widget to
 * QDataWidgetMapper, item delegates and forms, whose user property is the address. The keys are
 * read as the text they spell: "fe80::1" typed gives fe80 0 0 0 0 0 0 1, the groups after "::"
 * filling from the right (the README tells the details). A paste or a drop is taken whole or not
 * at all, in any form the address is written in, in brackets, with a port, a prefix length or a
 * zone index.
 *
 * Unlike Dotquad there is no mode and there are no ranges: any eight groups are an address, and
 * no typed group is ever refused or replaced. A slot of addressChanged(), groupRejected(),
 * prefixPasted() or zonePasted() may delete the editor; textChanged() may come from inside a
 * field's own text handling (Delete, undo), so delete it from there with deleteLater().
 *
 * @since 1.4
 */
class DOTQUAD_EXPORT Dotquad6 : public QLineEdit
{
    Q_OBJECT
    /**
     * The address as RFC 5952 writes it (lower case, no leading zeros, "::" for the longest run
     * of zero groups), or an empty string while a group is empty. Written as setAddress(),
     * except that writing the value it holds changes nothing.
     */
    Q_PROPERTY(QString address READ address WRITE writeAddress NOTIFY addressChanged USER true)
    /** The eight groups as they stand, joined by ":". */
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    /** How a refused paste is told to the person; DialogWarning by default. */
    Q_PROPERTY(WarningStyle warningStyle READ warningStyle WRITE setWarningStyle NOTIFY
                       warningStyleChanged)
    /** Whether the person can only read and copy the address; false by default. */
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly NOTIFY readOnlyChanged)

public:
    /** How a refused paste is told to the person, as in Dotquad. */
    enum WarningStyle {
        DialogWarning, ///< A modal warning box.
        ToolTipWarning, ///< A tool tip under the field.
        NoWarning ///< Nothing; the host tells the person, from groupRejected().
    };
    Q_ENUM(WarningStyle)

    /** Builds the editor with its eight empty group fields. */
    explicit Dotquad6(QWidget *parent = nullptr);
    /** Destroys the editor with its fields; safe while its warning is open. */
    ~Dotquad6() override;

    /** @return the canonical address, or an empty string while a group is empty. */
    QString address() const;
    /**
     * Sets the address, or empties the eight fields.
     * @param address any form of RFC 4291 (full, leading zeros, "::", a dotted IPv4 tail), with
     * blanks around it, or an empty text to clear; anything else is ignored.
     */
    void setAddress(const QString &address);

    /** @return the address, or a null QHostAddress while address() is empty. */
    QHostAddress hostAddress() const;
    /** Sets the address; an IPv4 or null address is ignored, and a scope id is not kept. */
    void setHostAddress(const QHostAddress &address);

    /** @return the eight groups as they stand, joined by ":"; ":::::::" while all are empty. */
    QString text() const;

    /** @return how a refused paste is told to the person. */
    WarningStyle warningStyle() const;
    /** Sets how a refused paste is told; a value that is no WarningStyle is ignored. */
    void setWarningStyle(WarningStyle style);

    /** @return whether the fields are read-only. */
    bool isReadOnly() const;
    /** Makes the eight fields read-only or editable, as Dotquad::setReadOnly() does. */
    void setReadOnly(bool readOnly);

    /** Gives the first field the keyboard focus and selects its text. */
    void setCurrentFocus();

    /** @return the size that shows ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff whole. */
    QSize sizeHint() const override;
    /** @return the same: a layout squeezes the editor no further. */
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /** Empties the eight fields. */
    void clear();

Q_SIGNALS:
    /** Emitted after every change of any group, with text() of that moment. */
    void textChanged(const QString &text);
    /** Emitted once whenever address() takes a new value. */
    void addressChanged(const QString &address);
    /** Emitted after a pasted "address/N" has filled the fields; N is 0 to 128. */
    void prefixPasted(int prefixLength);
    /** Emitted after a pasted "address%zone" has filled the fields; the zone is not kept. */
    void zonePasted(const QString &zone);
    /**
     * Emitted when a pasted or dropped text is refused, before any warning is shown.
     * @param group the field, 0 to 7, that took the paste
     * @param text the refused address or prefix length as written
     * @param message the translated warning
     */
    void groupRejected(int group, const QString &text, const QString &message);
    /** Emitted when warningStyle() takes a new value. */
    void warningStyleChanged(Dotquad6::WarningStyle style);
    /** Emitted when isReadOnly() takes a new value. */
    void readOnlyChanged(bool readOnly);

private:
    friend class Dotquad6Private;

    Q_DECL_HIDDEN void writeAddress(const QString &address);

    Dotquad6Private *const d;
};

#endif // DOTQUAD6_H
