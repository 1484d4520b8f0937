#include "core/tables/TimingCalendar.h"

#include <QDate>

namespace TimingCalendar {

int firstWeekday(int year, int month)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return 0;
    return first.dayOfWeek() % 7 + 1;  // Qt counts Monday 1 ... Sunday 7
}

Cell cellOfDay(int year, int month, int day)
{
    const int w = firstWeekday(year, month);
    if (w == 0 || day < 1 || day > QDate(year, month, 1).daysInMonth())
        return {};
    const int slot = w + day - 2;
    return {1 + slot / kColumns, slot % kColumns};
}

int dayInCell(int year, int month, int row, int column)
{
    const int w = firstWeekday(year, month);
    if (w == 0 || row < 1 || row >= kRows || column < 0 || column >= kColumns)
        return 0;
    const int day = (row - 1) * kColumns + column - w + 2;
    if (day < 1 || day > QDate(year, month, 1).daysInMonth())
        return 0;
    return day;
}

}  // namespace TimingCalendar
