#pragma once

#include "core/tables/RecordView.h"

#include <cstdint>

// Event kinds of a timing's calendar list.
namespace TimingEventKind {
constexpr std::int32_t Free = -1;           // free slot: ends the list
constexpr std::int32_t EveryDay = 0;        // "+ Year": fires every day at the time
constexpr std::int32_t Month = 1;           // "+ Month": every day of the event's month
constexpr std::int32_t DayOfWeek = 2;       // "+ Day of week": every day with the event's weekday
constexpr std::int32_t Day = 3;             // "+ Day": the event's day and month, every year
constexpr std::int32_t SunrisePlus = 4;     // "+ Sunrise": sunrise plus the offset
constexpr std::int32_t SunriseMinus = 5;    // "- Sunrise": sunrise minus the offset
constexpr std::int32_t SunsetPlus = 6;      // "+ Sunset"
constexpr std::int32_t SunsetMinus = 7;     // "- Sunset"
constexpr std::int32_t CancelAll = 10;      // cancels every day
constexpr std::int32_t CancelMonth = 11;    // "- Month"
constexpr std::int32_t CancelDayOfWeek = 12;  // "- Day of week"
constexpr std::int32_t CancelDay = 13;      // "- Day"

// True for the kinds that end the list: -1, 8, 9 and everything outside -1 to 13.
constexpr bool endsList(std::int32_t kind)
{
    return kind < 0 || kind == 8 || kind == 9 || kind > 13;
}
}  // namespace TimingEventKind

// One calendar event of a timing record, 16 bytes:
//   0 int32 kind, 4 four bytes not interpreted, 8 double `when` (a date-time value:
//   days since 30 December 1899, the fraction being the time of day).
template <class Byte>
class BasicTimingEvent : public RecordView<Byte, 16> {
    using Base = RecordView<Byte, 16>;

public:
    static constexpr std::size_t kKindOffset = 0;
    static constexpr std::size_t kWhenOffset = 8;

    using Base::Base;

    std::int32_t kind() const { return this->template loadLe<std::int32_t>(kKindOffset); }
    void setKind(std::int32_t kind) const
        requires(Base::kWritable)
    {
        this->storeLe(kKindOffset, kind);
    }

    double when() const { return this->loadLeDouble(kWhenOffset); }
    void setWhen(double when) const
        requires(Base::kWritable)
    {
        this->storeLeDouble(kWhenOffset, when);
    }
};

using TimingEvent = BasicTimingEvent<std::uint8_t>;
using ConstTimingEvent = BasicTimingEvent<const std::uint8_t>;

static_assert(TimingEvent::kSize == 16);
