/*
 * Drives UpdateFinderModel through whole update checks and downloads and, after each step, asserts
 * its view flags, its status and headline keys and its confirm action. The helpers build
 * UpdateNotice values: a plain status line, a Finished notice that carries four pending flags and
 * whether the server answered, and a NoConnection notice. Every notice is passed with the model's
 * current checkNumber, and every download callback with downloadNumber. The tests show that a
 * number from an earlier check, or any notice after its check has finished, is dropped. A check
 * must be started with beginUserCheck or beginAutomaticCheck before its notices count, and here
 * beginDownload always follows a Finished notice that set some flag.
 */
#include "device/updates/UpdateFinderModel.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using ConfirmAction = UpdateFinderModel::ConfirmAction;

// Only statusKey is set; the other fields keep UpdateNotice's defaults, so the model treats the
// notice as a status update during the check.
UpdateNotice status(const QString& key)
{
    UpdateNotice notice;
    notice.statusKey = key;
    return notice;
}

// Each entry of `pending` is one pending-update flag. Passing `answered` as false gives a
// reply-less server, which gets its own headline even when no flag is set.
UpdateNotice finished(std::array<bool, 4> pending, bool answered = true)
{
    UpdateNotice notice;
    notice.kind = UpdateNotice::Kind::Finished;
    notice.pending = pending;
    notice.serverAnswered = answered;
    return notice;
}

UpdateNotice noConnection()
{
    UpdateNotice notice;
    notice.kind = UpdateNotice::Kind::NoConnection;
    return notice;
}

// A StatusLine with only its key set, used for download status and failure reasons.
StatusLine line(const QString& key)
{
    StatusLine text;
    text.key = key;
    return text;
}

// A user check shows its status at once, with no headline and no confirm button. The Finished
// notice then replaces the status with the download question.
TEST(UpdateFinderModelTest, MenuCheckShowsTheStatusThenTheQuestion)
{
    UpdateFinderModel model;
    ASSERT_EQ(model.beginUserCheck(true), UpdateFinderModel::CheckStart::Started);
    EXPECT_TRUE(model.startedByUser());
    EXPECT_FALSE(model.view().headlineVisible);
    EXPECT_FALSE(model.view().confirmVisible);
    EXPECT_EQ(model.view().status.key, QStringLiteral("Comprobando actualizaciones pendientes"));

    model.onNotice(model.checkNumber(), status("Firmware Lumiq ya actualizado"));
    EXPECT_EQ(model.view().status.key, QStringLiteral("Firmware Lumiq ya actualizado"));
    // One true flag is enough for the question. The confirm button then sits beside Cancel rather
    // than centred, and it means Download.
    const auto effect = model.onNotice(model.checkNumber(), finished({false, true, false, false}));
    EXPECT_FALSE(effect.startPendingTimer);  // shown already
    EXPECT_EQ(model.view().headline.key, QStringLiteral("Hay una actualización pendiente,"));
    EXPECT_TRUE(model.view().detailVisible);
    EXPECT_FALSE(model.view().statusVisible);
    EXPECT_TRUE(model.view().confirmVisible);
    EXPECT_FALSE(model.view().confirmCentred);
    EXPECT_TRUE(model.view().cancelVisible);
    EXPECT_EQ(model.confirmAction(), ConfirmAction::Download);
}

// An automatic check asks for the pending timer only when some flag is true. The second check
// finds nothing and ends as up to date, with one centred Close button.
TEST(UpdateFinderModelTest, AutomaticCheckFindingSomethingStartsThePendingTimer)
{
    UpdateFinderModel model;
    ASSERT_TRUE(model.beginAutomaticCheck(true));
    EXPECT_TRUE(model.onNotice(model.checkNumber(), finished({true, false, false, false})).startPendingTimer);
    // A new automatic check is accepted once the previous one has received its Finished notice.
    ASSERT_TRUE(model.beginAutomaticCheck(true));
    EXPECT_FALSE(model.onNotice(model.checkNumber(), finished({false, false, false, false})).startPendingTimer);
    EXPECT_EQ(model.view().headline.key, QStringLiteral("Sistema actualizado"));
    EXPECT_TRUE(model.view().confirmCentred);
    EXPECT_FALSE(model.view().cancelVisible);
    EXPECT_EQ(model.confirmAction(), ConfirmAction::Close);
}

