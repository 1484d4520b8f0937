#include "ui/device/TransferWindow.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "core/tables/MacroTable.h"
#include "device/panelfiles/PanelUploadPlan.h"
#include "device/transport/FtpUploadJob.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/Named.h"
#include "ui/device/TransferWindowNames.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace TransferWindowNames;

constexpr int kStartDelayMs = 500;

QLabel* label(QWidget* parent, const char* name, const QString& text = {})
{
    return named(new QLabel(text, parent), name);
}

// A labelled edit of the remote-transfer settings: the language pass finds its
// label as the edit's buddy.
QLineEdit* labeledEdit(QWidget* parent, QFormLayout* form, const char* name)
{
    auto* edit = named(new QLineEdit(parent), name);
    auto* caption = new QLabel(parent);
    caption->setBuddy(edit);
    form->addRow(caption, edit);
    return edit;
}

// A transfer needs the project's own file: a never-saved project is refused.
void refuseNeverSaved(QWidget* parent)
{
    showMessage(parent, QMessageBox::Information,
                translate(QStringLiteral("Debe guardar cambios antes de volcar el projecto")),
                kNeverSavedMessage);
}

}  // namespace

TransferWindow::TransferWindow(ProjectState& state, QWidget* parent)
    : TransferWindow(state, AppSettings::load(appDir()), parent)
{
}

TransferWindow::TransferWindow(ProjectState& state, const AppSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      state_(state),
      settings_(settings),
      operations_(TransferOperations::standard())
{
    setObjectName(QLatin1String(kWindow));
    setWindowTitle(translate(QStringLiteral("Volcar proyecto")));
    buildControls();
}

TransferWindow::~TransferWindow()
{
    // The job's thread must not outlive the window it reports to.
    endJobNow();
}

void TransferWindow::buildControls()
{
    titleLabel_ = label(this, kTitle, QStringLiteral("Configuración proyecto"));
    QFont titleFont = titleLabel_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleLabel_->setFont(titleFont);

    dataCaption_ = label(this, kDataCaption, translate(QStringLiteral("Datos a transferir")));
    dataCaption_->hide();

    addressCaption_ = label(this, kAddressCaption, translate(QStringLiteral("Dirección IP")));
    addressEdit_ = named(new QLineEdit(this), kAddressEdit);
    addressEdit_->setAlignment(Qt::AlignCenter);
    addressEdit_->setMaximumWidth(220);
    addressCaption_->setBuddy(addressEdit_);
    addressEdit_->hide();

    statusCaption_ = label(this, kStatusCaption, translate(QStringLiteral("información")));
    statusCaption_->hide();
    statusLabel_ = label(this, kStatusLabel);
    statusLabel_->setWordWrap(true);
    statusLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    progressBar_ = named(new QProgressBar(this), kProgressBar);
    progressBar_->setMinimum(0);
    progressBar_->setValue(0);
    progressBar_->hide();

    transferButton_ = named(new QPushButton(translate(QStringLiteral("volcar")), this), kTransferButton);
    transferButton_->setDefault(true);
    cancelButton_ = named(new QPushButton(translate(QStringLiteral("salir")), this), kCancelButton);
    cancelButton_->setAutoDefault(false);
    connect(transferButton_, &QPushButton::clicked, this, guarded(this, [this] { startTransfer(); }));
    connect(cancelButton_, &QPushButton::clicked, this, guarded(this, [this] { stopOrClose(); }));

    startTimer_ = named(new QTimer(this), kStartTimer);
    startTimer_->setInterval(kStartDelayMs);
    startTimer_->setSingleShot(true);
    connect(startTimer_, &QTimer::timeout, this, guarded(this, [this] { startUpload(); }));

    // The remote and cloud transfer settings: the language pass names them, but
    // they take no input and play no part in a transfer, so they stay hidden.
    auto* remote = named(new QWidget(this), kRemotePanel);
    auto* remoteLayout = new QVBoxLayout(remote);
    named(new QCheckBox(remote), kRemoteKindCheck);
    named(new QCheckBox(remote), kRemoteCheck);
    named(new QCheckBox(remote), kQuickTransferCheck);
    for (auto* box : remote->findChildren<QCheckBox*>())
        remoteLayout->addWidget(box);
    auto* remoteForm = new QFormLayout();
    labeledEdit(remote, remoteForm, kDeviceAddressEdit);
    labeledEdit(remote, remoteForm, kMaskEdit);
    labeledEdit(remote, remoteForm, kGatewayEdit);
    labeledEdit(remote, remoteForm, kUserEdit);
    // Never filled: the panel's password is a setting and is never shown.
    labeledEdit(remote, remoteForm, kPasswordEdit)->setEchoMode(QLineEdit::Password);
    remoteLayout->addLayout(remoteForm);
    remoteLayout->addWidget(label(remote, kQuickTransferNote));
    remoteLayout->addWidget(label(remote, kCloudUploadNote));
    remote->hide();

    auto* address = new QHBoxLayout();
    address->addStretch();
    address->addWidget(addressCaption_);
    address->addWidget(addressEdit_);
    address->addStretch();

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(transferButton_);
    buttons->addWidget(cancelButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel_);
    layout->addWidget(dataCaption_);
    layout->addSpacing(12);
    layout->addLayout(address);
    layout->addSpacing(12);
    layout->addWidget(statusCaption_);
    layout->addWidget(statusLabel_);
    layout->addWidget(progressBar_);
    layout->addWidget(remote);
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumSize(587, 345);
}

bool TransferWindow::showForTransfer()
{
    if (state_.projectFilePath.isEmpty()) {
        refuseNeverSaved(parentWidget());
        return false;
    }
    dataCaption_->setText(translate(QStringLiteral("Datos a transferir")));
    addressCaption_->setText(translate(QStringLiteral("Dirección IP")));
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    return true;
}

bool TransferWindow::isTransferring() const
{
    return phase_ != Phase::Idle || job_ != nullptr;
}

void TransferWindow::setOperations(TransferOperations operations)
{
    operations_ = std::move(operations);
}

void TransferWindow::showEvent(QShowEvent* event)
{
    resetForShowing();
    QDialog::showEvent(event);
}

void TransferWindow::resetForShowing()
{
    // A package still being built after the window closed keeps its button off.
    transferButton_->setEnabled(phase_ == Phase::Idle);
    progressBar_->hide();
    addressEdit_->show();
    addressEdit_->setEnabled(true);
    addressEdit_->setText(state_.deviceIp);
    // The status line and its heading stay as the last transfer left them,
    // in the language now in force.
    composeStatus();
}

void TransferWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        composeStatus();
    QDialog::changeEvent(event);
}

