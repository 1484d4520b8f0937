#pragma once

#include <QString>
#include <QStringList>

struct ProjectState;

// The compiled scripts of the transfer: "script_NN.data" in the transfer
// folder, NN the script's index, or 90 + k for the k-th script that runs at
// start-up. The one place where the transfer meets the script compiler.
class ScriptTransfer {
public:
    // Compiles every script in list order and appends each compiled file's
    // absolute path to `paths`. False, naming the scripts, when any script
    // cannot be compiled or written: the panel would otherwise run without it.
    static bool buildScriptTransferFiles(const ProjectState& state, const QString& transferFolder,
                                         QStringList& paths, QString* errorMessage);
};
