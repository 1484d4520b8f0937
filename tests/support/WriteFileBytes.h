#pragma once

// Files a test lays out before it runs the code under test.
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
