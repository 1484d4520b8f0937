#pragma once

#include "core/AstronomicalClock.h"
#include "core/tables/Timing.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

// The month calendar of the timings window: which month it shows (always of the
// current year), the day chosen for new events, and what each cell shows of the
// selected timing. Seven columns, Sunday first; row 0 names the weekdays and rows
// 1 to 6 hold the weeks.
class TimingCalendarModel {
public:
    using Today = std::function<QDate()>;

    // The colour a cell's texts are drawn in: Sundays red, Saturdays blue.
    enum class Ink { Black, Red, Blue };

    // What one cell shows.
    struct Cell {
        QString day;           // the day number, or the weekday name in row 0; empty: a blank cell
        QString entry;         // when the timing fires that day; drawn small at the top left
        Ink ink = Ink::Black;
        bool header = false;       // row 0: underlined weekday name
        bool highlighted = false;  // the chosen day: filled orange
        bool bold = false;         // the day number of a day with an entry
        bool enlarged = false;     // today's number, when today has an entry
    };

    // `today` gives the current date (the year shown and today's cell).
    explicit TimingCalendarModel(Today today = &QDate::currentDate);

    // The month shown, 1 to 12; December at first.
    int month() const { return month_; }
    int year() const { return today_().year(); }
    // The arrows: one month back or on, staying within the year.
    void previousMonth();
    void nextMonth();
    // The month's name in the current language.
    QString monthTitle() const;
    // "Dom" ... "Sáb" in the current language, column 0 Sunday.
    static QString weekdayName(int column);

    // The day shown in a cell, 0 for the header and the blank cells.
    int dayInCell(int row, int column) const;
    // Chooses the cell's day of the shown month and current year; a cell without a
    // day keeps the earlier choice. True when a day was chosen.
    bool chooseCell(int row, int column);
    // The chosen day, none until a day is chosen.
    std::optional<QDate> chosenDay() const { return chosen_; }
    // The date new events take: the chosen day, or day 0 of the date-time values
    // (30 December 1899) while none is chosen.
    QDate eventDate() const;

    // What the cell shows of `timing` (none: no timing selected, no entries).
    Cell cell(int row, int column, const ConstTiming* timing, bool showAbsoluteTime, const AstronomicalClock& clock,
              const QLocale& locale = QLocale()) const;

private:
    Today today_;
    int month_ = 12;
    std::optional<QDate> chosen_;
};
