#include "ui/device/FTPWindow.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "core/tables/MacroTable.h"
#include "device/FtpUploadJob.h"
#include "device/PanelUploadPlan.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"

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

// Object name of the box that refuses a project that was never saved.
constexpr const char* kNeverSavedMessageName = "NeverSavedMessage";
// Object name of the box with what the package left out.
constexpr const char* kWarningsMessageName = "TransferWarningsMessage";

constexpr int kStartDelayMs = 500;

template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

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
                translate(QStringLiteral("Debe guardar cambios antes de volcar el projecto")), kNeverSavedMessageName);
}

}  // namespace

TFormFTP::TFormFTP(ProjectState& state, QWidget* parent)
    : TFormFTP(state, AppSettings::load(appDir()), parent)
{
}

TFormFTP::TFormFTP(ProjectState& state, const AppSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      state_(state),
      settings_(settings),
      operations_(TransferOperations::standard())
{
    setObjectName(QStringLiteral("FTPWindow"));
    setWindowTitle(translate(QStringLiteral("Volcar proyecto")));
    buildControls();
}

TFormFTP::~TFormFTP()
{
    // The job's thread must not outlive the window it reports to.
    endJobNow();
}

void TFormFTP::buildControls()
{
    ConfiguracionProyecto_ = label(this, "ConfiguracionProyecto", QStringLiteral("Configuración proyecto"));
    QFont titleFont = ConfiguracionProyecto_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    ConfiguracionProyecto_->setFont(titleFont);

    SelectDataToTransfer_ =
        label(this, "SelectDataToTransfer", translate(QStringLiteral("Datos a transferir")));
    SelectDataToTransfer_->hide();

    LabelDeviceIP_ = label(this, "LabelDeviceIP", translate(QStringLiteral("Dirección IP")));
    LabeledEditIP_ = named(new QLineEdit(this), "LabeledEditIP");
    LabeledEditIP_->setAlignment(Qt::AlignCenter);
    LabeledEditIP_->setMaximumWidth(220);
    LabelDeviceIP_->setBuddy(LabeledEditIP_);
    LabeledEditIP_->hide();

    LabelConfiguracion_ = label(this, "LabelConfiguracion", translate(QStringLiteral("información")));
    LabelConfiguracion_->hide();
    LabelInfo_ = label(this, "LabelInfo");
    LabelInfo_->setWordWrap(true);
    LabelInfo_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    ProgressBar_ = named(new QProgressBar(this), "ProgressBar");
    ProgressBar_->setMinimum(0);
    ProgressBar_->setValue(0);
    ProgressBar_->hide();

    ButtonAceptar_ = named(new QPushButton(translate(QStringLiteral("volcar")), this), "ButtonAceptar");
    ButtonAceptar_->setDefault(true);
    ButtonCancelar_ = named(new QPushButton(translate(QStringLiteral("salir")), this), "ButtonCancelar");
    ButtonCancelar_->setAutoDefault(false);
    connect(ButtonAceptar_, &QPushButton::clicked, this, guarded(this, [this] { ButtonAceptarClick(); }));
    connect(ButtonCancelar_, &QPushButton::clicked, this, guarded(this, [this] { ButtonCancelarClick(); }));

    Timer1_ = named(new QTimer(this), "Timer1");
    Timer1_->setInterval(kStartDelayMs);
    Timer1_->setSingleShot(true);
    connect(Timer1_, &QTimer::timeout, this, guarded(this, [this] { Timer1Timer(); }));

    // The remote and cloud transfer settings: the language pass names them, but
    // they take no input and play no part in a transfer, so they stay hidden.
    auto* remote = named(new QWidget(this), "PanelVolcadoRemoto");
    auto* remoteLayout = new QVBoxLayout(remote);
    named(new QCheckBox(remote), "CheckBoxTipoVolcado");
    named(new QCheckBox(remote), "CheckBox");
    named(new QCheckBox(remote), "CheckBoxVolcadoRapido");
    for (auto* box : remote->findChildren<QCheckBox*>())
        remoteLayout->addWidget(box);
    auto* remoteForm = new QFormLayout();
    labeledEdit(remote, remoteForm, "LabeledEditIPKabrix");
    labeledEdit(remote, remoteForm, "LabeledEditMask");
    labeledEdit(remote, remoteForm, "LabeledEditGateway");
    labeledEdit(remote, remoteForm, "LabeledEditUser");
    // Never filled: the panel's password is a setting and is never shown.
    labeledEdit(remote, remoteForm, "LabeledEditPass")->setEchoMode(QLineEdit::Password);
    remoteLayout->addLayout(remoteForm);
    remoteLayout->addWidget(label(remote, "LabelInfoVolcadoRapido"));
    remoteLayout->addWidget(label(remote, "Label_info_cloud_upload"));
    remote->hide();

    auto* address = new QHBoxLayout();
    address->addStretch();
    address->addWidget(LabelDeviceIP_);
    address->addWidget(LabeledEditIP_);
    address->addStretch();

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(ButtonAceptar_);
    buttons->addWidget(ButtonCancelar_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ConfiguracionProyecto_);
    layout->addWidget(SelectDataToTransfer_);
    layout->addSpacing(12);
    layout->addLayout(address);
    layout->addSpacing(12);
    layout->addWidget(LabelConfiguracion_);
    layout->addWidget(LabelInfo_);
    layout->addWidget(ProgressBar_);
    layout->addWidget(remote);
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumSize(587, 345);
}

bool TFormFTP::showForTransfer()
{
    if (state_.projectFilePath.isEmpty()) {
        refuseNeverSaved(parentWidget());
        return false;
    }
    SelectDataToTransfer_->setText(translate(QStringLiteral("Datos a transferir")));
    LabelDeviceIP_->setText(translate(QStringLiteral("Dirección IP")));
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    return true;
}

void TFormFTP::startTransfer()
{
    ButtonAceptarClick();
}

bool TFormFTP::isTransferring() const
{
    return phase_ != Phase::Idle || job_ != nullptr;
}

void TFormFTP::setOperations(TransferOperations operations)
{
    operations_ = std::move(operations);
}

void TFormFTP::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TFormFTP::FormShow()
{
    // A package still being built after the window closed keeps its button off.
    ButtonAceptar_->setEnabled(phase_ == Phase::Idle);
    ProgressBar_->hide();
    LabeledEditIP_->show();
    LabeledEditIP_->setEnabled(true);
    LabeledEditIP_->setText(state_.deviceIp);
    // The status line and its heading stay as the last transfer left them.
}

void TFormFTP::closeEvent(QCloseEvent* event)
{
    // Not QDialog's: it would route the close through reject(), which here
    // only stops a running upload.
    FormClose();
    event->accept();
}

void TFormFTP::reject()
{
    runGuarded(this, [this] { ButtonCancelarClick(); });
}

void TFormFTP::FormClose()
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
    ButtonAceptar_->setEnabled(phase_ == Phase::Idle);
    state_.deviceIp = LabeledEditIP_->text().trimmed();
}

