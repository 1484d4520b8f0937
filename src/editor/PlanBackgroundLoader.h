#pragma once

#include "editor/EditOutcome.h"

#include <QString>

struct EditorState;
struct ProjectState;
class PlanRenderer;

// Gives the current plan a background picture the user chose.
class PlanBackgroundLoader {
public:
    PlanBackgroundLoader(ProjectState& state, EditorState& editor, PlanRenderer& renderer);

    // Plan and door-phone projects: stores the file (relative to the project folder)
    // as currentPlan's background, keeps a copy "Plano<n><ext>" in the scratch folder,
    // shows and redraws the plan and marks the project modified.
    // Lumiq projects: the picture must be 272 x 480 (else a message and nothing
    // changes); it becomes the background of all four pages and of the current theme.
    // A picture that cannot be read is refused with the loader's message; nothing changes.
    EditOutcome loadBackground(const QString& chosenFile);

    // Folder the Lumiq picture dialog opens in: appDir + "/Demo BGs".
    static QString lumiqDialogFolder();

private:
    EditOutcome loadPlanBackground(const QString& chosenFile);
    EditOutcome loadLumiqBackground(const QString& chosenFile);

    ProjectState& state_;
    EditorState& editor_;
    PlanRenderer& renderer_;
};
