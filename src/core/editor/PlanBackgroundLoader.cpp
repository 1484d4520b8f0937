#include "core/editor/PlanBackgroundLoader.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"

PlanBackgroundLoader::PlanBackgroundLoader(ProjectState& s, EditorState& e, PlanRenderer& r) : state_(s), editor_(e), renderer_(r) {}
EditOutcome PlanBackgroundLoader::loadBackground(const QString&) { return {}; }
QString PlanBackgroundLoader::lumiqDialogFolder() { return {}; }
EditOutcome PlanBackgroundLoader::loadPlanBackground(const QString&) { return {}; }
EditOutcome PlanBackgroundLoader::loadLumiqBackground(const QString&) { return {}; }
