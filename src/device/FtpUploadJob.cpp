#include "device/FtpUploadJob.h"

#include "device/FtpClient.h"
#include "device/FtpPaths.h"
#include "i18n/Translation.h"

#include <QFileInfo>
#include <exception>

namespace {

QString quoted(const QString& text)
{
    return u'"' + FtpPaths::visible(text) + u'"';
}

// The form in which the status line shows a failed connection or login.
QString errorText(const FtpResult& result)
{
    return QStringLiteral("Error (") + result.message() + u')';
}

FtpUploadResult failure(QString message)
{
    FtpUploadResult result;
    result.outcome = FtpUploadResult::Outcome::Failed;
    result.message = std::move(message);
    return result;
}

FtpUploadResult cancelled()
{
    FtpUploadResult result;
    result.outcome = FtpUploadResult::Outcome::Cancelled;
    result.message = translate(QStringLiteral("Transferencia detenida"));
    return result;
}

FtpUploadResult succeeded()
{
    FtpUploadResult result;
    result.outcome = FtpUploadResult::Outcome::Succeeded;
    return result;
}

}  // namespace

FtpUploadJob::FtpUploadJob(FtpUploadRequest request, Callbacks callbacks)
    : m_request(std::move(request)), m_callbacks(std::move(callbacks))
{
}

FtpUploadJob::~FtpUploadJob()
{
    cancel();
    wait();
}

void FtpUploadJob::start()
{
    if (m_thread.joinable())
        return;
    m_running = true;
    m_thread = std::thread([this] {
        run();
        m_running = false;
    });
}

void FtpUploadJob::cancel()
{
    m_cancel = true;
}

