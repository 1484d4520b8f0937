// Uploading a package of 100 pictures to a loopback FTP server: the panel
// upload job beside the curl command line sending the same files over one
// connection. Run by hand: build/bench/bench_ftp_upload
#include "BenchSupport.h"
#include "device/transport/FtpUploadJob.h"

// The benchmark build compiles one source per program, so the test server
// fixture comes in here directly.
#include "../tests/support/FtpServerFixture.cpp"
#include "../tests/support/PeerProcess.cpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int PictureCount = 100;

// The server and the package, made once for every benchmark.
struct Setup {
    FtpServerFixture server{QFileInfo(QStringLiteral(__FILE__)).absolutePath()
                            + QStringLiteral("/../tests/peers/ftp_server.py")};
    QTemporaryDir package;
    QList<UploadItem> items;
    qint64 bytes = 0;
    QString error;

    Setup()
    {
        if (!server.start()) {
            error = server.errorString();
            return;
        }
        server.makeRemoteDir(QStringLiteral("/Domvirel"));
        QDir().mkpath(package.filePath(QStringLiteral("Transfer")));
        // Plan pictures of 40 to 160 KB, in random bytes as JPEG data is.
        for (int i = 0; i < PictureCount; ++i) {
            const QString name = QStringLiteral("Plano%1.jpg").arg(i);
            const QString path = package.filePath(QStringLiteral("Transfer/") + name);
            QList<quint32> words(10240 + int(QRandomGenerator::global()->bounded(30720)));
            QRandomGenerator::global()->fillRange(words.data(), words.size());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly)) {
                error = QStringLiteral("cannot write ") + path;
                return;
            }
            file.write(reinterpret_cast<const char*>(words.constData()), words.size() * 4);
            bytes += words.size() * 4;
            items.append(UploadItem{path, QStringLiteral("/Domvirel/") + name});
        }
    }

    FtpUploadRequest request() const
    {
        FtpUploadRequest r;
        r.host = QStringLiteral("127.0.0.1");
        r.port = server.port();
        r.user = server.user();
        r.password = server.password();
        r.items = items;
        return r;
    }
};

Setup& setup()
{
    static Setup instance;
    return instance;
}

void runJob(benchmark::State& state, const FtpUploadRequest& request)
{
    for (auto _ : state) {
        FtpUploadJob job(request, {});
        const FtpUploadResult result = job.run();
        if (!result.ok()) {
            state.SkipWithError(result.message().toStdString().c_str());
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * setup().bytes);
    state.counters["files"] = benchmark::Counter(double(state.iterations() * PictureCount),
                                                 benchmark::Counter::kIsRate);
}

void BM_UploadJob(benchmark::State& state)
{
    if (!setup().error.isEmpty()) {
        state.SkipWithError(setup().error.toStdString().c_str());
        return;
    }
    runJob(state, setup().request());
}
BENCHMARK(BM_UploadJob)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the 501 deletions of stale files that a panel upload sends first.
void BM_UploadJobWithCleanUp(benchmark::State& state)
{
    if (!setup().error.isEmpty()) {
        state.SkipWithError(setup().error.toStdString().c_str());
        return;
    }
    FtpUploadRequest request = setup().request();
    request.staleFiles << QStringLiteral("/Domvirel/Gates.dat");
    for (int i = 0; i < 500; ++i)
        request.staleFiles << QStringLiteral("/Domvirel/none%1.jpg").arg(i);
    runJob(state, request);
}
BENCHMARK(BM_UploadJobWithCleanUp)->Unit(benchmark::kMillisecond)->UseRealTime();

// curl's command line, one process sending every file over one connection.
// The account goes in through a configuration on stdin, not the arguments.
void BM_CurlCommandLine(benchmark::State& state)
{
    if (!setup().error.isEmpty()) {
        state.SkipWithError(setup().error.toStdString().c_str());
        return;
    }
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty()) {
        state.SkipWithError("curl is not installed");
        return;
    }
    const Setup& s = setup();
    QStringList arguments{QStringLiteral("--silent"), QStringLiteral("--show-error"),
                          QStringLiteral("--disable-epsv"), QStringLiteral("--ftp-method"),
                          QStringLiteral("nocwd"), QStringLiteral("--config"), QStringLiteral("-")};
    const QString base = QStringLiteral("ftp://127.0.0.1:%1/").arg(s.server.port());
    for (const UploadItem& item : s.items) {
        arguments << QStringLiteral("--upload-file") << item.localPath
                  << base + QStringLiteral("%2F") + item.remotePath.mid(1);
    }
    const QByteArray config = "user = \"" + s.server.user().toUtf8() + ':' + s.server.password().toUtf8() + "\"\n";

    for (auto _ : state) {
        QProcess process;
        process.start(curl, arguments);
        process.write(config);
        process.closeWriteChannel();
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            state.SkipWithError(("curl failed: " + process.readAllStandardError()).constData());
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * s.bytes);
    state.counters["files"] = benchmark::Counter(double(state.iterations() * PictureCount),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CurlCommandLine)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
