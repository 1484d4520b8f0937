/*
 * Downloads each pending product in index order and installs it, stopping at the first step that
 * fails. run() checks the publisher key and calls runProduct() for each product. Each file goes
 * through fetchLarge() and checkSignature(), then commit() or the pack installer, and
 * versionCopy() closes each product. Every failing step returns through failed(), which records
 * the reason in failure_, so a bare false climbs back to run(), which copies failure_ into the
 * result.
 */
#include "device/updates/UpdateDownloader.h"

#include "device/updates/SignatureVerifier.h"
#include "device/updates/UpdateServer.h"
#include "i18n/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Cap on a signature body, which fetchSmall() holds in memory.
constexpr qint64 MaxSignatureBytes = 4096;
// Cap on a version text; the whole body is saved as the copy, though only its start is compared.
constexpr qint64 MaxVersionBytes = 64 * 1024;

// The firmware images of a product: name on the server, name in "Update".
struct Image {
    QString server;
    QString local;
};

// Maps a product index, in UpdateProduct::all() order, to its images; only index 2 stores its
// image under a name other than the server's. Any other index gets an empty list.
std::vector<Image> imagesOf(int product)
{
    switch (product) {
    case 0:
        return {{QStringLiteral("root_lq.tar.gz"), QStringLiteral("root_lq.tar.gz")},
                {QStringLiteral("root_lq_Z39.tar.gz"), QStringLiteral("root_lq_Z39.tar.gz")}};
    case 1:
        return {{QStringLiteral("root.tar.gz"), QStringLiteral("root.tar.gz")}};
    case 2:
        return {{QStringLiteral("root_pvx_knx.tar.gz"), QStringLiteral("root_pvx.tar.gz")}};
    default:
        return {};
    }
}

}  // namespace

UpdateDownloader::UpdateDownloader(UpdateDownloadConfig config, StatusSink status, HttpFetcher::Progress progress)
    : config_(std::move(config)), status_(std::move(status)), progress_(std::move(progress))
{
}

UpdateDownloadResult UpdateDownloader::run(const std::array<bool, UpdateProduct::Count>& pending)
{
    UpdateDownloadResult result;
    // No key, no install: refused before any request.
    const SignatureVerifier verifier(config_.publisherKey);
    // hasKey() false ends the run before any product; keyMissing() tells an absent key from a
    // present but rejected one, and that picks the detail.
    if (!verifier.hasKey()) {
        result.failure.key = QStringLiteral("Error de actualización");
        result.failure.detailKey = verifier.keyMissing()
            ? QStringLiteral("no hay ninguna clave de publicador configurada (publisherKey en settings.ini)")
            : QStringLiteral("la clave de publicador no es válida (publisherKey en settings.ini)");
        return result;
    }
    for (int product = 0; product < UpdateProduct::Count; ++product) {
        if (!pending[size_t(product)])
            continue;
        if (!runProduct(product)) {
            // The flag is read only after a failure: any failure while it is set is reported as
            // cancelled, otherwise failure_ from failed() is passed on.
            result.cancelled = config_.cancel && config_.cancel->load();
            if (result.cancelled)
                result.failure.key = QStringLiteral("Descarga cancelada");
            else
                result.failure = failure_;
            // Reported even on failure, because newProgram() may already have committed
            // "replace.exe" before the resource pack failed.
            result.savedProgram = savedProgram_;
            return result;
        }
        result.completed[size_t(product)] = true;
    }
    result.ok = true;
    // Reaching here means every pending product ran, so the application counts as updated exactly
    // when it was pending.
    result.applicationUpdated = pending[UpdateProduct::Application];
    result.savedProgram = savedProgram_;
    return result;
}

bool UpdateDownloader::runProduct(int product)
{
    status(UpdateProduct::all()[size_t(product)].downloadingKey);
    if (product == UpdateProduct::Application) {
        if (!applicationSteps())
            return false;
    } else {
        for (const Image& image : imagesOf(product)) {
            if (!firmwareImage(product, image.server, image.local))
                return false;
        }
    }
    // Runs only after every file of the product returned true; an empty image (nothing published)
    // still returns true, so the copy is written anyway.
    return versionCopy(product);
}

bool UpdateDownloader::firmwareImage(int product, const QString& serverName, const QString& localName)
{
    const QString path = QDir(config_.updateFolder).filePath(localName);
    DownloadFile image(path);
    if (!fetchLarge(product, serverName, image))
        return false;
    if (image.size() == 0)
        return true;  // nothing published: nothing saved, the sequence goes on
    QByteArray signature;
    if (!checkSignature(product, serverName, image, &signature))
        return false;
    // The image keeps its signature beside it, so the firmware updater can check again.
    if (!commit(image, localName)
        || !save(SignatureVerifier::signatureName(path), signature, SignatureVerifier::signatureName(localName)))
        return false;
    // Shown once per saved image, so index 0 shows it twice.
    status(UpdateProduct::all()[size_t(product)].downloadedKey);
    return true;
}

bool UpdateDownloader::applicationSteps()
{
    // This program fetches and starts no installer; an old one goes, so that
    // nothing stale is left to be started by hand.
    QFile::remove(QDir(config_.appDir).filePath(QStringLiteral("Instalador.exe")));
    // && stops at the first false, so a failed program download leaves the resource pack
    // unfetched.
    return newProgram() && resourcePack();
}