// Without a server, an automatic check is refused with no status. A user check reports NoServer
// and shows a status. While a check runs, both kinds are refused.
TEST(UpdateFinderModelTest, NoServerOrARunningCheckRefusesAnotherOne)
{
    UpdateFinderModel model;
    EXPECT_FALSE(model.beginAutomaticCheck(false));
    EXPECT_FALSE(model.isBusy());
    EXPECT_EQ(model.beginUserCheck(false), UpdateFinderModel::CheckStart::NoServer);
    EXPECT_EQ(model.view().status.key, QStringLiteral("No hay ningún servidor de actualizaciones configurado"));
    EXPECT_EQ(model.confirmAction(), ConfirmAction::Close);

    ASSERT_TRUE(model.beginAutomaticCheck(true));
    const quint64 running = model.checkNumber();
    EXPECT_EQ(model.beginUserCheck(true), UpdateFinderModel::CheckStart::Busy);
    EXPECT_FALSE(model.beginAutomaticCheck(true));
    // Each notice's number is compared with checkNumber, so a refused start must leave it as it
    // was or the running check's notices would be dropped.
    EXPECT_EQ(model.checkNumber(), running);
    EXPECT_EQ(model.view().status.key,
              QStringLiteral("Ya hay una comprobación o descarga de actualizaciones en curso"));
}

// Each started check takes a new checkNumber. A Finished notice that still carries the first
// check's number is dropped and sets no pending flag.
TEST(UpdateFinderModelTest, LateNoticesOfAnEarlierCheckAreDropped)
{
    UpdateFinderModel model;
    ASSERT_TRUE(model.beginAutomaticCheck(true));
    const quint64 first = model.checkNumber();
    // NoConnection ends the first check, which is why the user check below is not refused as Busy.
    model.onNotice(first, noConnection());
    ASSERT_EQ(model.beginUserCheck(true), UpdateFinderModel::CheckStart::Started);
    EXPECT_TRUE(model.onNotice(first, finished({true, true, true, true})).dropped);
    EXPECT_FALSE(model.anyPending());
    EXPECT_FALSE(model.onNotice(model.checkNumber(), finished({false, false, false, false})).dropped);
    // After the check ended nothing more is taken, not even from the same check.
    EXPECT_TRUE(model.onNotice(model.checkNumber(), status("x")).dropped);
}

// A NoConnection notice ends the check and asks the caller to hide the window. The pending flags
// from the earlier automatic check stay as they were.
TEST(UpdateFinderModelTest, NoConnectionHidesAndKeepsTheFlags)
{
    UpdateFinderModel model;
    ASSERT_TRUE(model.beginAutomaticCheck(true));
    model.onNotice(model.checkNumber(), finished({false, false, true, false}));
    ASSERT_EQ(model.beginUserCheck(true), UpdateFinderModel::CheckStart::Started);
    EXPECT_TRUE(model.onNotice(model.checkNumber(), noConnection()).hideWindow);
    EXPECT_EQ(model.pendingUpdates(), (std::array<bool, 4>{false, false, true, false}));
    EXPECT_FALSE(model.isBusy());
}

// A Finished notice with serverAnswered false and no flags must not read as up to date, and it
// offers only Close.
TEST(UpdateFinderModelTest, SilentServerIsNotUpToDate)
{
    UpdateFinderModel model;
    ASSERT_EQ(model.beginUserCheck(true), UpdateFinderModel::CheckStart::Started);
    model.onNotice(model.checkNumber(), finished({false, false, false, false}, false));
    EXPECT_EQ(model.view().headline.key, QStringLiteral("El servidor de actualizaciones no ha respondido"));
    EXPECT_NE(model.view().headline.key, QStringLiteral("Sistema actualizado"));
    EXPECT_EQ(model.confirmAction(), ConfirmAction::Close);
}

