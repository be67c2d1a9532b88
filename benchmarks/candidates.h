// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The three ways to take an address that the benchmarks compare: the editor; its floor, the
// same widget tree built by hand with the calls the editor makes; and the usual alternative,
// one line edit with an input mask, checked after typing.

#ifndef CANDIDATES_H
#define CANDIDATES_H

#include <dotquad.h>

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>

enum class Candidate { Editor, Floor, Masked };

// The editor's tree with none of its behaviour: frame, fields, validators, dots, layout, and
// the same string-form connections, ending in empty slots.
class Floor : public QLineEdit
{
    Q_OBJECT

public:
    explicit Floor(QWidget *parent = nullptr)
        : QLineEdit(parent)
    {
        setReadOnly(true);
        for (QLineEdit *&field : fields) {
            field = new QLineEdit(this);
            field->setMaxLength(3);
            field->setFrame(false);
            field->setStyleSheet(QStringLiteral("QLineEdit{border-width:0;border-style:outset}"));
            field->setAlignment(Qt::AlignCenter);
            field->setValidator(new QIntValidator(field));
            connect(field, SIGNAL(textEdited(QString)), this, SLOT(edited(QString)));
        }
        for (QLabel *&label : dots) {
            label = new QLabel(this);
            label->setText(QStringLiteral("."));
            label->setAlignment(Qt::AlignCenter);
        }
        for (int i = 0; i < 3; ++i)
            QWidget::setTabOrder(fields[i], fields[i + 1]);
        for (QLineEdit *field : fields)
            connect(field, SIGNAL(textChanged(QString)), this, SLOT(changed(QString)));
        setStyleSheet(QStringLiteral("QLineEdit{border-width:0.5;border-style:outset}"));
        auto *layout = new QHBoxLayout(this);
        for (int i = 0; i < 3; ++i) {
            layout->addWidget(fields[i]);
            layout->addWidget(dots[i]);
        }
        layout->addWidget(fields[3]);
        layout->setSpacing(0);
        layout->setContentsMargins(1, 1, 2, 1);
        setLayout(layout);
    }

    QString dotted() const
    {
        return QStringLiteral("%1.%2.%3.%4")
                .arg(fields[0]->text(), fields[1]->text(), fields[2]->text(), fields[3]->text());
    }

    void set(const QString &text)
    {
        // QRegExp::exactMatch's pattern: anchored, and D for its \d, a decimal digit of the BMP
        // (\d with Unicode properties alone would take the digits beyond it too); made once,
        // as QRegExp cached its compiled pattern.
        static const QRegularExpression address(
                QRegularExpression::anchoredPattern(
                        QStringLiteral(
                                "((2[0-4]D|25[0-5]|[01]?DD?)\\.){3}(2[0-4]D|25[0-5]|[01]?DD?)")
                                .replace(QLatin1Char('D'),
                                         QStringLiteral("(?![\\x{10000}-\\x{10FFFF}])\\d"))),
                QRegularExpression::UseUnicodePropertiesOption);
        if (!address.match(text).hasMatch())
            return;
        const QStringList octets = text.split(QLatin1Char('.'));
        for (int i = 0; i < 4; ++i)
            fields[i]->setText(octets.at(i));
    }

    QLineEdit *fields[4];
    QLabel *dots[3];

private Q_SLOTS:
    void changed(const QString &) { }
    void edited(const QString &) { }
};

// One line edit with the usual mask; a whole-address check refuses the mask's blanks, so the
// host checks the text once typed, as it would before using it.
class Masked : public QLineEdit
{
public:
    explicit Masked(QWidget *parent = nullptr)
        : QLineEdit(parent)
    {
        setInputMask(QStringLiteral("000.000.000.000;_"));
    }

    static const QRegularExpression &address()
    {
        static const QRegularExpression expression(QStringLiteral(
                "^((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)$"));
        return expression;
    }

    QString checked() const
    {
        const QString address = text();
        return Masked::address().match(address).hasMatch() ? address : QStringLiteral("Error");
    }

    void set(const QString &text)
    {
        if (address().match(text).hasMatch())
            setText(text);
    }
};

inline QWidget *makeCandidate(Candidate candidate, QWidget *parent)
{
    switch (candidate) {
    case Candidate::Editor:
        return new Dotquad(parent);
    case Candidate::Floor:
        return new Floor(parent);
    case Candidate::Masked:
        return new Masked(parent);
    }
    return nullptr;
}

#endif // CANDIDATES_H
