/*
 * Unpacks a zip resource pack into a staging folder inside the application folder, then swaps the
 * staged content into place through StagedReplacement. install and installFile open the archive
 * from memory or from disk and both hand it to installFrom. installFrom makes a temporary work
 * folder holding "new" and "old" and has PackReader unpack every entry into "new". MoveList then
 * queues the staged folders and loose files, and the replacement is run. Each entry's name, Unix
 * file type, declared size, compression ratio, streamed size and CRC are checked before it is
 * kept, and any refusal returns false before anything in the application folder moves.
 */
#include "device/updates/ResourcePackInstaller.h"

#include "device/updates/StagedReplacement.h"
#include "i18n/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

namespace {

// Size of the read buffer in copyEntry: 65536 bytes per zip_fread call.
constexpr qint64 Chunk = qint64(1) << 16;
// Small entries may show any ratio (a short text of one repeated letter).
constexpr qint64 RatioFloor = qint64(1) << 20;

// zip_discard closes the archive without writing anything back, which suits an archive opened
// read-only.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Stores the text only when the caller gave a place for it, and always returns false so callers
// can write `return fail(...)`.
bool fail(QString* errorMessage, const QString& text)
{
    if (errorMessage)
        *errorMessage = text;
    return false;
}

// Message for a pack that is malformed or over a limit, as opposed to refused() for an entry that
// is never allowed.
QString damaged(const QString& name)
{
    return translate(QStringLiteral("El paquete de recursos está dañado o supera los límites: %1")).arg(name);
}

QString refused(const QString& name)
{
    return translate(QStringLiteral("El paquete de recursos contiene una entrada que no se puede instalar: %1"))
        .arg(name);
}

// Unix mode (file type and permissions) of an entry made on a Unix system; 0 when unknown.
unsigned unixMode(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 || system != ZIP_OPSYS_UNIX)
        return 0;
    // The upper 16 bits hold the st_mode: for example attributes 0100644 << 16 give 0100644, a
    // regular file with rw-r--r--.
    return attributes >> 16;
}

// The user's own files and the program itself: a pack never replaces them.
bool isKeptByTheProgram(const QString& topLevelName)
{
    // Compared case-insensitively, so "SETTINGS.INI" is kept too; entryTarget only asks about
    // single-part paths, so "sub/settings.ini" may still be unpacked.
    static const QStringList kept{QStringLiteral("settings.ini"), QStringLiteral("Config.xml"),
                                  QStringLiteral("qivo-knx")};
    return kept.contains(topLevelName, Qt::CaseInsensitive);
}

// Unpacks all entries of one open archive into stage_, stopping at the first entry that fails;
// total_ adds up the bytes of every entry, so the total limit covers the whole pack.
class PackReader
{
public:
    // limits_ is held by reference, so the Limits passed in must outlive the reader.
    PackReader(zip_t* archive, const QString& stage, const ResourcePackInstaller::Limits& limits)
        : archive_(archive), stage_(stage), limits_(limits)
    {
    }

