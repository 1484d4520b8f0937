// The transfer window: turns the project into the panel's files and uploads them over FTP.

#pragma once

#include "core/AppSettings.h"
#include "i18n/ComposedText.h"
#include "ui/device/TransferOperations.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class FtpUploadJob;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
struct FtpUploadProgress;
struct FtpUploadResult;
struct ProjectState;

// The transfer window shows a status line and a progress bar while it works.
// One instance lives from its first opening to the end of the run.
//
// A transfer: "volcar" builds the package on this thread (the window stays
// responsive), then the start timer starts the upload job on a worker thread of
// its own; its reports come back here through queued calls. The job connects and
// logs in, deletes the stale files of earlier transfers, creates "/Domvirel/Paneles"
// when a custom-panel picture is queued, and sends every file in order. Only
// when every file went up is "éxito" shown, deleted macros purged and the
// project saved. "detener" ends the upload at once; closing the window stops
// it and waits for its thread.
//
// The panel's account comes from the settings and is never shown.
class TransferWindow : public QDialog {
    Q_OBJECT
public:
    // Reads the panel's account from appDir()/settings.ini.
    explicit TransferWindow(ProjectState& state, QWidget* parent = nullptr);
    TransferWindow(ProjectState& state, const AppSettings& settings, QWidget* parent = nullptr);
    ~TransferWindow() override;  // stops a running upload and waits for its thread

    // The main window's dump command. A project that was never saved is refused
    // with the message "Debe guardar cambios antes de volcar el projecto" (a box
    // that does not block) and false is returned; otherwise the window's labels
    // are set and it is shown application-modal without blocking, and true is
    // returned. The user then starts the transfer with "volcar".
    bool showForTransfer();

    // Starts a transfer as the "volcar" button does; does nothing while one runs.
    void startTransfer();

    // Whether a transfer is under way: its package being built, the wait before
    // the upload, or the upload job (and its thread) still running.
    bool isTransferring() const;

    // What the window calls to build the package and to save the project
    // (TransferOperations::standard() unless replaced).
    void setOperations(TransferOperations operations);
    const TransferOperations& operations() const { return operations_; }

    // The panel's FTP port: 21, other values for a test server on the loopback.
    void setPanelPort(quint16 port) { panelPort_ = port; }

    // The files of the last package, in upload order.
    const QStringList& uploadList() const { return uploadList_; }

signals:
    // A transfer has ended: every file went up (true), or it failed or was stopped.
    void transferFinished(bool succeeded);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A change of language composes the status line again.
    void changeEvent(QEvent* event) override;
    // Escape works as the cancel button.
    void reject() override;

private:
    enum class Phase {
        Idle,
        Preparing,  // the package is being built
        Waiting,    // the start timer runs; nothing is connected yet
        Uploading,  // the job's thread runs
    };

    void buildControls();
    // The cancel button: closes an idle window, stops a waiting or running transfer.
    void stopOrClose();
    // The start timer: hands the package to an upload job on its own thread.
    void startUpload();
    void resetForShowing();
    void stopOnClose();
    void stopTransfer();
    void endJobNow();
    // Shows `text` in the status line as it was handed over (the job's
    // progress, a text composed by the package's builder).
    void showStatus(const QString& text);
    // Shows the text `compose` gives, composed again at each change of
    // language and each showing: the window keeps a run's result when it closes.
    void showStatus(ComposedText compose);
    void composeStatus();
    void keepResponsive();

    // Reports of the job, on this thread; `job` tells a stale report from a current one.
    void jobStatus(quint64 job, const QString& text);
    void jobProgress(quint64 job, int filesFinished, int fileCount);
    void jobFinished(quint64 job, const FtpUploadResult& result);
    void transferSucceeded();

    ProjectState& state_;
    AppSettings settings_;
    TransferOperations operations_;
    quint16 panelPort_ = 21;

    QStringList uploadList_;
    bool stopRequested_ = false;
    Phase phase_ = Phase::Idle;
    std::unique_ptr<FtpUploadJob> job_;
    quint64 jobNumber_ = 0;

    QLabel* titleLabel_ = nullptr;
    QLabel* dataCaption_ = nullptr;
    QLabel* addressCaption_ = nullptr;
    QLineEdit* addressEdit_ = nullptr;
    QLabel* statusCaption_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    ComposedText statusText_;  // what statusLabel_ shows, kept as its parts
    QProgressBar* progressBar_ = nullptr;
    QPushButton* transferButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QTimer* startTimer_ = nullptr;
};
