/*
 * Models the timings window's month calendar over the current year. The year and today's date are
 * taken from the injected Today function on every call, and TimingCalendar works out which day
 * each grid cell holds. Cells combine the weekday colour, the chosen day and the text of the
 * selected timing's events for that date. The chosen day is kept as a full date, so it stays
 * highlighted only in its own month.
 */
#include "functions/TimingCalendarModel.h"

#include "core/DateTimeValue.h"
#include "core/tables/TimingCalendar.h"
#include "core/tables/TimingEventText.h"
#include "i18n/Translation.h"

#include <utility>

namespace {

constexpr const char* kMonthNames[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                       "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
constexpr const char* kWeekdayNames[] = {"Dom", "Lun", "Mar", "Mié", "Jue", "Vie", "Sáb"};

// Column 0 is Sunday and the last column Saturday, so weekends get their own colours in every row,
// the header included.
TimingCalendarModel::Ink inkOfColumn(int column)
{
    if (column == 0)
        return TimingCalendarModel::Ink::Red;
    if (column == TimingCalendar::kColumns - 1)
        return TimingCalendarModel::Ink::Blue;
    return TimingCalendarModel::Ink::Black;
}

}  // namespace

TimingCalendarModel::TimingCalendarModel(Today today) : today_(std::move(today)) {}

void TimingCalendarModel::previousMonth()
{
    // Stops at January and December instead of wrapping, since the year shown never changes.
    if (month_ > 1)
        --month_;
}

void TimingCalendarModel::nextMonth()
{
    if (month_ < 12)
        ++month_;
}

QString TimingCalendarModel::monthTitle() const
{
    return translate(QString::fromUtf8(kMonthNames[month_ - 1]));
}

QString TimingCalendarModel::weekdayName(int column)
{
    if (column < 0 || column >= TimingCalendar::kColumns)
        return QString();
    return translate(QString::fromUtf8(kWeekdayNames[column]));
}

int TimingCalendarModel::dayInCell(int row, int column) const
{
    return TimingCalendar::dayInCell(year(), month_, row, column);
}

// A blank cell returns false before touching chosen_, so the earlier choice survives a click on
// it.
bool TimingCalendarModel::chooseCell(int row, int column)
{
    const int day = dayInCell(row, column);
    if (day == 0)
        return false;
    chosen_ = QDate(year(), month_, day);
    return true;
}

QDate TimingCalendarModel::eventDate() const
{
    // Falls back to DateTimeValue::epoch() while no day has been chosen.
    return chosen_.value_or(DateTimeValue::epoch());
}

TimingCalendarModel::Cell TimingCalendarModel::cell(int row, int column, const ConstTiming* timing,
                                                    bool showAbsoluteTime, const AstronomicalClock& clock,
                                                    const QLocale& locale) const
{
    Cell cell;
    cell.ink = inkOfColumn(column);
    // Row 0 returns before any day lookup, so headers never get a day number, an entry or a
    // highlight.
    if (row == 0) {
        cell.header = true;
        cell.day = weekdayName(column);
        return cell;
    }
    const int day = dayInCell(row, column);
    if (day == 0)
        return cell;
    const QDate date(year(), month_, day);
    cell.day = QString::number(day);
    cell.highlighted = chosen_ == date;
    if (timing)
        cell.entry = timingEventText(*timing, DateTimeValue(date), showAbsoluteTime, clock, locale);
    // Bold follows the entry text, so with no timing selected no day is bold and none is enlarged.
    cell.bold = !cell.entry.isEmpty();
    cell.enlarged = cell.bold && date == today_();
    return cell;
}
