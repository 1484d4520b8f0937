#pragma once

// Shared scaffolding of the device-file tests: a saved project in a private
// folder, pictures made on the spot, files read back as bytes, and the
// Spanish locale, under which every number must still be written the C way.

#include "core/ProjectState.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace device_test {

// Joins lines with CR LF, the last line included.
inline QByteArray crlf(std::initializer_list<QByteArray> lines)
{
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + "\r\n";
    return out;
}

// One eight-line record of the object list files.
inline QByteArray rec(int plan, const QByteArray& label, int x, int y, const QByteArray& value, int slot, int kind,
                      int icon)
{
    return crlf({QByteArray::number(plan), label, QByteArray::number(x), QByteArray::number(y), value,
                 QByteArray::number(slot), QByteArray::number(kind), QByteArray::number(icon)});
}
inline QByteArray rec(int plan, const QByteArray& label, int x, int y, qint64 value, int slot, int kind, int icon)
{
    return rec(plan, label, x, y, QByteArray::number(value), slot, kind, icon);
}

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing " + path.toUtf8() + ">");
}

// Shows byte strings readably when an expectation fails.
inline std::string show(const QByteArray& bytes)
{
    std::string out;
    for (const char c : bytes) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n\n";
        else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
            out += hex;
        } else
            out += c;
    }
    return out;
}

// Where two files part: the line number and both lines, for failure messages.
inline std::string firstDifference(const QByteArray& actual, const QByteArray& expected)
{
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> b = expected.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray left = i < a.size() ? a[i] : QByteArray("<end>");
        const QByteArray right = i < b.size() ? b[i] : QByteArray("<end>");
        if (left != right)
            return "line " + std::to_string(i + 1) + ": written \"" + show(left) + "\", expected \"" + show(right) +
                   "\"";
    }
    return "no difference";
}

// Compares whole files, reporting the first line that differs.
#define EXPECT_BYTES(actual, expected)                                                              \
    do {                                                                                            \
        const QByteArray actualBytes_ = (actual);                                                   \
        const QByteArray expectedBytes_ = (expected);                                               \
        EXPECT_TRUE(actualBytes_ == expectedBytes_) << device_test::firstDifference(actualBytes_, expectedBytes_); \
    } while (false)

// A picture with some structure, so that a stretched copy is still recognisable.
inline QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 200));
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, QColor(240, 200, 20));
    painter.end();
    return image;
}

// Runs every test under the Spanish locale (comma as the decimal separator),
// and fails when the machine cannot provide it.
class SpanishLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_previousLocale = previous ? previous : "C";
        m_previousQtLocale = QLocale();
        ASSERT_NE(std::setlocale(LC_ALL, "es_ES.UTF-8"), nullptr) << "the es_ES.UTF-8 locale is not installed";
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, m_previousLocale.c_str());
        QLocale::setDefault(m_previousQtLocale);
    }

private:
    std::string m_previousLocale;
    QLocale m_previousQtLocale;
};

// A saved project "casa.qvk" in a temporary folder.
class DeviceProject : public SpanishLocale {
protected:
    void SetUp() override
    {
        SpanishLocale::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        state.projectFilePath = m_dir.filePath(QStringLiteral("casa.qvk"));
        QFile project(state.projectFilePath);
        ASSERT_TRUE(project.open(QIODevice::WriteOnly));
        project.write("PK project");
    }

    QString folder() const { return m_dir.path(); }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    QString transfer(const QString& name) const { return m_dir.filePath(QStringLiteral("Transfer/") + name); }

    // Writes a picture at the relative path in the given format ("JPG", "PNG", "BMP").
    void savePicture(const QString& relative, int width, int height, const char* format)
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        ASSERT_TRUE(pattern(width, height).save(full, format)) << relative.toStdString();
    }

    void writeText(const QString& relative, const QByteArray& bytes)
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    ProjectState state;

private:
    QTemporaryDir m_dir;
};

}  // namespace device_test
