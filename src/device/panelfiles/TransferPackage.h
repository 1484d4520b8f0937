#pragma once

#include "device/transport/UploadItem.h"
#include "scripts/CompileLog.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class DiskSync;
struct ProjectState;

struct TransferPackageOptions {
    QString ftpUser;                         // the panel's FTP account, from the settings
    QString ftpPassword;
    int skinTimeoutMs = 60000;               // longest wait for the skin program, per theme
    int pictureThreads = 0;                  // 0: one per core
    std::function<void()> keepResponsive;    // run now and then on the calling thread while it waits
    CompileLog compileLog;                   // where the script compiler writes its lines
    const DiskSync* disk = nullptr;          // what flushes the files; the real disk when null
};

// The outcome of a transfer build: either every file the panel needs, in
// upload order, or a message saying what stopped it (and an empty list).
struct TransferPackage {
    bool ok = false;
    QString errorMessage;
    QStringList warnings;  // shown to the user although the package went ahead (scripts, theme backgrounds left out)
    QString transferFolder;
    std::vector<UploadItem> uploadList;  // custom-panel pictures go to "/Domvirel/Paneles"
    QString ftpUser;
    QString ftpPassword;

    // The local paths of the upload list, in order.
    QStringList localPaths() const;
};

// Turns the saved project into the panel's runtime files in the folder
// "Transfer" beside the project file and lists them in the order the panel
// expects them, the update marker "actualizado" last. Runs on the calling
// thread (the pictures on every core); changes neither the project nor the
// current directory. Files of earlier builds that this one does not make are
// left in the folder but not listed.
TransferPackage buildTransferPackage(const ProjectState& state, const TransferPackageOptions& options);
