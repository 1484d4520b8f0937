#pragma once

#include "core/ProjectState.h"
#include "core/tables/MacroEntry.h"
#include "core/tables/TimingTable.h"

#include <QString>
#include <cstdint>

// Operations on the macro table of the project state (ProjectState::macroTable):
// 32 records of 353 bytes, the used records first. The timing records name a macro
// by its record index.

using MacroTableBytes = ProjectState::MacroTableBytes;

constexpr int kMacroRecords = ProjectState::kMacroRecords;
// The editor adds at most 31 macros, so the last record stays free.
constexpr int kMaxMacros = kMacroRecords - 1;

static_assert(MacroEntry::kSize == ProjectState::kMacroRecordSize);
static_assert(sizeof(MacroTableBytes) == 11'296);

// Record `index` (0 to 31).
MacroEntry macroRecord(MacroTableBytes& table, int index);
ConstMacroEntry macroRecord(const MacroTableBytes& table, int index);

// Records before the first free one, 0 to 32.
int countMacros(const MacroTableBytes& table);

// Writes a new macro at index countMacros: state 0 (shown), the name (cut to fit),
// 64 empty steps. Returns its index, or -1 when 31 macros are already there.
int addMacro(MacroTableBytes& table, const QString& name);

// Turns record `index` into the deleted placeholder: every byte 0xFF, then state 1
// and the name "[Deleted]". The record keeps its place, so the macros after it keep
// their indexes until the purge.
void markMacroDeleted(MacroTableBytes& table, int index);

struct MacroPurgeResult {
    int macrosRemoved = 0;
    int timingsRemoved = 0;  // timings that still ran a removed macro
};

// Removes every macro whose name contains "[Deleted]", from the last record down,
// and renumbers the timing records: a timing of a later macro follows it down by
// one place. A timing that still runs a removed macro is removed with it, so that no
// timing silently runs the macro that moves into the freed place.
MacroPurgeResult purgeDeletedMacros(MacroTableBytes& macros, TimingTableBytes& timings);

// Why a name cannot be given to a macro.
enum class MacroNameProblem {
    None,
    Blank,          // empty or only blanks
    DeletedMarker,  // contains "[Deleted]", which would make the macro a deleted one
    Duplicate,      // another macro already has it (deleted ones included)
    TooLong,        // more than the 31 bytes of UTF-8 the record holds
};

// Checks `name` as the new name of record `index`, against the other used records.
MacroNameProblem checkMacroName(const MacroTableBytes& table, int index, const QString& name);

// Gives record `index` the name when checkMacroName accepts it; the name is never cut.
MacroNameProblem renameMacro(MacroTableBytes& table, int index, const QString& name);

// "Macro" and the smallest number from 0 that no used record's name carries.
QString nextMacroName(const MacroTableBytes& table);

// Sets the hidden flag (state 1) or clears it (state 0) of a used record.
void setMacroHidden(MacroTableBytes& table, int index, bool hidden);

// Puts a step into the first empty step of record `index`. False, changing
// nothing, when all 64 steps are used or the record is not a used one.
bool appendMacroStep(MacroTableBytes& table, int index, int address, std::uint8_t type, std::uint16_t value);

// Removes step `step` of record `index`: the later steps move down by one and
// the last step becomes empty. False, changing nothing, for a step that is not used.
bool removeMacroStep(MacroTableBytes& table, int index, int step);

// Every macro and every timing gone: both tables all 0xFF, since a timing must
// not outlive the macro it runs.
void clearMacrosAndTimings(MacroTableBytes& macros, TimingTableBytes& timings);
