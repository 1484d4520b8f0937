#include "core/editor/PlanPaths.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"

QString PlanPaths::projectFolder(const ProjectState&) { return {}; }
QString PlanPaths::resolve(const ProjectState&, const QString& p) { return p; }
QString PlanPaths::relativeToProject(const ProjectState&, const QString& p) { return p; }
