#include "ui/device/TransferOperations.h"

#include "core/ProjectState.h"
#include "device/TransferPackage.h"
#include "i18n/Translation.h"
#include "projectfile/ModuloCarga.h"

TransferOperations TransferOperations::standard()
{
    return TransferOperations{buildTransferFiles, saveProjectAfterTransfer};
}

TransferPackageFiles buildTransferFiles(const ProjectState& state,
                                        const TransferOperations::KeepResponsive& keepResponsive)
{
    // The builder only echoes the account; the window takes it from the settings itself.
    TransferPackageOptions options;
    options.keepResponsive = keepResponsive;
    const TransferPackage package = buildTransferPackage(state, options);

    TransferPackageFiles files;
    files.ok = package.ok;
    files.errorMessage = package.errorMessage;
    for (const TransferUpload& upload : package.uploadList)
        files.localPaths << upload.localPath;
    return files;
}

bool saveProjectAfterTransfer(ProjectState& state, QString* errorMessage)
{
    if (state.projectFilePath.isEmpty()) {
        if (errorMessage)
            *errorMessage = translate(QStringLiteral("Debe guardar cambios antes de volcar el projecto"));
        return false;
    }
    // Saving in place, as the main window's Save does for a project that has a file.
    if (!ModuloCarga().salvarProyecto(state, state.projectFilePath, errorMessage))
        return false;  // the project stays marked modified
    state.projectModified = false;
    return true;
}
