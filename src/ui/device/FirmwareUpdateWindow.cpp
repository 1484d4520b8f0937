#include "ui/device/FirmwareUpdateWindow.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "device/BackgroundTask.h"
#include "device/transport/FtpPaths.h"
#include "device/updates/FirmwareUpdate.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/Named.h"
#include "ui/common/WindowMessageBox.h"
#include "ui/device/FirmwareUpdateWindowNames.h"

#include <QCloseEvent>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using namespace FirmwareUpdateWindowNames;

constexpr int kDetectionDelayMs = 500;

QLabel* title(QWidget* parent, const char* name, const QString& text)
{
    auto* label = named(new QLabel(text, parent), name);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QLabel* line(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setWordWrap(true);
    return label;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    row->addStretch(1);
    for (QPushButton* button : buttons) {
        button->setMinimumWidth(110);
        row->addWidget(button);
    }
    return row;
}

}  // namespace

FirmwareUpdateWindow::FirmwareUpdateWindow(ProjectState& state, QWidget* parent)
    : FirmwareUpdateWindow(state, AppSettings::load(appDir()), parent)
{
}

FirmwareUpdateWindow::FirmwareUpdateWindow(ProjectState& state, const AppSettings& settings, QWidget* parent)
    : QDialog(parent), state_(state), settings_(settings), task_(new BackgroundTask(this))
{
    setObjectName(QLatin1String(kWindow));
    setWindowTitle(translate(QStringLiteral("Actualización de firmware")));
    buildControls();
}

FirmwareUpdateWindow::~FirmwareUpdateWindow()
{
    closeConnection();
}

void FirmwareUpdateWindow::buildControls()
{
    detectionPage_ = buildDetectionPage();
    updatePage_ = buildUpdatePage();
    detectionTimer_ = named(new QTimer(this), kDetectionTimer);
    detectionTimer_->setInterval(kDetectionDelayMs);
    detectionTimer_->setSingleShot(true);
    connect(detectionTimer_, &QTimer::timeout, this, guarded(this, [this] { detectDevice(); }));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(detectionPage_);
    layout->addWidget(updatePage_);
    setMinimumSize(451, 300);
}

QWidget* FirmwareUpdateWindow::buildDetectionPage()
{
    auto* page = named(new QWidget(this), kDetectionPage);
    detectionTitle_ = title(page, kDetectionTitle, translate(QStringLiteral("Detección de dispositivo")));
    addressCaption_ = named(new QLabel(QStringLiteral("IP"), page), kAddressCaption);
    addressEdit_ = named(new QLineEdit(QStringLiteral("192.168.0.1"), page), kAddressEdit);
    addressCaption_->setBuddy(addressEdit_);
    detectingLabel_ = line(page, kDetectingLabel);
    deviceKindLabel_ = line(page, kDeviceKindLabel);
    connectButton_ = named(new QPushButton(translate(QStringLiteral("Conectar")), page), kConnectButton);
    updateButton_ = named(new QPushButton(translate(QStringLiteral("Actualizar")), page), kUpdateButton);
    closeButton_ = named(new QPushButton(translate(QStringLiteral("Cerrar")), page), kCloseButton);
    connectButton_->setDefault(true);
    connect(connectButton_, &QPushButton::clicked, this, guarded(this, [this] { connectToPanel(); }));
    connect(updateButton_, &QPushButton::clicked, this, guarded(this, [this] { startUpdate(); }));
    connect(closeButton_, &QPushButton::clicked, this, guarded(this, [this] { closeWindow(); }));

    auto* address = new QFormLayout();
    address->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    address->addRow(addressCaption_, addressEdit_);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(detectionTitle_);
    layout->addLayout(address);
    layout->addWidget(detectingLabel_);
    layout->addWidget(deviceKindLabel_);
    layout->addStretch(1);
    layout->addLayout(buttonRow({closeButton_, connectButton_, updateButton_}));
    return page;
}

