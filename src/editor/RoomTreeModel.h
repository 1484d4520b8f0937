#pragma once

#include <QStringList>

// What the room tree shows: whether the rooms panel is visible at all, and one
// node text per object of the current room, in list order.
struct RoomTreeModel {
    bool visible = false;
    QStringList nodes;
};
