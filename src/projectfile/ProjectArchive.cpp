#include "projectfile/ProjectArchive.h"

#include "core/LeftoverFiles.h"
#include "projectfile/EntryDeflater.h"
#include "i18n/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

namespace {

constexpr zip_uint32_t kCompressionLevel = 6;  // zlib's default: the speed of the zip tool
constexpr qint64 kChunk = qint64(1) << 20;
// Small entries may show any ratio (a short text of one repeated letter).
constexpr qint64 kRatioFloor = qint64(1) << 20;

void setError(QString* errorMessage, const QString& text)
{
    if (errorMessage)
        *errorMessage = text;
}

// "512 MiB", "4 GiB": a bound as users read it.
QString sizeText(qint64 bytes)
{
    if (bytes >= (qint64(1) << 30) && bytes % (qint64(1) << 30) == 0)
        return QStringLiteral("%1 GiB").arg(bytes >> 30);
    if (bytes >= (qint64(1) << 20))
        return QStringLiteral("%1 MiB").arg(bytes >> 20);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

// Checks, before anything is written, that an entry's file is there to be read.
bool checkReadable(const QString& sourcePath, QString* errorMessage)
{
    const QFileInfo info(sourcePath);
    if (!info.isFile() || !info.isReadable()) {
        setError(errorMessage, translate(QStringLiteral("El archivo \"%1\" no existe o no se puede leer."))
                                   .arg(QDir::toNativeSeparators(sourcePath)));
        return false;
    }
    return true;
}

// One entry's data as libzip reads it when the archive is closed: the file
// deflated already, on the calling thread or by the deflater's workers, so that
// libzip only copies it. libzip then writes the same headers as for a file it
// deflates itself (the file's time and mode, version 2.0, normal compression).
struct DeflatedSource {
    QString path;
    EntryDeflater* deflater = nullptr;  // null: `entry` was filled beforehand
    int index = 0;                      // the file's number in the deflater
    bool loaded = false;
    bool released = false;  // the data went once libzip had read it
    EntryDeflater::Deflated entry;
    qsizetype position = 0;
    zip_error_t error;
    QString* failure = nullptr;  // the first file that could not be read, for the user

    DeflatedSource() { zip_error_init(&error); }
    ~DeflatedSource() { zip_error_fini(&error); }
    DeflatedSource(const DeflatedSource&) = delete;
    DeflatedSource& operator=(const DeflatedSource&) = delete;

    // Gets the deflated file; `withData` when the stream itself is needed again
    // after it was read and released (what libzip asks of the entry otherwise
    // stays known).
    bool load(bool withData)
    {
        if (!loaded) {
            entry = deflater ? deflater->take(index) : EntryDeflater::deflateFile(path, kCompressionLevel);
            loaded = true;
        } else if (withData && released) {
            entry = EntryDeflater::deflateFile(path, kCompressionLevel);
            released = false;
        }
        if (entry.error.isEmpty())
            return true;
        if (failure && failure->isEmpty())
            *failure = translate(QStringLiteral("No se puede leer el archivo \"%1\": %2"))
                           .arg(QDir::toNativeSeparators(path), entry.error);
        zip_error_set(&error, ZIP_ER_READ, EIO);
        return false;
    }

    zip_int64_t stat(void* data)
    {
        if (!load(false))
            return -1;
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_MTIME |
                    ZIP_STAT_ENCRYPTION_METHOD;
        st->size = entry.size;
        st->comp_size = zip_uint64_t(entry.data.size());
        st->comp_method = ZIP_CM_DEFLATE;
        st->encryption_method = ZIP_EM_NONE;
        st->crc = entry.crc;
        st->mtime = time_t(entry.modified);
        return sizeof(zip_stat_t);
    }

    zip_int64_t read(void* data, zip_uint64_t length)
    {
        const qsizetype count = qsizetype(qMin<zip_uint64_t>(length, zip_uint64_t(entry.data.size() - position)));
        std::memcpy(data, entry.data.constData() + position, size_t(count));
        position += count;
        return count;
    }

    zip_int64_t attributes(void* data) const
    {
        auto* attributes = static_cast<zip_file_attributes_t*>(data);
        attributes->valid = ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES |
                            ZIP_FILE_ATTRIBUTES_VERSION_NEEDED | ZIP_FILE_ATTRIBUTES_GENERAL_PURPOSE_BIT_FLAGS;
        attributes->host_system = ZIP_OPSYS_UNIX;
        // The Unix mode above, and the DOS read-only flag for a file its owner cannot write.
        attributes->external_file_attributes = (zip_uint32_t(entry.mode) << 16) | ((entry.mode & S_IWUSR) ? 0 : 1);
        attributes->version_needed = 20;               // deflate
        attributes->general_purpose_bit_flags = 0;     // "normal" compression, levels 3 to 7
        attributes->general_purpose_bit_mask = 0x0006;
        return 0;
    }

    static zip_int64_t callback(void* user, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto* source = static_cast<DeflatedSource*>(user);
        switch (command) {
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_GET_FILE_ATTRIBUTES, -1);
        case ZIP_SOURCE_STAT:
            return source->stat(data);
        case ZIP_SOURCE_OPEN:
            source->position = 0;
            return source->load(true) ? 0 : -1;
        case ZIP_SOURCE_READ:
            return source->read(data, length);
        case ZIP_SOURCE_CLOSE:
            // Read once: the memory goes now rather than when the whole archive is written.
            source->entry.data = QByteArray();
            source->released = true;
            return 0;
        case ZIP_SOURCE_GET_FILE_ATTRIBUTES:
            return source->attributes(data);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&source->error, data, length);
        case ZIP_SOURCE_FREE:
            return 0;
        default:
            zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
};

// Adds one entry whose data `source` gives when the archive is closed.
bool addEntry(zip_t* archive, const QString& name, DeflatedSource& source, QString* errorMessage)
{
    zip_source_t* data = zip_source_function(archive, &DeflatedSource::callback, &source);
    if (!data) {
        setError(errorMessage, translate(QStringLiteral("No se puede leer el archivo \"%1\": %2"))
                                   .arg(QDir::toNativeSeparators(source.path),
                                        QString::fromLocal8Bit(zip_strerror(archive))));
        return false;
    }
    const QByteArray encodedName = name.toUtf8();
    const zip_int64_t index = zip_file_add(archive, encodedName.constData(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(data);
        setError(errorMessage, translate(QStringLiteral("No se puede añadir la entrada \"%1\": %2"))
                                   .arg(name, QString::fromLocal8Bit(zip_strerror(archive))));
        return false;
    }
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, kCompressionLevel);
    return true;
}

bool isSymbolicLink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Copies one entry into `destination`, counting the bytes really inflated.
bool unpackEntry(zip_t* archive, zip_uint64_t index, const QString& name, const QString& destination,
                 const zip_stat_t& stat, qint64 limit, qint64 totalLimit, qint64& totalWritten,
                 QString* errorMessage)
{
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        setError(errorMessage, translate(QStringLiteral("No se puede crear el archivo \"%1\": %2"))
                                   .arg(QDir::toNativeSeparators(destination), out.errorString()));
        return false;
    }
    EntryHandle entry(zip_fopen_index(archive, index, 0));
    if (!entry) {
        setError(errorMessage, translate(QStringLiteral("No se puede leer la entrada \"%1\": %2"))
                                   .arg(name, QString::fromLocal8Bit(zip_strerror(archive))));
        return false;
    }
    QByteArray buffer(int(kChunk), Qt::Uninitialized);
    qint64 written = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    for (;;) {
        const zip_int64_t got = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (got < 0) {
            setError(errorMessage, translate(QStringLiteral("La entrada \"%1\" está dañada: %2"))
                                       .arg(name, QString::fromLocal8Bit(zip_file_strerror(entry.get()))));
            return false;
        }
        if (got == 0)
            break;
        written += got;
        totalWritten += got;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.constData()), uInt(got));
        if (written > limit) {
            setError(errorMessage,
                     translate(
                         QStringLiteral("La entrada \"%1\" supera los %2 que admite un archivo de proyecto."))
                         .arg(name, sizeText(limit)));
            return false;
        }
        if (totalWritten > totalLimit) {
            setError(
                errorMessage,
                translate(
                    QStringLiteral(
                        "El archivo comprimido contiene más de los %1 que admite un archivo de proyecto."))
                    .arg(sizeText(totalLimit)));
            return false;
        }
        if (out.write(buffer.constData(), got) != got) {
            setError(errorMessage, translate(QStringLiteral("No se puede escribir el archivo \"%1\": %2"))
                                       .arg(QDir::toNativeSeparators(destination), out.errorString()));
            return false;
        }
    }
    // libzip stops at the declared size; a checksum that differs means the sizes lied.
    if ((stat.valid & ZIP_STAT_CRC) && crc != stat.crc) {
        setError(
            errorMessage,
            translate(QStringLiteral("La entrada \"%1\" está dañada: su suma de comprobación no coincide."))
                .arg(name));
        return false;
    }
    if (!out.flush()) {
        setError(errorMessage, translate(QStringLiteral("No se puede escribir el archivo \"%1\": %2"))
                                   .arg(QDir::toNativeSeparators(destination), out.errorString()));
        return false;
    }
    return true;
}

