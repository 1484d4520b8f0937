/*
 * Tests FtpUploadJob, which carries a whole FtpUploadRequest to the loopback panel on its own
 * worker thread. request() fills the host and account from the test server and the items through
 * PanelUploadPlan::fill. runJob starts the job, waits for it, and requires exactly one finished
 * result, delivered from a thread other than the test's. Recording keeps every callback in arrival
 * order under a mutex, because the callbacks fire on the worker thread. The tests cover the
 * clean-up before uploading, command order, partial failures, messages re-read in another
 * language, and stopping or destroying a running job.
 */
#include "device/panelfiles/PanelUploadPlan.h"
#include "device/transport/FtpUploadJob.h"

#include "support/FileBytes.h"
#include "support/RandomBytes.h"
#include "support/ScopedLanguage.h"
#include "support/SharedPanelServerTest.h"
#include "QtPrinters.h"
#include "i18n/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace {

// What a job reported through its callbacks, in order.
struct Recording {
    // Guards the lists, because callbacks run on the worker thread while the test thread may read
    // them.
    std::mutex mutex;
    QStringList statuses;
    QList<int> startedFiles;
    QList<FtpUploadProgress> progress;
    QList<FtpUploadResult> results;
    // Polled by the test thread without the mutex while the job runs. It turns true at the first
    // progress report with bytes sent.
    std::atomic_bool sending{false};
    // Set only from the status callback. runJob compares it with its own thread.
    std::thread::id callbackThread;

    FtpUploadJob::Callbacks callbacks()
    {
        FtpUploadJob::Callbacks c;
        c.status = [this](const QString& text) {
            std::lock_guard lock(mutex);
            statuses << text;
            callbackThread = std::this_thread::get_id();
        };
        c.fileStarted = [this](int index, const UploadItem&) {
            std::lock_guard lock(mutex);
            startedFiles << index;
        };
        c.progress = [this](const FtpUploadProgress& p) {
            std::lock_guard lock(mutex);
            progress << p;
            // Marks that file data is actually flowing, which is the moment the stop tests wait
            // for.
            if (p.fileBytesDone > 0)
                sending = true;
        };
        c.finished = [this](const FtpUploadResult& r) {
            std::lock_guard lock(mutex);
            results << r;
        };
        return c;
    }
};

// A panel on the loopback, and a transfer folder of package files.
class FtpUploadJobTest : public SharedPanelServerTest<FtpUploadJobTest>
{
protected:
    // Package files go under a Transfer subfolder, created on first use. Later calls find it
    // already there.
    QString packageFile(const QString& name, const QByteArray& content)
    {
        QDir().mkpath(transfer.filePath("Transfer"));
        return writeFileBytes(transfer.filePath("Transfer/" + name), content);
    }

    // The flag is passed to PanelUploadPlan::fill. The clean-up it plans differs: 501 DELE without
    // it and 100 with it in the tests below.
    FtpUploadRequest request(const QStringList& localPaths, bool lumiq = false)
    {
        FtpUploadRequest r;
        r.host = "127.0.0.1";
        r.port = server.port();
        r.user = server.user();
        r.password = server.password();
        PanelUploadPlan::fill(r, localPaths, lumiq);
        return r;
    }

    // Runs the job on its worker thread to the end.
    FtpUploadResult runJob(FtpUploadRequest r)
    {
        FtpUploadJob job(std::move(r), recording.callbacks());
        job.start();
        job.wait();
        EXPECT_FALSE(job.isRunning());
        EXPECT_EQ(recording.results.size(), 1);
        EXPECT_NE(recording.callbackThread, std::this_thread::get_id());
        // value(0) yields a default result when none arrived, so a missing finish fails the
        // expectations above instead of crashing.
        return recording.results.value(0);
    }

    QTemporaryDir transfer;
    Recording recording;
};

}  // namespace

