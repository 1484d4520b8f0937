#include "device/transport/FtpClient.h"

#include "device/transport/CurlTransfer.h"
#include "device/transport/FtpPaths.h"
#include "i18n/Translation.h"

#include <QFile>
#include <QSaveFile>
#include <QTimeZone>
#include <algorithm>
#include <cctype>

// Per-operation state that the libcurl callbacks see.
struct FtpClient::Request {
    QByteArray urlPath;             // after "ftp://host:port/"; empty for the login folder
    QStringList commands;           // raw commands sent after the login, before any transfer
    QFile* source = nullptr;        // the file to store, when uploading
    QIODevice* sink = nullptr;      // where a fetched file goes, when downloading
    const Progress* progress = nullptr;
    const std::atomic_bool* cancel = nullptr;
    bool fileTime = false;          // ask for the modification time (MDTM), no transfer
    qint64 lastDone = -1;
    qint64 lastTotal = -1;
    QString reply;                  // last complete reply line of the server
    bool localFailed = false;       // reading the source or writing the sink failed
};

namespace {

constexpr std::size_t ErrorBufferSize = CURL_ERROR_SIZE;

using CommandList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

CommandList commandList(const QStringList& commands)
{
    curl_slist* list = nullptr;
    for (const QString& command : commands)
        list = curl_slist_append(list, command.toUtf8().constData());
    return CommandList(list, &curl_slist_free_all);
}

// libcurl hands every reply line of the control connection to the header callback.
size_t onReplyLine(char* buffer, size_t size, size_t count, void* data)
{
    auto* request = static_cast<FtpClient::Request*>(data);
    const size_t length = size * count;
    const QByteArray line = QByteArray(buffer, qsizetype(length)).trimmed();
    const bool finalLine = line.size() >= 4 && std::isdigit(uchar(line[0]))
        && std::isdigit(uchar(line[1])) && std::isdigit(uchar(line[2])) && line[3] == ' ';
    if (finalLine)
        request->reply = QString::fromUtf8(line);
    return length;
}

size_t readSource(char* buffer, size_t size, size_t count, void* data)
{
    auto* request = static_cast<FtpClient::Request*>(data);
    const qint64 read = request->source->read(buffer, qint64(size * count));
    if (read < 0) {
        request->localFailed = true;
        return CURL_READFUNC_ABORT;
    }
    return size_t(read);
}

size_t writeSink(char* buffer, size_t size, size_t count, void* data)
{
    auto* request = static_cast<FtpClient::Request*>(data);
    const size_t length = size * count;
    if (!request->sink)
        return length;  // nothing wanted: informational output of the library
    if (request->sink->write(buffer, qint64(length)) != qint64(length)) {
        request->localFailed = true;
        return 0;
    }
    return length;
}

int onProgress(void* data, curl_off_t downTotal, curl_off_t downNow, curl_off_t /*upTotal*/,
               curl_off_t upNow)
{
    auto* request = static_cast<FtpClient::Request*>(data);
    if (request->cancel && request->cancel->load())
        return 1;  // aborts the operation at once
    if (!request->progress || !*request->progress)
        return 0;
    const bool sending = request->source != nullptr;
    const qint64 done = sending ? upNow : downNow;
    const qint64 total = sending ? request->source->size() : downTotal;
    if (done != request->lastDone || total != request->lastTotal) {
        request->lastDone = done;
        request->lastTotal = total;
        (*request->progress)(done, total);
    }
    return 0;
}

long secondsRoundedUp(int milliseconds)
{
    return std::max(1L, long((milliseconds + 999) / 1000));
}

FtpResult::Kind kindOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return FtpResult::Kind::Ok;
    case CURLE_ABORTED_BY_CALLBACK:
        return FtpResult::Kind::Cancelled;
    case CURLE_LOGIN_DENIED:
        return FtpResult::Kind::Login;
    case CURLE_READ_ERROR:
    case CURLE_WRITE_ERROR:
        return FtpResult::Kind::LocalFile;
    case CURLE_QUOTE_ERROR:
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_REMOTE_FILE_EXISTS:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_FILESIZE_EXCEEDED:
        return FtpResult::Kind::Refused;
    default:
        // Everything else leaves the session in doubt: treat it as lost.
        return FtpResult::Kind::Connection;
    }
}

