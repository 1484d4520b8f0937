// The update finder window: tells of pending updates and downloads them.

#pragma once

#include "core/AppSettings.h"
#include "device/updates/UpdateFinderModel.h"

#include <QDialog>
#include <functional>

class BackgroundTask;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
struct ProjectState;

// The update finder shows what the update check found, asks whether to
// update, runs the downloads and shows the final status. One instance lives
// from its first opening to the end of the run.
//
// The check and the downloads run on worker threads; their notices come back
// here and go through UpdateFinderModel, which keeps one check or download at
// a time and drops late notices. After an application update the confirm
// button closes the main window (which asks to save) to end the program.
class UpdateFinderWindow : public QDialog {
    Q_OBJECT
public:
    // Reads the update settings from appDir()/settings.ini.
    explicit UpdateFinderWindow(ProjectState& state, QWidget* parent = nullptr);
    UpdateFinderWindow(ProjectState& state, const AppSettings& settings, QWidget* parent = nullptr);
    ~UpdateFinderWindow() override;  // stops a running check or download

    // The automatic check: runs unseen; nothing happens without an update server.
    void startUpdateCheck();
    // The menu check: shows the window with the status line, then checks.
    void startUserUpdateCheck();

    // What an automatic check that found something runs (the main window
    // switches on its pending-updates timer).
    void setPendingUpdatesStarter(std::function<void()> start) { startPendingUpdates_ = std::move(start); }
    // Replaces the settings (tests point them at a loopback server).
    void setSettings(const AppSettings& settings) { settings_ = settings; }

    const UpdateFinderModel& model() const { return model_; }
    bool isWorking() const;

public slots:
    // The confirm button: downloads what is pending, closes the window or ends
    // the program, as the model says.
    void confirm();
    // The cancel button: stops the running downloads, or hides the window.
    void cancelOrHide();
    // The final status, shown a moment after a complete download.
    void showFinalStatus();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void render();
    void runCheck();
    void runDownloads();
    void endProgram();
    QString updateFolder() const;

    ProjectState& state_;
    AppSettings settings_;
    UpdateFinderModel model_;
    BackgroundTask* checkTask_ = nullptr;
    BackgroundTask* downloadTask_ = nullptr;
    std::function<void()> startPendingUpdates_;

    QLabel* headlineLabel_ = nullptr;
    QLabel* detailLabel_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QPushButton* confirmButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QTimer* finalStatusTimer_ = nullptr;
};