// Refuses an entry whose declared sizes already break a bound.
bool checkDeclaredSize(const zip_stat_t& stat, const QString& name, qint64 limit, QString* errorMessage)
{
    if (!(stat.valid & ZIP_STAT_SIZE))
        return true;  // the streamed byte count still bounds it
    const qint64 size = qint64(qMin<zip_uint64_t>(stat.size, zip_uint64_t(INT64_MAX)));
    if (size > limit) {
        setError(
            errorMessage,
            translate(QStringLiteral("La entrada \"%1\" supera los %2 que admite un archivo de proyecto."))
                .arg(name, sizeText(limit)));
        return false;
    }
    if ((stat.valid & ZIP_STAT_COMP_SIZE) && size > kRatioFloor &&
        size / qMax<qint64>(1, qint64(stat.comp_size)) > ProjectArchive::kMaxCompressionRatio) {
        setError(errorMessage, translate(QStringLiteral("La entrada \"%1\" declara una tasa de compresión "
                                                        "superior a %2:1; se rechaza el archivo comprimido."))
                                   .arg(name, QString::number(ProjectArchive::kMaxCompressionRatio)));
        return false;
    }
    return true;
}

}  // namespace

QString ProjectArchive::leftoverPrefix(const QString& target)
{
    return QFileInfo(target).fileName() + QStringLiteral(".qivo-save-");
}

