/*
 * Applies the script window's rules to ProjectState's Scripts vector, with current_ as the
 * position being edited. Before select, add, rename and the removal of another script,
 * storeCurrent pulls the editor's code and address through reader_. The code is stored first and
 * the address second, so an unreadable address refuses the command but keeps the code. Counts of
 * ordinary and start-up scripts bound add and setStart, and each change goes through markModified.
 */
#include "functions/ScriptListController.h"

#include "core/ProjectScript.h"
#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"

namespace {

// The editor's text and the stored one are the same script when they differ
// only in line ends (a project written elsewhere may hold CR LF).
bool sameCode(const QString& stored, const QString& edited)
{
    // Only the stored side is normalised: stored "a\r\nb" matches edited "a\nb", but an edited CR
    // LF counts as a change.
    if (stored == edited)
        return true;
    QString normalised = stored;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return normalised == edited;
}

QString ordinaryLimitText()
{
    // This limit text is appended to the refusals of add and of clearing the start-up flag.
    return translate(QStringLiteral("El panel admite como máximo %1 scripts que no se ejecutan al arrancar y %2 que sí."))
        .arg(ScriptListController::kMaxOrdinary)
        .arg(ScriptListController::kMaxStartup);
}

}  // namespace

ScriptListController::ScriptListController(ProjectState& state) : state_(state) {}

QString ScriptListController::addressCaption()
{
    return translate(QStringLiteral("Dirección de accionamiento"));
}

int ScriptListController::count() const
{
    return int(state_.Scripts.size());
}

QString ScriptListController::rootLabel() const
{
    return QStringLiteral("Scripts(%1)").arg(count());
}

QString ScriptListController::label(int position) const
{
    return isScript(position) ? state_.Scripts[std::size_t(position)].Name : QString();
}

int ScriptListController::labelColour(int position) const
{
    // Orange only when Start is exactly 1; the root and any out-of-range position are grey.
    return isScript(position) && state_.Scripts[std::size_t(position)].Start == 1 ? kOrange : kGrey;
}

const ProjectScript* ScriptListController::currentScript() const
{
    return isScript(current_) ? &state_.Scripts[std::size_t(current_)] : nullptr;
}

int ScriptListController::startupCount() const
{
    int startup = 0;
    for (const ProjectScript& script : state_.Scripts)
        startup += script.Start != 0 ? 1 : 0;
    return startup;
}

QString ScriptListController::freeName() const
{
    // The loop ends because the list is finite. With "Script1" and "Script3" taken, k=2 returns
    // "Script2".
    for (int k = 1;; ++k) {
        const QString name = QStringLiteral("Script%1").arg(k);
        bool taken = false;
        for (const ProjectScript& script : state_.Scripts)
            taken = taken || script.Name == name;  // exact: "script2" leaves "Script2" free
        if (!taken)
            return name;
    }
}

void ScriptListController::markModified()
{
    state_.markModified();
}

RuleOutcome ScriptListController::storeCurrent()
{
    // With no current script or no reader there is nothing to store, and unchanged lets the
    // calling command go on.
    if (!isScript(current_) || !reader_)
        return RuleOutcome::unchanged();
    const ScriptEditorContents contents = reader_();
    // The code is stored before the address is read, so a refused address still keeps the typed
    // code.
    const bool codeChanged = storeCode(contents.code);
    ProjectScript& script = state_.Scripts[std::size_t(current_)];
    const AddressReading reading = GroupAddressEntry::read(contents.addressText, addressCaption());
    if (!reading.ok())
        return RuleOutcome::refusal(reading.refusal);
    // When the address is unchanged, the outcome reports whether the code alone changed.
    if (script.Address == *reading.address)
        return codeChanged ? RuleOutcome::done() : RuleOutcome::unchanged();
    script.Address = *reading.address;
    markModified();
    return RuleOutcome::done();
}

void ScriptListController::storeCode()
{
    if (isScript(current_) && reader_)
        storeCode(reader_().code);
}

