#include "device/ResourcePackInstaller.h"

#include "i18n/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>
#include <vector>
#include <zip.h>
#include <zlib.h>

namespace {

constexpr qint64 Chunk = qint64(1) << 16;
// Small entries may show any ratio (a short text of one repeated letter).
constexpr qint64 RatioFloor = qint64(1) << 20;

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool fail(QString* errorMessage, const QString& text)
{
    if (errorMessage)
        *errorMessage = text;
    return false;
}

QString damaged(const QString& name)
{
    return translate(QStringLiteral("El paquete de recursos está dañado o supera los límites: %1")).arg(name);
}

// Unix file type of an entry made on a Unix system; 0 when unknown.
unsigned fileType(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 || system != ZIP_OPSYS_UNIX)
        return 0;
    return (attributes >> 16) & S_IFMT;
}

class PackReader
{
public:
    PackReader(zip_t* archive, const QString& stage, const ResourcePackInstaller::Limits& limits)
        : m_archive(archive), m_stage(stage), m_limits(limits)
    {
    }

    bool unpackAll(QString* errorMessage)
    {
        const zip_int64_t count = zip_get_num_entries(m_archive, 0);
        if (count < 0 || count > m_limits.entries)
            return fail(errorMessage, damaged(QString::number(count)));
        for (zip_int64_t i = 0; i < count; ++i) {
            if (!unpack(zip_uint64_t(i), errorMessage))
                return false;
        }
        return true;
    }

private:
    bool unpack(zip_uint64_t index, QString* errorMessage)
    {
        const char* raw = zip_get_name(m_archive, index, ZIP_FL_ENC_GUESS);
        if (!raw)
            return true;
        const QString name = QString::fromUtf8(raw);
        const unsigned type = fileType(m_archive, index);
        const bool folder = name.endsWith(u'/');
        const bool plain = type == 0 || type == S_IFREG || (folder && type == S_IFDIR);
        // Anything else (links, devices, names that leave the four folders) is left out.
        if (!plain || !ResourcePackInstaller::isAllowedEntryName(name))
            return true;
        const QString target = m_stage + u'/' + name;
        if (folder)
            return QDir().mkpath(target) || fail(errorMessage, damaged(name));
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_archive, index, 0, &stat) != 0 || !declaredSizeOk(stat))
            return fail(errorMessage, damaged(name));
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return fail(errorMessage, damaged(name));
        return copyEntry(index, stat, target) || fail(errorMessage, damaged(name));
    }

    bool declaredSizeOk(const zip_stat_t& stat) const
    {
        if (!(stat.valid & ZIP_STAT_SIZE))
            return true;  // the streamed count still bounds it
        const auto size = qint64(qMin<zip_uint64_t>(stat.size, zip_uint64_t(INT64_MAX)));
        if (size > m_limits.entryBytes)
            return false;
        return !((stat.valid & ZIP_STAT_COMP_SIZE) && size > RatioFloor
                 && size / qMax<qint64>(1, qint64(stat.comp_size)) > m_limits.compressionRatio);
    }

    bool copyEntry(zip_uint64_t index, const zip_stat_t& stat, const QString& target)
    {
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;  // a second entry of the same name is a broken pack
        std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(m_archive, index, 0));
        if (!entry)
            return false;
        QByteArray buffer(Chunk, Qt::Uninitialized);
        qint64 written = 0;
        uLong crc = crc32(0L, Z_NULL, 0);
        for (;;) {
            const zip_int64_t got = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
            if (got < 0)
                return false;
            if (got == 0)
                break;
            written += got;
            m_total += got;
            if (written > m_limits.entryBytes || m_total > m_limits.totalBytes)
                return false;
            crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.constData()), uInt(got));
            if (out.write(buffer.constData(), got) != got)
                return false;
        }
        if ((stat.valid & ZIP_STAT_CRC) && crc != stat.crc)
            return false;
        return out.flush();
    }

    zip_t* m_archive;
    QString m_stage;
    const ResourcePackInstaller::Limits& m_limits;
    qint64 m_total = 0;
};

// Swaps the installed folders for the staged ones, one by one; on a failure
// puts back what was already swapped.
class FolderSwap
{
public:
    FolderSwap(const QString& appDir, const QString& staged, const QString& old)
        : m_appDir(appDir), m_staged(staged), m_old(old)
    {
    }

    bool run()
    {
        for (const QString& folder : ResourcePackInstaller::folders()) {
            if (!swap(folder)) {
                rollBack();
                return false;
            }
        }
        QDir(m_old).removeRecursively();
        return true;
    }

private:
    bool swap(const QString& folder)
    {
        const QString installed = m_appDir + u'/' + folder;
        const QString fresh = m_staged + u'/' + folder;
        const bool hadOld = QFileInfo::exists(installed);
        if (hadOld && !QDir().rename(installed, m_old + u'/' + folder))
            return false;
        m_moved.push_back({folder, hadOld});
        // A folder the pack does not hold is removed, as the other three are replaced.
        if (QFileInfo::exists(fresh) && !QDir().rename(fresh, installed))
            return false;
        return true;
    }

    void rollBack()
    {
        for (auto it = m_moved.rbegin(); it != m_moved.rend(); ++it) {
            const QString installed = m_appDir + u'/' + it->folder;
            if (QFileInfo::exists(installed))
                QDir(installed).removeRecursively();
            if (it->hadOld)
                QDir().rename(m_old + u'/' + it->folder, installed);
        }
    }

    struct Moved {
        QString folder;
        bool hadOld;
    };
    QString m_appDir;
    QString m_staged;
    QString m_old;
    std::vector<Moved> m_moved;
};

}  // namespace

const QStringList& ResourcePackInstaller::folders()
{
    static const QStringList names{QStringLiteral("Yatu Backgrounds"), QStringLiteral("Resources"),
                                   QStringLiteral("Iconos bmp"), QStringLiteral("Demo BGs")};
    return names;
}

bool ResourcePackInstaller::isAllowedEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    QStringList parts = name.split(u'/');
    if (parts.last().isEmpty())
        parts.removeLast();  // a folder entry ends with "/"
    if (parts.isEmpty() || !folders().contains(parts.first()))
        return false;
    for (const QString& part : parts) {
        if (part.isEmpty() || part == u'.' || part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool ResourcePackInstaller::install(const QByteArray& zip, const QString& appDir, QString* errorMessage,
                                    const Limits& limits)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(zip.constData(), zip_uint64_t(zip.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return fail(errorMessage, damaged(QStringLiteral("resources.zip")));
    }
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return fail(errorMessage, damaged(QStringLiteral("resources.zip")));
    }

    // Staging lives in the application folder, so the swap is a rename on one file system.
    QTemporaryDir work(appDir + QStringLiteral("/.resources-update-XXXXXX"));
    const QString staged = work.filePath(QStringLiteral("new"));
    const QString old = work.filePath(QStringLiteral("old"));
    if (!work.isValid() || !QDir().mkpath(staged) || !QDir().mkpath(old))
        return fail(errorMessage, translate(QStringLiteral("No se puede crear la carpeta")) + u' ' + appDir);

    PackReader reader(archive.get(), staged, limits);
    if (!reader.unpackAll(errorMessage))
        return false;
    if (!FolderSwap(appDir, staged, old).run())
        return fail(errorMessage, translate(QStringLiteral("No se han podido sustituir las carpetas de recursos")));
    return true;
}