// A local file that cannot be opened or written: what failed, the path and the system's reason.
FtpResult localFileFailure(const QString& what, const QString& path, const QString& reason)
{
    return FtpResult(FtpResult::Kind::LocalFile, what + u' ' + path + QStringLiteral(": ") + reason);
}

// A reply of the 4xx or 5xx kind: the server refused.
bool isNegativeReply(const QString& reply)
{
    return reply.size() >= 3 && (reply[0] == u'4' || reply[0] == u'5') && reply[1].isDigit() && reply[2].isDigit();
}

bool opensWord(QChar c)
{
    return c.isSpace() || QStringView(u"\"'([{<").contains(c);
}

bool closesWord(QChar c)
{
    return c.isSpace() || QStringView(u"\"')]}>").contains(c);
}

bool endsSentence(QChar c)
{
    return QStringView(u".,;:!?").contains(c);
}

// True when `text` has a word boundary right after `end` (exclusive): the end of
// the text, a blank or a closing sign, or sentence punctuation followed by one of these.
bool boundaryAfter(const QString& text, qsizetype end)
{
    if (end >= text.size())
        return true;
    if (closesWord(text[end]))
        return true;
    return endsSentence(text[end]) && (end + 1 >= text.size() || closesWord(text[end + 1]));
}

// Replaces `secret` where it stands as a whole word, never inside another one,
// so a short secret neither garbles nor gives away what surrounds it.
QString maskWholeWord(QString text, const QString& secret)
{
    if (secret.isEmpty())
        return text;
    const QString mask = QStringLiteral("****");
    qsizetype at = text.indexOf(secret);
    while (at >= 0) {
        const qsizetype end = at + secret.size();
        if ((at == 0 || opensWord(text[at - 1])) && boundaryAfter(text, end)) {
            text.replace(at, secret.size(), mask);
            at = text.indexOf(secret, at + mask.size());
        } else {
            at = text.indexOf(secret, at + 1);
        }
    }
    return text;
}

bool hasLineBreakOrNul(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(0));
}

}  // namespace

void FtpClient::EasyDeleter::operator()(void* easy) const
{
    curl_easy_cleanup(easy);
}

void FtpClient::MultiDeleter::operator()(void* multi) const
{
    curl_multi_cleanup(multi);  // sends QUIT on live connections and closes them
}

FtpClient::FtpClient() : errorBuffer_(qsizetype(ErrorBufferSize), '\0')
{
    CurlTransfer::initialiseOnce();
}

FtpClient::~FtpClient() = default;

void FtpClient::setHost(const QString& host, quint16 port)
{
    if (host != host_ || port != port_)
        disconnect();
    host_ = host;
    port_ = port;
}

void FtpClient::setAccount(const QString& user, const QString& password)
{
    if (user != user_ || password != password_)
        disconnect();
    user_ = user;
    password_ = password;
}

void FtpClient::setConnectTimeoutMs(int milliseconds)
{
    connectTimeoutMs_ = std::max(1, milliseconds);
}

void FtpClient::setReplyTimeoutMs(int milliseconds)
{
    replyTimeoutMs_ = std::max(1, milliseconds);
}

void FtpClient::setCancelFlag(const std::atomic_bool* flag)
{
    cancel_ = flag;
}

FtpResult FtpClient::connectToServer()
{
    disconnect();
    Request request;
    const FtpResult result = perform(request);
    connected_ = result.ok();
    return result;
}

void FtpClient::disconnect()
{
    multi_.reset();
    easy_.reset();
    connected_ = false;
}

FtpResult FtpClient::removeFile(const QString& remotePath)
{
    if (FtpResult bad = checkRemotePath(remotePath); !bad.ok())
        return bad;
    return runCommands({QStringLiteral("DELE ") + remotePath});
}

FtpResult FtpClient::removeFiles(const QStringList& remotePaths)
{
    QStringList commands;
    for (const QString& path : remotePaths) {
        if (FtpResult bad = checkRemotePath(path); !bad.ok())
            return bad;
        // "*" tells libcurl to go on when the server refuses this one.
        commands << QStringLiteral("*DELE ") + path;
    }
    if (commands.isEmpty())
        return FtpResult::success();
    return runCommands(commands);
}

