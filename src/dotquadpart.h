// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef DOTQUADPART_H
#define DOTQUADPART_H

#include <QLineEdit>
#include <QString>

// One octet of the address. Internal: the editor creates four and links each to its neighbours.
class DotquadPart : public QLineEdit
{
    Q_OBJECT

public:
    explicit DotquadPart(QWidget *parent = nullptr);

    void setPrevLineEdit(DotquadPart *lineEdit);
    void setNextLineEdit(DotquadPart *lineEdit);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private Q_SLOTS:
    void slot_text_Edited(const QString &text);

private:
    void initDotquadPart();
    void moveToPrev();
    void moveToNext();
    void completeEntry(const QString &entry);
    void warnOutOfRange(int value);

    DotquadPart *prevLineEdit;
    DotquadPart *nextLineEdit;
    // Set while QLineEdit handles a key, so that an entry completed by that key is checked
    // once the toolkit is done with it (see slot_text_Edited).
    bool handlingKey = false;
    QString pendingEntry;
};

#endif // DOTQUADPART_H
