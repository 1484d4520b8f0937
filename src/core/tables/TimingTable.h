#pragma once

#include "core/DateTimeValue.h"
#include "core/ProjectState.h"
#include "core/tables/Timing.h"

#include <cstdint>

// Operations on the timing table of the project state (ProjectState::timingTable):
// 64 records of 4104 bytes, the used records first. At most 63 are ever used, so the
// last record stays free and ends every scan.

using TimingTableBytes = ProjectState::TimingTableBytes;

constexpr int kTimingRecords = ProjectState::kTimingRecords;
constexpr int kMaxTimings = kTimingRecords - 1;

static_assert(Timing::kSize == ProjectState::kTimingRecordSize);
static_assert(sizeof(TimingTableBytes) == 262'656);

// Record `index` (0 to 63).
Timing timingRecord(TimingTableBytes& table, int index);
ConstTiming timingRecord(const TimingTableBytes& table, int index);

// Used records at the front of the table, stopping at the first free one; at most 63.
int countTimings(const TimingTableBytes& table);

// True when a used record (scanning up to the first free one, at most 64) runs the macro.
bool isMacroUsedByTiming(const TimingTableBytes& table, int macroIndex);

// Makes the first free record a timing of the macro: id = its index, enabled, and
// all 256 events free with `when` = `now`; the bytes not interpreted stay 0xFF.
// Returns the record's index, or -1 when 63 records are already used.
int createTiming(TimingTableBytes& table, int macroIndex, const DateTimeValue& now);

// Removes record `index`: the later records move down by one and the last record
// becomes free. An index outside 0 to 63 changes nothing.
void deleteTiming(TimingTableBytes& table, int index);

// Removes every used record that runs the macro, from the last to the first.
// Returns how many were removed.
int deleteTimingsOfMacro(TimingTableBytes& table, int macroIndex);

// Sets the enabled flag of record `index` (1 or 0).
void setTimingEnabled(TimingTableBytes& table, int index, bool enabled);

// Marks every event of record `index` free; the `when` values stay.
void clearTimingEvents(TimingTableBytes& table, int index);

// Puts the event where the reading of the list stops: into the first event whose
// kind ends the list (-1, 8, 9 or outside -1 to 13), so that an event added to a
// list read from a file with such a kind is read and run. Returns false, changing
// nothing, when all 256 events are in use or the index is out of range.
bool appendTimingEvent(TimingTableBytes& table, int index, std::int32_t kind, double when);
