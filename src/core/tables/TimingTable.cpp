#include "core/tables/TimingTable.h"

#include <QtGlobal>
#include <cstring>

namespace {

bool validIndex(int index)
{
    return index >= 0 && index < kTimingRecords;
}

// Mutable or const bytes of record `index`, as the table is.
template <class Table>
auto recordBytes(Table& table, int index)
{
    return table.data() + static_cast<std::size_t>(index) * Timing::kSize;
}

// The number of used records at the front, scanning at most `limit` records.
int usedPrefix(const TimingTableBytes& table, int limit)
{
    int n = 0;
    while (n < limit && !timingRecord(table, n).isFree())
        ++n;
    return n;
}

}  // namespace

Timing timingRecord(TimingTableBytes& table, int index)
{
    Q_ASSERT(index >= 0 && index < kTimingRecords);
    return Timing(recordBytes(table, index));
}

ConstTiming timingRecord(const TimingTableBytes& table, int index)
{
    Q_ASSERT(index >= 0 && index < kTimingRecords);
    return ConstTiming(recordBytes(table, index));
}

int countTimings(const TimingTableBytes& table)
{
    return usedPrefix(table, kMaxTimings);
}

bool isMacroUsedByTiming(const TimingTableBytes& table, int macroIndex)
{
    const int used = usedPrefix(table, kTimingRecords);
    for (int i = 0; i < used; ++i)
        if (timingRecord(table, i).macro() == macroIndex)
            return true;
    return false;
}

int createTiming(TimingTableBytes& table, int macroIndex, const DateTimeValue& now)
{
    const int index = countTimings(table);
    if (index >= kMaxTimings)
        return -1;
    const Timing record = timingRecord(table, index);
    record.fill(0xFF);
    record.setId(index);
    record.setMacro(macroIndex);
    record.setEnabled(true);
    const double when = now.toDays();
    for (int k = 0; k < Timing::kEvents; ++k) {
        record.event(k).setKind(TimingEventKind::Free);
        record.event(k).setWhen(when);
    }
    return index;
}

void deleteTiming(TimingTableBytes& table, int index)
{
    if (!validIndex(index))
        return;
    const std::size_t later = static_cast<std::size_t>(kTimingRecords - 1 - index) * Timing::kSize;
    std::memmove(recordBytes(table, index), recordBytes(table, index) + Timing::kSize, later);
    timingRecord(table, kTimingRecords - 1).fill(0xFF);
}

int deleteTimingsOfMacro(TimingTableBytes& table, int macroIndex)
{
    int removed = 0;
    for (int i = usedPrefix(table, kTimingRecords) - 1; i >= 0; --i) {
        if (timingRecord(table, i).macro() == macroIndex) {
            deleteTiming(table, i);
            ++removed;
        }
    }
    return removed;
}

void clearTimingEvents(TimingTableBytes& table, int index)
{
    if (!validIndex(index))
        return;
    const Timing record = timingRecord(table, index);
    for (int k = 0; k < Timing::kEvents; ++k)
        record.event(k).setKind(TimingEventKind::Free);
}

bool appendTimingEvent(TimingTableBytes& table, int index, std::int32_t kind, double when)
{
    if (!validIndex(index))
        return false;
    const Timing record = timingRecord(table, index);
    const int used = record.usedEventCount();
    if (used >= Timing::kEvents)
        return false;
    record.event(used).setKind(kind);
    record.event(used).setWhen(when);
    return true;
}

void setTimingEnabled(TimingTableBytes& table, int index, bool enabled)
{
    if (validIndex(index))
        timingRecord(table, index).setEnabled(enabled);
}
