#pragma once

#include "functions/ThermostatEditorView.h"

#include <functional>

struct EditorState;
struct ProjectState;
class ThermostatObject;

// What the thermostat editor's rules share while the window is open: the
// project, the thermostat being edited, what the window shows, and the one
// place that writes a setting and marks the project modified.
struct ThermostatEditorSession {
    ThermostatEditorSession(ProjectState& state, EditorState& editor) : state(state), editor(editor) {}

    ProjectState& state;
    EditorState& editor;
    ThermostatEditorView view;
    int objectIndex = -1;  // the thermostat opened (an index: objects may be replaced)
    // Opened from the Lumiq status bar, or any thermostat of a project that is
    // not a Lumiq project: the regulation settings are loaded and copied back.
    bool fullCase = true;
    int currentPage = ThermostatEditorView::PageGeneral;
    int selectedSlot = -1;             // the selected button of the rows, -1 none
    int modifications = 0;             // how often the project was marked modified
    std::function<void()> onModified;  // after the project was marked modified

    // The thermostat being edited; nullptr before an opening found one.
    ThermostatObject* thermostat() const;
    // The thermostat being edited is the panel's own.
    bool internal() const;

    // Marks the project modified.
    void markModified();
    // Stores `value` in `setting`, marking the project modified when it changes;
    // true when it changed.
    bool assign(int& setting, int value);
    bool assign(double& setting, double value);
};
