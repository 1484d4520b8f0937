#include "device/UpdateFinderModel.h"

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
    m_view.label1 = line(QStringLiteral("Hay una actualización pendiente,"));
    m_view.label2 = line(QStringLiteral("¿Desea actualizar ahora?"));
}

UpdateFinderModel::CheckStart UpdateFinderModel::beginUserCheck(bool serverConfigured)
{
    m_view.label1Visible = false;
    m_view.label2Visible = false;
    m_view.statusVisible = true;
    if (isBusy()) {
        refuseBusy();
        return CheckStart::Busy;
    }
    m_startedByUser = true;
    m_view.button1Visible = false;
    m_view.button2Visible = false;
    if (!serverConfigured) {
        // Nothing to ask: say so and offer the way out.
        m_view.status = line(QStringLiteral("No hay ningún servidor de actualizaciones configurado"));
        m_view.button1Visible = true;
        m_view.button1Centred = true;
        return CheckStart::NoServer;
    }
    m_view.status = line(QStringLiteral("Comprobando actualizaciones pendientes"));
    m_phase = Phase::Checking;
    ++m_checkNumber;
    return CheckStart::Started;
}

bool UpdateFinderModel::beginAutomaticCheck(bool serverConfigured)
{
    if (!serverConfigured || isBusy())
        return false;
    m_phase = Phase::Checking;
    ++m_checkNumber;
    return true;
}

UpdateFinderModel::NoticeEffect UpdateFinderModel::onNotice(quint64 check, const UpdateNotice& notice)
{
    NoticeEffect effect;
    if (check != m_checkNumber || m_phase != Phase::Checking) {
        effect.dropped = true;
        return effect;
    }
    switch (notice.kind) {
    case UpdateNotice::Kind::Status:
        m_view.status = line(notice.statusKey);
        break;
    case UpdateNotice::Kind::NoConnection:
        m_phase = Phase::Idle;
        effect.hideWindow = true;
        break;
    case UpdateNotice::Kind::Finished:
        m_phase = Phase::Idle;
        m_pending = notice.pending;
        if (!notice.serverAnswered) {
            showServerSilent();
        } else if (anyPending()) {
            showQuestion();
            effect.startPendingTimer = !m_startedByUser;
        } else {
            showUpToDate();
        }
        break;
    }
    return effect;
}

UpdateFinderModel::Button1 UpdateFinderModel::button1Action() const
{
    if (anyPending())
        return Button1::Download;
    return m_restartRequired ? Button1::EndProgram : Button1::Close;
}

bool UpdateFinderModel::beginDownload()
{
    if (isBusy() || !anyPending())
        return false;
    m_phase = Phase::Downloading;
    ++m_downloadNumber;
    m_applicationUpdated = false;
    m_cancelling = false;
    m_savedProgram.clear();
    m_view.progressVisible = true;
    m_view.label1 = line(QStringLiteral("Actualizando"));
    m_view.label1Visible = true;
    m_view.label2Visible = false;
    m_view.button1Visible = false;
    m_view.button2Visible = true;  // cancels
    m_view.statusVisible = true;
    return true;
}

bool UpdateFinderModel::cancelDownload()
{
    if (m_phase != Phase::Downloading || m_cancelling)
        return false;
    m_cancelling = true;
    m_view.status = line(QStringLiteral("Cancelando la descarga..."));
    m_view.button2Visible = false;
    return true;
}

bool UpdateFinderModel::downloadStatus(quint64 download, const StatusLine& status)
{
    if (download != m_downloadNumber || m_phase != Phase::Downloading || m_cancelling)
        return false;
    m_view.status = status;
    return true;
}

bool UpdateFinderModel::downloadFailed(quint64 download, const StatusLine& reason)
{
    if (download != m_downloadNumber || m_phase != Phase::Downloading)
        return false;
    m_phase = Phase::Idle;
    m_view.status = reason;
    m_view.statusVisible = true;
    m_view.button1Visible = true;
    m_view.button1Centred = false;
    m_view.button2Visible = true;
    m_view.progressVisible = false;
    return true;
}

bool UpdateFinderModel::downloadFinished(quint64 download, bool applicationUpdated, const QString& savedProgram)
{
    if (download != m_downloadNumber || m_phase != Phase::Downloading)
        return false;
    m_phase = Phase::Finishing;
    m_applicationUpdated = applicationUpdated;
    m_savedProgram = savedProgram;
    m_view.progressVisible = false;
    m_view.button2Visible = false;  // nothing left to cancel
    return true;
}

void UpdateFinderModel::finalTimer()
{
    if (m_phase != Phase::Finishing)
        return;
    m_phase = Phase::Idle;
    if (m_applicationUpdated)
        m_restartRequired = true;
    m_pending.fill(false);
    showFinal();
}

bool UpdateFinderModel::anyPending() const
{
    return std::any_of(m_pending.begin(), m_pending.end(), [](bool pending) { return pending; });
}

void UpdateFinderModel::refuseBusy()
{
    m_view.status = line(QStringLiteral("Ya hay una comprobación o descarga de actualizaciones en curso"));
}

void UpdateFinderModel::showQuestion()
{
    m_view.label1 = line(QStringLiteral("Hay una actualización pendiente,"));
    m_view.label1Visible = true;
    m_view.label2 = line(QStringLiteral("¿Desea actualizar ahora?"));
    m_view.label2Visible = true;
    m_view.statusVisible = false;
    m_view.button1Visible = true;
    m_view.button1Centred = false;
    m_view.button2Visible = true;
}

void UpdateFinderModel::showUpToDate()
{
    m_view.label1 = line(QStringLiteral("Sistema actualizado"));
    m_view.label1Visible = true;
    m_view.label2Visible = false;
    m_view.button1Visible = true;
    m_view.button1Centred = true;
    m_view.button2Visible = false;
    if (m_restartRequired) {
        m_view.status = line(QStringLiteral("Éxito. La aplicación necesita reiniciarse"));
        m_view.statusVisible = true;
    }
}

// Every request failed after a good probe: nothing was compared, so nothing
// can be called up to date.
void UpdateFinderModel::showServerSilent()
{
    m_view.label1 = line(QStringLiteral("El servidor de actualizaciones no ha respondido"));
    m_view.label1Visible = true;
    m_view.label2Visible = false;
    m_view.statusVisible = false;
    m_view.button1Visible = true;
    m_view.button1Centred = true;
    m_view.button2Visible = false;
}

void UpdateFinderModel::showFinal()
{
    m_view.label1 = line(QStringLiteral("Sistema actualizado"));
    m_view.label1Visible = true;
    m_view.label2Visible = false;
    m_view.statusVisible = true;
    m_view.status = line(QStringLiteral("Aplicación actualizada"));
    if (m_restartRequired) {
        m_view.status = line(QStringLiteral("Éxito. La aplicación necesita reiniciarse"));
        if (!m_savedProgram.isEmpty()) {
            m_view.status.separator = QStringLiteral("\n");
            m_view.status.detailKey = QStringLiteral("Nuevo programa guardado en %1");
            m_view.status.detailArg = m_savedProgram;
        }
    }
    m_view.button1Visible = true;
    m_view.button1Centred = true;
    m_view.button2Visible = false;
    m_view.progressVisible = false;
}