void TransferWindow::closeEvent(QCloseEvent* event)
{
    // Not QDialog's: it would route the close through reject(), which here
    // only stops a running upload.
    stopOnClose();
    event->accept();
}

void TransferWindow::reject()
{
    runGuarded(this, [this] { stopOrClose(); });
}

void TransferWindow::stopOnClose()
{
    switch (phase_) {
        case Phase::Preparing:
            // The builder is further down this thread's stack; it checks the flag when it returns.
            stopRequested_ = true;
            break;
        case Phase::Waiting:
        case Phase::Uploading:
            stopRequested_ = true;
            endJobNow();
            stopTransfer();
            emit transferFinished(false);
            break;
        case Phase::Idle:
            break;
    }
    uploadList_.clear();
    transferButton_->setEnabled(phase_ == Phase::Idle);
    state_.deviceIp = addressEdit_->text().trimmed();
}

void TransferWindow::startTransfer()
{
    if (phase_ != Phase::Idle)
        return;
    if (state_.projectFilePath.isEmpty()) {
        refuseNeverSaved(this);
        return;
    }
    phase_ = Phase::Preparing;
    stopRequested_ = false;
    uploadList_.clear();
    transferButton_->setEnabled(false);
    addressEdit_->setEnabled(false);
    state_.deviceIp = addressEdit_->text().trimmed();
    statusCaption_->show();
    showStatus([] { return translate(QStringLiteral("Preparando transferencia")); });
    keepResponsive();

    TransferPackageFiles package;
    try {
        if (!stopRequested_)
            package = operations_.buildPackage(state_, [this] { keepResponsive(); });
    } catch (...) {
        // Reported by the guarded handler; the window must not stay busy.
        phase_ = Phase::Idle;
        stopTransfer();
        throw;
    }
    if (stopRequested_) {
        // Stopped or closed while the package was being built: nothing is sent.
        phase_ = Phase::Idle;
        stopTransfer();
        emit transferFinished(false);
        return;
    }
    if (!package.ok) {
        phase_ = Phase::Idle;
        showStatus(package.errorMessage);
        transferButton_->setEnabled(true);
        addressEdit_->setEnabled(true);
        emit transferFinished(false);
        return;
    }
    uploadList_ = package.localPaths;
    if (!package.warnings.isEmpty())
        showMessage(this, QMessageBox::Warning, package.warnings.join(QLatin1Char('\n')), kWarningsMessage);

    showStatus([] { return translate(QStringLiteral("conectando")); });
    progressBar_->setValue(0);
    progressBar_->setMaximum(std::max<int>(1, int(uploadList_.size())));
    progressBar_->show();
    cancelButton_->setText(translate(QStringLiteral("detener")));
    phase_ = Phase::Waiting;
    startTimer_->start();
}

