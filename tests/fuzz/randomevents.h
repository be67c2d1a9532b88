// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// What the random interaction tests of both front ends send: the keys, the typed characters,
// and the seeded texts a person types, pastes and a host sets.

#ifndef RANDOMEVENTS_H
#define RANDOMEVENTS_H

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTest>

#include <iterator>
#include <utility>

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

const Key navigationKeys[] = {{Qt::Key_Left, Qt::NoModifier, "Left"},
                              {Qt::Key_Right, Qt::NoModifier, "Right"},
                              {Qt::Key_Up, Qt::NoModifier, "Up"},
                              {Qt::Key_Down, Qt::NoModifier, "Down"},
                              {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
                              {Qt::Key_Delete, Qt::NoModifier, "Delete"},
                              {Qt::Key_Home, Qt::NoModifier, "Home"},
                              {Qt::Key_End, Qt::NoModifier, "End"}};

const Key shortcutKeys[] = {{Qt::Key_Tab, Qt::NoModifier, "Tab"},
                            {Qt::Key_Backtab, Qt::ShiftModifier, "Backtab"},
                            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
                            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
                            {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
                            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
                            {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
                            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
                            {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
                            {Qt::Key_Return, Qt::NoModifier, "Return"},
                            {Qt::Key_Enter, Qt::KeypadModifier, "Enter"}};

const Qt::KeyboardModifiers modifierChoices[] = {
        Qt::NoModifier,  Qt::ShiftModifier,  Qt::ControlModifier,
        Qt::AltModifier, Qt::KeypadModifier, Qt::ShiftModifier | Qt::ControlModifier};

// What a person types: ASCII digits most, then marks, letters, other scripts' digits, and
// the group separators, signs and marks of the locales under test.
const char16_t typedChars[] = {u'0',   u'1',   u'2',   u'3',   u'4',   u'5',   u'6',   u'7',
                               u'8',   u'9',   u'0',   u'1',   u'2',   u'5',   u'.',   u'.',
                               u',',   u'-',   u'+',   u' ',   u'a',   u'x',   u'E',   0x0660,
                               0x0662, 0x0665, 0x0669, 0x0966, 0x0969, 0xFF11, 0xFF19, 0x00A0,
                               0x202F, 0x066B, 0x066C, 0x061C, 0x2212, 0xFF0E, 0xFF0C, 0x3002};

// What moves on like ".", as a key's text or an input method's commit.
const char16_t separators[] = {u'.', u',', 0xFF0E, 0xFF0C, 0x3002};

// The key a typed character comes with: its ASCII key, or its upper case code point.
inline Qt::Key keyOf(QChar c)
{
    return c.unicode() < 0x80 ? QTest::asciiToKey(char(c.unicode()))
                              : Qt::Key(c.toUpper().unicode());
}

// The seeded generator and the texts drawn from it; the same seed gives the same texts.
class RandomEvents
{
public:
    explicit RandomEvents(quint32 seed)
        : rng(seed)
    {
    }

    bool chance(int perMille) { return int(rng.bounded(1000)) < perMille; }
    int pick(int count) { return int(rng.bounded(count)); }

    static QString maskText(int prefix)
    {
        const quint32 mask = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
        return QStringLiteral("%1.%2.%3.%4")
                .arg(mask >> 24)
                .arg(mask >> 16 & 0xFF)
                .arg(mask >> 8 & 0xFF)
                .arg(mask & 0xFF);
    }

    QString randomAddress()
    {
        QStringList groups;
        for (int i = 0; i < 4; ++i)
            groups << QString::number(pick(256)).rightJustified(chance(100) ? 3 : 0, u'0');
        return groups.join(QLatin1Char('.'));
    }

    // A netmask's dotted form, now and then with one bit flipped.
    QString randomMask()
    {
        const QStringList octets = maskText(pick(33)).split(QLatin1Char('.'));
        QStringList groups;
        const int flip = chance(300) ? pick(32) : -1;
        for (int i = 0; i < 4; ++i) {
            int value = octets.at(i).toInt();
            if (flip >= 0 && flip / 8 == i)
                value ^= 1 << (flip % 8);
            groups << QString::number(value).rightJustified(chance(100) ? 3 : 0, u'0');
        }
        return groups.join(QLatin1Char('.'));
    }

    QString randomAddressOrMask(bool netmask)
    {
        return netmask && chance(600) ? randomMask() : randomAddress();
    }

    // A host's setFieldRange(): mostly a valid range for a field, some calls the editor must
    // ignore (no field, a minimum above the maximum, a maximum above 255).
    struct RangeCall
    {
        int field;
        int minimum;
        int maximum;
    };
    RangeCall randomRangeCall()
    {
        const int field = chance(50) ? pick(6) - 1 : pick(4);
        int minimum = pick(256);
        int maximum = pick(256);
        if (minimum > maximum && chance(800))
            std::swap(minimum, maximum);
        if (chance(200)) {
            minimum = 0;
            maximum = 255;
        }
        if (chance(50))
            maximum = 256 + pick(10);
        return {field, minimum, maximum};
    }

    QString randomText(int maxLength)
    {
        QString text;
        const int length = pick(maxLength + 1);
        for (int i = 0; i < length; ++i)
            text += QChar(typedChars[pick(int(std::size(typedChars)))]);
        return text;
    }

    // What a person copies from elsewhere: an address, a long run of digits, a number, or
    // anything typed.
    QString clipboardText()
    {
        switch (pick(4)) {
        case 0:
            return randomAddress();
        case 1:
            return QString(5000 + pick(5000), QChar(u'0' + pick(10)));
        case 2:
            return QString::number(pick(1000));
        default:
            return randomText(12);
        }
    }

    // A whole or partial address to paste, with or without blanks around it; an address with
    // a prefix length; a netmask's "/N" or "N".
    QString pastedText(bool netmask)
    {
        QString text;
        const int kind = pick(10);
        if (kind < 2) {
            const int prefix = chance(900) ? pick(33) : 33 + pick(70);
            text = randomAddressOrMask(netmask) + QLatin1Char('/') + QString::number(prefix);
            if (chance(100))
                text = randomAddress() + QStringLiteral("/x");
            else if (chance(100)) // no address: a blank or a sign before the prefix
                text = randomAddress() + (chance(500) ? QStringLiteral("/ ") : QStringLiteral("/-"))
                        + QString::number(pick(40));
        } else if (kind < 3) {
            text = (chance(500) ? QStringLiteral("/") : QString()) + QString::number(pick(40));
        } else if (kind < 6) {
            text = randomAddressOrMask(netmask);
        } else {
            QStringList groups;
            const int count = 2 + pick(2);
            for (int i = 0; i < count; ++i)
                groups << QString::number(pick(256)).rightJustified(chance(100) ? 3 : 0, u'0');
            text = groups.join(QLatin1Char('.'));
        }
        if (chance(200))
            text = QStringLiteral(" \t") + text + QStringLiteral("\n");
        return text;
    }

protected:
    QRandomGenerator rng;
};

#endif // RANDOMEVENTS_H
