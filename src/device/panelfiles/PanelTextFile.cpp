#include "device/panelfiles/PanelTextFile.h"

#include "core/DiskSync.h"
#include "device/panelfiles/DiskFlusher.h"
#include "device/panelfiles/ReplacedFiles.h"
#include "i18n/Translation.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <charconv>
#include <cmath>

void PanelTextFile::line(QByteArrayView text)
{
    bytes_.append(text);
    bytes_.append("\r\n", 2);
}

void PanelTextFile::number(qint64 value)
{
    line(decimal(value));
}

QByteArray PanelTextFile::decimal(qint64 value)
{
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QByteArray(buffer.data(), result.ptr - buffer.data());
}

QByteArray PanelTextFile::fixedSix(double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    std::array<char, 400> buffer{};  // the largest double has 309 integer digits
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 6);
    return QByteArray(buffer.data(), result.ptr - buffer.data());
}

QString PanelTextFile::singleLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

bool PanelTextFile::saveBytes(const QString& path, const QByteArray& bytes, QString* errorMessage)
{
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && errorMessage)
        *errorMessage = translate(QStringLiteral("No se puede escribir el archivo")) + QStringLiteral(" \"") +
                        path + QStringLiteral("\": ") + file.errorString();
    return written;
}

namespace {

QString cannotWrite(const QString& path, const QString& reason)
{
    return translate(QStringLiteral("No se puede escribir el archivo")) + QStringLiteral(" \"") + path +
           QStringLiteral("\": ") + reason;
}

// Swaps the new file with the regular file it replaces, both names staying
// in use, so that the old contents end up under the side name; false when
// there is no regular file to replace or the file system cannot swap names.
bool exchangeWithOld(const QByteArray& partPath, const QByteArray& path)
{
    struct stat old {};
    if (::lstat(path.constData(), &old) != 0 || !S_ISREG(old.st_mode))
        return false;
    return ::renameat2(AT_FDCWD, partPath.constData(), AT_FDCWD, path.constData(), RENAME_EXCHANGE) == 0;
}

}  // namespace

bool PanelTextFile::saveBytesUnsynced(const QString& path, const QByteArray& bytes, QString* errorMessage,
                                      ReplacedFiles* replaced)
{
    QString reason;
    const bool written = writeUnsynced(path, bytes, &reason, replaced);
    if (!written && errorMessage)
        *errorMessage = cannotWrite(path, reason);
    return written;
}

bool PanelTextFile::writeUnsynced(const QString& path, const QByteArray& bytes, QString* reason,
                                  ReplacedFiles* replaced)
{
    // Written under a side name and renamed over the file, so a reader never
    // sees half a file; each path of a batch is written by one writer only.
    const QString partPath = path + QStringLiteral(".part");
    QFile part(partPath);
    const bool written = part.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         part.write(bytes) == bytes.size() && part.flush();
    QString why = part.errorString();
    part.close();
    const QByteArray from = QFile::encodeName(partPath);
    const QByteArray to = QFile::encodeName(path);
    if (written && replaced && exchangeWithOld(from, to)) {
        replaced->add(partPath);
        return true;
    }
    if (written && std::rename(from.constData(), to.constData()) == 0)
        return true;
    if (written)
        why = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(partPath);
    if (reason)
        *reason = why;
    return false;
}

bool PanelTextFile::syncFiles(const QStringList& paths, const QString& folder, QString* errorMessage)
{
    DiskFlusher flusher(DiskSync::system());
    for (const QString& path : paths)
        flusher.flush(path);
    return flusher.finish(folder, errorMessage);
}
