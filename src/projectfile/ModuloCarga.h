#pragma once

#include <QString>

struct ProjectState;

// The project-file module: project file, theme files, language setting and the
// ETS import. Holds no data; create one around each call.
// Failures come back as false plus a message for the user; a failed open leaves
// the state untouched, a failed save leaves the file on disk as it was.
class ModuloCarga {
public:
    // Writes the whole project to `path` (zip of "proyecto.dknx" and the plan pictures).
    bool salvarProyecto(ProjectState& state, const QString& path, QString* errorMessage);

    // Reads a zipped or plain-XML project from `path` into `state`.
    bool cargarProyecto(ProjectState& state, const QString& path, QString* errorMessage);

    // Reads Theme0..Theme2 of the default themes file into state.themes; errors are ignored.
    void cargarTemasPorDefecto(ProjectState& state, const QString& path);

    // Writes one theme (the current one) to `path`; false when it could not be written.
    bool exportarTema(const ProjectState& state, const QString& path);

    // Reads one exported theme into the current theme, key by key; false when unreadable.
    bool importarTema(ProjectState& state, const QString& path);

    // Appends the group-address names of an ETS export; 1 success, 0 failure.
    int importarDireccionesGrupo(ProjectState& state, const QString& path);

    // Writes the current language to appDir()/Config.xml.
    bool salvarIdioma(QString* errorMessage);

    // Reads the language from appDir()/Config.xml; silent on any error.
    void cargarIdioma();
};
