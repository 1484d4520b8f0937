#include "editor/NewProjectReset.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "editor/EditingStateReset.h"
#include "projectfile/ProjectFile.h"

#include <utility>

namespace {

// What New carries over into the empty project; everything else starts as in
// a fresh state, so a field added to the project is cleared by New unless it
// is named here. (The start-up arguments and the start-up advice setting
// belong to the run and are kept by replaceProjectDataFrom.)
void keepAcrossNew(ProjectState& from, ProjectState& to)
{
    // The panel's addresses and settings, which one installation shares
    // between its projects.
    to.presenceSimulationAddresses = std::move(from.presenceSimulationAddresses);
    to.logicGateTable = from.logicGateTable;
    to.intrusionSettings = from.intrusionSettings;
    to.deviceIndividualAddress = from.deviceIndividualAddress;
    to.deviceIp = std::move(from.deviceIp);
    to.statusBarMode = from.statusBarMode;
    to.enableChronos = from.enableChronos;
    to.gridSize = from.gridSize;
    to.gridEnabled = from.gridEnabled;
    to.screenSaverEnabled = from.screenSaverEnabled;
    to.currentTheme = from.currentTheme;
    to.standbyAddress = from.standbyAddress;
    to.timeActuationAddress = from.timeActuationAddress;
    to.dateActuationAddress = from.dateActuationAddress;
    to.timeNotificationAddress = from.timeNotificationAddress;
    to.dateNotificationAddress = from.dateNotificationAddress;
    to.initialPolling = from.initialPolling;
    to.pollingMinutes = std::move(from.pollingMinutes);
    // The kind stays in force until the kind dialog switches it.
    to.lumiqProject = from.lumiqProject;
    to.yatuProject = from.yatuProject;
    to.roomsMode = from.roomsMode;
    // The version text the panel files carry and the object count of the
    // last file read.
    to.projectFormatVersion = std::move(from.projectFormatVersion);
    to.debugObjectCount = from.debugObjectCount;
    // The designer's element selection, which the designer resets itself.
    to.selectedPanelElement = from.selectedPanelElement;
    // The last opened archive's scratch folder: the next Open removes it.
    to.archiveFolder = std::move(from.archiveFolder);
    // Themes the default file does not fill in stay as they were.
    to.themes = std::move(from.themes);
}

}  // namespace

void resetForNewProject(ProjectState& state, EditorState& editor)
{
    removeEveryObject(state);
    ProjectState empty;
    keepAcrossNew(state, empty);
    // A project made now is written in the current format, and is unmodified.
    state.replaceProjectDataFrom(std::move(empty));
    ProjectFile().loadDefaultThemes(state, resourcePath(QStringLiteral("default_theme_values.xml")));

    forgetEditingState(state, editor);
    editor.currentPlan = 0;
    editor.projectKindChosen = false;
}
