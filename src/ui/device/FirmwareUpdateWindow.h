// The firmware update window: finds out a panel's kind and uploads the firmware for it.

#pragma once

#include "core/AppSettings.h"
#include "device/transport/FtpClient.h"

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

// The firmware updater connects to a panel over FTP, finds out its kind and
// uploads the firmware image of that kind with the update script,
// "version_update" and "actualizado" from the application's "Update" folder.
// One instance lives from its first opening to the end of the run.
//
// Two pages: detection and update. Connecting, detecting and
// uploading run on a worker thread; the window stays responsive. A failure is
// shown once, in a message box modal to the window, without the password.
// Closing the window closes that box and the FTP connection; the end of an
// update (done or failed) closes the connection too.
class FirmwareUpdateWindow : public QDialog {
    Q_OBJECT
public:
    // Reads the panel account, door-phone signature and publisher key from appDir()/settings.ini.
    explicit FirmwareUpdateWindow(ProjectState& state, QWidget* parent = nullptr);
    FirmwareUpdateWindow(ProjectState& state, const AppSettings& settings, QWidget* parent = nullptr);
    ~FirmwareUpdateWindow() override;  // stops the worker, closes the connection

    // The panel's FTP port: 21, other values for a test server on the loopback.
    void setPanelPort(quint16 port) { panelPort_ = port; }
    void setSettings(const AppSettings& settings) { settings_ = settings; }

    // Detected kind (FirmwareUpdate::Kind), -1 before a detection succeeded.
    int deviceKind() const { return deviceKind_; }
    bool isWorking() const;

public slots:
    void connectToPanel();  // the connect button
    void startUpdate();     // the update button
    void retryUpdate();     // the retry button, after a failed update
    void closeWindow();     // the close buttons of both pages and the OK button
    void detectDevice();    // the detection, a moment after the connection

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    QWidget* buildDetectionPage();
    QWidget* buildUpdatePage();
    void resetForShowing();
    void detectionFailed(const QString& reason);
    void uploadFinished(bool ok, const QString& message);
    void closeConnection();
    // A failure's message, in a box modal to this window.
    void showError(const QString& message);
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

    QWidget* detectionPage_ = nullptr;
    QLabel* detectionTitle_ = nullptr;
    QLabel* addressCaption_ = nullptr;
    QLineEdit* addressEdit_ = nullptr;
    QLabel* detectingLabel_ = nullptr;
    QLabel* deviceKindLabel_ = nullptr;
    QPushButton* connectButton_ = nullptr;
    QPushButton* updateButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;

    QWidget* updatePage_ = nullptr;
    QLabel* updateTitle_ = nullptr;
    QLabel* connectedLabel_ = nullptr;
    QLabel* updatingLabel_ = nullptr;
    QLabel* successLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* retryButton_ = nullptr;
    QTimer* detectionTimer_ = nullptr;
};
