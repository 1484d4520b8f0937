#pragma once

// Whole files in tests: laid out before the code under test runs, and read
// back to see what it wrote.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// Writes `bytes` to the file `path`, replacing what it held; a file that cannot
// be opened fails the test. Returns `path`.
inline QString writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}

// The bytes of the file `path`; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes of the file `path`, or "<missing>" when it cannot be read, so that
// a missing file never passes for an empty one.
inline QByteArray fileBytesOrMissing(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
