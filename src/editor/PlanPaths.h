#pragma once

#include <QString>

struct ProjectState;

// Plan pictures and imported icons are stored relative to the project file's
// folder. The program never changes its working directory: every stored path is
// resolved here, against that folder, explicitly.
class PlanPaths {
public:
    // Folder of projectFilePath (no trailing separator); empty while the project has no file.
    static QString projectFolder(const ProjectState& state);

    // Full path of a stored path: backslashes read as separators, a relative path
    // joined to the project folder (to the working directory while there is no
    // project file). Empty stays empty.
    static QString resolve(const ProjectState& state, const QString& storedPath);

    // The form to store for a chosen file: relative to the project folder, or the
    // absolute path itself while the project has no file.
    static QString relativeToProject(const ProjectState& state, const QString& chosenPath);
};
