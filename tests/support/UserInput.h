#pragma once

// The user's hand in a window's controls: typing, clicking, choosing and
// answering as the user does, so that the window gets the events and signals
// of a real use. Controls are found with findControl or shownControl
// (support/FindControl.h); a null control, already reported as missing there,
// is passed over.
#include "support/FindControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

// Types `keys` into `control` one key at a time: "\n" is the Return key, "\t"
// the Tab key, and a letter beyond ASCII arrives as the text of a key the
// keyboard has no code for.
inline void typeKeys(QWidget* control, const QString& keys)
{
    if (!control)
        return;
    for (const QChar key : keys) {
        if (key == u'\n')
            QTest::keyClick(control, Qt::Key_Return);
        else if (key == u'\t')
            QTest::keyClick(control, Qt::Key_Tab);
        else if (key.unicode() < 0x80)
            QTest::keyClick(control, char(key.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(key), Qt::NoModifier);
    }
}

// Replaces the text of a line edit or a text editor by typing: all of it
// selected, erased with Backspace, then `keys` typed. The focus stays where it was.
inline void retype(QWidget* edit, const QString& keys)
{
    if (!edit)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->selectAll();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(edit))
        text->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeKeys(edit, keys);
}
// The same for the line edit `name` of `window`.
inline void retype(const QObject* window, const char* name, const QString& keys)
{
    retype(findControl<QLineEdit>(window, name), keys);
}

// A click into the edit (it takes the focus), then its text replaced by typing.
inline void focusAndRetype(QWidget* edit, const QString& keys)
{
    if (!edit)
        return;
    edit->setFocus();
    retype(edit, keys);
}
// The same for the line edit `name` of `window`.
inline void focusAndRetype(const QObject* window, const char* name, const QString& keys)
{
    focusAndRetype(findControl<QLineEdit>(window, name), keys);
}

// Chooses the item at `index` as a click in the combo's list does: it becomes
// the current item and the combo says it was activated.
inline void chooseItem(QComboBox* combo, int index)
{
    if (!combo)
        return;
    if (index < 0 || index >= combo->count()) {
        ADD_FAILURE() << combo->objectName().toStdString() << " has no item " << index;
        return;
    }
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}
// The same for the combo `name` of `window`.
inline void chooseItem(const QObject* window, const char* name, int index)
{
    chooseItem(findControl<QComboBox>(window, name), index);
}

// Clicks `button`.
inline void clickButton(QAbstractButton* button)
{
    if (button)
        button->click();
}
// Clicks the button `name` of `window`.
inline void clickButton(const QObject* window, const char* name)
{
    clickButton(findControl<QAbstractButton>(window, name));
}

// Chooses the menu item or command `name` of `window`.
inline void triggerAction(const QObject* window, const char* name)
{
    if (auto* action = findControl<QAction>(window, name))
        action->trigger();
}

// Presses the left mouse button at `point` of `widget`, which must be shown.
inline void pressMouseOn(QWidget* widget, QPoint point)
{
    if (!widget)
        return;
    if (!widget->isVisible()) {
        ADD_FAILURE() << widget->objectName().toStdString() << " is not shown";
        return;
    }
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, point);
}

// Selects, as a click on it does, the child at `child` of the tree's first
// top-level item, or with -1 that item itself.
inline void selectTreeItem(QTreeWidget* tree, int child)
{
    if (!tree)
        return;
    QTreeWidgetItem* root = tree->topLevelItem(0);
    tree->setCurrentItem(child < 0 ? root : root->child(child));
}
// The same for the tree `name` of `window`.
inline void selectTreeItem(const QObject* window, const char* name, int child)
{
    selectTreeItem(findControl<QTreeWidget>(window, name), child);
}

// The captions of the children of the tree's first top-level item, in order.
inline QStringList treeItemTexts(const QTreeWidget* tree)
{
    QStringList texts;
    if (!tree)
        return texts;
    const QTreeWidgetItem* root = tree->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i)
        texts << root->child(i)->text(0);
    return texts;
}
// The same for the tree `name` of `window`.
inline QStringList treeItemTexts(const QObject* window, const char* name)
{
    return treeItemTexts(findControl<QTreeWidget>(window, name));
}

// The message box `window` shows without blocking under `name`, or null.
inline QMessageBox* messageBoxNamed(const QObject* window, const QString& name)
{
    return window->findChild<QMessageBox*>(name);
}
inline QMessageBox* messageBoxNamed(const QObject* window, const char* name)
{
    return messageBoxNamed(window, QString::fromLatin1(name));
}

// Answers a message box with its button `buttonName`.
inline void answerMessageBox(QMessageBox* box, const char* buttonName)
{
    if (!box) {
        ADD_FAILURE() << "no message box to answer with " << buttonName;
        return;
    }
    clickButton(box, buttonName);
}

// Removes every message box `window` shows, so that the next step finds none.
inline void deleteMessageBoxes(const QObject* window)
{
    for (QMessageBox* box : window->findChildren<QMessageBox*>())
        delete box;
}

// Closes every message box `window` shows, as the user's click on its close button does.
inline void closeMessageBoxes(const QObject* window)
{
    for (QMessageBox* box : window->findChildren<QMessageBox*>())
        box->close();
}

// Closes every message box open on its own (a refusal, a report), so that the
// next step starts with none on screen.
inline void closeTopLevelMessageBoxes()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(widget))
            widget->close();
}
