/*
 * Ties the transfer window's two operations to the program's own code. standard() pairs a build
 * lambda with saveProjectAfterTransfer. The lambda forwards to buildTransferFiles, which runs the
 * package builder with the caller's keepResponsive callback and copies the result into the flat
 * TransferPackageFiles the window reads. saveProjectAfterTransfer turns a ProjectSaver outcome
 * into true, or into false with a message.
 */
#include "ui/device/TransferOperations.h"

#include "core/ProjectState.h"
#include "device/panelfiles/TransferPackage.h"
#include "i18n/Translation.h"
#include "projectfile/ProjectSaver.h"

TransferOperations TransferOperations::standard(CompileLog compileLog)
{
    // compileLog is captured by value, so the returned operations keep their own copy after
    // standard() has returned.
    const auto build = [compileLog](const ProjectState& state, const KeepResponsive& keepResponsive) {
        return buildTransferFiles(state, keepResponsive, compileLog);
    };
    return TransferOperations{build, saveProjectAfterTransfer};
}

TransferPackageFiles buildTransferFiles(const ProjectState& state,
                                        const TransferOperations::KeepResponsive& keepResponsive,
                                        const CompileLog& compileLog)
{
    // The builder only echoes the account; the window takes it from the settings itself.
    TransferPackageOptions options;
    options.keepResponsive = keepResponsive;
    options.compileLog = compileLog;
    const TransferPackage package = buildTransferPackage(state, options);

    TransferPackageFiles files;
    files.ok = package.ok;
    files.errorMessage = package.errorMessage;
    files.warnings = package.warnings;
    files.localPaths = package.localPaths();
    return files;
}

bool saveProjectAfterTransfer(ProjectState& state, QString* errorMessage)
{
    const ProjectSaver::Result saved = ProjectSaver(state).save();
    // Only Outcome::Saved counts as success; every other outcome returns false.
    if (saved.outcome == ProjectSaver::Outcome::Saved)
        return true;
    // With a null errorMessage the failure is still reported as false, just without text.
    if (errorMessage) {
        // A transfer needs a saved project, so a missing file name is an error here.
        *errorMessage = saved.outcome == ProjectSaver::Outcome::NeedsPath
                            ? translate(QStringLiteral("Debe guardar cambios antes de volcar el projecto"))
                            : saved.errorMessage;
    }
    return false;
}
