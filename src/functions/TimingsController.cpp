/*
 * Connects the timings window to the project state's timing and macro tables. The table can change
 * from elsewhere, so every command that edits it first calls reload(), which lets TimingSelection
 * follow or drop the selected record. Every edit then goes through changed(), which accepts the
 * new table as the selection's own change and marks the project modified. Event commands are
 * described by a table of labels, and the calendar model supplies the date each new event takes.
 */
#include "functions/TimingsController.h"

#include "core/DateTimeValue.h"
#include "core/ProjectState.h"
#include "core/tables/MacroTable.h"
#include "core/tables/TimingTable.h"
#include "i18n/Translation.h"

#include <utility>

namespace {

// What an event command does to the selected timing.
struct EventCommand {
    // The label's prefix, kept out of translation, and its Spanish word, which is translated.
    const char* sign;
    const char* word;
    std::int32_t kind;  // the event added; Free: none
    bool clearsFirst;   // every event goes first
    bool usesDay;       // the kind compares the chosen day's month, weekday or day
    bool sun;           // needs the project's place
};

using namespace TimingEventKind;

// By label number: three columns of four (+ Year/Month/Weekday/Day, - the same
// from the bottom up, then the sun).
constexpr EventCommand kCommands[TimingsController::kEventCommands] = {
    {"+ ", "Año", EveryDay, true, false, false},           // Label0
    {"+ ", "Mes", Month, false, true, false},              // Label1
    {"+ ", "Día semana", DayOfWeek, false, true, false},   // Label2
    {"+ ", "Día", Day, false, true, false},                // Label3
    {"- ", "Día", CancelDay, false, true, false},          // Label4
    {"- ", "Día semana", CancelDayOfWeek, false, true, false},  // Label5
    {"- ", "Mes", CancelMonth, false, true, false},        // Label6
    {"- ", "Año", Free, true, false, false},               // Label7
    {"+ ", "Amanecer", SunrisePlus, false, false, true},   // Label8
    {"- ", "Amanecer", SunriseMinus, false, false, true},  // Label9
    {"+ ", "Ocaso", SunsetPlus, false, false, true},       // Label10
    {"- ", "Ocaso", SunsetMinus, false, false, true},      // Label11
};

// The name of the macro a timing runs, as the macro table holds it.
QString macroName(const ProjectState& state, int macro)
{
    // A macro index out of range or pointing at a free record shows a translated placeholder with
    // the number instead of a name.
    if (macro < 0 || macro >= kMacroRecords || macroRecord(state.macroTable, macro).isFree())
        return translate("(macro %1 inexistente)").arg(macro);
    return macroRecord(state.macroTable, macro).name();
}

// A timing has events when any of its event slots holds a kind other than Free.
bool hasEvents(ConstTiming timing)
{
    for (int k = 0; k < ConstTiming::kEvents; ++k)
        if (timing.event(k).kind() != Free)
            return true;
    return false;
}

}  // namespace

TimingsController::TimingsController(ProjectState& state, TimingCalendarModel::Today today, QTimeZone zone)
    : state_(state), calendar_(std::move(today)), zone_(std::move(zone))
{
}

void TimingsController::reload()
{
    selection_.follow(state_.timingTable);
}

QString TimingsController::rootText() const
{
    // Example: three used timings give "Temporizaciones(3)", with no space before the count.
    return translate("Temporizaciones") + QStringLiteral("(%1)").arg(countTimings(state_.timingTable));
}

std::vector<TimingsController::Entry> TimingsController::entries() const
{
    std::vector<Entry> list;
    const int used = countTimings(state_.timingTable);
    for (int i = 0; i < used; ++i) {
        const ConstTiming timing = timingRecord(state_.timingTable, i);
        list.push_back({macroName(state_, timing.macro()), timing.isEnabled()});
    }
    return list;
}

std::vector<TimingsController::Scene> TimingsController::scenes() const
{
    std::vector<Scene> list;
    // Scans the macro table until the first free record; deleted macros are still listed so the
    // lines match macro numbers, but they cannot be chosen.
    for (int i = 0; i < kMaxMacros; ++i) {
        const ConstMacroEntry macro = macroRecord(state_.macroTable, i);
        if (macro.isFree())
            break;
        list.push_back({macro.name(), !macro.isDeleted()});
    }
    return list;
}

QString TimingsController::locationText() const
{
    return translate("Geolocalización actual: ") + state_.locationName;
}

int TimingsController::selected() const
{
    return selection_.index(state_.timingTable);
}

void TimingsController::select(int index)
{
    selection_.select(state_.timingTable, index);
}

bool TimingsController::selectedEnabled() const
{
    return hasSelection() && timingRecord(std::as_const(state_.timingTable), selected()).isEnabled();
}

