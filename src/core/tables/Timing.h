#pragma once

#include "core/tables/RecordView.h"
#include "core/tables/TimingEvent.h"

#include <cstdint>

// One record of the timing table, 4104 bytes, little-endian:
//   0 int32 id (-1: the record is free), 4 int16 index of the macro it runs,
//   6 uint8 enabled (1/0), 7 one byte not interpreted, 8 the 256 events in order.
template <class Byte>
class BasicTiming : public RecordView<Byte, 4104> {
    using Base = RecordView<Byte, 4104>;

public:
    static constexpr std::size_t kIdOffset = 0;
    static constexpr std::size_t kMacroOffset = 4;
    static constexpr std::size_t kEnabledOffset = 6;
    static constexpr std::size_t kEventsOffset = 8;
    static constexpr int kEvents = 256;
    static constexpr std::int32_t kFreeId = -1;

    using Base::Base;

    std::int32_t id() const { return this->template loadLe<std::int32_t>(kIdOffset); }
    void setId(std::int32_t id) const
        requires(Base::kWritable)
    {
        this->storeLe(kIdOffset, id);
    }
    bool isFree() const { return id() == kFreeId; }

    std::int16_t macro() const { return this->template loadLe<std::int16_t>(kMacroOffset); }
    // Stores the low 16 bits of the index.
    void setMacro(int macro) const
        requires(Base::kWritable)
    {
        this->storeLe(kMacroOffset, static_cast<std::int16_t>(macro));
    }

    std::uint8_t enabledByte() const { return this->byteAt(kEnabledOffset); }
    bool isEnabled() const { return enabledByte() == 1; }
    void setEnabled(bool enabled) const
        requires(Base::kWritable)
    {
        this->setByteAt(kEnabledOffset, enabled ? 1 : 0);
    }

    // Event k, 0 to 255.
    BasicTimingEvent<Byte> event(int k) const
    {
        return BasicTimingEvent<Byte>(this->bytes() + kEventsOffset + static_cast<std::size_t>(k) * 16);
    }

    // The number of used events at the front of the list (up to the first that ends it).
    int usedEventCount() const
    {
        int k = 0;
        while (k < kEvents && !TimingEventKind::endsList(event(k).kind()))
            ++k;
        return k;
    }
};

using Timing = BasicTiming<std::uint8_t>;
using ConstTiming = BasicTiming<const std::uint8_t>;

static_assert(Timing::kEventsOffset + Timing::kEvents * TimingEvent::kSize == Timing::kSize);