void TFormFTP::ButtonAceptarClick()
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
    ButtonAceptar_->setEnabled(false);
    LabeledEditIP_->setEnabled(false);
    state_.deviceIp = LabeledEditIP_->text().trimmed();
    LabelConfiguracion_->show();
    showStatus(translate(QStringLiteral("Preparando transferencia")));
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
        ButtonAceptar_->setEnabled(true);
        LabeledEditIP_->setEnabled(true);
        emit transferFinished(false);
        return;
    }
    uploadList_ = package.localPaths;
    if (!package.warnings.isEmpty())
        showMessage(this, QMessageBox::Warning, package.warnings.join(QLatin1Char('\n')),
                    kWarningsMessageName);

    showStatus(translate(QStringLiteral("conectando")));
    ProgressBar_->setValue(0);
    ProgressBar_->setMaximum(std::max<int>(1, int(uploadList_.size())));
    ProgressBar_->show();
    ButtonCancelar_->setText(translate(QStringLiteral("detener")));
    phase_ = Phase::Waiting;
    Timer1_->start();
}

void TFormFTP::Timer1Timer()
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

void TFormFTP::ButtonCancelarClick()
{
    switch (phase_) {
        case Phase::Idle:
        case Phase::Preparing:
            close();
            return;
        case Phase::Waiting:
            Timer1_->stop();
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
            ButtonAceptar_->setEnabled(false);
            return;
    }
}

void TFormFTP::stopTransfer()
{
    ButtonAceptar_->setEnabled(true);
    LabeledEditIP_->setEnabled(true);
    ButtonCancelar_->setText(translate(QStringLiteral("salir")));
    ProgressBar_->hide();
    ProgressBar_->setValue(0);
    LabelInfo_->hide();
}

void TFormFTP::endJobNow()
{
    Timer1_->stop();
    if (job_) {
        job_->cancel();
        job_.reset();  // waits for the thread
    }
    ++jobNumber_;  // reports still queued from it are dropped
    if (phase_ != Phase::Preparing)
        phase_ = Phase::Idle;
}

void TFormFTP::showStatus(const QString& text)
{
    LabelInfo_->setText(text);
    LabelInfo_->show();
    LabelInfo_->repaint();
}

void TFormFTP::keepResponsive()
{
    QCoreApplication::processEvents();
}

void TFormFTP::jobStatus(quint64 job, const QString& text)
{
    if (job != jobNumber_ || stopRequested_)
        return;
    showStatus(text);
}

void TFormFTP::jobProgress(quint64 job, int filesFinished, int fileCount)
{
    if (job != jobNumber_)
        return;
    ProgressBar_->setMaximum(std::max(1, fileCount));
    ProgressBar_->setValue(filesFinished);
}

void TFormFTP::jobFinished(quint64 job, const FtpUploadResult& result)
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
        showStatus(result.message);
        transferSucceeded();
    } else if (!stopRequested_ && result.outcome != FtpUploadResult::Outcome::Cancelled) {
        showStatus(result.message);
    }
    emit transferFinished(result.ok());
}

void TFormFTP::transferSucceeded()
{
    purgeDeletedMacros(state_.macroTable, state_.timingTable);
    QString error;
    if (!operations_.saveProject || !operations_.saveProject(state_, &error))
        showErrorMessage(this, error);
}
