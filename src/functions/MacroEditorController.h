#pragma once

#include "core/RuleOutcome.h"

#include <QString>
#include <QStringList>
#include <vector>

struct ProjectState;

// The rules of the macro editor over the project's macro table: the tree of
// macros, the selected macro's name, hidden flag and step list, and every command
// with its refusals. Each command that changes saved data marks the project
// modified; a refused command changes nothing and says why.
class MacroEditorController {
public:
    // One macro in the tree: its name, and whether it shows highlighted (hidden,
    // which every deleted macro is).
    struct Entry {
        QString name;
        bool highlighted = false;
    };

    explicit MacroEditorController(ProjectState& state);

    // "Macros(" + the number of used records + ")".
    QString rootText() const;
    // The used records in order, at most 31; entry i is record i.
    std::vector<Entry> entries() const;

    // The selected macro's record index, -1 for none (the root or nothing).
    int selected() const;
    // Selects record `index`; anything but a used record selects nothing.
    void select(int index);
    bool hasSelection() const { return selected() >= 0; }

    QString selectedName() const;
    bool selectedHidden() const;
    bool selectedDeleted() const;
    // One line per used step of the selected macro, in step order; a step of a
    // type byte the list has no text for gets no line.
    QStringList stepLines() const;

    // "Añadir macro": a new macro named "MacroN" after the used ones.
    RuleOutcome addMacro();

    // Whether deleting the selected macro must first ask (timings run it), and the question.
    bool deleteNeedsConfirmation() const;
    static QString deleteQuestion();
    // "Eliminar macro", once agreed: the timings that run it go, and the record
    // stays as the "[Deleted]" placeholder until the purge after a dump.
    RuleOutcome deleteSelected();

    // "Cambiar nombre" with the new name; a refusal names the rule broken.
    RuleOutcome rename(const QString& name);

    // "Oculta". A deleted macro's flag stays as stored, without a message.
    RuleOutcome setHidden(bool hidden);

    // The step of the address text, the type list's index and the value text;
    // an index outside the list (no type chosen) is refused.
    RuleOutcome addStep(const QString& addressText, int typeIndex, const QString& valueText);
    // Removes the step shown on line `line` of stepLines(); `lineToSelect`
    // receives the line to select afterwards (-1 none).
    RuleOutcome removeStep(int line, int* lineToSelect = nullptr);

    static QString clearAllQuestion();
    // "Borrar todo", once agreed: every macro and every timing.
    RuleOutcome clearAll();

    // Objects names of the fields a refusal can point at.
    static constexpr const char* kAddressField = "LabeledEdit1";
    static constexpr const char* kTypeField = "ComboBoxTipoDato";
    static constexpr const char* kValueField = "EditValorDato";

private:
    // The step index behind each line of stepLines().
    std::vector<int> listedSteps() const;
    bool selectedIsEditable(RuleOutcome* refusal) const;
    RuleOutcome changed();

    ProjectState& state_;
    int selected_ = -1;
};