void TransferWindow::startUpload()
{
    if (phase_ != Phase::Waiting)
        return;

    FtpUploadRequest request;
    request.host = state_.deviceIp;
    request.port = panelPort_;
    request.user = settings_.ftpUser;
    request.password = settings_.ftpPassword;
    request.connectTimeoutMs = FtpClient::DefaultConnectTimeoutMs;
    PanelUploadPlan::fill(request, uploadList_, state_.lumiqProject != 0);

    // The job calls back on its own thread; every report is handed to this
    // one, tagged with the job it belongs to.
    const quint64 number = ++jobNumber_;
    FtpUploadJob::Callbacks callbacks;
    callbacks.status = [this, number](const QString& text) {
        QMetaObject::invokeMethod(
            this, [this, number, text] { jobStatus(number, text); }, Qt::QueuedConnection);
    };
    // Only a change in the finished count moves the bar; byte counts are not sent.
    auto lastFinished = std::make_shared<int>(-1);
    callbacks.progress = [this, number, lastFinished](const FtpUploadProgress& progress) {
        if (progress.filesFinished == *lastFinished)
            return;
        *lastFinished = progress.filesFinished;
        const int finished = progress.filesFinished;
        const int count = progress.fileCount;
        QMetaObject::invokeMethod(
            this, [this, number, finished, count] { jobProgress(number, finished, count); },
            Qt::QueuedConnection);
    };
    callbacks.finished = [this, number](const FtpUploadResult& result) {
        QMetaObject::invokeMethod(
            this, [this, number, result] { runGuarded(this, [&] { jobFinished(number, result); }); },
            Qt::QueuedConnection);
    };

    phase_ = Phase::Uploading;
    job_ = std::make_unique<FtpUploadJob>(std::move(request), std::move(callbacks));
    job_->start();
}

void TransferWindow::stopOrClose()
{
    switch (phase_) {
        case Phase::Idle:
        case Phase::Preparing:
            close();
            return;
        case Phase::Waiting:
            startTimer_->stop();
            stopRequested_ = true;
            phase_ = Phase::Idle;
            stopTransfer();
            emit transferFinished(false);
            return;
        case Phase::Uploading:
            if (stopRequested_) {
                close();  // a second press while the job winds down
                return;
            }
            stopRequested_ = true;
            job_->cancel();
            // The window shows the stop at once; the job's end enables "volcar" again.
            stopTransfer();
            transferButton_->setEnabled(false);
            return;
    }
}

void TransferWindow::stopTransfer()
{
    transferButton_->setEnabled(true);
    addressEdit_->setEnabled(true);
    cancelButton_->setText(translate(QStringLiteral("salir")));
    progressBar_->hide();
    progressBar_->setValue(0);
    statusLabel_->hide();
}

void TransferWindow::endJobNow()
{
    startTimer_->stop();
    if (job_) {
        job_->cancel();
        job_.reset();  // waits for the thread
    }
    ++jobNumber_;  // reports still queued from it are dropped
    if (phase_ != Phase::Preparing)
        phase_ = Phase::Idle;
}

void TransferWindow::showStatus(const QString& text)
{
    showStatus(fixedText(text));
}

void TransferWindow::showStatus(ComposedText compose)
{
    statusText_ = std::move(compose);
    composeStatus();
    statusLabel_->show();
    statusLabel_->repaint();
}

void TransferWindow::composeStatus()
{
    statusLabel_->setText(statusText_ ? statusText_() : QString());
}

void TransferWindow::keepResponsive()
{
    QCoreApplication::processEvents();
}

void TransferWindow::jobStatus(quint64 job, const QString& text)
{
    if (job != jobNumber_ || stopRequested_)
        return;
    showStatus(text);
}

void TransferWindow::jobProgress(quint64 job, int filesFinished, int fileCount)
{
    if (job != jobNumber_)
        return;
    progressBar_->setMaximum(std::max(1, fileCount));
    progressBar_->setValue(filesFinished);
}

void TransferWindow::jobFinished(quint64 job, const FtpUploadResult& result)
{
    if (job != jobNumber_)
        return;
    job_.reset();  // its thread has nothing left to do but return
    phase_ = Phase::Idle;

    // The connection is closed: the bar goes, the buttons are as before a
    // transfer, and the status line stays only for a result worth reading.
    stopTransfer();
    if (result.ok()) {
        // Every file went up, even if a stop came too late to keep one back.
        stopRequested_ = false;
        showStatus(result.composeMessage);
        transferSucceeded();
    } else if (!stopRequested_ && result.outcome != FtpUploadResult::Outcome::Cancelled) {
        showStatus(result.composeMessage);
    }
    emit transferFinished(result.ok());
}

void TransferWindow::transferSucceeded()
{
    purgeDeletedMacros(state_.macroTable, state_.timingTable);
    QString error;
    if (!operations_.saveProject || !operations_.saveProject(state_, &error))
        showErrorMessage(this, error);
}