QWidget* FirmwareUpdateWindow::buildUpdatePage()
{
    auto* page = named(new QWidget(this), kUpdatePage);
    updateTitle_ = title(page, kUpdateTitle, translate(QStringLiteral("Actualización del dispositivo")));
    connectedLabel_ = line(page, kConnectedLabel);
    updatingLabel_ = line(page, kUpdatingLabel);
    successLabel_ = line(page, kSuccessLabel);
    progressBar_ = named(new QProgressBar(page), kProgressBar);
    progressBar_->setTextVisible(false);
    exitButton_ = named(new QPushButton(translate(QStringLiteral("Cerrar")), page), kExitButton);
    retryButton_ = named(new QPushButton(translate(QStringLiteral("Reintentar")), page), kRetryButton);
    okButton_ = named(new QPushButton(translate(QStringLiteral("Aceptar")), page), kOkButton);
    connect(exitButton_, &QPushButton::clicked, this, guarded(this, [this] { closeWindow(); }));
    connect(okButton_, &QPushButton::clicked, this, guarded(this, [this] { closeWindow(); }));
    connect(retryButton_, &QPushButton::clicked, this, guarded(this, [this] { retryUpdate(); }));

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(updateTitle_);
    layout->addWidget(connectedLabel_);
    layout->addWidget(updatingLabel_);
    layout->addWidget(successLabel_);
    layout->addStretch(1);
    layout->addWidget(progressBar_);
    layout->addLayout(buttonRow({exitButton_, retryButton_, okButton_}));
    return page;
}

bool FirmwareUpdateWindow::isWorking() const
{
    return task_->isRunning() || detectionTimer_->isActive();
}

void FirmwareUpdateWindow::showEvent(QShowEvent* event)
{
    resetForShowing();
    QDialog::showEvent(event);
}

void FirmwareUpdateWindow::resetForShowing()
{
    updateStarted_ = false;
    deviceKind_ = -1;
    setWindowTitle(translate(QStringLiteral("Actualización de firmware")));
    detectingLabel_->setText(translate(QStringLiteral("- Detectando el tipo de dispositivo")));
    detectingLabel_->hide();
    deviceKindLabel_->hide();
    connectButton_->setEnabled(true);
    connectButton_->show();
    updateButton_->hide();
    connectButton_->setText(translate(QStringLiteral("Conectar")));
    updateButton_->setText(translate(QStringLiteral("Actualizar")));
    closeButton_->setText(translate(QStringLiteral("Cerrar")));
    exitButton_->setText(translate(QStringLiteral("Cerrar")));
    retryButton_->setText(translate(QStringLiteral("Reintentar")));
    okButton_->setText(translate(QStringLiteral("Aceptar")));
    detectionPage_->show();
    updatePage_->hide();
    progressBar_->hide();
}

void FirmwareUpdateWindow::connectToPanel()
{
    if (task_->isRunning())
        return;
    const QString host = addressEdit_->text().trimmed();
    if (!FtpPaths::isValidHost(host)) {
        showError(translate(QStringLiteral("Dirección IP no válida")));
        return;
    }
    connectButton_->setEnabled(false);
    deviceKindLabel_->hide();
    host_ = host;
    const AppSettings settings = settings_;
    const quint16 port = panelPort_;
    FtpClient& client = ftpClient();
    task_->start([this, &client, host, port, settings](const std::atomic_bool& cancel, const BackgroundTask::Post& post) {
        client.setCancelFlag(&cancel);
        client.setHost(host, port);
        client.setAccount(settings.ftpUser, settings.ftpPassword);
        const FtpResult connected = client.connectToServer();
        post([this, host, connected] {
            if (connected.ok()) {
                if (!updateStarted_)
                    detectionTimer_->start();
                return;
            }
            connectButton_->setEnabled(true);
            showError(FirmwareUpdate::panelFailure(host, connected));
        });
    });
}

void FirmwareUpdateWindow::detectDevice()
{
    detectionTimer_->stop();
    detectingLabel_->setText(translate(QStringLiteral("- Detectando el tipo de dispositivo")));
    detectingLabel_->show();
    const QString signature = settings_.doorPhoneKernelSignature;
    const QString host = host_;
    FtpClient& client = ftpClient();
    task_->start([this, &client, host, signature](const std::atomic_bool& cancel, const BackgroundTask::Post& post) {
        client.setCancelFlag(&cancel);
        const FirmwareUpdate::Detection detection = FirmwareUpdate::detectDevice(client, host, signature);
        post([this, detection] {
            if (!detection.ok) {
                detectionFailed(detection.message);
                return;
            }
            deviceKind_ = detection.kind;
            deviceKindLabel_->setText(translate(QStringLiteral("- Dispositivo detectado: "))
                                           + FirmwareUpdate::deviceName(detection.kind));
            deviceKindLabel_->show();
            connectButton_->hide();
            connectButton_->setEnabled(true);
            updateButton_->show();
        });
    });
}

