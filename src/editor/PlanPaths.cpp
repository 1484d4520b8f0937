/*
 * Turns plan picture paths stored in a project into absolute paths and back, relative to the
 * folder of the project file. Backslashes become slashes first.
 */
#include "editor/PlanPaths.h"

#include "core/ProjectState.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Paths written on the original platform use backslashes.
QString withSlashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

}  // namespace

QString PlanPaths::projectFolder(const ProjectState& state)
{
    // No project file yet: empty, and callers fall back.
    if (state.projectFilePath.isEmpty())
        return {};
    return QFileInfo(withSlashes(state.projectFilePath)).absolutePath();
}

QString PlanPaths::resolve(const ProjectState& state, const QString& storedPath)
{
    if (storedPath.isEmpty())
        return {};
    const QString path = withSlashes(storedPath);
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    const QString folder = projectFolder(state);
    // An unsaved project resolves relative paths against the process's current folder.
    const QDir base = folder.isEmpty() ? QDir::current() : QDir(folder);
    return QDir::cleanPath(base.absoluteFilePath(path));
}

QString PlanPaths::relativeToProject(const ProjectState& state, const QString& chosenPath)
{
    if (chosenPath.isEmpty())
        return {};
    const QString absolute = QFileInfo(withSlashes(chosenPath)).absoluteFilePath();
    const QString folder = projectFolder(state);
    if (folder.isEmpty())
        return absolute;
    // For a project in /p, choosing /p/img/a.png gives "img/a.png".
    return QDir(folder).relativeFilePath(absolute);
}
