#include "ui/device/UpdateFinderWindow.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "device/BackgroundTask.h"
#include "device/transport/HttpFetcher.h"
#include "device/updates/UpdateDownloader.h"
#include "device/updates/UpdateServer.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/Named.h"
#include "ui/device/UpdateFinderWindowNames.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using namespace UpdateFinderWindowNames;

constexpr int kFinalStatusDelayMs = 2000;

QLabel* centredLabel(QWidget* parent, const char* name, qreal scale, bool bold)
{
    auto* label = named(new QLabel(parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

UpdateFinderWindow::UpdateFinderWindow(ProjectState& state, QWidget* parent)
    : UpdateFinderWindow(state, AppSettings::load(appDir()), parent)
{
}

UpdateFinderWindow::UpdateFinderWindow(ProjectState& state, const AppSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      state_(state),
      settings_(settings),
      checkTask_(new BackgroundTask(this)),
      downloadTask_(new BackgroundTask(this))
{
    setObjectName(QLatin1String(kWindow));
    setWindowTitle(translate(QStringLiteral("Buscar actualizaciones")));
    buildControls();
    render();
}

UpdateFinderWindow::~UpdateFinderWindow()
{
    // The workers must not outlive the window they report to.
    checkTask_->stop();
    downloadTask_->stop();
}

void UpdateFinderWindow::buildControls()
{
    headlineLabel_ = centredLabel(this, kHeadlineLabel, 1.3, true);
    detailLabel_ = centredLabel(this, kDetailLabel, 1.0, false);
    statusLabel_ = centredLabel(this, kStatusLabel, 1.0, false);
    statusLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLabel_->setMinimumHeight(statusLabel_->fontMetrics().lineSpacing() * 2);

    progressBar_ = named(new QProgressBar(this), kProgressBar);
    progressBar_->setTextVisible(false);
    progressBar_->setRange(0, 0);

    confirmButton_ = named(new QPushButton(this), kConfirmButton);
    confirmButton_->setDefault(true);
    cancelButton_ = named(new QPushButton(this), kCancelButton);
    cancelButton_->setAutoDefault(false);
    for (QPushButton* button : {confirmButton_, cancelButton_})
        button->setMinimumWidth(110);
    connect(confirmButton_, &QPushButton::clicked, this, guarded(this, [this] { confirm(); }));
    connect(cancelButton_, &QPushButton::clicked, this, guarded(this, [this] { cancelOrHide(); }));

    finalStatusTimer_ = named(new QTimer(this), kFinalStatusTimer);
    finalStatusTimer_->setInterval(kFinalStatusDelayMs);
    finalStatusTimer_->setSingleShot(true);
    connect(finalStatusTimer_, &QTimer::timeout, this, guarded(this, [this] { showFinalStatus(); }));

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(confirmButton_);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(headlineLabel_);
    layout->addWidget(detailLabel_);
    layout->addWidget(statusLabel_);
    layout->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(progressBar_);
    setMinimumSize(433, 224);
}

bool UpdateFinderWindow::isWorking() const
{
    return checkTask_->isRunning() || downloadTask_->isRunning() || finalStatusTimer_->isActive();
}

void UpdateFinderWindow::startUpdateCheck()
{
    if (model_.beginAutomaticCheck(UpdateServer::isValidSetting(settings_.updateServer)))
        runCheck();
}

void UpdateFinderWindow::startUserUpdateCheck()
{
    const auto started = model_.beginUserCheck(UpdateServer::isValidSetting(settings_.updateServer));
    render();
    show();
    raise();
    repaint();
    if (started == UpdateFinderModel::CheckStart::Started)
        runCheck();
}

void UpdateFinderWindow::runCheck()
{
    UpdateCheckConfig config;
    config.server = settings_.updateServer;
    config.probeUrl = settings_.connectivityProbe;
    config.updateFolder = updateFolder();
    const quint64 check = model_.checkNumber();
    checkTask_->stop();  // a finished earlier check only
    checkTask_->start([this, config, check](const std::atomic_bool& cancel, const BackgroundTask::Post& post) {
        const HttpGet get = [&cancel](const HttpRequest& request) { return HttpFetcher::fetch(request, {}, &cancel); };
        runUpdateCheck(config, get, [this, &post, check](const UpdateNotice& notice) {
            post([this, check, notice] {
                const UpdateFinderModel::NoticeEffect effect = model_.onNotice(check, notice);
                if (effect.dropped)
                    return;
                render();
                if (effect.hideWindow)
                    hide();
                if (effect.startPendingTimer && startPendingUpdates_)
                    startPendingUpdates_();
            });
        });
    });
}

void UpdateFinderWindow::confirm()
{
    switch (model_.confirmAction()) {
    case UpdateFinderModel::ConfirmAction::Download:
        if (model_.beginDownload()) {
            render();
            runDownloads();
        }
        break;
    case UpdateFinderModel::ConfirmAction::Close:
        hide();
        break;
    case UpdateFinderModel::ConfirmAction::EndProgram:
        endProgram();
        break;
    }
}

void UpdateFinderWindow::cancelOrHide()
{
    // While the downloads run the button stops them; their end shows where.
    if (model_.cancelDownload()) {
        downloadTask_->requestStop();
        render();
        return;
    }
    hide();
}

void UpdateFinderWindow::runDownloads()
{
    UpdateDownloadConfig config;
    config.server = settings_.updateServer;
    config.appDir = appDir();
    config.updateFolder = updateFolder();
    config.publisherKey = settings_.publisherKey;
    const quint64 download = model_.downloadNumber();
    const auto pending = model_.pendingUpdates();
    progressBar_->setRange(0, 0);
    downloadTask_->stop();
    downloadTask_->start([this, config, download, pending](const std::atomic_bool& cancel,
                                                          const BackgroundTask::Post& post) {
        UpdateDownloadConfig running = config;
        running.cancel = &cancel;
        std::atomic<qint64> lastShown{-1};
        UpdateDownloader downloader(
            running,
            [this, &post, download](const StatusLine& line) {
                post([this, download, line] {
                    if (model_.downloadStatus(download, line))
                        render();
                });
            },
            [this, &post, &lastShown](qint64 done, qint64 total) {
                // One notice per percent is plenty for a bar.
                const qint64 step = total > 0 ? done * 100 / total : -1;
                if (lastShown.exchange(step) == step)
                    return;
                post([this, done, total] {
                    progressBar_->setRange(0, total > 0 ? 1000 : 0);
                    if (total > 0)
                        progressBar_->setValue(int(done * 1000 / total));
                });
            });
        const UpdateDownloadResult result = downloader.run(pending);
        post([this, download, result] {
            if (result.ok) {
                if (model_.downloadFinished(download, result.applicationUpdated, result.savedProgram))
                    finalStatusTimer_->start();
            } else {
                model_.downloadFailed(download, result.failure);
            }
            render();
        });
    });
}

void UpdateFinderWindow::showFinalStatus()
{
    finalStatusTimer_->stop();
    model_.finalDelayElapsed();
    render();
}

// Through the main window's close, which asks to save a changed project.
void UpdateFinderWindow::endProgram()
{
    hide();
    if (QWidget* main = parentWidget())
        main->close();
}

void UpdateFinderWindow::showEvent(QShowEvent* event)
{
    render();  // the texts in the current language
    QDialog::showEvent(event);
}

void UpdateFinderWindow::render()
{
    const UpdateFinderModel::View& view = model_.view();
    setWindowTitle(translate(QStringLiteral("Buscar actualizaciones")));
    headlineLabel_->setText(view.headline.text());
    headlineLabel_->setVisible(view.headlineVisible);
    detailLabel_->setText(view.detail.text());
    detailLabel_->setVisible(view.detailVisible);
    statusLabel_->setText(view.status.text());
    statusLabel_->setVisible(view.statusVisible);
    progressBar_->setVisible(view.progressVisible);
    cancelButton_->setText(translate(QStringLiteral("Cancelar")));
    cancelButton_->setVisible(view.cancelVisible);
    switch (model_.confirmAction()) {
    case UpdateFinderModel::ConfirmAction::Download:
        confirmButton_->setText(translate(QStringLiteral("Actualizar")));
        break;
    case UpdateFinderModel::ConfirmAction::Close:
        confirmButton_->setText(translate(QStringLiteral("Aceptar")));
        break;
    case UpdateFinderModel::ConfirmAction::EndProgram:
        confirmButton_->setText(translate(QStringLiteral("Salir")));
        break;
    }
    confirmButton_->setVisible(view.confirmVisible);
}

QString UpdateFinderWindow::updateFolder() const
{
    return QDir(appDir()).filePath(QStringLiteral("Update"));
}
