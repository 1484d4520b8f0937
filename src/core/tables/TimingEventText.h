#pragma once

#include "core/AstronomicalClock.h"
#include "core/DateTimeValue.h"
#include "core/tables/Timing.h"

#include <QLocale>
#include <QString>
#include <QTime>

// What a timing does on one date, as the timings window's month calendar shows it:
// the time at which it fires that day, or the empty text when it does not fire.
// Only the date part of `date` counts, and the year is never compared. The events
// are read in order up to the first that ends the list; the last event that applies
// to the date decides, a cancelling event wiping what came before it.
//
// Sunrise and sunset events show, with `showAbsoluteTime` (the window's "Visualizar
// hora absoluta"), the local clock time of that day's sunrise or sunset moved by the
// event's offset; without it, "Amanecer" or "Ocaso" in the current language, " +" or
// " -", then the offset. Times are written in the locale's long time format.
QString timingEventText(ConstTiming timing, const DateTimeValue& date, bool showAbsoluteTime,
                        const AstronomicalClock& clock, const QLocale& locale = QLocale());

// A time of day in the locale's long time format (hours, minutes and seconds),
// without the time-zone name that the format carries.
QString longTimeText(QTime time, const QLocale& locale = QLocale());
