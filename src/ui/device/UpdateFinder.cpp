/*
 * A dialog that checks for and downloads updates, with every decision kept in model_. render()
 * turns model_'s view into label texts, visibilities and button captions. The check and the
 * downloads each run in a BackgroundTask, and their reports come back as closures handed to post.
 * Each closure carries the check or download number taken when its run started, and that number is
 * passed to model_ with the report. SpeedButton1 does whatever model_.button1Action() names. After
 * a successful download, Timer1 delays model_.finalTimer() by two seconds.
 */
#include "ui/device/UpdateFinder.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "device/BackgroundTask.h"
#include "device/HttpFetcher.h"
#include "device/UpdateDownloader.h"
#include "device/UpdateServer.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The single-shot wait between a successful download and model_.finalTimer().
constexpr int kFinalStatusDelayMs = 2000;

// Sets the objectName and returns the widget, so a widget can be created and named in one
// expression.
template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The font is scaled from the label's default size, so a scale of 1.3 turns a 10-point font into
// 13 points.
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

TFormUpdateFinder::TFormUpdateFinder(ProjectState& state, QWidget* parent)
    : TFormUpdateFinder(state, AppSettings::load(appDir()), parent)
{
}

// Both tasks are parented to the dialog; the destructor stops them before Qt deletes them.
TFormUpdateFinder::TFormUpdateFinder(ProjectState& state, const AppSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      state_(state),
      settings_(settings),
      checkTask_(new BackgroundTask(this)),
      downloadTask_(new BackgroundTask(this))
{
    setObjectName(QStringLiteral("UpdateFinder"));
    setWindowTitle(translate(QStringLiteral("Buscar actualizaciones")));
    buildControls();
    // Rendering once at construction makes the labels and buttons match model_'s initial view
    // before the first showing.
    render();
}

TFormUpdateFinder::~TFormUpdateFinder()
{
    // The workers must not outlive the window they report to.
    checkTask_->stop();
    downloadTask_->stop();
}

void TFormUpdateFinder::buildControls()
{
    Label1_ = centredLabel(this, "Label1", 1.3, true);
    Label2_ = centredLabel(this, "Label2", 1.0, false);
    LabelStatus_ = centredLabel(this, "LabelStatus", 1.0, false);
    LabelStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps room for two lines of wrapped status text.
    LabelStatus_->setMinimumHeight(LabelStatus_->fontMetrics().lineSpacing() * 2);

    ProgressBar1_ = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1_->setTextVisible(false);
    // A 0..0 range makes QProgressBar show a busy indicator; runDownloads switches it to 0..1000
    // once a total is known.
    ProgressBar1_->setRange(0, 0);

    SpeedButton1_ = named(new QPushButton(this), "SpeedButton1");
    SpeedButton1_->setDefault(true);
    SpeedButton2_ = named(new QPushButton(this), "SpeedButton2");
    SpeedButton2_->setAutoDefault(false);
    for (QPushButton* button : {SpeedButton1_, SpeedButton2_})
        button->setMinimumWidth(110);
    connect(SpeedButton1_, &QPushButton::clicked, this, guarded(this, [this] { SpeedButton1Click(); }));
    connect(SpeedButton2_, &QPushButton::clicked, this, guarded(this, [this] { SpeedButton2Click(); }));

    Timer1_ = named(new QTimer(this), "Timer1");
    Timer1_->setInterval(kFinalStatusDelayMs);
    Timer1_->setSingleShot(true);
    connect(Timer1_, &QTimer::timeout, this, guarded(this, [this] { Timer1Timer(); }));

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton2_);
    buttons->addWidget(SpeedButton1_);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(Label1_);
    layout->addWidget(Label2_);
    layout->addWidget(LabelStatus_);
    layout->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(ProgressBar1_);
    setMinimumSize(433, 224);
}

// The timer counts as work, so the dialog stays busy until the final status after a download has
// been applied.
bool TFormUpdateFinder::isWorking() const
{
    return checkTask_->isRunning() || downloadTask_->isRunning() || Timer1_->isActive();
}

void TFormUpdateFinder::startUpdateCheck()
{
    // The automatic check neither renders nor shows the window here; only the notices it produces
    // render.
    if (model_.beginAutomaticCheck(UpdateServer::isValidSetting(settings_.updateServer)))
        runCheck();
}

void TFormUpdateFinder::startUserUpdateCheck()
{
    // A user check renders and shows the window whatever model_ decides, and repaint() draws it
    // before the check begins; the check itself runs only on Started.
    const auto started = model_.beginUserCheck(UpdateServer::isValidSetting(settings_.updateServer));
    render();
    show();
    raise();
    repaint();
    if (started == UpdateFinderModel::CheckStart::Started)
        runCheck();
}

