#pragma once

// Reaching a window's controls by the objectName the program gives them.
#include <QObject>
#include <QString>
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