FtpResult FtpClient::makeDir(const QString& remotePath)
{
    if (FtpResult bad = checkRemotePath(remotePath); !bad.ok())
        return bad;
    const FtpResult made = runCommands({QStringLiteral("MKD ") + remotePath});
    if (made.ok() || made.kind() != FtpResult::Kind::Refused)
        return made;
    // Servers word "exists" differently; entering the folder tells for sure.
    // Every other operation names absolute paths, so the changed working
    // folder affects none of them.
    const FtpResult entered = runCommands({QStringLiteral("CWD ") + remotePath});
    return entered.ok() ? FtpResult::success(entered.serverReply()) : made;
}

FtpResult FtpClient::upload(const QString& localPath, const QString& remotePath,
                            const Progress& progress)
{
    if (FtpResult bad = checkRemotePath(remotePath); !bad.ok())
        return bad;
    QFile source(localPath);
    if (!source.open(QIODevice::ReadOnly))
        return localFileFailure(translate(QStringLiteral("No se puede abrir el archivo")), localPath,
                                source.errorString());
    Request request;
    request.urlPath = FtpPaths::urlPath(remotePath);
    request.source = &source;
    request.progress = &progress;
    return perform(request);
}

FtpResult FtpClient::download(const QString& remotePath, const QString& localPath,
                              const Progress& progress)
{
    if (FtpResult bad = checkRemotePath(remotePath); !bad.ok())
        return bad;
    QSaveFile sink(localPath);
    if (!sink.open(QIODevice::WriteOnly))
        return localFileFailure(translate(QStringLiteral("No se puede crear el archivo")), localPath,
                                sink.errorString());
    Request request;
    request.urlPath = FtpPaths::urlPath(remotePath);
    request.sink = &sink;
    request.progress = &progress;
    const FtpResult result = perform(request);
    if (!result.ok())
        return result;  // the unfinished copy is discarded with `sink`
    if (!sink.commit())
        return localFileFailure(translate(QStringLiteral("No se puede crear el archivo")), localPath,
                                sink.errorString());
    return result;
}

FtpResult FtpClient::modificationTime(const QString& remotePath, QDateTime* time)
{
    if (FtpResult bad = checkRemotePath(remotePath); !bad.ok())
        return bad;
    Request request;
    request.urlPath = FtpPaths::urlPath(remotePath);
    request.fileTime = true;
    const FtpResult result = perform(request);
    if (!result.ok())
        return result;
    curl_off_t seconds = -1;
    curl_easy_getinfo(easy_.get(), CURLINFO_FILETIME_T, &seconds);
    if (seconds < 0) {
        // The file is there but the server gave no time for it.
        return FtpResult(FtpResult::Kind::Refused,
                         translate(QStringLiteral("El servidor no da la fecha del archivo")),
                         result.serverReply());
    }
    if (time)
        *time = QDateTime::fromSecsSinceEpoch(qint64(seconds), QTimeZone::utc());
    return result;
}

FtpResult FtpClient::checkSettings() const
{
    if (!FtpPaths::isValidHost(host_)) {
        return FtpResult(FtpResult::Kind::InvalidInput,
                         translate(QStringLiteral("Dirección no válida")) + QStringLiteral(": \"")
                             + FtpPaths::visible(host_) + u'"');
    }
    if (user_.isEmpty() || hasLineBreakOrNul(user_) || hasLineBreakOrNul(password_)) {
        return FtpResult(FtpResult::Kind::InvalidInput,
                         translate(QStringLiteral("Cuenta FTP no válida")));
    }
    return FtpResult::success();
}

FtpResult FtpClient::checkRemotePath(const QString& remotePath) const
{
    if (FtpPaths::isValidRemotePath(remotePath))
        return FtpResult::success();
    return FtpResult(FtpResult::Kind::InvalidInput,
                     translate(QStringLiteral("Nombre remoto no válido")) + QStringLiteral(": \"")
                         + FtpPaths::visible(remotePath) + u'"');
}

FtpResult FtpClient::runCommands(const QStringList& commands)
{
    Request request;
    request.commands = commands;
    return perform(request);
}

