#pragma once

#include <QString>
#include <QStringList>

struct ProjectState;

// The project file and its neighbours: save and open, the theme files and the
// ETS import. Holds no data; create one around each call.
// Failures come back as false plus a message for the user; a failed open leaves
// the state untouched, a failed save leaves the file on disk as it was.
class ProjectFile {
public:
    // Writes the whole project to `path` (zip of "proyecto.dknx" and the plan pictures).
    // The XML is staged in the private scratch folder; the archive is written beside
    // `path` and renamed over it only when complete. On success `projectFilePath`
    // becomes `path`; on failure nothing on disk and nothing in the state changes.
    // A plan picture that does not exist or cannot be read does not stop the save:
    // the plan keeps its path, the archive goes without the picture, and
    // `missingPictures` names it, for the user to be told.
    // the modified flag is the caller's (see ProjectSaver).
    bool save(ProjectState& state, const QString& path, QString* errorMessage,
                        QStringList* missingPictures = nullptr);

    // Reads a zipped or plain-XML project from `path` into `state`.
    // The file is read into a fresh state seeded with what an open keeps (the
    // values a file may leave unset: kind flags, grid, addresses, themes, ...),
    // which then replaces the project in `state`; `projectFilePath` becomes `path`
    // and the modified flag is cleared. A file that cannot be loaded (unreadable,
    // not a zip or XML, root other than "Project", past a size bound) changes
    // nothing and gives a message.
    // After a successful open the windows redraw and refresh from the state: the
    // selection and pending edits are gone, the grid controls, the project kind
    // (menu marks from lumiqProject), the address fields, the transfer window's
    // address (deviceIp), the imported-icon palette, and the Lumiq status-bar
    // timer, which runs exactly when statusBarMode is 2 in a Lumiq project.
    // Entries of a zipped project that were left out (see ProjectArchive::extract)
    // are listed in `leftOutEntries`, and the file's values that the open changed
    // (see ProjectXmlReader::notices) in `notices`, for the user to be told.
    bool open(ProjectState& state, const QString& path, QString* errorMessage,
                        QStringList* leftOutEntries = nullptr, QStringList* notices = nullptr);

    // Reads Theme0..Theme2 of the default themes file into state.themes; errors are ignored.
    void loadDefaultThemes(ProjectState& state, const QString& path);

    // Writes one theme (the current one) to `path`; false when it could not be written.
    bool exportTheme(const ProjectState& state, const QString& path);

    // Reads one exported theme into the current theme, key by key; false when unreadable.
    bool importTheme(ProjectState& state, const QString& path);

    // Appends the group-address names of an ETS export; 1 success, 0 failure.
    // The caller marks the project modified.
    int importGroupAddresses(ProjectState& state, const QString& path);
};
