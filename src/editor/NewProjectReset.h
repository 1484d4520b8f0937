#pragma once

struct EditorState;
struct ProjectState;

// New: the project becomes an empty one of the current format, without a
// file and unmodified, keeping the settings that belong to the installation
// rather than to one project (see the keep list in the .cpp), with the default
// themes of the application folder, plan 0 on the canvas, nothing selected,
// and the kind waiting to be chosen again. The user has already been asked
// about unsaved changes, and the property panel has been cleared.
void resetForNewProject(ProjectState& state, EditorState& editor);
