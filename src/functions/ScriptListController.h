#pragma once

#include "core/RuleOutcome.h"
#include "device/panelfiles/ScriptFiles.h"

#include <QString>
#include <functional>

struct ProjectState;
struct ProjectScript;

// What the editor of the script window holds for the current script, as typed.
struct ScriptEditorContents {
    QString code;         // the editor's text
    QString addressText;  // the execution address edit's text
};

// The rules of the script window over the project's script list: names,
// limits, the script being edited and how its edits are stored. Scripts are
// identified by their position in the list, so a name repeated in an opened
// project stays reachable. Every change of the list marks the project modified;
// showing and selecting alone do not.
//
// The pending edits of the current script are read through the editor reader
// and stored before every add, delete, rename and selection, so no edit is
// lost; a store that finds an unfinished address refuses, and the command with it.
// A refused command leaves the list as it was; a done one says whether a script
// or the list changed.
class ScriptListController {
public:
    // Ordinary scripts take the panel's numbers 00..89, start-up scripts 90..99.
    static constexpr int kMaxOrdinary = ScriptFiles::kOrdinaryNumbers;
    static constexpr int kMaxStartup = ScriptFiles::kStartupNumbers;
    // Label colours as 0x00BBGGRR values: grey, and orange for a start-up script.
    static constexpr int kGrey = 0x6B6B6B;
    static constexpr int kOrange = 0x33AAFF;

    explicit ScriptListController(ProjectState& state);

    // The caption of the execution address field while it names no imported
    // address, in the current language; refusals of its text name it.
    static QString addressCaption();

    // Where the window's editor contents come from when the current script is stored.
    void setEditorReader(std::function<ScriptEditorContents()> reader) { reader_ = std::move(reader); }

    // Showing the window: no script is current.
    void reset() { current_ = -1; }

    int count() const;
    // "Scripts(N)".
    QString rootLabel() const;
    QString label(int position) const;
    // The tree colour of a script (-1: the root).
    int labelColour(int position) const;

    // The position of the script being edited, -1 for none.
    int current() const { return current_; }
    const ProjectScript* currentScript() const;

    // Writes the editor's text and address into the current script. An
    // unfinished address is refused, naming the field; the text is stored all the same.
    RuleOutcome storeCurrent();
    // Writes only the editor's text into the current script, as save and compile
    // does: the address waits for the next selection or the closing.
    void storeCode();

    // Makes the script at `position` the current one (-1: none, the root).
    RuleOutcome select(int position);
    // Appends "Script" + the smallest free k; the current script stays current.
    RuleOutcome add();
    // Removes the script at `position`; the script that takes its place in the
    // tree (the next one, else the previous one, else none) becomes current.
    RuleOutcome remove(int position);
    // Renames the script at `position` to `name` as typed (blank too, untrimmed);
    // another script's name is refused.
    RuleOutcome rename(int position, const QString& name);
    // Sets or clears the current script's start-up flag, within the limits.
    RuleOutcome setStart(bool on);

private:
    bool isScript(int position) const { return position >= 0 && position < count(); }
    bool storeCode(const QString& code);  // true when the stored text changed
    int startupCount() const;
    QString freeName() const;
    void markModified();

    ProjectState& state_;
    std::function<ScriptEditorContents()> reader_;
    int current_ = -1;
};
