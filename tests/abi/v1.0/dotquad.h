// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUAD_H
#define DOTQUAD_H

#include <QLineEdit>
#include <QString>

#if defined(DOTQUAD_LIBRARY)
#define DOTQUAD_EXPORT Q_DECL_EXPORT
#else
#define DOTQUAD_EXPORT Q_DECL_IMPORT
#endif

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
 */
class DOTQUAD_EXPORT Dotquad : public QLineEdit
{
    Q_OBJECT

public:
    /** Builds the editor with its four empty octet fields. */
    explicit Dotquad(QWidget *parent = nullptr);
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