void TFormUpdateFinder::runCheck()
{
    UpdateCheckConfig config;
    config.server = settings_.updateServer;
    config.probeUrl = settings_.connectivityProbe;
    config.updateFolder = updateFolder();
    // Copied into every notice's closure, so onNotice can tell this check's notices from those of
    // another check.
    const quint64 check = model_.checkNumber();
    checkTask_->stop();  // a finished earlier check only
    checkTask_->start([this, config, check](const std::atomic_bool& cancel, const BackgroundTask::Post& post) {
        // Each fetch gets the task's cancel flag.
        const HttpGet get = [&cancel](const HttpRequest& request) { return HttpFetcher::fetch(request, {}, &cancel); };
        runUpdateCheck(config, get, [this, &post, check](const UpdateNotice& notice) {
            // The notice is copied into the closure, because the closure runs after the callback
            // has returned.
            post([this, check, notice] {
                const UpdateFinderModel::NoticeEffect effect = model_.onNotice(check, notice);
                if (effect.dropped)
                    return;
                render();
                if (effect.hideWindow)
                    hide();
                if (effect.startPendingTimer && pendingTimer_)
                    pendingTimer_->start();
            });
        });
    });
}

void TFormUpdateFinder::SpeedButton1Click()
{
    switch (model_.button1Action()) {
    case UpdateFinderModel::Button1::Download:
        // model_ may refuse to begin; rendering before runDownloads shows the downloading state
        // first.
        if (model_.beginDownload()) {
            render();
            runDownloads();
        }
        break;
    case UpdateFinderModel::Button1::Close:
        hide();
        break;
    case UpdateFinderModel::Button1::EndProgram:
        endProgram();
        break;
    }
}

void TFormUpdateFinder::SpeedButton2Click()
{
    // While the downloads run the button stops them; their end shows where.
    if (model_.cancelDownload()) {
        downloadTask_->requestStop();
        render();
        return;
    }
    hide();
}

void TFormUpdateFinder::runDownloads()
{
    UpdateDownloadConfig config;
    config.server = settings_.updateServer;
    config.appDir = appDir();
    config.updateFolder = updateFolder();
    config.publisherKey = settings_.publisherKey;
    // The download number and a copy of the pending list are taken now, so the task works on this
    // snapshot.
    const quint64 download = model_.downloadNumber();
    const auto pending = model_.pendingUpdates();
    ProgressBar1_->setRange(0, 0);
    downloadTask_->stop();
    downloadTask_->start([this, config, download, pending](const std::atomic_bool& cancel,
                                                          const BackgroundTask::Post& post) {
        // A copy of the config, so that its cancel pointer can be set to this run's flag.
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
                    // Tenths of a percent: 512 of 2048 sets the bar to 250 of 1000; a total of 0
                    // or less turns the bar back into a busy indicator.
                    ProgressBar1_->setRange(0, total > 0 ? 1000 : 0);
                    if (total > 0)
                        ProgressBar1_->setValue(int(done * 1000 / total));
                });
            });
        const UpdateDownloadResult result = downloader.run(pending);
        post([this, download, result] {
            if (result.ok) {
                // Timer1 starts only when model_ accepts the finish for this download number.
                if (model_.downloadFinished(download, result.applicationUpdated, result.savedProgram))
                    Timer1_->start();
            } else {
                model_.downloadFailed(download, result.failure);
            }
            render();
        });
    });
}

void TFormUpdateFinder::Timer1Timer()
{
    Timer1_->stop();
    model_.finalTimer();
    render();
}

// Through the main window's close, which asks to save a changed project.
void TFormUpdateFinder::endProgram()
{
    hide();
    // Without a parent, the dialog is only hidden.
    if (QWidget* main = parentWidget())
        main->close();
}

void TFormUpdateFinder::showEvent(QShowEvent* event)
{
    render();  // the texts in the current language
    QDialog::showEvent(event);
}

void TFormUpdateFinder::render()
{
    const UpdateFinderModel::View& view = model_.view();
    // The title and the button-2 caption are translated again on every render, so a language
    // change shows the next time the view is rendered.
    setWindowTitle(translate(QStringLiteral("Buscar actualizaciones")));
    Label1_->setText(view.label1.text());
    Label1_->setVisible(view.label1Visible);
    Label2_->setText(view.label2.text());
    Label2_->setVisible(view.label2Visible);
    LabelStatus_->setText(view.status.text());
    LabelStatus_->setVisible(view.statusVisible);
    ProgressBar1_->setVisible(view.progressVisible);
    SpeedButton2_->setText(translate(QStringLiteral("Cancelar")));
    SpeedButton2_->setVisible(view.button2Visible);
    // The caption follows the same switch as SpeedButton1Click, so the button's text always
    // matches what a click will do.
    switch (model_.button1Action()) {
    case UpdateFinderModel::Button1::Download:
        SpeedButton1_->setText(translate(QStringLiteral("Actualizar")));
        break;
    case UpdateFinderModel::Button1::Close:
        SpeedButton1_->setText(translate(QStringLiteral("Aceptar")));
        break;
    case UpdateFinderModel::Button1::EndProgram:
        SpeedButton1_->setText(translate(QStringLiteral("Salir")));
        break;
    }
    SpeedButton1_->setVisible(view.button1Visible);
}

QString TFormUpdateFinder::updateFolder() const
{
    // appDir()/Update, used by both the check config and the download config.
    return QDir(appDir()).filePath(QStringLiteral("Update"));
}