RuleOutcome TimingsController::requestAdd() const
{
    // Returns a refusal at kMaxTimings used records and otherwise unchanged(), which tells the
    // caller an add may go ahead.
    if (countTimings(state_.timingTable) >= kMaxTimings)
        return RuleOutcome::refusal(translate("Número máximo de temporizaciones alcanzado"));
    return RuleOutcome::unchanged();
}

// The scene line is used directly as the macro number of the new timing.
RuleOutcome TimingsController::chooseScene(int line)
{
    const std::vector<Scene> list = scenes();
    if (line < 0 || line >= int(list.size()))
        return RuleOutcome::unchanged();
    if (!list[std::size_t(line)].choosable)
        return RuleOutcome::refusal(translate("La macro está eliminada: elija otra."));
    reload();  // changes made elsewhere first: the record added here is then our own change
    const RuleOutcome limit = requestAdd();
    if (limit.refused)
        return limit;
    createTiming(state_.timingTable, line, DateTimeValue::now());
    return changed();
}

RuleOutcome TimingsController::deleteTiming(int index)
{
    // An index outside the used records leaves the table as it is.
    if (index < 0 || index >= countTimings(state_.timingTable))
        return RuleOutcome::unchanged();
    ::deleteTiming(state_.timingTable, index);
    // Clearing the selection before changed() means accept() has nothing to keep, since the
    // deleted record may have been the selected one.
    select(-1);
    return changed();
}

RuleOutcome TimingsController::setEnabled(bool enabled)
{
    reload();
    // Setting the state a timing already has reports unchanged, so the project is not marked
    // modified.
    if (!hasSelection() || selectedEnabled() == enabled)
        return RuleOutcome::unchanged();
    setTimingEnabled(state_.timingTable, selected(), enabled);
    return changed();
}

// Returns an empty text for a label outside the command table.
QString TimingsController::commandCaption(int label)
{
    if (label < 0 || label >= kEventCommands)
        return QString();
    const EventCommand& command = kCommands[label];
    return QString::fromLatin1(command.sign) + translate(QString::fromUtf8(command.word));
}

// Checks run in order: a valid label and a selection, then a place for sun commands, then a chosen
// day for day-based commands; only after these passes is the record touched.
RuleOutcome TimingsController::runCommand(int label, QTime time)
{
    reload();
    if (label < 0 || label >= kEventCommands || !hasSelection())
        return RuleOutcome::unchanged();
    const EventCommand& command = kCommands[label];
    if (command.sun && !hasLocation())
        return RuleOutcome::refusal(
            translate("Debe configurar la localización en Proyecto->Geolocalización"));
    if (command.usesDay && !calendar_.chosenDay())
        return RuleOutcome::refusal(translate("Elija primero un día en el calendario."));

    const int index = selected();
    const ConstTiming timing = timingRecord(std::as_const(state_.timingTable), index);
    if (command.clearsFirst) {
        // Events are checked before the clear, so "- Año" on a timing without events reports
        // unchanged.
        const bool hadEvents = hasEvents(timing);
        clearTimingEvents(state_.timingTable, index);
        if (command.kind == Free)
            return hadEvents ? changed() : RuleOutcome::unchanged();
    }
    // Drops seconds and milliseconds, so events always fall on a whole minute of the calendar's
    // event date.
    const QTime at(time.hour(), time.minute());
    const DateTimeValue when(calendar_.eventDate(), at);
    // A full event list is refused with a message and nothing further is changed.
    if (!appendTimingEvent(state_.timingTable, index, command.kind, when.toDays()))
        return RuleOutcome::refusal(translate("La temporización ya tiene los 256 eventos que admite."));
    return changed();
}

TimingCalendarModel::Cell TimingsController::cell(int row, int column, const QLocale& locale) const
{
    // Without a selection the calendar gets no timing and so shows no entries.
    if (!hasSelection())
        return calendar_.cell(row, column, nullptr, showAbsoluteTime_, clock(), locale);
    const ConstTiming timing = timingRecord(std::as_const(state_.timingTable), selected());
    return calendar_.cell(row, column, &timing, showAbsoluteTime_, clock(), locale);
}

AstronomicalClock TimingsController::clock() const
{
    return AstronomicalClock(state_.latitude, state_.longitude, zone_);
}

// A place counts as set when it has a name or either coordinate is non-zero.
bool TimingsController::hasLocation() const
{
    return !state_.locationName.isEmpty() || state_.latitude != 0.0 || state_.longitude != 0.0;
}

RuleOutcome TimingsController::changed()
{
    // Every change of the table made here keeps the selection where it is.
    selection_.accept(state_.timingTable);
    // Marked only after accept(), so the selection already holds the table as it now stands.
    state_.markModified();
    return RuleOutcome::done();
}