void FtpUploadJob::wait()
{
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

QString FtpUploadJob::checkRequest(const FtpUploadRequest& request)
{
    if (!FtpPaths::isValidHost(request.host))
        return translate(QStringLiteral("Dirección IP no válida")) + QStringLiteral(": ") + quoted(request.host);
    if (request.items.isEmpty())
        return translate(QStringLiteral("No hay archivos que transferir"));
    for (const UploadItem& item : request.items) {
        if (!FtpPaths::isValidRemotePath(item.remotePath))
            return translate(QStringLiteral("Nombre de archivo no válido")) + QStringLiteral(": ")
                + quoted(item.remotePath);
        const QFileInfo local(item.localPath);
        if (!local.isFile() || !local.isReadable())
            return translate(QStringLiteral("No se puede abrir el archivo")) + QStringLiteral(": ")
                + quoted(item.localPath);
    }
    for (const QStringList* list : {&request.staleFiles, &request.folders}) {
        for (const QString& path : *list) {
            if (!FtpPaths::isValidRemotePath(path))
                return translate(QStringLiteral("Nombre de archivo no válido")) + QStringLiteral(": ")
                    + quoted(path);
        }
    }
    return {};
}

FtpUploadResult FtpUploadJob::run()
{
    FtpUploadResult result;
    try {
        result = runSteps();
    } catch (const std::exception& error) {
        // Nothing may escape the worker thread; a throwing callback ends up here.
        result = failure(QStringLiteral("Error (") + QString::fromLocal8Bit(error.what()) + u')');
    } catch (...) {
        result = failure(QStringLiteral("Error"));
    }
    if (result.ok())
        result.message = translate(QStringLiteral("éxito"));
    try {
        setStatus(result.message);
        if (m_callbacks.finished)
            m_callbacks.finished(result);
    } catch (...) {
        // The caller's own fault; the upload itself is over either way.
    }
    return result;
}

FtpUploadResult FtpUploadJob::runSteps()
{
    m_progress = FtpUploadProgress();
    m_progress.fileCount = int(m_request.items.size());
    if (const QString problem = checkRequest(m_request); !problem.isEmpty()) {
        FtpUploadResult refused = failure(problem);
        refused.notAttempted = m_progress.fileCount;
        return refused;
    }
    for (const UploadItem& item : m_request.items)
        m_progress.bytesTotal += QFileInfo(item.localPath).size();

    FtpClient client;
    client.setHost(m_request.host, m_request.port);
    client.setAccount(m_request.user, m_request.password);
    client.setConnectTimeoutMs(m_request.connectTimeoutMs);
    client.setCancelFlag(&m_cancel);

    FtpUploadResult result = connect(client);
    if (result.ok())
        result = clean(client);
    if (result.ok())
        result = makeFolders(client);
    if (result.ok())
        result = uploadFiles(client);
    else
        result.notAttempted = m_progress.fileCount;
    client.disconnect();
    return result;
}

FtpUploadResult FtpUploadJob::connect(FtpClient& client)
{
    setStatus(translate(QStringLiteral("conectando")));
    const FtpResult connected = client.connectToServer();
    if (connected.kind() == FtpResult::Kind::Cancelled)
        return cancelled();
    if (connected.kind() == FtpResult::Kind::Connection) {
        // No connection or no answer in time: say which panel did not answer.
        return failure(translate(QStringLiteral("El panel %1 no ha respondido. Compruebe que está encendido y "
                                                "conectado a la red y que la dirección IP es la suya."))
                           .arg(quoted(m_request.host)) +
                       QStringLiteral(" (") + connected.message() + u')');
    }
    if (!connected.ok())
        return failure(errorText(connected));
    return succeeded();
}

FtpUploadResult FtpUploadJob::clean(FtpClient& client)
{
    setStatus(translate(QStringLiteral("Preparando transferencia")));
    const QStringList& stale = m_request.staleFiles;
    for (qsizetype first = 0; first < stale.size(); first += DeletionBatch) {
        if (m_cancel)
            return cancelled();
        // Each group ignores files the server refuses to delete (above all
        // missing ones); only a broken connection stops the clean-up.
        const FtpResult removed = client.removeFiles(stale.mid(first, DeletionBatch));
        if (removed.kind() == FtpResult::Kind::Cancelled)
            return cancelled();
        if (!removed.ok())
            return failure(errorText(removed));
    }
    return succeeded();
}

FtpUploadResult FtpUploadJob::makeFolders(FtpClient& client)
{
    for (const QString& folder : m_request.folders) {
        const FtpResult made = client.makeDir(folder);
        if (made.kind() == FtpResult::Kind::Cancelled)
            return cancelled();
        // A folder the server will not make costs only the files meant for
        // it: the stale files are gone already, so the others must still go
        // up. Those files then fail and are named.
        if (made.kind() == FtpResult::Kind::Refused)
            continue;
        if (!made.ok()) {
            return failure(translate(QStringLiteral("No se ha podido crear la carpeta")) + u' '
                           + quoted(folder) + QStringLiteral(" (") + made.message() + u')');
        }
    }
    return succeeded();
}

FtpUploadResult FtpUploadJob::uploadFiles(FtpClient& client)
{
    int uploaded = 0;
    QStringList failed;
    QString firstReason;
    qint64 bytesBefore = 0;
    const int count = int(m_request.items.size());
    int next = 0;
    bool stopped = false;
    for (; next < count; ++next) {
        const UploadItem& item = m_request.items[next];
        if (m_cancel) {
            stopped = true;
            break;
        }
        m_progress.fileIndex = next;
        m_progress.fileBytesDone = 0;
        m_progress.fileBytesTotal = QFileInfo(item.localPath).size();
        if (m_callbacks.fileStarted)
            m_callbacks.fileStarted(next, item);
        reportProgress();

        const FtpResult sent = client.upload(item.localPath, item.remotePath, [&](qint64 done, qint64 total) {
            m_progress.fileBytesDone = done;
            m_progress.fileBytesTotal = total;
            m_progress.bytesDone = bytesBefore + done;
            reportProgress();
        });
        if (sent.kind() == FtpResult::Kind::Cancelled) {
            stopped = true;
            break;
        }
        bytesBefore += m_progress.fileBytesTotal;
        m_progress.bytesDone = bytesBefore;
        m_progress.filesFinished = next + 1;
        if (sent.ok()) {
            ++uploaded;
            setStatus(translate(QStringLiteral("Subiendo")) + QStringLiteral("..."));
        } else {
            // A refused file does not stop the others; a lost connection does.
            failed << item.remotePath;
            if (firstReason.isEmpty())
                firstReason = sent.message();
            setStatus(translate(QStringLiteral("Subiendo")) + QStringLiteral("...."));
        }
        reportProgress();
        if (sent.endsSession()) {
            ++next;
            break;
        }
    }

    FtpUploadResult result = stopped ? cancelled() : succeeded();
    result.uploadedCount = uploaded;
    result.failedFiles = failed;
    result.notAttempted = count - next;
    if (stopped || failed.isEmpty())
        return result;

    QStringList names;
    for (const QString& path : std::as_const(failed))
        names << quoted(path);
    result.outcome = FtpUploadResult::Outcome::Failed;
    result.message = translate(QStringLiteral("Error al subir")) + QStringLiteral(": ")
        + names.join(QStringLiteral(", ")) + QStringLiteral(" (") + firstReason + u')';
    if (result.notAttempted > 0) {
        result.message += QStringLiteral("; ") + QString::number(result.notAttempted) + u' '
            + translate(QStringLiteral("archivos sin enviar"));
    }
    return result;
}

void FtpUploadJob::setStatus(const QString& text)
{
    if (m_callbacks.status)
        m_callbacks.status(text);
}

void FtpUploadJob::reportProgress()
{
    if (m_callbacks.progress)
        m_callbacks.progress(m_progress);
}
