#pragma once

#include "core/tables/TimingTable.h"

#include <cstdint>
#include <vector>

// The selected timing of the timings window, followed across changes made to the
// timing table from elsewhere. Records carry no identity that survives a shift (the
// macro editor removes a macro's timings and the later ones move down), so the
// selection remembers the used records as it last saw them and, when the table has
// changed, finds where its record went: only where the new table is the old one
// with records removed and the selected record certainly survived. Anything else
// (a record rewritten, a table replaced, two equal records of which one is gone)
// selects nothing, so the window never edits another timing than the one chosen.
class TimingSelection {
public:
    // Selects record `index` of `table`; anything but a used record selects nothing.
    void select(const TimingTableBytes& table, int index);
    // The selected record's index, -1 for none, and -1 too while `table` differs
    // from the table last seen (until follow() has looked at it).
    int index(const TimingTableBytes& table) const;
    // The table was changed from elsewhere: moves the selection to where its record
    // is now, or to none when that is not certain. Returns the new index.
    int follow(const TimingTableBytes& table);
    // The table was changed through the selection itself (its record edited, a record
    // added at the end): the selection stays at its index and this is the table now.
    void accept(const TimingTableBytes& table);

private:
    void remember(const TimingTableBytes& table);
    bool sameAsSeen(const TimingTableBytes& table) const;

    int index_ = -1;
    // The used records as last seen, one after another; empty while nothing is selected.
    std::vector<std::uint8_t> seen_;
};
