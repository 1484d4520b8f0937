#include "device/ScriptTransfer.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"

// CALL POINT OF THE SCRIPT COMPILER. Until the compiler is part of the
// program, a project with scripts cannot be transferred: sending it without
// them would report success for a panel that lacks its automation.
bool ScriptTransfer::buildScriptTransferFiles(const ProjectState& state, const QString& transferFolder,
                                              QStringList& paths, QString* errorMessage)
{
    Q_UNUSED(transferFolder);
    Q_UNUSED(paths);
    if (state.Scripts.empty())
        return true;
    QStringList names;
    for (const MyScript& script : state.Scripts)
        names.append(script.Name);
    if (errorMessage)
        *errorMessage = translate(QStringLiteral("No se pueden compilar los scripts")) + QStringLiteral(": ") +
                        names.join(QStringLiteral(", "));
    return false;
}
