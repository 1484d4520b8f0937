/*
 * Keeps the update window's state and the flags it shows, driven by check and download events from
 * outside. phase_ runs Idle, Checking, Idle for a check and Idle, Downloading, Finishing, Idle for
 * a download; any phase but Idle blocks new starts. checkNumber_ and downloadNumber_ grow with
 * each start, and events carrying an older number are ignored. Every change writes view_ directly,
 * and the show helpers set whole screens at once.
 */
#include "device/updates/UpdateFinderModel.h"

#include <algorithm>

namespace {

StatusLine line(const QString& key)
{
    StatusLine text;
    text.key = key;
    return text;
}

}  // namespace

UpdateFinderModel::UpdateFinderModel()
{
    view_.headline = line(QStringLiteral("Hay una actualización pendiente,"));
    view_.detail = line(QStringLiteral("¿Desea actualizar ahora?"));
}

UpdateFinderModel::CheckStart UpdateFinderModel::beginUserCheck(bool serverConfigured)
{
    // Headline and detail are hidden before the busy test, so a refused check also shows the
    // status line alone.
    view_.headlineVisible = false;
    view_.detailVisible = false;
    view_.statusVisible = true;
    if (isBusy()) {
        refuseBusy();
        return CheckStart::Busy;
    }
    // Set only for a check that goes ahead; a NoServer start leaves phase_ Idle, so nothing waits
    // for notices.
    startedByUser_ = true;
    view_.confirmVisible = false;
    view_.cancelVisible = false;
    if (!serverConfigured) {
        // Nothing to ask: say so and offer the way out.
        view_.status = line(QStringLiteral("No hay ningún servidor de actualizaciones configurado"));
        view_.confirmVisible = true;
        view_.confirmCentred = true;
        return CheckStart::NoServer;
    }
    view_.status = line(QStringLiteral("Comprobando actualizaciones pendientes"));
    phase_ = Phase::Checking;
    ++checkNumber_;
    return CheckStart::Started;
}

// Leaves the view and startedByUser_ untouched.
bool UpdateFinderModel::beginAutomaticCheck(bool serverConfigured)
{
    if (!serverConfigured || isBusy())
        return false;
    phase_ = Phase::Checking;
    ++checkNumber_;
    return true;
}

UpdateFinderModel::NoticeEffect UpdateFinderModel::onNotice(quint64 check, const UpdateNotice& notice)
{
    NoticeEffect effect;
    // A stale number, or a notice after the check ended, changes nothing.
    if (check != checkNumber_ || phase_ != Phase::Checking) {
        effect.dropped = true;
        return effect;
    }
    switch (notice.kind) {
    case UpdateNotice::Kind::Status:
        view_.status = line(notice.statusKey);
        break;
    // The view is left as it is; the window is hidden instead.
    case UpdateNotice::Kind::NoConnection:
        phase_ = Phase::Idle;
        effect.hideWindow = true;
        break;
    case UpdateNotice::Kind::Finished:
        phase_ = Phase::Idle;
        pending_ = notice.pending;
        // Tested before the pending flags: a server that never answered is never shown as up to
        // date, even with no flags set.
        if (!notice.serverAnswered) {
            showServerSilent();
        } else if (anyPending()) {
            showQuestion();
            // Only an automatic check asks for the timer; a menu check never does.
            effect.startPendingTimer = !startedByUser_;
        } else {
            showUpToDate();
        }
        break;
    }
    return effect;
}

UpdateFinderModel::ConfirmAction UpdateFinderModel::confirmAction() const
{
    if (anyPending())
        return ConfirmAction::Download;
    // With nothing pending, the button ends the program once an application update was installed,
    // else it is Close.
    return restartRequired_ ? ConfirmAction::EndProgram : ConfirmAction::Close;
}

bool UpdateFinderModel::beginDownload()
{
    if (isBusy() || !anyPending())
        return false;
    phase_ = Phase::Downloading;
    ++downloadNumber_;
    // Per-download state is reset here, so an earlier failed or cancelled download leaves nothing
    // behind.
    applicationUpdated_ = false;
    cancelling_ = false;
    savedProgram_.clear();
    view_.progressVisible = true;
    view_.headline = line(QStringLiteral("Actualizando"));
    view_.headlineVisible = true;
    view_.detailVisible = false;
    view_.confirmVisible = false;
    view_.cancelVisible = true;  // cancels
    view_.statusVisible = true;
    return true;
}

bool UpdateFinderModel::cancelDownload()
{
    // Only the first cancel of a running download counts.
    if (phase_ != Phase::Downloading || cancelling_)
        return false;
    cancelling_ = true;
    view_.status = line(QStringLiteral("Cancelando la descarga..."));
    view_.cancelVisible = false;
    return true;
}

