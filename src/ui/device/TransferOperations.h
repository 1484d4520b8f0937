#pragma once

#include "scripts/CompileLog.h"

#include <QString>
#include <QStringList>
#include <functional>

struct ProjectState;

// The files a transfer sends, in upload order, or why there are none.
struct TransferPackageFiles {
    bool ok = false;
    QString errorMessage;    // for the status line when !ok
    QStringList warnings;    // shown although the package went ahead (scripts left out)
    QStringList localPaths;  // absolute paths in the project's "Transfer" folder (and the project file)
};

// What the transfer window asks of the rest of the program. Each member is
// the program's one call of that operation, so that the window holds no
// knowledge of the package builder or of the project file; tests replace
// them, and the main window may replace saveProject with its own Save.
struct TransferOperations {
    using KeepResponsive = std::function<void()>;

    // Writes the panel's files for the project into its "Transfer" folder and
    // lists them. Runs on the user-interface thread and calls `keepResponsive`
    // now and then, so the window can still be stopped or closed meanwhile.
    std::function<TransferPackageFiles(const ProjectState& state, const KeepResponsive& keepResponsive)>
        buildPackage;

    // Saves the project to its own file after a complete upload and clears the
    // modified flag; false with a message when nothing was written.
    std::function<bool(ProjectState& state, QString* errorMessage)> saveProject;

    // The program's own: the transfer package builder, whose script
    // compilations write to `compileLog`, and the project save.
    static TransferOperations standard(CompileLog compileLog = {});
};

// The package builder's result as the window wants it.
TransferPackageFiles buildTransferFiles(const ProjectState& state,
                                        const TransferOperations::KeepResponsive& keepResponsive,
                                        const CompileLog& compileLog = {});

// The headless save of the project to its own file (ProjectSaver), without the
// property panel's commit, which only the main window can make.
bool saveProjectAfterTransfer(ProjectState& state, QString* errorMessage);
