#include "ui/device/UpdateWindow.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "device/BackgroundTask.h"
#include "device/FirmwareUpdate.h"
#include "device/FtpPaths.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"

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

constexpr int kDetectionDelayMs = 500;

template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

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

TFormUpdate::TFormUpdate(ProjectState& state, QWidget* parent)
    : TFormUpdate(state, AppSettings::load(appDir()), parent)
{
}

TFormUpdate::TFormUpdate(ProjectState& state, const AppSettings& settings, QWidget* parent)
    : QDialog(parent), state_(state), settings_(settings), task_(new BackgroundTask(this))
{
    setObjectName(QStringLiteral("UpdateWindow"));
    setWindowTitle(translate(QStringLiteral("Actualización de firmware")));
    buildControls();
}

TFormUpdate::~TFormUpdate()
{
    closeConnection();
}

void TFormUpdate::buildControls()
{
    Panel1_ = buildDetectionPage();
    Panel2_ = buildUpdatePage();
    Timer1_ = named(new QTimer(this), "Timer1");
    Timer1_->setInterval(kDetectionDelayMs);
    Timer1_->setSingleShot(true);
    connect(Timer1_, &QTimer::timeout, this, guarded(this, [this] { Timer1Timer(); }));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(Panel1_);
    layout->addWidget(Panel2_);
    setMinimumSize(451, 300);
}

QWidget* TFormUpdate::buildDetectionPage()
{
    auto* page = named(new QWidget(this), "Panel1");
    LabelDevice_ = title(page, "LabelDevice", translate(QStringLiteral("Detección de dispositivo")));
    LabelNombre_ = named(new QLabel(QStringLiteral("IP"), page), "LabelNombre");
    EditIP_ = named(new QLineEdit(QStringLiteral("192.168.0.1"), page), "EditIP");
    LabelNombre_->setBuddy(EditIP_);
    LabelDetectando_ = line(page, "LabelDetectando");
    LabelTipoDispositivo_ = line(page, "LabelTipoDispositivo");
    SpeedButton1_ = named(new QPushButton(translate(QStringLiteral("Conectar")), page), "SpeedButton1");
    SpeedButton8_ = named(new QPushButton(translate(QStringLiteral("Actualizar")), page), "SpeedButton8");
    SpeedButton2_ = named(new QPushButton(translate(QStringLiteral("Cerrar")), page), "SpeedButton2");
    SpeedButton1_->setDefault(true);
    connect(SpeedButton1_, &QPushButton::clicked, this, guarded(this, [this] { SpeedButton1Click(); }));
    connect(SpeedButton8_, &QPushButton::clicked, this, guarded(this, [this] { SpeedButton8Click(); }));
    connect(SpeedButton2_, &QPushButton::clicked, this, guarded(this, [this] { SpeedButton2Click(); }));

    auto* address = new QFormLayout();
    address->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    address->addRow(LabelNombre_, EditIP_);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(LabelDevice_);
    layout->addLayout(address);
    layout->addWidget(LabelDetectando_);
    layout->addWidget(LabelTipoDispositivo_);
    layout->addStretch(1);
    layout->addLayout(buttonRow({SpeedButton2_, SpeedButton1_, SpeedButton8_}));
    return page;
}

QWidget* TFormUpdate::buildUpdatePage()
{
    auto* page = named(new QWidget(this), "Panel2");
    LabelActualizacion_ = title(page, "LabelActualizacion", translate(QStringLiteral("Actualización del dispositivo")));
    LabelConectado_ = line(page, "LabelConectado");
    LabelActualizando_ = line(page, "LabelActualizando");
    LabelExito_ = line(page, "LabelExito");
    ProgressBar1_ = named(new QProgressBar(page), "ProgressBar1");
    ProgressBar1_->setTextVisible(false);
    SpeedButtonExit_ = named(new QPushButton(translate(QStringLiteral("Cerrar")), page), "SpeedButtonExit");
    SpeedButtonRetry_ = named(new QPushButton(translate(QStringLiteral("Reintentar")), page), "SpeedButtonRetry");
    SpeedButtonOk_ = named(new QPushButton(translate(QStringLiteral("Aceptar")), page), "SpeedButtonOk");
    connect(SpeedButtonExit_, &QPushButton::clicked, this, guarded(this, [this] { SpeedButton2Click(); }));
    connect(SpeedButtonOk_, &QPushButton::clicked, this, guarded(this, [this] { SpeedButton2Click(); }));
    connect(SpeedButtonRetry_, &QPushButton::clicked, this, guarded(this, [this] { SpeedButtonRetryClick(); }));

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(LabelActualizacion_);
    layout->addWidget(LabelConectado_);
    layout->addWidget(LabelActualizando_);
    layout->addWidget(LabelExito_);
    layout->addStretch(1);
    layout->addWidget(ProgressBar1_);
    layout->addLayout(buttonRow({SpeedButtonExit_, SpeedButtonRetry_, SpeedButtonOk_}));
    return page;
}

bool TFormUpdate::isWorking() const
{
    return task_->isRunning() || Timer1_->isActive();
}

