#pragma once

// Reaching a window's controls by the objectName the program gives them.
#include <QObject>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// The descendant of `parent` of type T named `name`; a missing one fails the
// test where it was looked for, and null comes back.
template <class T = QWidget>
T* findControl(const QObject* parent, const QString& name)
{
    T* found = parent->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

template <class T = QWidget>
T* findControl(const QObject* parent, const char* name)
{
    return findControl<T>(parent, QString::fromLatin1(name));
}

// The descendant of `parent` of type T named `name` that is shown, as a
// control the user can reach; a missing or hidden one fails the test where it
// was looked for, and null comes back.
template <class T = QWidget>
T* shownControl(const QObject* parent, const char* name)
{
    T* found = findControl<T>(parent, name);
    if (!found)
        return nullptr;
    EXPECT_TRUE(found->isVisible()) << name << " is not shown";
    return found->isVisible() ? found : nullptr;
}
