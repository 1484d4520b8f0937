#include "device/UpdateDownloader.h"

#include "device/SignatureVerifier.h"
#include "device/UpdateServer.h"
#include "i18n/Translation.h"

#include <QDir>
#include <QSaveFile>

namespace {

constexpr qint64 MaxSignatureBytes = 4096;
constexpr qint64 MaxVersionBytes = 64 * 1024;

// The firmware images of a product: name on the server, name in "Update".
struct Image {
    QString server;
    QString local;
};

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
    : m_config(std::move(config)), m_status(std::move(status)), m_progress(std::move(progress))
{
}

UpdateDownloadResult UpdateDownloader::run(const std::array<bool, UpdateProduct::Count>& pending)
{
    UpdateDownloadResult result;
    // No key, no install: refused before any request.
    const SignatureVerifier verifier(m_config.publisherKey);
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
            result.cancelled = m_config.cancel && m_config.cancel->load();
            if (result.cancelled)
                result.failure.key = QStringLiteral("Descarga cancelada");
            else
                result.failure = m_failure;
            result.savedProgram = m_savedProgram;
            return result;
        }
        result.completed[size_t(product)] = true;
    }
    result.ok = true;
    result.applicationUpdated = pending[UpdateProduct::Application];
    result.savedProgram = m_savedProgram;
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
    return versionCopy(product);
}

bool UpdateDownloader::firmwareImage(int product, const QString& serverName, const QString& localName)
{
    const Fetched image = fetchSigned(product, serverName);
    if (!image.ok)
        return false;
    if (image.body.isEmpty())
        return true;  // nothing published: nothing saved, the sequence goes on
    // The image keeps its signature beside it, so the firmware updater can check again.
    const QString path = QDir(m_config.updateFolder).filePath(localName);
    if (!save(path, image.body, localName)
        || !save(SignatureVerifier::signatureName(path), image.signature, SignatureVerifier::signatureName(localName)))
        return false;
    status(UpdateProduct::all()[size_t(product)].downloadedKey);
    return true;
}

bool UpdateDownloader::applicationSteps()
{
    const Fetched program = fetchSigned(UpdateProduct::Application, QStringLiteral("QivoKNX.exe"));
    if (!program.ok)
        return false;
    if (!program.body.isEmpty()) {
        // Kept for whoever replaces the program; never started from here.
        const QString path = QDir(m_config.appDir).filePath(QStringLiteral("replace.exe"));
        if (!save(path, program.body, QStringLiteral("QivoKNX.exe")))
            return false;
        m_savedProgram = path;
    }
    const Fetched pack = fetchSigned(UpdateProduct::Application, QStringLiteral("resources.zip"));
    if (!pack.ok)
        return false;
    if (!pack.body.isEmpty()) {
        status(QStringLiteral("Instalando aplicación"));
        QString reason;
        if (!ResourcePackInstaller::install(pack.body, m_config.appDir, &reason, m_config.packLimits))
            return failed(QStringLiteral("resources.zip"), {}, reason);
    }
    return true;
}

bool UpdateDownloader::versionCopy(int product)
{
    const Fetched version = fetch(product, serverVersionFile(), MaxVersionBytes);
    if (!version.ok)
        return false;
    const QString name = UpdateProduct::all()[size_t(product)].localCopy;
    return save(QDir(m_config.updateFolder).filePath(name), version.body, name);
}

UpdateDownloader::Fetched UpdateDownloader::fetch(int product, const QString& serverName, qint64 maxBytes)
{
    Fetched fetched;
    HttpRequest request;
    request.url = UpdateServer::fileUrl(m_config.server, UpdateProduct::all()[size_t(product)].serverFolder, serverName)
                      .toString();
    request.connectTimeoutMs = m_config.connectTimeoutMs;
    request.stallTimeoutMs = m_config.stallTimeoutMs;
    request.maxBodyBytes = maxBytes;
    const HttpResult result = HttpFetcher::fetch(request, m_progress, m_config.cancel);
    if (!result.ok()) {
        failed(serverName, {}, result.message());
        return fetched;
    }
    fetched.ok = true;
    fetched.body = result.body;
    return fetched;
}

// A file with its signature, checked in memory; an empty file needs none.
UpdateDownloader::Fetched UpdateDownloader::fetchSigned(int product, const QString& serverName)
{
    Fetched file = fetch(product, serverName, m_config.maxFileBytes);
    if (!file.ok || file.body.isEmpty())
        return file;
    const Fetched signature = fetch(product, SignatureVerifier::signatureName(serverName), MaxSignatureBytes);
    if (!signature.ok) {
        file.ok = false;
        return file;
    }
    const SignatureVerifier verifier(m_config.publisherKey);
    if (!verifier.verify(file.body, signature.body)) {
        failed(serverName, QStringLiteral("la firma no es válida"));
        file.ok = false;
        return file;
    }
    file.signature = signature.body;
    return file;
}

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
    m_failure = StatusLine();
    m_failure.key = QStringLiteral("Error de actualización");
    QString reason = reasonKey.isEmpty() ? detail : translate(reasonKey);
    if (!reasonKey.isEmpty() && !detail.isEmpty())
        reason += QStringLiteral(": ") + detail;
    m_failure.detailArg = reason.isEmpty() ? file : file + QStringLiteral(" (") + reason + u')';
    return false;
}

void UpdateDownloader::status(const QString& key)
{
    if (m_status && !key.isEmpty()) {
        StatusLine line;
        line.key = key;
        m_status(line);
    }
}
