#include "core/tables/TimingEventText.h"

#include "i18n/Translation.h"

#include <optional>

namespace {

// The locale's long time format with its time-zone fields removed: the calendar
// shows wall-clock times, and a zone name would not fit a day cell.
QString longTimeFormat(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar ch : format) {
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && ch == QLatin1Char('t'))
            continue;
        out += ch;
    }
    out.remove(QStringLiteral("()"));
    out = out.trimmed();
    while (out.endsWith(QLatin1Char(','))) {
        out.chop(1);
        out = out.trimmed();
    }
    return out;
}

bool sameMonth(QDate a, QDate b) { return a.month() == b.month(); }
bool sameWeekday(QDate a, QDate b) { return a.dayOfWeek() == b.dayOfWeek(); }
bool sameDayAndMonth(QDate a, QDate b) { return a.month() == b.month() && a.day() == b.day(); }

// The text a sunrise or sunset event gives.
QString sunEventText(std::int32_t kind, const DateTimeValue& when, const DateTimeValue& date,
                     bool showAbsoluteTime, const AstronomicalClock& clock, const QLocale& locale)
{
    using namespace TimingEventKind;
    const bool sunrise = kind == SunrisePlus || kind == SunriseMinus;
    const bool plus = kind == SunrisePlus || kind == SunsetPlus;
    if (showAbsoluteTime) {
        const DateTimeValue at = sunrise ? clock.sunriseTime(date, when, plus) : clock.sunsetTime(date, when, plus);
        return longTimeText(at.time(), locale);
    }
    return translate(sunrise ? QStringLiteral("Amanecer") : QStringLiteral("Ocaso")) +
           (plus ? QStringLiteral(" +") : QStringLiteral(" -")) + longTimeText(when.time(), locale);
}

}  // namespace

QString longTimeText(QTime time, const QLocale& locale)
{
    return locale.toString(time, longTimeFormat(locale));
}

QString timingEventText(ConstTiming timing, const DateTimeValue& date, bool showAbsoluteTime,
                        const AstronomicalClock& clock, const QLocale& locale)
{
    using namespace TimingEventKind;
    if (!date.isValid())
        return QString();
    const QDate day = date.date();
    const DateTimeValue dayOnly(day);

    std::optional<QString> entry;  // none: the timing does not fire that day
    for (int k = 0; k < ConstTiming::kEvents; ++k) {
        const ConstTimingEvent event = timing.event(k);
        const std::int32_t kind = event.kind();
        if (endsList(kind))
            break;
        if (kind == CancelAll) {
            entry.reset();
            continue;
        }
        // An event whose date-time cannot be read neither fires nor cancels.
        const DateTimeValue when = DateTimeValue::fromDays(event.when());
        if (!when.isValid())
            continue;
        const QDate eventDay = when.date();
        switch (kind) {
        case EveryDay:
            entry = longTimeText(when.time(), locale);
            break;
        case Month:
            if (sameMonth(eventDay, day))
                entry = longTimeText(when.time(), locale);
            break;
        case DayOfWeek:
            if (sameWeekday(eventDay, day))
                entry = longTimeText(when.time(), locale);
            break;
        case Day:
            if (sameDayAndMonth(eventDay, day))
                entry = longTimeText(when.time(), locale);
            break;
        case SunrisePlus:
        case SunriseMinus:
        case SunsetPlus:
        case SunsetMinus:
            entry = sunEventText(kind, when, dayOnly, showAbsoluteTime, clock, locale);
            break;
        case CancelMonth:
            if (sameMonth(eventDay, day))
                entry.reset();
            break;
        case CancelDayOfWeek:
            if (sameWeekday(eventDay, day))
                entry.reset();
            break;
        case CancelDay:
            if (sameDayAndMonth(eventDay, day))
                entry.reset();
            break;
        default:
            break;
        }
    }
    return entry.value_or(QString());
}
