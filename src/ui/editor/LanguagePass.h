#pragma once

struct EditorState;
struct ProjectState;
struct Windows;

// Sets the texts of the windows in the current language. Runs once at start-up,
// after the start-up project, and again after every change of language.
void applyLanguageToWindows(const Windows& windows, const ProjectState& state, const EditorState& editor);
