#pragma once

#include "device/updates/StatusLine.h"
#include "device/updates/UpdateCheckRun.h"

#include <QString>
#include <array>

// What the update finder window shows and does, without the window: the
// flags of the check, the question, the downloads and the final status.
//
// One check or download at a time: a check asked for while one runs is
// refused with a status line. Notices of a check carry its number; those of
// an earlier check are dropped. Once an application update was installed the
// program must restart, and that holds until it ends.
class UpdateFinderModel
{
public:
    struct View {
        StatusLine headline;
        bool headlineVisible = false;
        StatusLine detail;
        bool detailVisible = false;
        StatusLine status;
        bool statusVisible = true;
        bool confirmVisible = false;
        bool confirmCentred = false;  // false: beside the cancel button
        bool cancelVisible = false;
        bool progressVisible = false;
    };

    // What the confirm button does now.
    enum class ConfirmAction { Download, Close, EndProgram };
    enum class CheckStart { Started, NoServer, Busy };

    // What the window does after a notice.
    struct NoticeEffect {
        bool dropped = false;            // an earlier check's notice: nothing changed
        bool hideWindow = false;         // no connection
        bool startPendingTimer = false;  // an automatic check found something
    };

    UpdateFinderModel();

    // The menu check: the window shows the status line alone. Refused (with a
    // status saying why) when no update server is set or a check or download runs.
    CheckStart beginUserCheck(bool serverConfigured);
    // The automatic check: false, and nothing changes, when no server is set or one runs.
    bool beginAutomaticCheck(bool serverConfigured);
    // The number the notices of the running check carry.
    quint64 checkNumber() const { return checkNumber_; }
    NoticeEffect onNotice(quint64 check, const UpdateNotice& notice);

    ConfirmAction confirmAction() const;

    // Starts the downloads of what is pending; false when nothing is or one runs.
    // The cancel button stops them while they run.
    bool beginDownload();
    // The cancel button while the downloads run: says they are being stopped and takes
    // the button away; their end then shows where they stopped. False (nothing
    // changes) when no download runs.
    bool cancelDownload();
    quint64 downloadNumber() const { return downloadNumber_; }
    // A status of the running download; false for an earlier download's.
    bool downloadStatus(quint64 download, const StatusLine& line);
    // The download stopped at a failure: both buttons, the pending flags kept.
    bool downloadFailed(quint64 download, const StatusLine& reason);
    // Every step ran; the final status follows with finalDelayElapsed() (2 s later).
    // `savedProgram` is where a new program was kept, empty when none came.
    bool downloadFinished(quint64 download, bool applicationUpdated, const QString& savedProgram);
    // The final status after a complete download.
    void finalDelayElapsed();

    bool isBusy() const { return phase_ != Phase::Idle; }
    bool startedByUser() const { return startedByUser_; }
    bool restartRequired() const { return restartRequired_; }
    const std::array<bool, UpdateProduct::Count>& pendingUpdates() const { return pending_; }
    bool anyPending() const;
    const View& view() const { return view_; }

private:
    enum class Phase { Idle, Checking, Downloading, Finishing };

    void refuseBusy();
    void showQuestion();
    void showUpToDate();
    void showServerSilent();
    void showFinal();

    Phase phase_ = Phase::Idle;
    quint64 checkNumber_ = 0;
    quint64 downloadNumber_ = 0;
    bool startedByUser_ = false;
    bool restartRequired_ = false;
    bool applicationUpdated_ = false;
    bool cancelling_ = false;
    QString savedProgram_;
    std::array<bool, UpdateProduct::Count> pending_{};
    View view_;
};
