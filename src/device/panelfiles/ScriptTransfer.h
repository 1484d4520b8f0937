#pragma once

#include "scripts/CompileLog.h"

#include <QString>
#include <QStringList>

struct ProjectState;

// The compiled scripts of the transfer: "script_NN.data" in the transfer
// folder, NN the script's index, or 90 + k for the k-th script that runs at
// start-up. The one place where the transfer meets the script compiler.
class ScriptTransfer {
public:
    // Compiles every script in list order and appends each compiled file's
    // absolute path to `paths`. Scripts with errors, too large, or beyond the
    // panel's file numbers are left out and named in `warnings` (one message
    // each, for the user), as the script window's users expect. False only when
    // the compiled files cannot be written. The compiler's own lines go to
    // `log`, the program's compile log. The files are not flushed to the disk
    // here: the caller flushes its whole batch once.
    static bool buildScriptTransferFiles(const ProjectState& state, const QString& transferFolder,
                                         QStringList& paths, QString* errorMessage, QStringList* warnings,
                                         const CompileLog& log = {});
};