// Kept for whoever replaces the program; never started from here.
bool UpdateDownloader::newProgram()
{
    // A commit failure shows this server name while the file lands as "replace.exe"; its signature
    // is checked but, unlike an image's, not saved.
    const QString serverName = QStringLiteral("QivoKNX.exe");
    DownloadFile program(QDir(config_.appDir).filePath(QStringLiteral("replace.exe")));
    if (!fetchLarge(UpdateProduct::Application, serverName, program))
        return false;
    if (program.size() == 0)
        return true;
    QByteArray signature;
    if (!checkSignature(UpdateProduct::Application, serverName, program, &signature)
        || !commit(program, serverName))
        return false;
    // Set only after a non-empty, verified, committed program, so an empty download leaves it
    // empty.
    savedProgram_ = program.target();
    return true;
}

// Installed straight from its temporary file, which goes afterwards.
bool UpdateDownloader::resourcePack()
{
    const QString serverName = QStringLiteral("resources.zip");
    DownloadFile pack(QDir(config_.appDir).filePath(serverName));
    if (!fetchLarge(UpdateProduct::Application, serverName, pack))
        return false;
    if (pack.size() == 0)
        return true;
    QByteArray signature;
    if (!checkSignature(UpdateProduct::Application, serverName, pack, &signature))
        return false;
    status(QStringLiteral("Instalando aplicación"));
    QString reason;
    // The installer fills reason on failure; with no reason key, failed() shows that text alone
    // after the name, as "resources.zip (<reason>)".
    if (!ResourcePackInstaller::installFile(pack.file().fileName(), config_.appDir, &reason, config_.packLimits))
        return failed(serverName, {}, reason);
    return true;
}

// Fetched after the product's files; a failure here still leaves the product incomplete and its
// old copy unchanged.
bool UpdateDownloader::versionCopy(int product)
{
    QByteArray version;
    if (!fetchSmall(product, serverVersionFile(), MaxVersionBytes, &version))
        return false;
    const QString name = UpdateProduct::all()[size_t(product)].localCopy;
    return save(QDir(config_.updateFolder).filePath(name), version, name);
}

HttpRequest UpdateDownloader::request(int product, const QString& serverName, qint64 maxBytes) const
{
    HttpRequest request;
    request.url = UpdateServer::fileUrl(config_.server, UpdateProduct::all()[size_t(product)].serverFolder, serverName)
                      .toString();
    request.connectTimeoutMs = config_.connectTimeoutMs;
    request.stallTimeoutMs = config_.stallTimeoutMs;
    request.maxBodyBytes = maxBytes;
    return request;
}

bool UpdateDownloader::fetchSmall(int product, const QString& serverName, qint64 maxBytes, QByteArray* body)
{
    const HttpResult result = HttpFetcher::fetch(request(product, serverName, maxBytes), progress_, config_.cancel);
    if (!result.ok())
        return failed(serverName, {}, result.message());
    *body = result.body;
    return true;
}

bool UpdateDownloader::fetchLarge(int product, const QString& serverName, DownloadFile& file)
{
    if (!file.open())
        return failed(serverName, QStringLiteral("No se puede escribir el archivo"), file.errorString());
    const HttpResult result = HttpFetcher::fetchTo(request(product, serverName, config_.maxFileBytes), file.file(),
                                                   progress_, config_.cancel);
    if (!result.ok())
        return failed(serverName, {}, result.message());
    if (!file.finish())
        return failed(serverName, QStringLiteral("No se puede escribir el archivo"), file.errorString());
    return true;
}

bool UpdateDownloader::checkSignature(int product, const QString& serverName, DownloadFile& file,
                                      QByteArray* signature)
{
    // The signature sits beside the file on the server under signatureName(serverName); *signature
    // holds it even when verification then fails.
    if (!fetchSmall(product, SignatureVerifier::signatureName(serverName), MaxSignatureBytes, signature))
        return false;
    if (!SignatureVerifier(config_.publisherKey).verify(file.file(), *signature))
        return failed(serverName, QStringLiteral("la firma no es válida"));
    return true;
}

bool UpdateDownloader::commit(DownloadFile& file, const QString& shownName)
{
    if (!file.commit())
        return failed(shownName, QStringLiteral("No se puede escribir el archivo"), file.errorString());
    return true;
}

// QSaveFile replaces the target only on commit(), so a failed or short write leaves the old file
// as it was.
bool UpdateDownloader::save(const QString& path, const QByteArray& bytes, const QString& shownName)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failed(shownName, QStringLiteral("No se puede escribir el archivo"), file.errorString());
    return true;
}

bool UpdateDownloader::failed(const QString& file, const QString& reasonKey, const QString& detail)
{
    failure_ = StatusLine();
    failure_.key = QStringLiteral("Error de actualización");
    QString reason = reasonKey.isEmpty() ? detail : translate(reasonKey);
    if (!reasonKey.isEmpty() && !detail.isEmpty())
        reason += QStringLiteral(": ") + detail;
    failure_.detailArg = reason.isEmpty() ? file : file + QStringLiteral(" (") + reason + u')';
    return false;
}

void UpdateDownloader::status(const QString& key)
{
    // Empty keys, such as the application's downloadedKey, are skipped, and so is a missing sink.
    if (status_ && !key.isEmpty()) {
        StatusLine line;
        line.key = key;
        status_(line);
    }
}
