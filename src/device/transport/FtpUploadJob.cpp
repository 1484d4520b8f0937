/*
 * Runs a whole panel upload as a chain of steps on one FtpClient: check the request, connect,
 * delete stale files in groups, make folders, then send each file. Each step returns an
 * FtpUploadResult, and the next step runs only while the last one was ok. Any failure before the
 * files leaves all of them counted as not attempted. Messages are kept as ComposedText lambdas
 * with their parts copied in, so they can be composed again later, and one progress_ struct is
 * updated by the steps and handed to the callbacks.
 */
#include "device/transport/FtpUploadJob.h"

#include "device/transport/FtpClient.h"
#include "device/transport/FtpPaths.h"
#include "i18n/Translation.h"

#include <QFileInfo>
#include <exception>

namespace {

// Control characters in the quoted text are shown as \xNN, so a name cannot break the status line.
QString quoted(const QString& text)
{
    return u'"' + FtpPaths::visible(text) + u'"';
}

// The form in which the status line shows a failed connection or login.
ComposedText errorText(const FtpResult& result)
{
    return fixedText(QStringLiteral("Error (") + result.message() + u')');
}

// A reason of the table followed by what it is about: `Dirección IP no válida: "x"`.
ComposedText reasonAbout(ComposedText reason, const QString& subject)
{
    // Both parts are copied into the lambda, which may be called after this function and the
    // request are gone.
    return [reason = std::move(reason), subject = quoted(subject)] {
        return reason() + QStringLiteral(": ") + subject;
    };
}

FtpUploadResult failure(ComposedText message)
{
    FtpUploadResult result;
    result.outcome = FtpUploadResult::Outcome::Failed;
    result.composeMessage = std::move(message);
    return result;
}

FtpUploadResult cancelled()
{
    FtpUploadResult result;
    result.outcome = FtpUploadResult::Outcome::Cancelled;
    result.composeMessage = [] { return translate(QStringLiteral("Transferencia detenida")); };
    return result;
}

// Why `request` cannot go ahead, or nothing when it can.
ComposedText requestProblem(const FtpUploadRequest& request)
{
    // The checks run in this order and the first problem wins: host, empty list, each item's
    // remote path then its local file, then stale files and folders. An empty ComposedText means
    // no problem.
    if (!FtpPaths::isValidHost(request.host))
        return reasonAbout([] { return translate(QStringLiteral("Dirección IP no válida")); }, request.host);
    if (request.items.isEmpty())
        return [] { return translate(QStringLiteral("No hay archivos que transferir")); };
    const ComposedText invalidName = [] { return translate(QStringLiteral("Nombre de archivo no válido")); };
    for (const UploadItem& item : request.items) {
        if (!FtpPaths::isValidRemotePath(item.remotePath))
            return reasonAbout(invalidName, item.remotePath);
        const QFileInfo local(item.localPath);
        if (!local.isFile() || !local.isReadable())
            return reasonAbout([] { return translate(QStringLiteral("No se puede abrir el archivo")); },
                               item.localPath);
    }
    for (const QStringList* list : {&request.staleFiles, &request.folders}) {
        for (const QString& path : *list) {
            if (!FtpPaths::isValidRemotePath(path))
                return reasonAbout(invalidName, path);
        }
    }
    return {};
}

FtpUploadResult succeeded()
{
    FtpUploadResult result;
    result.outcome = FtpUploadResult::Outcome::Succeeded;
    return result;
}

}  // namespace

FtpUploadJob::FtpUploadJob(FtpUploadRequest request, Callbacks callbacks)
    : request_(std::move(request)), callbacks_(std::move(callbacks))
{
}

FtpUploadJob::~FtpUploadJob()
{
    // Cancelling first lets a blocking transfer stop, so the wait below does not last a whole
    // upload; the worker uses this object until run returns.
    cancel();
    wait();
}

