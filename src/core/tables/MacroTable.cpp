#include "core/tables/MacroTable.h"

#include <QtGlobal>
#include <cstring>
#include <utility>

namespace {

// Mutable or const bytes of record `index`, as the table is.
template <class Table>
auto recordBytes(Table& table, int index)
{
    return table.data() + static_cast<std::size_t>(index) * MacroEntry::kSize;
}

// Lowers by one the macro index of every used timing that names a macro above `removed`.
void renumberTimingsAbove(TimingTableBytes& timings, int removed)
{
    for (int i = 0; i < kTimingRecords; ++i) {
        const Timing timing = timingRecord(timings, i);
        if (timing.isFree())
            break;
        if (timing.macro() > removed)
            timing.setMacro(timing.macro() - 1);
    }
}

}  // namespace

MacroEntry macroRecord(MacroTableBytes& table, int index)
{
    Q_ASSERT(index >= 0 && index < kMacroRecords);
    return MacroEntry(recordBytes(table, index));
}

ConstMacroEntry macroRecord(const MacroTableBytes& table, int index)
{
    Q_ASSERT(index >= 0 && index < kMacroRecords);
    return ConstMacroEntry(recordBytes(table, index));
}

int countMacros(const MacroTableBytes& table)
{
    int n = 0;
    while (n < kMacroRecords && !macroRecord(table, n).isFree())
        ++n;
    return n;
}

int addMacro(MacroTableBytes& table, const QString& name)
{
    const int index = countMacros(table);
    if (index >= kMaxMacros)
        return -1;
    const MacroEntry entry = macroRecord(table, index);
    entry.fill(0xFF);
    entry.setState(0);
    entry.setName(name);
    return index;
}

void markMacroDeleted(MacroTableBytes& table, int index)
{
    if (index < 0 || index >= kMacroRecords)
        return;
    const MacroEntry entry = macroRecord(table, index);
    entry.fill(0xFF);
    entry.setState(1);
    entry.setName(QString::fromLatin1(MacroEntry::kDeletedMarker));
}

MacroPurgeResult purgeDeletedMacros(MacroTableBytes& macros, TimingTableBytes& timings)
{
    MacroPurgeResult result;
    // From the top down, so each removal only moves records already examined.
    for (int i = kMacroRecords - 1; i >= 0; --i) {
        const ConstMacroEntry entry = macroRecord(std::as_const(macros), i);
        if (entry.isFree() || !entry.isDeleted())
            continue;
        result.timingsRemoved += deleteTimingsOfMacro(timings, i);
        renumberTimingsAbove(timings, i);
        const std::size_t later = static_cast<std::size_t>(kMacroRecords - 1 - i) * MacroEntry::kSize;
        std::memmove(recordBytes(macros, i), recordBytes(macros, i) + MacroEntry::kSize, later);
        macroRecord(macros, kMacroRecords - 1).fill(0xFF);
        ++result.macrosRemoved;
    }
    return result;
}

MacroNameProblem checkMacroName(const MacroTableBytes& table, int index, const QString& name)
{
    if (name.trimmed().isEmpty())
        return MacroNameProblem::Blank;
    const QByteArray bytes = name.toUtf8();
    if (bytes.contains(MacroEntry::kDeletedMarker))
        return MacroNameProblem::DeletedMarker;
    if (bytes.size() > qsizetype(MacroEntry::kNameSize - 1))
        return MacroNameProblem::TooLong;
    const int used = countMacros(table);
    for (int i = 0; i < used; ++i)
        if (i != index && macroRecord(table, i).nameBytes() == bytes)
            return MacroNameProblem::Duplicate;
    return MacroNameProblem::None;
}

MacroNameProblem renameMacro(MacroTableBytes& table, int index, const QString& name)
{
    if (index < 0 || index >= countMacros(table))
        return MacroNameProblem::None;
    const MacroNameProblem problem = checkMacroName(table, index, name);
    if (problem == MacroNameProblem::None)
        macroRecord(table, index).setName(name);
    return problem;
}

QString nextMacroName(const MacroTableBytes& table)
{
    const int used = countMacros(table);
    for (int n = 0;; ++n) {
        const QByteArray name = "Macro" + QByteArray::number(n);
        bool taken = false;
        for (int i = 0; i < used && !taken; ++i)
            taken = macroRecord(table, i).nameBytes() == name;
        if (!taken)
            return QString::fromLatin1(name);
    }
}

void setMacroHidden(MacroTableBytes& table, int index, bool hidden)
{
    if (index < 0 || index >= countMacros(table))
        return;
    macroRecord(table, index).setState(hidden ? 1 : 0);
}

bool appendMacroStep(MacroTableBytes& table, int index, int address, std::uint8_t type, std::uint16_t value)
{
    if (index < 0 || index >= countMacros(table))
        return false;
    const MacroEntry entry = macroRecord(table, index);
    const int used = entry.stepCount();
    if (used >= MacroEntry::kSteps)
        return false;
    const MacroStep step = entry.step(used);
    step.setAddress(address);
    step.setType(type);
    step.setValue(value);
    return true;
}

bool removeMacroStep(MacroTableBytes& table, int index, int step)
{
    if (index < 0 || index >= countMacros(table))
        return false;
    const MacroEntry entry = macroRecord(table, index);
    if (step < 0 || step >= entry.stepCount())
        return false;
    std::uint8_t* at = entry.step(step).bytes();
    const std::size_t later = std::size_t(MacroEntry::kSteps - 1 - step) * MacroStep::kSize;
    std::memmove(at, at + MacroStep::kSize, later);
    entry.step(MacroEntry::kSteps - 1).fill(0xFF);
    return true;
}

void clearMacrosAndTimings(MacroTableBytes& macros, TimingTableBytes& timings)
{
    macros.fill(0xFF);
    timings.fill(0xFF);
}