int ProjectArchive::removeSaveLeftovers(const QString& target)
{
    // libzip adds "." and six letters or digits of its own while it writes.
    return LeftoverFiles::removeAbandoned(QFileInfo(target).absolutePath(), leftoverPrefix(target),
                                          LeftoverFiles::Kind::Files, QStringLiteral("(\\.[A-Za-z0-9]{6})?"));
}

namespace {

// A name beside `target` that no file has and that names this process, so that
// a later save can tell it from everything else once this process is gone.
QString freshTemporaryName(const QString& target)
{
    const QString start = QFileInfo(target).absolutePath() + QLatin1Char('/') +
                          LeftoverFiles::ownPrefix(ProjectArchive::leftoverPrefix(target));
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    for (;;) {
        QString name = start;
        for (int i = 0; i < 6; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(letters.size()))];
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink())
            return name;
    }
}

// Writes the whole archive to `path`, which does not exist yet: the pictures
// are deflated on other threads from the start, while `stageXml` writes the
// project XML and this thread deflates it.
bool writeArchive(const QString& path, const QString& stagedXmlPath,
                  const std::vector<ProjectArchive::Entry>& pictures, const ProjectArchive::StageXml& stageXml,
                  QString* errorMessage)
{
    QStringList picturePaths;
    for (const ProjectArchive::Entry& picture : pictures)
        picturePaths.append(picture.sourcePath);
    EntryDeflater deflater(picturePaths, int(kCompressionLevel));
    if (stageXml && !stageXml(errorMessage))
        return false;
    if (!checkReadable(stagedXmlPath, errorMessage))
        return false;
    for (const ProjectArchive::Entry& picture : pictures)
        if (!checkReadable(picture.sourcePath, errorMessage))
            return false;

    // Entries as libzip reads them, the project XML first; they live until the archive is gone.
    QString readFailure;
    std::vector<DeflatedSource> sources(pictures.size() + 1);
    sources[0].path = stagedXmlPath;
    sources[0].entry = EntryDeflater::deflateFile(stagedXmlPath, int(kCompressionLevel));
    sources[0].loaded = true;
    for (size_t i = 0; i < pictures.size(); ++i) {
        sources[i + 1].path = pictures[i].sourcePath;
        sources[i + 1].deflater = &deflater;
        sources[i + 1].index = int(i);
    }
    for (DeflatedSource& source : sources)
        source.failure = &readFailure;

    int code = 0;
    const QByteArray encodedPath = QFile::encodeName(path);
    ArchiveHandle archive(zip_open(encodedPath.constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) {
        setError(errorMessage, translate(QStringLiteral("No se puede crear el archivo \"%1\": %2"))
                                   .arg(QDir::toNativeSeparators(path), zipErrorText(code)));
        return false;
    }
    if (!addEntry(archive.get(), QString::fromLatin1(ProjectArchive::kProjectEntry), sources[0], errorMessage))
        return false;
    for (size_t i = 0; i < pictures.size(); ++i)
        if (!addEntry(archive.get(), pictures[i].name, sources[i + 1], errorMessage))
            return false;
    if (zip_close(archive.get()) != 0) {
        if (!readFailure.isEmpty())
            setError(errorMessage, readFailure);
        else
            setError(errorMessage, translate(QStringLiteral("No se puede escribir el archivo \"%1\": %2"))
                                       .arg(QDir::toNativeSeparators(path),
                                            QString::fromLocal8Bit(zip_strerror(archive.get()))));
        return false;  // the handle's deleter discards libzip's half-written file
    }
    archive.release();  // closed: nothing left to discard
    return true;
}

}  // namespace

