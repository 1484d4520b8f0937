#pragma once

#include <QString>
#include "i18n/ComposedText.h"

#include <QStringList>

// How an upload ended. Succeeded only when every file of the list went up.
struct FtpUploadResult {
    enum class Outcome { Succeeded, Failed, Cancelled };
    Outcome outcome = Outcome::Failed;
    // The status line's text, kept as its parts (the program's sentence, the
    // panel's address, the files that failed, the network's reason): a
    // window that keeps showing it composes it again after a change of language.
    ComposedText composeMessage;
    QStringList failedFiles;  // remote paths of the files that were tried and did not go up
    int uploadedCount = 0;    // files that went up
    int notAttempted = 0;     // files left untried after the connection was lost or the stop

    bool ok() const { return outcome == Outcome::Succeeded; }
    // The status line's text in the current language; names the files that failed.
    QString message() const { return composeMessage ? composeMessage() : QString(); }
};