void TFormUpdate::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TFormUpdate::FormShow()
{
    updateStarted_ = false;
    deviceKind_ = -1;
    setWindowTitle(translate(QStringLiteral("Actualización de firmware")));
    LabelDetectando_->setText(translate(QStringLiteral("- Detectando el tipo de dispositivo")));
    LabelDetectando_->hide();
    LabelTipoDispositivo_->hide();
    SpeedButton1_->setEnabled(true);
    SpeedButton1_->show();
    SpeedButton8_->hide();
    SpeedButton1_->setText(translate(QStringLiteral("Conectar")));
    SpeedButton8_->setText(translate(QStringLiteral("Actualizar")));
    SpeedButton2_->setText(translate(QStringLiteral("Cerrar")));
    SpeedButtonExit_->setText(translate(QStringLiteral("Cerrar")));
    SpeedButtonRetry_->setText(translate(QStringLiteral("Reintentar")));
    SpeedButtonOk_->setText(translate(QStringLiteral("Aceptar")));
    Panel1_->show();
    Panel2_->hide();
    ProgressBar1_->hide();
}

void TFormUpdate::SpeedButton1Click()
{
    if (task_->isRunning())
        return;
    const QString host = EditIP_->text().trimmed();
    if (!FtpPaths::isValidHost(host)) {
        showErrorMessage(this, translate(QStringLiteral("Dirección IP no válida")));
        return;
    }
    SpeedButton1_->setEnabled(false);
    LabelTipoDispositivo_->hide();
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
                    Timer1_->start();
                return;
            }
            SpeedButton1_->setEnabled(true);
            showErrorMessage(this, FirmwareUpdate::panelFailure(host, connected));
        });
    });
}

void TFormUpdate::Timer1Timer()
{
    Timer1_->stop();
    LabelDetectando_->setText(translate(QStringLiteral("- Detectando el tipo de dispositivo")));
    LabelDetectando_->show();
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
            LabelTipoDispositivo_->setText(translate(QStringLiteral("- Dispositivo detectado: "))
                                           + FirmwareUpdate::deviceName(detection.kind));
            LabelTipoDispositivo_->show();
            SpeedButton1_->hide();
            SpeedButton1_->setEnabled(true);
            SpeedButton8_->show();
        });
    });
}

void TFormUpdate::detectionFailed(const QString& reason)
{
    closeConnection();
    LabelTipoDispositivo_->setText(translate(QStringLiteral("- No se ha podido detectar el tipo de dispositivo")));
    LabelTipoDispositivo_->show();
    SpeedButton1_->show();
    SpeedButton1_->setEnabled(true);
    SpeedButton8_->hide();
    if (!reason.isEmpty())
        showErrorMessage(this, reason);
}

void TFormUpdate::SpeedButton8Click()
{
    if (task_->isRunning() || deviceKind_ < 0)
        return;
    LabelConectado_->setText(translate(QStringLiteral("- Conectado")));
    LabelActualizando_->setText(translate(QStringLiteral("- Actualizando firmware del dispositivo...")));
    LabelExito_->setText(translate(QStringLiteral("- Éxito")));
    LabelExito_->hide();
    SpeedButtonExit_->hide();
    SpeedButtonOk_->hide();
    SpeedButtonRetry_->hide();
    Panel1_->hide();
    Panel2_->show();
    updateStarted_ = true;
    LabelConectado_->show();
    LabelActualizando_->show();
    ProgressBar1_->setRange(0, 100);
    ProgressBar1_->setValue(5);
    ProgressBar1_->show();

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
                    ProgressBar1_->setRange(0, total > 0 ? 1000 : 0);
                    if (total > 0)
                        ProgressBar1_->setValue(int(done * 1000 / total));
                });
            });
        post([this, result] { uploadFinished(result.ok, result.message); });
    });
}

void TFormUpdate::SpeedButtonRetryClick()
{
    SpeedButton8Click();
}

void TFormUpdate::uploadFinished(bool ok, const QString& message)
{
    ProgressBar1_->hide();
    if (ok) {
        LabelExito_->show();
        SpeedButtonExit_->hide();
        SpeedButtonOk_->show();
        SpeedButtonRetry_->hide();
        return;
    }
    // The error, no "- Éxito", and the ways out: close or try again.
    SpeedButtonExit_->show();
    SpeedButtonRetry_->show();
    SpeedButtonOk_->hide();
    showErrorMessage(this, message);
}

void TFormUpdate::SpeedButton2Click()
{
    close();
}

void TFormUpdate::closeEvent(QCloseEvent* event)
{
    closeConnection();
    QDialog::closeEvent(event);
}

void TFormUpdate::reject()
{
    closeConnection();
    QDialog::reject();
}

void TFormUpdate::closeConnection()
{
    Timer1_->stop();
    task_->stop();
    if (client_) {
        client_->setCancelFlag(nullptr);
        client_->disconnect();
    }
}

FtpClient& TFormUpdate::ftpClient()
{
    // Made for the first connection, on this thread before any task uses it:
    // making one readies the transfer library (its TLS set-up), which the
    // start-up need not wait for.
    if (!client_)
        client_ = std::make_unique<FtpClient>();
    return *client_;
}

QString TFormUpdate::updateFolder() const
{
    return QDir(appDir()).filePath(QStringLiteral("Update"));
}