bool ProjectArchive::write(const QString& target, const QString& stagedXmlPath,
                           const std::vector<Entry>& pictures, QString* errorMessage, const DiskSync& disk)
{
    return write(target, stagedXmlPath, pictures, StageXml(), errorMessage, disk);
}

bool ProjectArchive::write(const QString& target, const QString& stagedXmlPath,
                           const std::vector<Entry>& pictures, const StageXml& stageXml, QString* errorMessage,
                           const DiskSync& disk)
{
    removeSaveLeftovers(target);
    // The archive is complete beside the target before it takes the target's
    // place in one rename; until then the previous file stays as it was.
    const QString temporary = freshTemporaryName(target);
    if (!writeArchive(temporary, stagedXmlPath, pictures, stageXml, errorMessage)) {
        QFile::remove(temporary);
        return false;
    }
    const QFileInfo previous(target);
    if (previous.exists())
        QFile::setPermissions(temporary, previous.permissions());
    const auto cannotWrite = [&](const QString& reason) {
        setError(errorMessage, translate(QStringLiteral("No se puede escribir el archivo \"%1\": %2"))
                                   .arg(QDir::toNativeSeparators(target), reason));
        return false;
    };
    // Renamed before its data reached the disk, a power cut could leave the
    // target empty or half written: neither the previous file nor this one.
    QString reason;
    if (!disk.syncFile(temporary, &reason)) {
        QFile::remove(temporary);
        return cannotWrite(reason);
    }
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        return cannotWrite(reason);
    }
    // The new name is on the disk only once the folder is. The new file stands
    // in place already, but the user must hear that it may not survive a power cut.
    if (!disk.syncFolder(previous.absolutePath(), &reason))
        return cannotWrite(reason);
    return true;
}

