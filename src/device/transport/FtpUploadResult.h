#pragma once

#include <QString>
#include <QStringList>

// How an upload ended. Succeeded only when every file of the list went up.
struct FtpUploadResult {
    enum class Outcome { Succeeded, Failed, Cancelled };

    Outcome outcome = Outcome::Failed;
    QString message;          // for the status line; names the files that failed
    QStringList failedFiles;  // remote paths of the files that were tried and did not go up
    int uploadedCount = 0;    // files that went up
    int notAttempted = 0;     // files left untried after the connection was lost or the stop

    bool ok() const { return outcome == Outcome::Succeeded; }
};