TEST_F(FtpUploadJobTest, WholePackageArrivesInOrderAfterTheCleanUp)
{
    // Left by an earlier transfer, and a file the clean-up must not touch.
    ASSERT_TRUE(server.putRemoteFile("/Domvirel/Gates.dat", "old"));
    ASSERT_TRUE(server.putRemoteFile("/Domvirel/Plano5.jpg", "old"));
    ASSERT_TRUE(server.putRemoteFile("/Domvirel/script_07.data", "old"));
    ASSERT_TRUE(server.putRemoteFile("/Domvirel/other.txt", "keep"));

    // Includes an empty file and a png that belongs in the pictures folder.
    const QList<QPair<QString, QByteArray>> package = {
        {"Instal.dat", "1\r\n2\r\n"},          {"Gates.dat", randomBytes(18600)},
        {"Plano0.jpg", randomBytes(700000)},   {"salon_conf.png", randomBytes(5000)},
        {"script_03.data", randomBytes(4098)}, {"empty.dat", QByteArray()},
    };
    QStringList paths;
    for (const auto& [name, content] : package)
        paths << packageFile(name, content);

    const FtpUploadResult result = runJob(request(paths));
    ASSERT_TRUE(result.ok()) << result.message().toStdString();
    EXPECT_EQ(result.uploadedCount, package.size());
    EXPECT_EQ(result.message(), translate("éxito"));

    for (const auto& [name, content] : package) {
        // remotePathFor supplies the expected target, so the png is looked for in
        // /Domvirel/Paneles.
        const QString remote = PanelUploadPlan::remotePathFor(name);
        EXPECT_EQ(fileBytes(server.localPath(remote)), content) << remote.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(server.localPath("/Domvirel/Paneles/salon_conf.png")));
    // Old files matching the clean-up go away, while other.txt does not match and keeps its bytes.
    EXPECT_FALSE(QFileInfo::exists(server.localPath("/Domvirel/Plano5.jpg")));
    EXPECT_FALSE(QFileInfo::exists(server.localPath("/Domvirel/script_07.data")));
    EXPECT_EQ(fileBytes(server.localPath("/Domvirel/other.txt")), QByteArray("keep"));
    // Nothing lands under the login folder: every command named an absolute path.
    EXPECT_TRUE(QDir(server.localPath("/home/root/Domvirel")).isEmpty());

    // One login; every deletion, then the folder, then the files in list order.
    const QStringList commands = server.commands();
    EXPECT_EQ(server.countCommands("USER"), 1);
    // The DELE count is fixed by the plan, not by how many files exist; missing ones are passed
    // over.
    EXPECT_EQ(server.countCommands("DELE"), 501);
    EXPECT_EQ(commands.back(), "QUIT");  // the session is closed properly at the end
    // Runs of DELE collapse into one entry, so the order check does not depend on how many
    // deletions there were.
    QStringList order;
    for (const QString& line : commands) {
        if (line.startsWith("DELE") && (order.isEmpty() || order.back() != "DELE"))
            order << "DELE";
        else if (line.startsWith("MKD") || line.startsWith("STOR"))
            order << line;
    }
    EXPECT_EQ(order, (QStringList{"DELE", "MKD /Domvirel/Paneles", "STOR /Domvirel/Instal.dat",
                                  "STOR /Domvirel/Gates.dat", "STOR /Domvirel/Plano0.jpg",
                                  "STOR /Domvirel/Paneles/salon_conf.png", "STOR /Domvirel/script_03.data",
                                  "STOR /Domvirel/empty.dat"}));

    // fileStarted reports the item indexes in request order, one for each file.
    EXPECT_EQ(recording.startedFiles, (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(recording.statuses.value(0), translate("conectando"));
    EXPECT_EQ(recording.statuses.value(1), translate("Preparando transferencia"));
    EXPECT_EQ(recording.statuses.back(), translate("éxito"));
    ASSERT_FALSE(recording.progress.isEmpty());
    EXPECT_EQ(recording.progress.back().filesFinished, 6);
    // The final progress counts all six files and equal done and total bytes. With the empty file,
    // six finished files still means 6.
    EXPECT_EQ(recording.progress.back().bytesDone, recording.progress.back().bytesTotal);
}

TEST_F(FtpUploadJobTest, ExistingPicturesFolderIsFine)
{
    // The folder exists before the job. MKD must treat that as success, as makeDir does.
    ASSERT_TRUE(server.makeRemoteDir("/Domvirel/Paneles"));
    const FtpUploadResult result = runJob(request({packageFile("a_conf.png", "png")}, true));
    ASSERT_TRUE(result.ok()) << result.message().toStdString();
    EXPECT_EQ(fileBytes(server.localPath("/Domvirel/Paneles/a_conf.png")), QByteArray("png"));
    EXPECT_EQ(server.countCommands("DELE"), 100);
}

// Only the file bound for the missing folder fails. Files for /Domvirel before and after it still
// upload.
TEST_F(FtpUploadJobTest, PicturesFolderTheServerWillNotMakeCostsOnlyItsPictures)
{
    // A file where the folder should be: MKD is refused and the folder never appears.
    ASSERT_TRUE(server.putRemoteFile("/Domvirel/Paneles", "not a folder"));
    const FtpUploadResult result = runJob(request(
        {packageFile("Instal.dat", "a"), packageFile("salon_conf.png", "b"), packageFile("Plano0.jpg", "c")}));
    EXPECT_EQ(result.outcome, FtpUploadResult::Outcome::Failed);
    EXPECT_EQ(result.failedFiles, QStringList{"/Domvirel/Paneles/salon_conf.png"});
    EXPECT_EQ(result.uploadedCount, 2);
    EXPECT_TRUE(result.message().contains("/Domvirel/Paneles/salon_conf.png"))
        << result.message().toStdString();
    EXPECT_EQ(fileBytes(server.localPath("/Domvirel/Instal.dat")), QByteArray("a"));
    EXPECT_EQ(fileBytes(server.localPath("/Domvirel/Plano0.jpg")), QByteArray("c"));
}

// A refused login stops the job before the clean-up and before any file starts.
TEST_F(FtpUploadJobTest, RefusedLoginEndsEverything)
{
    FtpServerOptions options;
    options.refuseLogin = true;
    startServer(options);
    ASSERT_TRUE(server.putRemoteFile("/Domvirel/Gates.dat", "old"));
    const FtpUploadResult result = runJob(request({packageFile("Instal.dat", "x")}));
    EXPECT_EQ(result.outcome, FtpUploadResult::Outcome::Failed);
    // The message wraps the server's 530 reply and leaves out the password. The last status shown
    // is that same message.
    EXPECT_TRUE(result.message().startsWith("Error (530")) << result.message().toStdString();
    EXPECT_FALSE(result.message().contains(server.password()));
    EXPECT_EQ(recording.statuses.back(), result.message());
    EXPECT_EQ(server.commands(), (QStringList{"USER root", "PASS"}));
    // The single item counts as not attempted, and Gates.dat survives because no DELE was sent.
    EXPECT_EQ(result.notAttempted, 1);
    EXPECT_TRUE(QFileInfo::exists(server.localPath("/Domvirel/Gates.dat")));
    EXPECT_TRUE(recording.startedFiles.isEmpty());
}

// Same closed-port probe as in the client test.
TEST_F(FtpUploadJobTest, ServerDownIsAConnectionError)
{
    FtpUploadRequest r = request({packageFile("Instal.dat", "x")});
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        r.port = probe.serverPort();
    }
    const FtpUploadResult result = runJob(r);
    EXPECT_EQ(result.outcome, FtpUploadResult::Outcome::Failed);
    // The message names the panel that did not answer.
    EXPECT_TRUE(result.message().startsWith("El panel \"127.0.0.1\" no ha respondido."))
        << result.message().toStdString();
    EXPECT_TRUE(recording.startedFiles.isEmpty());
    // Read in another language, it is composed again of the same parts: the
    // sentence in that language, the panel's address, the network's reason.
    const QString spanish = result.message();
    const ScopedLanguage english(ScopedLanguage::English);
    // message() is built anew at each call, so switching the language rebuilds it. The trailing "
    // (...)" reason from the network stays identical.
    const QString composed = result.message();
    EXPECT_TRUE(composed.startsWith("The panel \"127.0.0.1\" did not answer.")) << composed.toStdString();
    EXPECT_EQ(composed.mid(composed.lastIndexOf(" (")), spanish.mid(spanish.lastIndexOf(" (")));
}

// One refused file is named with its 550 reply, and the upload goes on with the rest.
TEST_F(FtpUploadJobTest, RefusedFileIsNamedAndTheOthersStillGoUp)
{
    FtpServerOptions options;
    options.refusedUploads = {"Gates.dat"};
    startServer(options);
    const FtpUploadResult result = runJob(request(
        {packageFile("Instal.dat", "a"), packageFile("Gates.dat", "b"), packageFile("Plano0.jpg", "c")}));
    EXPECT_EQ(result.outcome, FtpUploadResult::Outcome::Failed);
    EXPECT_EQ(result.failedFiles, QStringList{"/Domvirel/Gates.dat"});
    EXPECT_EQ(result.uploadedCount, 2);
    EXPECT_TRUE(result.message().contains("/Domvirel/Gates.dat")) << result.message().toStdString();
    EXPECT_TRUE(result.message().contains("550")) << result.message().toStdString();
    EXPECT_EQ(fileBytes(server.localPath("/Domvirel/Plano0.jpg")), QByteArray("c"));
    // A status of translate("Subiendo") followed by four dots was shown, but no success status.
    EXPECT_TRUE(recording.statuses.contains(translate("Subiendo") + "...."));
    EXPECT_FALSE(recording.statuses.contains(translate("éxito")));
}

// A cut connection stops the job: the file after the cut one is never sent and counts as not
// attempted.
TEST_F(FtpUploadJobTest, ConnectionCutInTheMiddleNamesTheFileAndStops)
{
    FtpServerOptions options;
    options.cutUpload = "Plano0.jpg";
    options.cutAfter = 100000;
    startServer(options);
    const FtpUploadResult result = runJob(request({packageFile("Instal.dat", "a"),
                                                   packageFile("Plano0.jpg", randomBytes(3 * 1024 * 1024)),
                                                   packageFile("Plano1.jpg", "c")}));
    EXPECT_EQ(result.outcome, FtpUploadResult::Outcome::Failed);
    EXPECT_EQ(result.failedFiles, QStringList{"/Domvirel/Plano0.jpg"});
    EXPECT_EQ(result.uploadedCount, 1);
    EXPECT_EQ(result.notAttempted, 1);
    EXPECT_TRUE(result.message().contains("/Domvirel/Plano0.jpg")) << result.message().toStdString();
    EXPECT_FALSE(QFileInfo::exists(server.localPath("/Domvirel/Plano1.jpg")));
    // Read in another language, the files are named in it.
    const ScopedLanguage english(ScopedLanguage::English);
    // In English the message leads with the failed path and ends with the count of files not sent.
    EXPECT_TRUE(result.message().startsWith("Upload failed: \"/Domvirel/Plano0.jpg\""))
        << result.message().toStdString();
    EXPECT_TRUE(result.message().endsWith("; 1 files not sent")) << result.message().toStdString();
}

// checkRequest validates a request without any network. Each problem it returns must fit on one
// line, so it holds no CR or LF.
TEST_F(FtpUploadJobTest, BadNamesAreRefusedBeforeAnythingIsSent)
{
    ASSERT_TRUE(server.putRemoteFile("/Domvirel/Gates.dat", "old"));
    const QString good = packageFile("Instal.dat", "x");
    const QString badRemotes[] = {"/Domvirel/a\r\nDELE /Domvirel/Gates.dat", "/Domvirel/a\\b_conf.png",
                                  "/Domvirel/../etc/passwd", "/Domvirel/"};
    for (const QString& bad : badRemotes) {
        FtpUploadRequest r = request({good});
        r.items.append(UploadItem{good, bad});
        const QString problem = FtpUploadJob::checkRequest(r);
        EXPECT_FALSE(problem.isEmpty());
        EXPECT_FALSE(problem.contains(u'\r') || problem.contains(u'\n'));
    }

    // Through the whole job: a file whose own name carries a separator.
    FtpUploadRequest r = request({good, packageFile("a\\b_conf.png", "x")});
    const FtpUploadResult result = runJob(r);
    EXPECT_EQ(result.outcome, FtpUploadResult::Outcome::Failed);
    EXPECT_TRUE(result.message().contains("a\\b_conf.png")) << result.message().toStdString();
    EXPECT_TRUE(server.commands().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(server.localPath("/Domvirel/Gates.dat")));

    FtpUploadRequest badHost = request({good});
    badHost.host = "127.0.0.1/x";
    // A host with a path, a missing local file and an empty item list are each rejected too.
    EXPECT_FALSE(FtpUploadJob::checkRequest(badHost).isEmpty());
    FtpUploadRequest missing = request({transfer.filePath("Transfer/none.dat")});
    EXPECT_FALSE(FtpUploadJob::checkRequest(missing).isEmpty());
    EXPECT_FALSE(FtpUploadJob::checkRequest(request({})).isEmpty());
}

TEST_F(FtpUploadJobTest, StopEndsTheUploadAtOnce)
{
    // A slow panel, so the stop comes while the first file is on its way.
    FtpServerOptions options;
    // readLimit slows the server's reading, so the first 4 MiB file is still in flight when the
    // stop arrives.
    options.readLimit = 64 * 1024;
    startServer(options);
    FtpUploadJob job(request({packageFile("Plano0.jpg", randomBytes(4 * 1024 * 1024)),
                              packageFile("Plano1.jpg", "b")}),
                     recording.callbacks());
    job.start();
    // Also stops polling if the job ended early, so a job that fails fast cannot hang the test.
    while (!recording.sending && job.isRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    job.cancel();
    job.wait();

    ASSERT_EQ(recording.results.size(), 1);
    const FtpUploadResult& result = recording.results.front();
    EXPECT_EQ(result.outcome, FtpUploadResult::Outcome::Cancelled);
    EXPECT_EQ(result.uploadedCount, 0);
    // Both files count as not attempted: the interrupted one and the one never started.
    EXPECT_EQ(result.notAttempted, 2);
    EXPECT_EQ(recording.startedFiles, QList<int>{0});
    EXPECT_FALSE(QFileInfo::exists(server.localPath("/Domvirel/Plano1.jpg")));
}

// The job's destructor must stop a running transfer and wait for it, because the finished result
// is already recorded when its scope ends.
TEST_F(FtpUploadJobTest, DestroyingARunningJobStopsIt)
{
    FtpServerOptions options;
    options.readLimit = 64 * 1024;
    startServer(options);
    {
        FtpUploadJob job(request({packageFile("Plano0.jpg", randomBytes(4 * 1024 * 1024))}),
                         recording.callbacks());
        job.start();
        while (!recording.sending && job.isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(recording.results.size(), 1);
    EXPECT_EQ(recording.results.front().outcome, FtpUploadResult::Outcome::Cancelled);
}
