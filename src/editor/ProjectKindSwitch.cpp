/*
 * Switches a project between the plan, door-phone and Lumiq kinds. question gives the confirmation
 * text, empty when the switch needs none. switchTo asks it again to decide whether to empty the
 * project before it sets lumiqProject and yatuProject, then marks the kind as chosen. An emptying
 * switch to Lumiq also adds the status-bar thermostat to the objects.
 */
#include "editor/ProjectKindSwitch.h"

#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "core/ThermostatObject.h"
#include "editor/EditingStateReset.h"

namespace {

// The pages of a Lumiq project.
constexpr int kLumiqPageCount = 4;

}  // namespace

ProjectKindSwitch::ProjectKindSwitch(ProjectState& state, EditorState& editor)
    : state_(state), editor_(editor)
{
}

QString ProjectKindSwitch::question(ProjectKind kind) const
{
    // Until a first kind is chosen, every switch is silent and empties nothing.
    if (!editor_.projectKindChosen)
        return QString();
    switch (kind) {
    case ProjectKind::Plan:
        // Only leaving Lumiq empties the project here; switching between a plan and a door-phone
        // project keeps its contents.
        return state_.lumiqProject != 0 ? QStringLiteral("¿Desea cambiar el tipo de proyecto a VORNA/KABRIX/YATU?")
                                        : QString();
    case ProjectKind::Lumiq:
        return state_.lumiqProject != 1 ? QStringLiteral("¿Desea cambiar el tipo de proyecto a Lumiq?") : QString();
    case ProjectKind::DoorPhone:
        // Offered only while no kind is chosen or in a plan project.
        break;
    }
    return QString();
}

bool ProjectKindSwitch::switchTo(ProjectKind kind)
{
    // The same test as the question: a switch the user is asked about is exactly one that empties.
    const bool empties = !question(kind).isEmpty();
    if (empties)
        emptyProject();
    switch (kind) {
    case ProjectKind::Plan:
        if (editor_.projectKindChosen && state_.yatuProject)
            state_.markModified();  // the door-phone project becomes a plan project
        state_.lumiqProject = 0;
        state_.yatuProject = false;
        break;
    case ProjectKind::DoorPhone:
        if (editor_.projectKindChosen && !state_.yatuProject)
            state_.markModified();
        state_.lumiqProject = 0;
        state_.yatuProject = true;
        break;
    case ProjectKind::Lumiq:
        // Only an emptied project gets the thermostat, so switching to Lumiq while already Lumiq
        // adds no second one.
        if (empties)
            state_.objects.push_back(ThermostatObject::makeStatusBarThermostat());
        state_.roomsMode = false;
        state_.yatuProject = false;
        state_.lumiqProject = 1;
        break;
    }
    editor_.projectKindChosen = true;
    return empties;
}

void ProjectKindSwitch::showFirstLumiqTheme()
{
    state_.currentTheme = 0;
    if (!state_.themes.empty())
        state_.planImagePaths[0] = state_.themes[0].background;
    // A page beyond the four of a Lumiq project falls back to the first.
    if (editor_.currentPlan >= kLumiqPageCount)
        editor_.currentPlan = 0;
}

void ProjectKindSwitch::emptyProject()
{
    removeEveryObject(state_);
    // Every plan slot stays, each with no picture.
    state_.planImagePaths.assign(ProjectState::kPlanCount, QString());
    forgetEditingState(state_, editor_);
    editor_.statusBarSelected = false;
    state_.markModified();  // the emptied project differs from its file
}
