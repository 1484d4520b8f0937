#pragma once

#include "core/AppSettings.h"
#include "device/FtpClient.h"

#include <QDialog>

#include <memory>

class BackgroundTask;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;
struct ProjectState;

// The firmware updater: connects to a panel over FTP, finds out its kind and
// uploads the firmware image of that kind with the update script,
// "version_update" and "actualizado" from the application's "Update" folder.
// One instance lives from start-up to the end of the run.
//
// Two pages: detection (Panel1) and update (Panel2). Connecting, detecting and
// uploading run on a worker thread; the window stays responsive. A failure is
// shown once, in a message box, without the password. Closing the window, and
// the end of an update (done or failed), closes the FTP connection.
class TFormUpdate : public QDialog {
    Q_OBJECT
public:
    // Reads the panel account, door-phone signature and publisher key from appDir()/settings.ini.
    explicit TFormUpdate(ProjectState& state, QWidget* parent = nullptr);
    TFormUpdate(ProjectState& state, const AppSettings& settings, QWidget* parent = nullptr);
    ~TFormUpdate() override;  // stops the worker, closes the connection

    // The panel's FTP port: 21, other values for a test server on the loopback.
    void setPanelPort(quint16 port) { panelPort_ = port; }
    void setSettings(const AppSettings& settings) { settings_ = settings; }

    // Detected kind (FirmwareUpdate::Kind), -1 before a detection succeeded.
    int deviceKind() const { return deviceKind_; }
    bool isWorking() const;

public slots:
    void SpeedButton1Click();  // connect
    void SpeedButton8Click();  // start the update
    void SpeedButtonRetryClick();
    void SpeedButton2Click();  // close (also SpeedButtonExit and SpeedButtonOk)
    void Timer1Timer();        // detection, a moment after the connection

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    QWidget* buildDetectionPage();
    QWidget* buildUpdatePage();
    void FormShow();
    void detectionFailed(const QString& reason);
    void uploadFinished(bool ok, const QString& message);
    void closeConnection();
    FtpClient& ftpClient();
    QString updateFolder() const;

    ProjectState& state_;
    AppSettings settings_;
    quint16 panelPort_ = FtpClient::DefaultPort;
    QString host_;  // the panel of the last connect, named in failure messages
    std::unique_ptr<FtpClient> client_;  // made by ftpClient() for the first connection
    BackgroundTask* task_ = nullptr;
    int deviceKind_ = -1;
    bool updateStarted_ = false;

    QWidget* Panel1_ = nullptr;
    QLabel* LabelDevice_ = nullptr;
    QLabel* LabelNombre_ = nullptr;
    QLineEdit* EditIP_ = nullptr;
    QLabel* LabelDetectando_ = nullptr;
    QLabel* LabelTipoDispositivo_ = nullptr;
    QPushButton* SpeedButton1_ = nullptr;
    QPushButton* SpeedButton8_ = nullptr;
    QPushButton* SpeedButton2_ = nullptr;

    QWidget* Panel2_ = nullptr;
    QLabel* LabelActualizacion_ = nullptr;
    QLabel* LabelConectado_ = nullptr;
    QLabel* LabelActualizando_ = nullptr;
    QLabel* LabelExito_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
    QPushButton* SpeedButtonExit_ = nullptr;
    QPushButton* SpeedButtonOk_ = nullptr;
    QPushButton* SpeedButtonRetry_ = nullptr;
    QTimer* Timer1_ = nullptr;
};