bool UpdateFinderModel::downloadStatus(quint64 download, const StatusLine& status)
{
    // Ignored while cancelling, so the cancelling status stays until the download ends.
    if (download != downloadNumber_ || phase_ != Phase::Downloading || cancelling_)
        return false;
    view_.status = status;
    return true;
}

bool UpdateFinderModel::downloadFailed(quint64 download, const StatusLine& reason)
{
    // Accepted even while cancelling. pending_ is kept, so confirmAction() still gives Download
    // and the same updates can be tried again.
    if (download != downloadNumber_ || phase_ != Phase::Downloading)
        return false;
    phase_ = Phase::Idle;
    view_.status = reason;
    view_.statusVisible = true;
    view_.confirmVisible = true;
    view_.confirmCentred = false;
    view_.cancelVisible = true;
    view_.progressVisible = false;
    return true;
}

bool UpdateFinderModel::downloadFinished(quint64 download, bool applicationUpdated, const QString& savedProgram)
{
    if (download != downloadNumber_ || phase_ != Phase::Downloading)
        return false;
    // Finishing still counts as busy, so nothing new starts before finalDelayElapsed().
    phase_ = Phase::Finishing;
    applicationUpdated_ = applicationUpdated;
    savedProgram_ = savedProgram;
    view_.progressVisible = false;
    view_.cancelVisible = false;  // nothing left to cancel
    return true;
}

void UpdateFinderModel::finalDelayElapsed()
{
    if (phase_ != Phase::Finishing)
        return;
    phase_ = Phase::Idle;
    // restartRequired_ is never cleared in this class, so it outlasts later checks; clearing
    // pending_ turns confirmAction() into Close or EndProgram.
    if (applicationUpdated_)
        restartRequired_ = true;
    pending_.fill(false);
    showFinal();
}

bool UpdateFinderModel::anyPending() const
{
    return std::any_of(pending_.begin(), pending_.end(), [](bool pending) { return pending; });
}

void UpdateFinderModel::refuseBusy()
{
    view_.status = line(QStringLiteral("Ya hay una comprobación o descarga de actualizaciones en curso"));
}

void UpdateFinderModel::showQuestion()
{
    view_.headline = line(QStringLiteral("Hay una actualización pendiente,"));
    view_.headlineVisible = true;
    view_.detail = line(QStringLiteral("¿Desea actualizar ahora?"));
    view_.detailVisible = true;
    view_.statusVisible = false;
    view_.confirmVisible = true;
    view_.confirmCentred = false;
    view_.cancelVisible = true;
}

void UpdateFinderModel::showUpToDate()
{
    view_.headline = line(QStringLiteral("Sistema actualizado"));
    view_.headlineVisible = true;
    view_.detailVisible = false;
    view_.confirmVisible = true;
    view_.confirmCentred = true;
    view_.cancelVisible = false;
    // Without a pending restart, the status and its visibility keep whatever the check last set.
    if (restartRequired_) {
        view_.status = line(QStringLiteral("Éxito. La aplicación necesita reiniciarse"));
        view_.statusVisible = true;
    }
}

// Every request failed after a good probe: nothing was compared, so nothing
// can be called up to date.
void UpdateFinderModel::showServerSilent()
{
    view_.headline = line(QStringLiteral("El servidor de actualizaciones no ha respondido"));
    view_.headlineVisible = true;
    view_.detailVisible = false;
    view_.statusVisible = false;
    view_.confirmVisible = true;
    view_.confirmCentred = true;
    view_.cancelVisible = false;
}

void UpdateFinderModel::showFinal()
{
    view_.headline = line(QStringLiteral("Sistema actualizado"));
    view_.headlineVisible = true;
    view_.detailVisible = false;
    view_.statusVisible = true;
    // line() builds a fresh StatusLine, so no separator or detail from an earlier status survives;
    // the saved-program detail is added only on top of the restart text.
    view_.status = line(QStringLiteral("Aplicación actualizada"));
    if (restartRequired_) {
        view_.status = line(QStringLiteral("Éxito. La aplicación necesita reiniciarse"));
        if (!savedProgram_.isEmpty()) {
            view_.status.separator = QStringLiteral("\n");
            view_.status.detailKey = QStringLiteral("Nuevo programa guardado en %1");
            view_.status.detailArg = savedProgram_;
        }
    }
    view_.confirmVisible = true;
    view_.confirmCentred = true;
    view_.cancelVisible = false;
    view_.progressVisible = false;
}
