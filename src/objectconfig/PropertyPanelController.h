#pragma once

#include "core/RuleOutcome.h"
#include "objectconfig/PropertyPanelDisplay.h"
#include "objectconfig/PropertyPanelInput.h"
#include "objectconfig/PropertyPanelView.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

struct EditorState;
struct FieldBinding;
struct ProjectState;
class PlanObject;

// The rules of the property panel over plain state: what the panel shows for
// the selected object, what typing and choosing do to its controls, and what a
// commit builds. The widgets only mirror view() and forward the user's actions.
//
// A commit stores only what the user changed since the object was shown, so
// showing and committing an object never changes it. A commit that changes the
// object writes the changed fields into the stored object itself (it stays the
// same object, so references held across a commit stay valid) and marks the
// project modified; only choosing a kind puts a new object into the slot
// (indexes stay valid, pointers do not). A commit that finds a wrong field stores nothing, names the field,
// keeps the selection on the object and marks the project modified (the edits
// wait in the panel), although its answer, a refusal, says nothing changed.
class PropertyPanelController {
public:
    PropertyPanelController(ProjectState& state, EditorState& editor);
    ~PropertyPanelController();
    PropertyPanelController(const PropertyPanelController&) = delete;
    PropertyPanelController& operator=(const PropertyPanelController&) = delete;

    const PropertyPanelView& view() const { return view_; }

    // --- the panel's operations ---

    // Commits the pending edits and clears the panel. False when the commit was
    // refused: the panel then still shows the object with the user's texts, the
    // selection is put back on it, and lastRefusal() says which field is wrong.
    bool commitAndClear();
    // commitAndClear(), then shows objects[selectedObject] (nothing when no
    // object is selected). False when the pending commit was refused.
    bool showSelected();
    // Clears the panel and drops its pending edits without committing.
    void clear();
    // Drops the pending edits and shows the selected object as it is stored.
    void discard();
    // Commits the pending edits into the object at editedObjectIndex, in
    // place: done (changed when a field was stored), or refused blaming the
    // wrong field (nothing stored).
    RuleOutcome commit();
    // The last refused commit (an empty answer when the last commit was not refused).
    const RuleOutcome& lastRefusal() const { return lastRefusal_; }
    // True while the panel holds changes the object does not have yet.
    bool hasPendingEdits() const;

    // --- what the user does in the panel ---

    // A text typed into the edit of `field`; returns the text the edit keeps
    // (typing rules of address, value, scene-number and administrator-code edits).
    QString editText(PanelField field, const QString& text);
    // An item chosen in the list of `choice` (the kind list: chooseKind()).
    void choose(PanelChoice choice, int index);
    // A kind chosen in the kind list (a position of the list): the shown object
    // becomes a new object of that kind at once. False when nothing changed.
    bool chooseKind(int position);
    // An imported address chosen in the caption combo of the address field `field`.
    void chooseName(PanelField field, int item);
    // A check box switched by the user.
    void setChecked(PanelCheck check, bool checked);
    // Shows or hides the Lumiq general parameters.
    void toggleGeneralParameters();

    // --- imported names and project settings ---

    // The items of the name list of the address field `field` (none for rows 7 and 8).
    QStringList nameItems(PanelField field) const;
    // Reads the project's administrator code, theme-change and stand-by
    // addresses into the general parameters (after New and Open).
    void reloadGeneralParameters();
    // Looks the general parameters' address captions up again, in the current
    // language (after a change of language).
    void lookUpGeneralCaptions();
    // Appends the names of an ETS export, marks the project modified and shows
    // the selected object again. False when the file cannot be read; the
    // project is then marked modified only if names were appended before the fault.
    bool importGroupAddresses(const QString& path);
    // Forgets every imported name and shows the selected object again.
    void restoreGroupAddresses();

    // --- openers ---

    // The extra status list the list button beside the address field `field`
    // opens (0 for a field without such a button).
    static int listNumberOf(PanelField field);
    // True when the selected object is of `kind` (the thermostat editor and the
    // custom-panel designer open only for their own kind).
    bool selectedIs(int kind) const;

    // The decimal separator of DPT 9 values shown in the panel ("," by default).
    void setDecimalSeparator(QChar separator) { display_.setDecimalSeparator(separator); }

    // Called after the controller marked the project modified.
    std::function<void()> onProjectModified;
    // Called after a commit changed the object at `index` or a kind choice put
    // a new object into that slot.
    std::function<void(int index)> onObjectReplaced;

private:
    void markModified();
    void forgetRefusal();
    void markEdited(PanelField field);
    void markEdited(PanelChoice choice);
    void markEdited(PanelCheck check);
    void noteEdit(const QString& control, bool generalParameter);
    void resetPanel();
    void showObject(int index);
    RuleOutcome refuse(int index, PanelField field, const QString& message);
    std::optional<RuleOutcome> checkGeneralParameters();
    bool changedSinceShown(const QString& control) const;
    bool anyChangedSinceShown() const;
    std::optional<QVariant> parse(const FieldBinding& binding) const;
    QString refusalMessage(const FieldBinding& binding) const;
    QString captionOf(PanelField field, const QString& fallbackKey) const;
    std::unique_ptr<PlanObject> freshObject(int kind, const PlanObject& old) const;
    void storeGeneralAddress(PanelField field);
    bool validIndex(int index) const;

    ProjectState& state_;
    EditorState& editor_;
    PropertyPanelView view_;
    PropertyPanelView viewWhenShown_;  // the view as the object was shown: what the user changed since
    PropertyPanelDisplay display_;
    RuleOutcome lastRefusal_;
    int refusedObject_ = -1;  // the object whose edits the last refusal kept (-1 none)
    int shown_ = -1;
    const PlanObject* shownInstance_ = nullptr;  // compared, never read: detects a replaced object
};