// A failed download shows its reason as the status and brings back both buttons and the Download
// action. It also keeps the pending flags, so beginDownload is accepted again.
TEST(UpdateFinderModelTest, DownloadFailureKeepsFlagsAndOffersBothButtons)
{
    UpdateFinderModel model;
    ASSERT_EQ(model.beginUserCheck(true), UpdateFinderModel::CheckStart::Started);
    model.onNotice(model.checkNumber(), finished({true, false, true, false}));
    ASSERT_TRUE(model.beginDownload());
    EXPECT_EQ(model.view().headline.key, QStringLiteral("Actualizando"));
    EXPECT_TRUE(model.view().progressVisible);
    EXPECT_FALSE(model.view().confirmVisible);
    EXPECT_FALSE(model.beginDownload());  // no second one
    // While a download runs, a user check is refused as Busy, as when a check is running.
    EXPECT_EQ(model.beginUserCheck(true), UpdateFinderModel::CheckStart::Busy);

    StatusLine reason = line("Error de actualización");
    reason.detailArg = "root_pvx_knx.tar.gz";
    // downloadFailed takes the current downloadNumber and returns true when it accepted the
    // failure.
    ASSERT_TRUE(model.downloadFailed(model.downloadNumber(), reason));
    EXPECT_EQ(model.view().status, reason);
    EXPECT_TRUE(model.view().confirmVisible);
    EXPECT_TRUE(model.view().cancelVisible);
    EXPECT_FALSE(model.view().progressVisible);
    EXPECT_EQ(model.pendingUpdates(), (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(model.confirmAction(), ConfirmAction::Download);
    EXPECT_TRUE(model.beginDownload());
}

// An application update that finishes with a path keeps the model busy until finalDelayElapsed. It
// then clears the pending flags, requires a restart and offers EndProgram, with the path inside
// the status text.
TEST(UpdateFinderModelTest, ApplicationUpdateRequiresARestartUntilTheEnd)
{
    UpdateFinderModel model;
    ASSERT_EQ(model.beginUserCheck(true), UpdateFinderModel::CheckStart::Started);
    model.onNotice(model.checkNumber(), finished({false, false, false, true}));
    ASSERT_TRUE(model.beginDownload());
    EXPECT_FALSE(model.downloadStatus(model.downloadNumber() + 1, line("x")));  // stale
    ASSERT_TRUE(model.downloadFinished(model.downloadNumber(), true, "/app/replace.exe"));
    EXPECT_TRUE(model.isBusy());  // until the final status
    model.finalDelayElapsed();
    EXPECT_TRUE(model.restartRequired());
    EXPECT_FALSE(model.anyPending());
    EXPECT_EQ(model.view().headline.key, QStringLiteral("Sistema actualizado"));
    EXPECT_EQ(model.view().status.key, QStringLiteral("Éxito. La aplicación necesita reiniciarse"));
    EXPECT_TRUE(model.view().status.text().contains("/app/replace.exe"));
    EXPECT_EQ(model.confirmAction(), ConfirmAction::EndProgram);

    // A later check that finds nothing keeps the restart.
    ASSERT_EQ(model.beginUserCheck(true), UpdateFinderModel::CheckStart::Started);
    model.onNotice(model.checkNumber(), finished({false, false, false, false}));
    EXPECT_TRUE(model.restartRequired());
    EXPECT_EQ(model.confirmAction(), ConfirmAction::EndProgram);
}

// A download finished with false and an empty path ends, after the final delay, with a centred
// Close and no restart.
TEST(UpdateFinderModelTest, FirmwareOnlyEndsWithApplicationUpdatedAndClose)
{
    UpdateFinderModel model;
    ASSERT_TRUE(model.beginAutomaticCheck(true));
    model.onNotice(model.checkNumber(), finished({false, true, false, false}));
    ASSERT_TRUE(model.beginDownload());
    ASSERT_TRUE(model.downloadFinished(model.downloadNumber(), false, {}));
    model.finalDelayElapsed();
    EXPECT_EQ(model.view().status.key, QStringLiteral("Aplicación actualizada"));
    EXPECT_TRUE(model.view().confirmCentred);
    EXPECT_FALSE(model.restartRequired());
    EXPECT_EQ(model.confirmAction(), ConfirmAction::Close);
}

}  // namespace
