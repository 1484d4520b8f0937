#pragma once

class QWidget;
class WindowDirectory;
struct EditorState;
struct ProjectState;

// Sets the texts of the windows built so far in the current language. Runs
// once at start-up, after the start-up project, and again after every change
// of language.
void applyLanguageToWindows(const WindowDirectory& windows, const ProjectState& state, const EditorState& editor);

// The same for one window just built, which has not seen a pass yet.
void applyLanguageToWindow(QWidget* window, const ProjectState& state, const EditorState& editor);
