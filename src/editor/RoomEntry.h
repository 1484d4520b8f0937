#pragma once

#include <QString>

// One room offered by the copy and move dialog: its name and the room it leads to.
// Only named rooms are offered, so an entry's place in the list is not its room.
struct RoomEntry {
    QString name;
    int roomIndex = -1;
    bool operator==(const RoomEntry&) const = default;
};
