#pragma once

#include <QString>

struct EditorState;
struct ProjectState;

// The project kinds the "Dispositivo" menu and the kind dialogs switch between:
// plan project, door-phone project (by plans or by rooms) and Lumiq project.
enum class ProjectKind { Plan, DoorPhone, Lumiq };

// What a switch of project kind does to the project: which switch must ask
// first, the emptying the user agreed to, the kind flags and the modified
// flag. The window asks the question and shows the kind's tools.
class ProjectKindSwitch {
public:
    ProjectKindSwitch(ProjectState& state, EditorState& editor);

    // The question (untranslated) a switch to `kind` asks before it empties the
    // project, or an empty text when it asks nothing: only once a kind has been
    // chosen, the plan kind on a Lumiq project and the Lumiq kind on any other.
    QString question(ProjectKind kind) const;
    // Switches to `kind` (its question, when it has one, answered Yes). A switch
    // that asks first empties the project: every object goes, last to first,
    // and every plan background; plan names stay. The Lumiq switch then puts
    // the status-bar thermostat in as object 0. Returns whether the project
    // was emptied. Marks the project modified when its kind or its objects
    // changed under a chosen kind.
    bool switchTo(ProjectKind kind);
    // The Lumiq project's pages after its switch: theme 0, whose background the
    // four pages share, and a page within 0..3 on the canvas.
    void showFirstLumiqTheme();

private:
    void emptyProject();

    ProjectState& state_;
    EditorState& editor_;
};