bool ScriptListController::storeCode(const QString& code)
{
    // Precondition: current_ is a valid position; both callers check it.
    ProjectScript& script = state_.Scripts[std::size_t(current_)];
    if (sameCode(script.Code, code))
        return false;
    script.Code = code;  // as typed; the compiler reads it as windows-1252
    markModified();
    return true;
}

RuleOutcome ScriptListController::select(int position)
{
    const RuleOutcome stored = storeCurrent();
    if (stored.refused)
        return stored;
    // On a refusal current_ stays, so the unfinished address remains in front of the user; an
    // out-of-range position selects the root.
    current_ = isScript(position) ? position : -1;
    return stored;
}

RuleOutcome ScriptListController::add()
{
    // The limit is checked before storing, so a full list refuses without touching the current
    // script. The ordinary count is the total minus the start-up scripts.
    if (count() - startupCount() >= kMaxOrdinary)
        return RuleOutcome::refusal(translate(QStringLiteral("Número máximo de scripts alcanzado")) +
                                    QStringLiteral("\n") + ordinaryLimitText());
    const RuleOutcome stored = storeCurrent();
    if (stored.refused)
        return stored;
    // The new script has only its name set; current_ is left where it was.
    ProjectScript script;
    script.Name = freeName();
    state_.Scripts.push_back(script);
    markModified();
    return RuleOutcome::done();
}

RuleOutcome ScriptListController::remove(int position)
{
    if (!isScript(position))
        return RuleOutcome::unchanged();
    if (position != current_) {
        // The current script stays: keep what was typed into it.
        const RuleOutcome stored = storeCurrent();
        if (stored.refused)
            return stored;
    }
    // Removing the current script drops its pending edits unstored, so an unfinished address
    // cannot block the removal.
    state_.Scripts.erase(state_.Scripts.begin() + position);
    markModified();
    if (position != current_) {
        // A removal before the current script shifts it down: with current 3, removing position 1
        // makes current 2.
        if (current_ > position)
            --current_;
        return RuleOutcome::done();
    }
    // The tree highlights the next script, else the previous one, else the root.
    current_ = position < count() ? position : position - 1;
    return RuleOutcome::done();
}

RuleOutcome ScriptListController::rename(int position, const QString& name)
{
    if (!isScript(position))
        return RuleOutcome::unchanged();
    // A refused address in the current script blocks the rename.
    const RuleOutcome stored = storeCurrent();
    if (stored.refused)
        return stored;
    // Files are numbered by position, never named after the script, so any
    // name serves, a blank one too; only a repeated one would be ambiguous.
    for (int other = 0; other < count(); ++other) {
        if (other != position && state_.Scripts[std::size_t(other)].Name == name)
            return RuleOutcome::refusal(
                translate(QStringLiteral("No puede haber dos scripts con el mismo nombre")));
    }
    ProjectScript& script = state_.Scripts[std::size_t(position)];
    // For an unchanged name, the outcome of storing the current script is passed on.
    if (script.Name == name)
        return stored;
    script.Name = name;
    markModified();
    return RuleOutcome::done();
}

RuleOutcome ScriptListController::setStart(bool on)
{
    if (!isScript(current_))
        return RuleOutcome::unchanged();
    ProjectScript& script = state_.Scripts[std::size_t(current_)];
    if ((script.Start != 0) == on)
        return RuleOutcome::unchanged();
    // Setting the flag needs a free start-up slot.
    if (on && startupCount() >= kMaxStartup)
        return RuleOutcome::refusal(
            translate(QStringLiteral("Máximo número de scripts de arranque alcanzado")));
    // Clearing the flag makes the script ordinary, so it is refused when the ordinary scripts are
    // already at their maximum.
    if (!on && count() - startupCount() >= kMaxOrdinary)
        return RuleOutcome::refusal(
            translate(QStringLiteral("Este script no puede dejar de ejecutarse al arranque.")) +
            QStringLiteral("\n") + ordinaryLimitText());
    script.Start = on ? 1 : 0;
    markModified();
    return RuleOutcome::done();
}
