#include "projectfile/ModuloCarga.h"

#include "core/ProjectState.h"

// Placeholders until the project file is built: nothing is read or written,
// and every operation says so.

bool ModuloCarga::salvarProyecto(ProjectState&, const QString&, QString* errorMessage)
{
    if (errorMessage)
        *errorMessage = QStringLiteral("Saving projects is not available in this build.");
    return false;
}

bool ModuloCarga::cargarProyecto(ProjectState&, const QString& path, QString* errorMessage)
{
    if (errorMessage)
        *errorMessage = QStringLiteral("The project \"%1\" cannot be opened: opening projects is not "
                                       "available in this build.").arg(path);
    return false;
}

void ModuloCarga::cargarTemasPorDefecto(ProjectState&, const QString&) {}

bool ModuloCarga::exportarTema(const ProjectState&, const QString&)
{
    return false;
}

bool ModuloCarga::importarTema(ProjectState&, const QString&)
{
    return false;
}

int ModuloCarga::importarDireccionesGrupo(ProjectState&, const QString&)
{
    return 0;
}