bool ProjectArchive::extract(const QString& archivePath, const QString& folder, QString* errorMessage,
                             QStringList* leftOut)
{
    return extract(archivePath, folder, errorMessage, Limits(), leftOut);
}

bool ProjectArchive::extract(const QString& archivePath, const QString& folder, QString* errorMessage,
                             const Limits& limits, QStringList* leftOut)
{
    const QFileInfo info(archivePath);
    if (info.size() > limits.totalBytes) {
        setError(
            errorMessage,
            translate(QStringLiteral("El archivo supera los %1 que puede ocupar un archivo de proyecto."))
                .arg(sizeText(limits.totalBytes)));
        return false;
    }
    int code = 0;
    const QByteArray encodedPath = QFile::encodeName(archivePath);
    ArchiveHandle archive(zip_open(encodedPath.constData(), ZIP_RDONLY, &code));
    if (!archive) {
        setError(errorMessage,
                 translate(QStringLiteral("El archivo no es un proyecto comprimido legible: %1"))
                     .arg(zipErrorText(code)));
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    bool projectFound = false;
    qint64 totalWritten = 0;
    QSet<QString> unpacked;
    const auto leaveOut = [leftOut](const char* rawName, const QString& reason) {
        if (leftOut)
            leftOut->append(QStringLiteral("\"%1\": %2").arg(QString::fromUtf8(rawName), reason));
    };
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = zip_uint64_t(i);
        // Raw bytes: the allowed names are plain ASCII, anything else is skipped.
        const char* rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        if (!rawName)
            continue;
        const QString name = QString::fromLatin1(rawName);
        if (!isAllowedEntryName(name)) {
            leaveOut(rawName, translate("nombre que un proyecto no admite"));
            continue;
        }
        if (isSymbolicLink(archive.get(), index)) {
            leaveOut(rawName, translate("es un enlace, no un archivo"));
            continue;
        }
        if (unpacked.contains(name)) {
            leaveOut(rawName, translate("entrada repetida; se ha usado la primera"));
            continue;
        }
        unpacked.insert(name);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0) {
            setError(errorMessage, translate(QStringLiteral("No se puede leer la entrada \"%1\": %2"))
                                       .arg(name, QString::fromLocal8Bit(zip_strerror(archive.get()))));
            return false;
        }
        const bool isProject = name == QLatin1String(kProjectEntry);
        const qint64 limit = isProject ? limits.xmlBytes : limits.pictureBytes;
        if (!checkDeclaredSize(stat, name, limit, errorMessage))
            return false;
        if (!unpackEntry(archive.get(), index, name, folder + QLatin1Char('/') + name, stat, limit, limits.totalBytes,
                         totalWritten, errorMessage))
            return false;
        projectFound = projectFound || isProject;
    }
    if (!projectFound) {
        setError(errorMessage,
                 translate(QStringLiteral("El archivo comprimido no contiene ningún proyecto (\"%1\")."))
                     .arg(QString::fromLatin1(kProjectEntry)));
        return false;
    }
    return true;
}

bool ProjectArchive::isAllowedEntryName(const QString& name)
{
    static const QRegularExpression allowed(
        QStringLiteral("\\A(?:proyecto\\.dknx|Plano(?:0|[1-9][0-9]?)(?:\\.[A-Za-z0-9]+)?)\\z"));
    return allowed.match(name).hasMatch();
}

QString ProjectArchive::pictureExtension(const QString& path)
{
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString fileName = path.mid(slash + 1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    static const QRegularExpression plain(QStringLiteral("\\A\\.[A-Za-z0-9]+\\z"));
    const QString extension = fileName.mid(dot);
    return plain.match(extension).hasMatch() ? extension : QString();
}

QString ProjectArchive::pictureEntryName(int plan, const QString& path)
{
    return QStringLiteral("Plano") + QString::number(plan) + pictureExtension(path);
}
