#include "functions/TimingSelection.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kRecord = Timing::kSize;

const std::uint8_t* recordAt(const TimingTableBytes& table, int i)
{
    return table.data() + std::size_t(i) * kRecord;
}

bool equalRecords(const std::uint8_t* a, const std::uint8_t* b)
{
    return std::memcmp(a, b, kRecord) == 0;
}

}  // namespace

void TimingSelection::select(const TimingTableBytes& table, int index)
{
    if (index < 0 || index >= countTimings(table)) {
        index_ = -1;
        seen_.clear();
        return;
    }
    index_ = index;
    remember(table);
}

int TimingSelection::index(const TimingTableBytes& table) const
{
    return index_ >= 0 && sameAsSeen(table) ? index_ : -1;
}

int TimingSelection::follow(const TimingTableBytes& table)
{
    if (index_ < 0 || sameAsSeen(table))
        return index_;
    const int oldCount = int(seen_.size() / kRecord);
    const int newCount = countTimings(table);
    const auto oldRecord = [this](int i) { return seen_.data() + std::size_t(i) * kRecord; };

    // Matches each new record to the earliest old record it can be, then to the
    // latest. A new record that both matchings put on the selected old record is
    // that record in every way of reading the change as removals; if none is, the
    // selected record was removed or cannot be told from an equal neighbour.
    std::vector<int> earliest(std::size_t(newCount), -1);
    std::vector<int> latest(std::size_t(newCount), -1);
    for (int i = 0, j = 0; j < newCount; ++i) {
        if (i == oldCount) {  // not the old table with records removed
            select(table, -1);
            return -1;
        }
        if (equalRecords(oldRecord(i), recordAt(table, j)))
            earliest[std::size_t(j++)] = i;
    }
    for (int i = oldCount - 1, j = newCount - 1; j >= 0; --i)
        if (equalRecords(oldRecord(i), recordAt(table, j)))
            latest[std::size_t(j--)] = i;

    int found = -1;
    for (int j = 0; j < newCount; ++j)
        if (earliest[std::size_t(j)] == index_ && latest[std::size_t(j)] == index_)
            found = j;
    select(table, found);
    return found;
}

void TimingSelection::accept(const TimingTableBytes& table)
{
    if (index_ >= 0)
        select(table, index_);
}

void TimingSelection::remember(const TimingTableBytes& table)
{
    const std::size_t used = std::size_t(countTimings(table)) * kRecord;
    seen_.assign(table.data(), table.data() + used);
}

bool TimingSelection::sameAsSeen(const TimingTableBytes& table) const
{
    const std::size_t used = std::size_t(countTimings(table)) * kRecord;
    return used == seen_.size() && std::equal(seen_.begin(), seen_.end(), table.data());
}
