/*
 * Edits the project's macro table through free functions over state_.macroTable, and touches the
 * timing table when a macro is deleted or all macros are cleared. The controller keeps only a
 * selected index, and selected() checks it against the current macro count on every read. Each
 * editing command passes selectedIsEditable first, validates its inputs, and then either returns a
 * refusal or writes and goes through changed(). The list shows only the steps that
 * OfferedTypeValues can turn into text, so a list line and a step index can differ; removeStep
 * maps between them through listedSteps().
 */
#include "functions/MacroEditorController.h"

#include "core/ProjectState.h"
#include "core/tables/MacroTable.h"
#include "core/tables/TimingTable.h"
#include "functions/OfferedTypeValues.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

#include <algorithm>
#include <utility>

namespace {

// Returns one translated message for each problem that renameMacro reports, and an empty text for
// None.
QString nameRefusal(MacroNameProblem problem)
{
    switch (problem) {
    case MacroNameProblem::Blank:
        return translate("El nombre de la macro no puede quedar vacío.");
    case MacroNameProblem::DeletedMarker:
        return translate("El nombre de la macro no puede contener \"[Deleted]\".");
    case MacroNameProblem::Duplicate:
        return translate("No puede haber dos macros con el mismo nombre");
    case MacroNameProblem::TooLong:
        return translate("El nombre de la macro es demasiado largo: admite como máximo 31 bytes.");
    case MacroNameProblem::None:
        break;
    }
    return QString();
}

// The refusal of a value text that is not a number of the type's range.
QString valueRefusal(int typeIndex)
{
    // The range comes from OfferedTypeValues for the chosen type. Only dpt9 adds the note about
    // the decimal separator.
    QString message = translate("Valor no válido para el tipo elegido: escriba un número entre %1 y %2.")
                          .arg(OfferedTypeValues::minimum(typeIndex))
                          .arg(OfferedTypeValues::maximum(typeIndex));
    if (typeIndex == OfferedTypeValues::kDpt9)
        message += QLatin1Char(' ') + translate("Los decimales se escriben con \",\" o \".\".");
    return message;
}

QString addressRefusal()
{
    return translate("Dirección de accionamiento no válida: escriba una dirección de grupo completa "
                     "(principal/intermedia/subgrupo) distinta de 0/0/0.");
}

}  // namespace

MacroEditorController::MacroEditorController(ProjectState& state) : state_(state) {}

QString MacroEditorController::rootText() const
{
    return QStringLiteral("Macros(%1)").arg(countMacros(state_.macroTable));
}

std::vector<MacroEditorController::Entry> MacroEditorController::entries() const
{
    std::vector<Entry> list;
    // Capped at kMaxMacros even when countMacros reports more.
    const int shown = std::min(countMacros(state_.macroTable), kMaxMacros);
    for (int i = 0; i < shown; ++i) {
        const ConstMacroEntry record = macroRecord(std::as_const(state_.macroTable), i);
        list.push_back({record.name(), record.state() == 1});
    }
    return list;
}

int MacroEditorController::selected() const
{
    // The table may have changed under the window (clear-all, a project opened).
    return selected_ < countMacros(state_.macroTable) ? selected_ : -1;
}

void MacroEditorController::select(int index)
{
    // Any index outside the table, including -1, clears the selection.
    selected_ = index >= 0 && index < countMacros(state_.macroTable) ? index : -1;
}

QString MacroEditorController::selectedName() const
{
    return hasSelection() ? macroRecord(std::as_const(state_.macroTable), selected()).name() : QString();
}

bool MacroEditorController::selectedHidden() const
{
    return hasSelection() && macroRecord(std::as_const(state_.macroTable), selected()).isHidden();
}

bool MacroEditorController::selectedDeleted() const
{
    return hasSelection() && macroRecord(std::as_const(state_.macroTable), selected()).isDeleted();
}

std::vector<int> MacroEditorController::listedSteps() const
{
    std::vector<int> steps;
    if (!hasSelection())
        return steps;
    const ConstMacroEntry record = macroRecord(std::as_const(state_.macroTable), selected());
    for (int k = 0; k < ConstMacroEntry::kSteps && !record.step(k).isEmpty(); ++k) {
        if (!OfferedTypeValues::stepText(record.step(k)).isEmpty())
            steps.push_back(k);
    }
    return steps;
}

QStringList MacroEditorController::stepLines() const
{
    QStringList lines;
    if (!hasSelection())
        return lines;
    const ConstMacroEntry record = macroRecord(std::as_const(state_.macroTable), selected());
    // Follows listedSteps() in order, so line i of the list is the step at listedSteps()[i].
    for (const int k : listedSteps())
        lines << OfferedTypeValues::stepText(record.step(k));
    return lines;
}

RuleOutcome MacroEditorController::addMacro()
{
    // The new name comes from nextMacroName, so adding needs no input from the user.
    if (countMacros(state_.macroTable) >= kMaxMacros)
        return RuleOutcome::refusal(translate("Número máximo de macros alcanzado"));
    ::addMacro(state_.macroTable, nextMacroName(state_.macroTable));
    return changed();
}

bool MacroEditorController::deleteNeedsConfirmation() const
{
    // True only when timings use the selected macro. deleteSelected removes those timings without
    // asking, so any confirmation has to come before it is called.
    return hasSelection() && isMacroUsedByTiming(state_.timingTable, selected());
}

