#pragma once

// Where the days of a month stand on the timings window's month calendar: seven
// columns, Sunday first; row 0 is the weekday header and rows 1 to 6 hold the weeks,
// which is room for every month.
namespace TimingCalendar {

constexpr int kColumns = 7;
constexpr int kRows = 7;  // the header and six weeks

struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

// The weekday of the month's first day, 1 Sunday ... 7 Saturday; 0 for an invalid month.
int firstWeekday(int year, int month);

// The cell of a day of the month; row 0 (the header) for a day the month lacks.
Cell cellOfDay(int year, int month, int day);

// The day shown in a cell, or 0 for the header and the cells before the 1st and
// after the month's last day.
int dayInCell(int year, int month, int row, int column);

}  // namespace TimingCalendar