void FtpUploadJob::start()
{
    // A thread that ended but was not joined is still joinable, so a job runs at most once.
    if (thread_.joinable())
        return;
    // Set before the thread starts, so isRunning is already true when start returns.
    running_ = true;
    thread_ = std::thread([this] {
        run();
        running_ = false;
    });
}

void FtpUploadJob::cancel()
{
    cancel_ = true;
}

void FtpUploadJob::wait()
{
    // A thread cannot join itself; called from the worker, this returns at once.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

QString FtpUploadJob::checkRequest(const FtpUploadRequest& request)
{
    const ComposedText problem = requestProblem(request);
    return problem ? problem() : QString();
}

FtpUploadResult FtpUploadJob::run()
{
    FtpUploadResult result;
    try {
        result = runSteps();
    } catch (const std::exception& error) {
        // Nothing may escape the worker thread; a throwing callback ends up here.
        result = failure(fixedText(QStringLiteral("Error (") + QString::fromLocal8Bit(error.what()) + u')'));
    } catch (...) {
        result = failure(fixedText(QStringLiteral("Error")));
    }
    // Only a success gets its message here; failures and stops carry the message of the step that
    // ended them.
    if (result.ok())
        result.composeMessage = [] { return translate(QStringLiteral("éxito")); };
    try {
        setStatus(result.message());
        if (callbacks_.finished)
            callbacks_.finished(result);
    } catch (...) {
        // The caller's own fault; the upload itself is over either way.
    }
    return result;
}

FtpUploadResult FtpUploadJob::runSteps()
{
    progress_ = FtpUploadProgress();
    progress_.fileCount = int(request_.items.size());
    // A bad request sends nothing, and every file is counted as not attempted.
    if (ComposedText problem = requestProblem(request_)) {
        FtpUploadResult refused = failure(std::move(problem));
        refused.notAttempted = progress_.fileCount;
        return refused;
    }
    // The total uses local sizes read before connecting and stays fixed for the whole upload.
    for (const UploadItem& item : request_.items)
        progress_.bytesTotal += QFileInfo(item.localPath).size();

    FtpClient client;
    client.setHost(request_.host, request_.port);
    client.setAccount(request_.user, request_.password);
    client.setConnectTimeoutMs(request_.connectTimeoutMs);
    // The client watches the same flag that cancel() sets, so a stop also ends a blocking connect
    // or transfer.
    client.setCancelFlag(&cancel_);

    FtpUploadResult result = connect(client);
    if (result.ok())
        result = clean(client);
    if (result.ok())
        result = makeFolders(client);
    // When connect, clean or makeFolders did not succeed, the else branch counts every file as not
    // attempted, cancelled runs included.
    if (result.ok())
        result = uploadFiles(client);
    else
        result.notAttempted = progress_.fileCount;
    // Runs after every step outcome, failed ones included.
    client.disconnect();
    return result;
}

FtpUploadResult FtpUploadJob::connect(FtpClient& client)
{
    setStatus(translate(QStringLiteral("conectando")));
    const FtpResult connected = client.connectToServer();
    if (connected.kind() == FtpResult::Kind::Cancelled)
        return cancelled();
    // Only a Connection failure gets the sentence naming the panel; a refused login and other
    // failures use the short "Error (reason)" form.
    if (connected.kind() == FtpResult::Kind::Connection) {
        // No connection or no answer in time: say which panel did not answer.
        return failure([host = quoted(request_.host), reason = connected.message()] {
            return translate(QStringLiteral("El panel %1 no ha respondido. Compruebe que está encendido y "
                                            "conectado a la red y que la dirección IP es la suya."))
                       .arg(host) +
                   QStringLiteral(" (") + reason + u')';
        });
    }
    if (!connected.ok())
        return failure(errorText(connected));
    return succeeded();
}

FtpUploadResult FtpUploadJob::clean(FtpClient& client)
{
    setStatus(translate(QStringLiteral("Preparando transferencia")));
    const QStringList& stale = request_.staleFiles;
    // Example: 45 stale files go as groups 0–19, 20–39 and 40–44; mid cuts the last group short.
    for (qsizetype first = 0; first < stale.size(); first += DeletionBatch) {
        if (cancel_)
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
    for (const QString& folder : request_.folders) {
        const FtpResult made = client.makeDir(folder);
        if (made.kind() == FtpResult::Kind::Cancelled)
            return cancelled();
        // A folder the server will not make costs only the files meant for
        // it: the stale files are gone already, so the others must still go
        // up. Those files then fail and are named.
        if (made.kind() == FtpResult::Kind::Refused)
            continue;
        // Every other failure (lost connection, login, local or input error) stops the upload
        // before any file is sent.
        if (!made.ok()) {
            return failure([folder = quoted(folder), reason = made.message()] {
                return translate(QStringLiteral("No se ha podido crear la carpeta")) + u' ' + folder
                    + QStringLiteral(" (") + reason + u')';
            });
        }
    }
    return succeeded();
}

FtpUploadResult FtpUploadJob::uploadFiles(FtpClient& client)
{
    int uploaded = 0;
    QStringList failed;
    QString firstReason;
    // Sum of the sizes of the files already finished, so bytesDone counts them in full.
    qint64 bytesBefore = 0;
    const int count = int(request_.items.size());
    int next = 0;
    bool stopped = false;
    for (; next < count; ++next) {
        const UploadItem& item = request_.items[next];
        if (cancel_) {
            stopped = true;
            break;
        }
        progress_.fileIndex = next;
        progress_.fileBytesDone = 0;
        progress_.fileBytesTotal = QFileInfo(item.localPath).size();
        if (callbacks_.fileStarted)
            callbacks_.fileStarted(next, item);
        reportProgress();

        // Example: after a 100-byte file and halfway through a 50-byte one, bytesDone is 100 + 25
        // = 125.
        const FtpResult sent = client.upload(item.localPath, item.remotePath, [&](qint64 done, qint64 total) {
            progress_.fileBytesDone = done;
            progress_.fileBytesTotal = total;
            progress_.bytesDone = bytesBefore + done;
            reportProgress();
        });
        // A stop during the file leaves next on it, so that file counts as not attempted.
        if (sent.kind() == FtpResult::Kind::Cancelled) {
            stopped = true;
            break;
        }
        // The finished file is counted with its last known size, whether it went up or failed.
        bytesBefore += progress_.fileBytesTotal;
        progress_.bytesDone = bytesBefore;
        progress_.filesFinished = next + 1;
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
        // next moves past the file that lost the connection, so it counts as tried rather than
        // untried. Example: with 5 files and the connection lost on index 2, next becomes 3 and
        // notAttempted is 2.
        if (sent.endsSession()) {
            ++next;
            break;
        }
    }

    // A stop wins over failures: the result is Cancelled with its stop message, though failedFiles
    // and the counts are still filled.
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
    // The parts are copied in so the text can be composed again in another language later; only
    // the first failed file's reason is shown.
    result.composeMessage = [names = names.join(QStringLiteral(", ")), firstReason,
                             notAttempted = result.notAttempted] {
        QString text = translate(QStringLiteral("Error al subir")) + QStringLiteral(": ") + names
            + QStringLiteral(" (") + firstReason + u')';
        if (notAttempted > 0)
            text += QStringLiteral("; ") + QString::number(notAttempted) + u' '
                + translate(QStringLiteral("archivos sin enviar"));
        return text;
    };
    return result;
}

void FtpUploadJob::setStatus(const QString& text)
{
    // Callbacks are optional; an unset one is skipped.
    if (callbacks_.status)
        callbacks_.status(text);
}

void FtpUploadJob::reportProgress()
{
    if (callbacks_.progress)
        callbacks_.progress(progress_);
}
