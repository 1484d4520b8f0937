#pragma once

// Where the selection of a list goes when a line is removed.
class ListSelection {
public:
    // The line before the removed one; the new first line when the first was
    // removed and lines remain; none (-1) when the list is empty.
    static int afterRemoval(int removedIndex, int remainingCount)
    {
        if (remainingCount <= 0)
            return -1;
        return removedIndex > 0 ? removedIndex - 1 : 0;
    }
};
