#include "device/panelfiles/ScriptTransfer.h"

#include "core/ProjectState.h"
#include "device/panelfiles/PanelTextFile.h"
#include "device/panelfiles/ScriptFiles.h"

#include <QFileInfo>

bool ScriptTransfer::buildScriptTransferFiles(const ProjectState& state, const QString& transferFolder,
                                              QStringList& paths, QString* errorMessage, QStringList* warnings,
                                              const CompileLog& log)
{
    if (state.Scripts.empty())
        return true;
    // The files are written without a disk flush each: the package flushes all
    // of its files once, after the last one.
    const ScriptTransferResult result = ScriptFiles::compileAll(
        state.Scripts, transferFolder, log, [](const QString& path, const QByteArray& bytes, QString* reason) {
            return PanelTextFile::writeUnsynced(path, bytes, reason);
        });
    paths.append(result.writtenFiles);

    // A script that compiled but whose file could not be written is a failure
    // of the transfer itself; scripts with errors are the user's to fix and are
    // reported without stopping the rest of the panel's files.
    const qsizetype leftOut =
        result.failedScripts.size() + result.outOfBoundsScripts.size() + result.unnumberedScripts.size();
    const qsizetype expected = qsizetype(state.Scripts.size()) - leftOut;
    if (result.writtenFiles.size() < expected) {
        if (errorMessage)
            *errorMessage = result.messages.join(QStringLiteral("\n"));
        return false;
    }
    for (const QString& path : result.writtenFiles) {
        if (!QFileInfo(path).isFile()) {
            if (errorMessage)
                *errorMessage = result.messages.join(QStringLiteral("\n"));
            return false;
        }
    }
    if (warnings)
        warnings->append(result.messages);
    return true;
}
