#include "core/ProjectState.h"

ProjectState::ProjectState()
    : planImagePaths(kPlanCount), planNames(kPlanCount), themes(3)
{
    resetLogicGateTable();
    clearTimingTable();
    clearMacroTable();
}

void ProjectState::resetLogicGateTable()
{
    logicGateTable.fill(0);
    for (int record = 0; record < kLogicGateRecords; ++record)
        logicGateTable[record * kLogicGateRecordSize + 1] = 1;
}

bool ProjectState::invariantsHold() const
{
    const bool selectionValid =
        selectedObject == -1 || (selectedObject >= 0 && selectedObject < int(objects.size()));
    return selectionValid && planImagePaths.size() == kPlanCount && planNames.size() == kPlanCount &&
           themes.size() == 3 && currentTheme >= 0 && currentTheme <= 2;
}

void ProjectState::replaceProjectDataFrom(ProjectState&& fresh)
{
    fresh.startupProjectGiven = startupProjectGiven;
    fresh.startupProjectZipped = startupProjectZipped;
    fresh.startupProjectPath = startupProjectPath;
    fresh.showAdviceOnStartup = showAdviceOnStartup;
    *this = std::move(fresh);
}
