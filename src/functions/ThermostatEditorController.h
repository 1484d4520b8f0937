#pragma once

#include "core/RuleOutcome.h"
#include "functions/ThermostatClosing.h"
#include "functions/ThermostatEditorInput.h"
#include "functions/ThermostatEditorSession.h"
#include "functions/ThermostatEditorView.h"
#include "functions/ThermostatFieldChecks.h"
#include "functions/ThermostatPageBuilder.h"

#include <QImage>
#include <QString>
#include <functional>

struct EditorState;
struct ProjectState;
class ThermostatObject;

// The rules of the thermostat editor over plain state, the one class its
// window talks to: which pages a thermostat offers, what each page shows, and
// what every choice and every typed text does to the thermostat at
// `selectedObject`. The window only mirrors view() and forwards the user's
// actions. The page builders, the input checks and the close are classes of
// their own (ThermostatPageBuilder, ThermostatFieldChecks, ThermostatClosing)
// that share the session; this class keeps the choices, the typing and the
// button rows.
//
// Most settings are stored as soon as their control holds a valid value; the
// probe settings only when the window closes. A text that is no valid value
// (an unfinished address, a number that is not one, a minimum above the
// maximum, a negative deviation) is never stored: closing names it and keeps
// the window open until it is corrected or discarded. Every change of the
// thermostat, of the status-bar content or of the chrono-thermostat switch
// marks the project modified; opening and closing without a change do not.
class ThermostatEditorController {
public:
    using Page = ThermostatEditorView::Page;
    using enum ThermostatEditorView::Page;

    ThermostatEditorController(ProjectState& state, EditorState& editor);

    const ThermostatEditorView& view() const { return session_.view; }

    // --- opening and closing ---

    // Loads the window for the thermostat at selectedObject. False (and nothing
    // loaded) when the selected object is no thermostat.
    bool open();
    // The full case (opened from the Lumiq status bar, or any thermostat of a
    // project that is not a Lumiq project) loads and copies the regulation
    // settings; the limited case only the reference, limits, placebo and rows.
    bool fullCase() const { return session_.fullCase; }
    // Copies the settings of the case back, unless a field holds no valid
    // value: then nothing is copied, and the refusal names the fields (in the
    // message, and as the controls to blame) and marks them. Done and changed
    // when the copy changed a setting.
    RuleOutcome close();
    // Puts the stored value back into every field close() would refuse.
    void discardRefusedFields();
    // Brings the page of the edit named `control` (one a refusal blamed) to
    // the front, when the thermostat offers it.
    void goToControl(const QString& control);

    // --- what the user does ---

    // A click on a page entry (0 General .. 4 sensor).
    void choosePage(int page);
    // A text typed into the edit of `field`; returns the text the edit keeps.
    QString editText(ThermostatField field, const QString& text);
    // Item `index` chosen in the list `choice`.
    void choose(ThermostatChoice choice, int index);
    // Imported entry `item` chosen in the list beside the address edit of `field`.
    void chooseName(ThermostatField field, int item);
    // "Añadir nuevo botón": shows the icon picker.
    void showIconPicker();
    // Picker entry `icon` (ThermostatIcons order) waits to be placed in a row.
    void pickIcon(int icon);
    // A mouse press on row 1 or 2 at x: places the picked icon or selects a button.
    void pressRow(int row, int x);
    // A mouse press on the modes page outside the rows: nothing selected.
    void pressModesBackground();
    // "Eliminar": empties the selected button's slot.
    void deleteButton();
    // The weight bar moved to `position` (0..100).
    void moveWeight(int position);

    // --- what the window shows besides the controls ---

    int currentPage() const { return session_.currentPage; }
    int selectedSlot() const { return session_.selectedSlot; }
    int pickedIcon() const { return pickedIcon_; }  // -1 none
    // Row 1 or 2 as painted: background, icons, the selected button's frame.
    QImage rowImage(int row) const;
    // The thermostat being edited; nullptr before open() found one.
    const ThermostatObject* thermostat() const;

    // Called after the controller marked the project modified.
    std::function<void()> onProjectModified;
    // Called after the thermostat turned internal or external (the property
    // panel shows the object anew; its pending edits were dropped).
    std::function<void()> onTypeChanged;
    // Called after the Lumiq status-bar content changed (the preview redraws).
    std::function<void()> onStatusBarModeChanged;

private:
    // Choices.
    void chooseType(int index);
    void chooseLimitKind(int index);
    void choosePreset(int index);
    void chooseRowControl(int row, int index);
    void updateProbePanel();

    // Typing.
    QString editAddress(ThermostatField field, const QString& text);
    void storeAddress(ThermostatField field, int address);
    QString editPidParameter(ThermostatField field, const QString& text);
    QString editLimit(ThermostatField field, const QString& text);
    void storeLimits();
    QString editValue(const QString& text);

    // Buttons.
    void selectButtonSlot(int slot);

    ThermostatEditorSession session_;
    ThermostatFieldChecks checks_{session_};
    ThermostatPageBuilder pages_{session_, checks_};
    ThermostatClosing closing_{session_, checks_, pages_};
    int pickedIcon_ = -1;
    QImage rowBackground_;
};