    bool unpackAll(QString* errorMessage)
    {
        const zip_int64_t count = zip_get_num_entries(archive_, 0);
        // A negative count is a libzip error; the count itself stands in the message where an
        // entry name would.
        if (count < 0 || count > limits_.entries)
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
        // With ZIP_FL_ENC_GUESS libzip returns the name as UTF-8, which is why fromUtf8 follows.
        const char* raw = zip_get_name(archive_, index, ZIP_FL_ENC_GUESS);
        if (!raw)
            return fail(errorMessage, damaged(QString::number(index)));
        const QString name = QString::fromUtf8(raw);
        const unsigned mode = unixMode(archive_, index);
        const unsigned type = mode & S_IFMT;
        const bool folder = name.endsWith(u'/') || name.endsWith(u'\\');
        // Type 0 covers entries without Unix mode bits; a directory type is accepted only on a
        // name ending in a slash, so "Resources" marked S_IFDIR but without "/" is refused.
        const bool plain = type == 0 || type == S_IFREG || (folder && type == S_IFDIR);
        const QString target = ResourcePackInstaller::entryTarget(name);
        // Links, devices, names that leave the folder: the pack is not what it should be.
        if (!plain || target.isEmpty() || (!folder && ResourcePackInstaller::folders().contains(target)))
            return fail(errorMessage, refused(name));
        const QString path = stage_ + u'/' + target;
        // mkpath also succeeds when the folder already exists, so a repeated folder entry is
        // harmless.
        if (folder)
            return QDir().mkpath(path) || fail(errorMessage, damaged(name));
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The declared size is checked before the entry is opened; copyEntry still counts the real
        // bytes as they stream.
        if (zip_stat_index(archive_, index, 0, &stat) != 0 || !declaredSizeOk(stat))
            return fail(errorMessage, damaged(name));
        // Parent folders are made here because a file entry may come before its folder entry, or
        // have none.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !copyEntry(index, stat, path))
            return fail(errorMessage, damaged(name));
        // A program the pack carries (the skin renderer) stays runnable.
        if (mode & S_IXUSR)
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser
                                            | QFileDevice::ExeGroup | QFileDevice::ExeOther);
        return true;
    }

    // Example with the default limits: declared 2 MiB from 1 KiB compressed gives 2097152 / 1024 =
    // 2048, above 1100, so refused; an entry of 1 MiB or less skips the ratio test. A compressed
    // size of 0 is read as 1.
    bool declaredSizeOk(const zip_stat_t& stat) const
    {
        if (!(stat.valid & ZIP_STAT_SIZE))
            return true;  // the streamed count still bounds it
        // Clamped to INT64_MAX so a huge unsigned size cannot turn negative and pass the limit
        // test.
        const auto size = qint64(qMin<zip_uint64_t>(stat.size, zip_uint64_t(INT64_MAX)));
        if (size > limits_.entryBytes)
            return false;
        return !((stat.valid & ZIP_STAT_COMP_SIZE) && size > RatioFloor
                 && size / qMax<qint64>(1, qint64(stat.comp_size)) > limits_.compressionRatio);
    }

    // Streams the entry in Chunk-sized reads, checking the per-entry and whole-pack byte limits
    // after each read but before writing it, and accumulating the CRC as it goes.
    bool copyEntry(zip_uint64_t index, const zip_stat_t& stat, const QString& target)
    {
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;  // a second entry of the same name is a broken pack
        std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive_, index, 0));
        if (!entry)
            return false;
        QByteArray buffer(Chunk, Qt::Uninitialized);
        qint64 written = 0;
        // crc32 with a null buffer returns zlib's starting value.
        uLong crc = crc32(0L, Z_NULL, 0);
        for (;;) {
            const zip_int64_t got = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
            if (got < 0)
                return false;
            if (got == 0)
                break;
            written += got;
            total_ += got;
            // An over-limit chunk is never written, and the false return aborts the whole pack.
            if (written > limits_.entryBytes || total_ > limits_.totalBytes)
                return false;
            crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.constData()), uInt(got));
            if (out.write(buffer.constData(), got) != got)
                return false;
        }
        // The CRC is compared only when libzip reports one for the entry.
        if ((stat.valid & ZIP_STAT_CRC) && crc != stat.crc)
            return false;
        // flush surfaces a failed write of buffered data; the file is closed when out goes out of
        // scope.
        return out.flush();
    }

    zip_t* archive_;
    QString stage_;
    const ResourcePackInstaller::Limits& limits_;
    qint64 total_ = 0;
};

// What the staged pack puts in place: each of the four folders it carries,
// whole, then every other file on its own (an empty folder only where there
// is none yet).
class MoveList
{
public:
    // replacement_ is a reference: the StagedReplacement must outlive this list.
    MoveList(const QString& appDir, const QString& staged, StagedReplacement& replacement)
        : appDir_(appDir), staged_(staged), replacement_(replacement)
    {
    }

    // The four folders are queued first, as whole-folder moves; a folder the pack lacks is not
    // queued, so the installed one stays untouched.
    void collect()
    {
        for (const QString& folder : ResourcePackInstaller::folders()) {
            if (QFileInfo(staged_ + u'/' + folder).isDir())
                replacement_.add(staged_ + u'/' + folder, folder);
        }
        collectLoose(QString());
    }

private:
    // Walks the staged tree below relative: files are queued one by one, a non-empty folder is
    // descended so its content merges into an existing folder, and an empty folder is queued only
    // where the application folder has no folder of that name.
    void collectLoose(const QString& relative)
    {
        const QDir here(relative.isEmpty() ? staged_ : staged_ + u'/' + relative);
        const QFileInfoList entries =
            here.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& entry : entries) {
            const QString path = relative.isEmpty() ? entry.fileName() : relative + u'/' + entry.fileName();
            // Only at the top level, since the four folders were already queued whole by
            // collect().
            if (relative.isEmpty() && ResourcePackInstaller::folders().contains(entry.fileName()))
                continue;
            if (!entry.isDir())
                replacement_.add(entry.filePath(), path);
            else if (!QDir(entry.filePath()).isEmpty())
                collectLoose(path);
            else if (!QFileInfo(appDir_ + u'/' + path).isDir())
                replacement_.add(entry.filePath(), path);
        }
    }

    QString appDir_;
    QString staged_;
    StagedReplacement& replacement_;
};

