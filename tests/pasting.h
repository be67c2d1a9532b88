// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

// The ways a person hands a text to a field, and the context menu they use.

#ifndef PASTING_H
#define PASTING_H

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace {

// Delivers a text to a QLineEdit through the route a user would take: shortcut, context menu,
// middle button or drag and drop. pasteText picks the route from a Way, and the menu route finds
// its action by label and clicks it. The clipboard routes overwrite the application's clipboard or
// selection and leave it so.
enum Way { CtrlV, ShiftInsert, MenuPaste, MiddleButton, Drop };

const struct
{
    Way way;
    const char *name;
} ways[] = {{CtrlV, "Ctrl+V"},
            {ShiftInsert, "Shift+Insert"},
            {MenuPaste, "menu Paste"},
            {MiddleButton, "middle button"},
            {Drop, "drop"}};

// Gives null when no popup is active after the event, or when the active one is not a QMenu.
inline QMenu *openContextMenu(QWidget *field)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Matching the start of the label lets a shortcut follow it, as in "&Paste\tCtrl+V". The "&" of
// the mnemonic counts, the first match wins, and null means none.
inline QAction *actionNamed(QMenu *menu, const QString &prefix)
{
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(prefix))
            return action;
    }
    return nullptr;
}

inline void clickAction(QMenu *menu, QAction *action)
{
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
}

// Hands `text` to `field` the way `way` does, as a person would.
inline bool pasteText(Way way, QLineEdit *field, const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (way) {
    case CtrlV:
        clipboard->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        return true;
    case ShiftInsert:
        clipboard->setText(text);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        return true;
    case MenuPaste: {
        clipboard->setText(text);
        QMenu *menu = openContextMenu(field);
        // The click below is aimed at the action's place in the menu, so the menu must be on
        // screen first.
        if (!menu || !QTest::qWaitForWindowExposed(menu))
            return false;
        QAction *paste = actionNamed(menu, QStringLiteral("&Paste"));
        if (!paste || !paste->isEnabled())
            return false;
        clickAction(menu, paste);
        QTest::qWait(10); // the paste runs once the menu is done
        return true;
    }
    case MiddleButton:
        // A middle click pastes the selection, not the clipboard that Ctrl+V reads.
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(field, Qt::MiddleButton, Qt::NoModifier, field->rect().center());
        return true;
    case Drop: {
        // The three events only point at this data, so it must outlive them all.
        QMimeData data;
        data.setText(text);
        const QPoint at = field->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        // A refused enter ends the drag, so no move or drop follows.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        // A text the editor takes nothing of is not accepted (tst_clipboard checks which).
        return true;
    }
    }
    return false;
}

} // namespace

#endif // PASTING_H