FtpResult FtpClient::perform(Request& request)
{
    if (FtpResult bad = checkSettings(); !bad.ok())
        return bad;
    request.cancel = cancel_;
    if (cancel_ && cancel_->load())
        return FtpResult(FtpResult::Kind::Cancelled, translate(QStringLiteral("Transferencia detenida")));
    if (!multi_)
        multi_.reset(curl_multi_init());
    if (!easy_)
        easy_.reset(curl_easy_init());
    if (!multi_ || !easy_)
        return FtpResult(FtpResult::Kind::Connection,
                         translate(QStringLiteral("No se ha podido iniciar libcurl")));

    const QByteArray url = "ftp://" + FtpPaths::urlHost(host_).toUtf8() + ':'
        + QByteArray::number(port_) + '/' + request.urlPath;
    const CommandList commands = commandList(request.commands);
    applyOptions(request, url);
    curl_easy_setopt(easy_.get(), CURLOPT_QUOTE, commands.get());

    errorBuffer_.fill('\0');
    const int code = transfer(request);
    curl_easy_setopt(easy_.get(), CURLOPT_QUOTE, nullptr);  // the list dies here
    const FtpResult result = resultOf(code, request);
    // A reply, good or bad, shows a logged-in session.
    connected_ = !result.endsSession() && result.kind() != FtpResult::Kind::InvalidInput;
    return result;
}

// Stops at once when the cancel flag is set.
int FtpClient::transfer(Request& request)
{
    const auto cancelled = [&request] { return request.cancel && request.cancel->load(); };
    return CurlTransfer::run(multi_.get(), easy_.get(), cancelled).code;
}

void FtpClient::applyOptions(Request& request, const QByteArray& url)
{
    CURL* easy = easy_.get();
    // Reset keeps the open connection, so the next operation reuses it.
    curl_easy_reset(easy);
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(easy, CURLOPT_USERNAME, user_.toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, password_.toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 0L);  // verbose output would show the password
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 0L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(connectTimeoutMs_));
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, secondsRoundedUp(replyTimeoutMs_));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, secondsRoundedUp(replyTimeoutMs_));
    // Plain PASV; the data connection goes to the control connection's host.
    curl_easy_setopt(easy, CURLOPT_FTP_USE_EPSV, 0L);
    curl_easy_setopt(easy, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    // Full paths in every command, no folder changes.
    curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(easy, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &onReplyLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &writeSink);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &request);
    if (request.source) {
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &readSource);
        curl_easy_setopt(easy, CURLOPT_READDATA, &request);
        curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(request.source->size()));
    } else if (!request.sink) {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);  // commands only, no transfer
        curl_easy_setopt(easy, CURLOPT_FILETIME, request.fileTime ? 1L : 0L);
    }
}

FtpResult FtpClient::resultOf(int code, const Request& request)
{
    const auto curlCode = CURLcode(code);
    lastReply_ = scrub(request.reply);
    FtpResult::Kind kind = kindOf(curlCode);
    if (kind == FtpResult::Kind::Ok)
        return FtpResult::success(lastReply_);
    if (kind == FtpResult::Kind::Cancelled && !(cancel_ && cancel_->load()))
        kind = FtpResult::Kind::LocalFile;  // only the local side aborts otherwise
    if (request.localFailed)
        kind = FtpResult::Kind::LocalFile;

    // The library's texts never hold the password: it goes to the library as
    // an option, never inside the address that its messages repeat.
    const QString library = CurlTransfer::errorText(errorBuffer_, curlCode);
    QString message;
    if (kind == FtpResult::Kind::Cancelled)
        message = translate(QStringLiteral("Transferencia detenida"));
    else if (kind == FtpResult::Kind::LocalFile || !isNegativeReply(lastReply_))
        message = library;
    else if (kind == FtpResult::Kind::Connection)
        // The server's own refusal ("421 Too many connections." at the
        // greeting) says more than the library's reading of it.
        message = lastReply_ + QStringLiteral(" (") + library + u')';
    else
        message = lastReply_;
    return FtpResult(kind, message, lastReply_);
}

QString FtpClient::scrub(const QString& reply) const
{
    return maskWholeWord(reply, password_);
}