// Everything is unpacked and checked before the first move, so a bad pack leaves the application
// folder untouched.
bool installFrom(zip_t* archive, const QString& appDir, QString* errorMessage,
                 const ResourcePackInstaller::Limits& limits)
{
    // Staging lives in the application folder, so every move is a rename on one file system.
    QTemporaryDir work(appDir + QStringLiteral("/.resources-update-XXXXXX"));
    // "new" receives the unpacked pack and "old" is StagedReplacement's backup for what the moves
    // replace; both go away with the QTemporaryDir.
    const QString staged = work.filePath(QStringLiteral("new"));
    const QString old = work.filePath(QStringLiteral("old"));
    if (!work.isValid() || !QDir().mkpath(staged) || !QDir().mkpath(old))
        return fail(errorMessage, translate(QStringLiteral("No se puede crear la carpeta")) + u' ' + appDir);

    PackReader reader(archive, staged, limits);
    // The reader has already set errorMessage.
    if (!reader.unpackAll(errorMessage))
        return false;
    StagedReplacement replacement(appDir, old);
    MoveList(appDir, staged, replacement).collect();
    // On failure run() has rolled back, so the message can say everything is as it was.
    if (!replacement.run()) {
        return fail(errorMessage,
                    translate(QStringLiteral("No se ha podido sustituir %1 en la carpeta de la aplicación; "
                                             "todo queda como estaba"))
                        .arg(replacement.errorString()));
    }
    return true;
}

}  // namespace

// Also the order in which collect() queues the folders, and the spelling entryTarget gives them.
const QStringList& ResourcePackInstaller::folders()
{
    static const QStringList names{QStringLiteral("Yatu Backgrounds"), QStringLiteral("Resources"),
                                   QStringLiteral("Iconos bmp"), QStringLiteral("Demo BGs")};
    return names;
}

// Examples: "resources\img\a.png" gives "Resources/img/a.png"; "Demo BGs/" gives "Demo BGs";
// "../x", "/x", "a//b" and "Settings.ini" give an empty string.
QString ResourcePackInstaller::entryTarget(const QString& name)
{
    QString path = name;
    path.replace(u'\\', u'/');  // made on Windows
    // The check runs after the replace, so "\x" is caught as "/x" too; a NUL would cut the name
    // short on the file system.
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(QChar(0)))
        return {};
    QStringList parts = path.split(u'/');
    if (parts.last().isEmpty())
        parts.removeLast();  // a folder entry ends with "/"
    if (parts.isEmpty())
        return {};
    for (const QString& part : parts) {
        // An empty part catches "a//b" and a name ending in two slashes.
        if (part.isEmpty() || part == u'.' || part == QLatin1String(".."))
            return {};
    }
    for (const QString& folder : folders()) {
        // Normalising the spelling puts "demo bgs/x" under "Demo BGs", the name collect() looks
        // for in staging.
        if (parts.first().compare(folder, Qt::CaseInsensitive) == 0)
            parts.first() = folder;
    }
    if (parts.size() == 1 && isKeptByTheProgram(parts.first()))
        return {};
    return parts.join(u'/');
}

// The buffer source reads zip's bytes in place and does not free them (freep is 0), so zip must
// stay alive until install returns.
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
    // Once opened, the archive owns the source and zip_discard releases it; only when opening
    // fails does the code free the source itself.
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return fail(errorMessage, damaged(QStringLiteral("resources.zip")));
    }
    return installFrom(archive.get(), appDir, errorMessage, limits);
}

bool ResourcePackInstaller::installFile(const QString& zipPath, const QString& appDir, QString* errorMessage,
                                        const Limits& limits)
{
    int error = 0;
    // encodeName gives the path in the local 8-bit encoding that zip_open expects.
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &error));
    if (!archive)
        return fail(errorMessage, damaged(QStringLiteral("resources.zip")));
    return installFrom(archive.get(), appDir, errorMessage, limits);
}