void FirmwareUpdateWindow::detectionFailed(const QString& reason)
{
    closeConnection();
    deviceKindLabel_->setText(translate(QStringLiteral("- No se ha podido detectar el tipo de dispositivo")));
    deviceKindLabel_->show();
    connectButton_->show();
    connectButton_->setEnabled(true);
    updateButton_->hide();
    if (!reason.isEmpty())
        showError(reason);
}

void FirmwareUpdateWindow::startUpdate()
{
    if (task_->isRunning() || deviceKind_ < 0)
        return;
    connectedLabel_->setText(translate(QStringLiteral("- Conectado")));
    updatingLabel_->setText(translate(QStringLiteral("- Actualizando firmware del dispositivo...")));
    successLabel_->setText(translate(QStringLiteral("- Éxito")));
    successLabel_->hide();
    exitButton_->hide();
    okButton_->hide();
    retryButton_->hide();
    detectionPage_->hide();
    updatePage_->show();
    updateStarted_ = true;
    connectedLabel_->show();
    updatingLabel_->show();
    progressBar_->setRange(0, 100);
    progressBar_->setValue(5);
    progressBar_->show();

    const int kind = deviceKind_;
    const QString folder = updateFolder();
    const QString key = settings_.publisherKey;
    const QString host = host_;
    FtpClient& client = ftpClient();
    task_->start([this, &client, host, kind, folder, key](const std::atomic_bool& cancel,
                                                           const BackgroundTask::Post& post) {
        client.setCancelFlag(&cancel);
        const FirmwareUpdate::UploadResult result = FirmwareUpdate::uploadFirmware(
            client, host, state_, kind, folder, key, [this, &post](qint64 done, qint64 total) {
                post([this, done, total] {
                    progressBar_->setRange(0, total > 0 ? 1000 : 0);
                    if (total > 0)
                        progressBar_->setValue(int(done * 1000 / total));
                });
            });
        post([this, result] { uploadFinished(result.ok, result.message); });
    });
}

void FirmwareUpdateWindow::retryUpdate()
{
    startUpdate();
}

void FirmwareUpdateWindow::uploadFinished(bool ok, const QString& message)
{
    progressBar_->hide();
    if (ok) {
        successLabel_->show();
        exitButton_->hide();
        okButton_->show();
        retryButton_->hide();
        return;
    }
    // The error, no "- Éxito", and the ways out: close or try again.
    exitButton_->show();
    retryButton_->show();
    okButton_->hide();
    showError(message);
}

void FirmwareUpdateWindow::showError(const QString& message)
{
    // Modal to this window: Close and Connect wait behind the box, and the box
    // goes when the window closes.
    WindowMessageBox::open(this, QMessageBox::Critical, message, kErrorMessageBoxName);
}

void FirmwareUpdateWindow::closeWindow()
{
    close();
}

void FirmwareUpdateWindow::closeEvent(QCloseEvent* event)
{
    closeConnection();
    QDialog::closeEvent(event);
}

void FirmwareUpdateWindow::reject()
{
    closeConnection();
    QDialog::reject();
}

void FirmwareUpdateWindow::closeConnection()
{
    detectionTimer_->stop();
    task_->stop();
    if (client_) {
        client_->setCancelFlag(nullptr);
        client_->disconnect();
    }
}

FtpClient& FirmwareUpdateWindow::ftpClient()
{
    // Made for the first connection, on this thread before any task uses it:
    // making one readies the transfer library (its TLS set-up), which the
    // start-up need not wait for.
    if (!client_)
        client_ = std::make_unique<FtpClient>();
    return *client_;
}

QString FirmwareUpdateWindow::updateFolder() const
{
    return QDir(appDir()).filePath(QStringLiteral("Update"));
}
