#include "FuzzInput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QString FuzzInput::folder()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qivo-fuzz-XXXXXX"));
    return dir.path();
}

QString FuzzInput::write(const std::uint8_t* data, std::size_t size, const QString& name)
{
    const QString path = folder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        __builtin_trap();  // the harness itself is broken, not the reader
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}