QString MacroEditorController::deleteQuestion()
{
    return translate("Hay temporizaciones asociadas a esta macro que serán eliminadas. ¿Desea continuar?");
}

RuleOutcome MacroEditorController::deleteSelected()
{
    RuleOutcome refusal;
    if (!selectedIsEditable(&refusal))
        return refusal;
    // The timings are removed first, while the selected index still names this macro in both
    // tables.
    deleteTimingsOfMacro(state_.timingTable, selected());
    markMacroDeleted(state_.macroTable, selected());
    return changed();
}

RuleOutcome MacroEditorController::rename(const QString& name)
{
    RuleOutcome refusal;
    if (!selectedIsEditable(&refusal))
        return refusal;
    // Matching the stored bytes exactly returns early, so keeping the macro's own name is never
    // refused as a duplicate of itself.
    if (macroRecord(std::as_const(state_.macroTable), selected()).nameBytes() == name.toUtf8())
        return RuleOutcome::unchanged();
    const MacroNameProblem problem = renameMacro(state_.macroTable, selected(), name);
    if (problem != MacroNameProblem::None)
        return RuleOutcome::refusal(nameRefusal(problem));
    return changed();
}

RuleOutcome MacroEditorController::setHidden(bool hidden)
{
    // A deleted macro keeps its flag without a word: the box shows the stored one again.
    if (!hasSelection() || selectedDeleted())
        return RuleOutcome::unchanged();
    // Setting the flag the macro already has is not a change and does not mark the project
    // modified.
    if (selectedHidden() == hidden)
        return RuleOutcome::unchanged();
    setMacroHidden(state_.macroTable, selected(), hidden);
    return changed();
}

RuleOutcome MacroEditorController::addStep(const QString& addressText, int typeIndex,
                                           const QString& valueText)
{
    RuleOutcome refusal;
    if (!selectedIsEditable(&refusal))
        return refusal;
    const int type = OfferedTypeValues::deviceType(typeIndex);
    // A negative device type means no type is chosen, and the refusal names the type field.
    if (type < 0)
        return RuleOutcome::refusal(OfferedTypeValues::typeNeeded(), QLatin1String(kTypeField));
    // Refused once the macro already holds MacroEntry::kSteps steps.
    if (macroRecord(std::as_const(state_.macroTable), selected()).stepCount() >= MacroEntry::kSteps)
        return RuleOutcome::refusal(translate("La macro ya tiene los 64 pasos que admite."));

    // A telegram needs a real address; a pause sends nothing, so it may have none.
    const AddressReading address =
        GroupAddressEntry::read(addressText, translate("Dirección de accionamiento"));
    const bool pause = typeIndex == OfferedTypeValues::kPause;
    // For a telegram, an empty or 0/0/0 address gets the specific address message before the
    // general reading refusal is checked. A pause skips this check but still needs a reading that
    // ok() accepts.
    if (!pause && address.address.value_or(0) == 0)
        return RuleOutcome::refusal(addressRefusal(), QLatin1String(kAddressField));
    if (!address.ok())
        return RuleOutcome::refusal(address.refusal, QLatin1String(kAddressField));
    const std::optional<std::uint16_t> value = OfferedTypeValues::stepValue(valueText, typeIndex);
    // No value in the type's range yields a refusal that names the value field and states the
    // range.
    if (!value)
        return RuleOutcome::refusal(valueRefusal(typeIndex), QLatin1String(kValueField));

    appendMacroStep(state_.macroTable, selected(), *address.address, std::uint8_t(type), *value);
    return changed();
}

RuleOutcome MacroEditorController::removeStep(int line, int* lineToSelect)
{
    // Set before any checks, so an early return leaves the caller on the same line.
    if (lineToSelect)
        *lineToSelect = line;
    // A step of a type the list cannot show (a project written elsewhere) has
    // no line, so lines are counted over the listed steps only.
    const std::vector<int> steps = listedSteps();
    if (line < 0 || line >= int(steps.size()))
        return RuleOutcome::unchanged();
    // A failed removal leaves the table as it was and returns unchanged.
    if (!removeMacroStep(state_.macroTable, selected(), steps[std::size_t(line)]))
        return RuleOutcome::unchanged();
    if (lineToSelect) {
        const int left = int(steps.size()) - 1;
        *lineToSelect = line < left ? line : left - 1;
    }
    return changed();
}

QString MacroEditorController::clearAllQuestion()
{
    return translate("¿Desea borrar todas las macros? Las temporizaciones ocultas también serán eliminadas.");
}

RuleOutcome MacroEditorController::clearAll()
{
    clearMacrosAndTimings(state_.macroTable, state_.timingTable);
    // Nothing remains to select after clearing.
    selected_ = -1;
    return changed();
}

bool MacroEditorController::selectedIsEditable(RuleOutcome* refusal) const
{
    // `refusal` must point to an outcome. Having no selection is reported as unchanged, not as a
    // message.
    if (!hasSelection()) {
        *refusal = RuleOutcome::unchanged();
        return false;
    }
    if (selectedDeleted()) {
        *refusal = RuleOutcome::refusal(translate("La macro está eliminada: no admite cambios."));
        return false;
    }
    return true;
}

RuleOutcome MacroEditorController::changed()
{
    // The project is always marked modified; callers reach this only after they have written to a
    // table.
    state_.markModified();
    return RuleOutcome::done();
}
