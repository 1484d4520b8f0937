#pragma once

#include "core/tables/RecordView.h"

#include <cstdint>

// One step of a macro, 5 bytes, two-byte values most significant byte first:
//   0-1 group address, 2 device type code (0-6; 0xFF: empty step), 3-4 value.
template <class Byte>
class BasicMacroStep : public RecordView<Byte, 5> {
    using Base = RecordView<Byte, 5>;

public:
    static constexpr std::size_t kAddressOffset = 0;
    static constexpr std::size_t kTypeOffset = 2;
    static constexpr std::size_t kValueOffset = 3;
    static constexpr std::uint8_t kEmptyType = 0xFF;

    using Base::Base;

    std::uint16_t address() const { return this->template loadBe<std::uint16_t>(kAddressOffset); }
    // Stores the low 16 bits of the address.
    void setAddress(int address) const
        requires(Base::kWritable)
    {
        this->storeBe(kAddressOffset, static_cast<std::uint16_t>(address));
    }

    std::uint8_t type() const { return this->byteAt(kTypeOffset); }
    void setType(std::uint8_t type) const
        requires(Base::kWritable)
    {
        this->setByteAt(kTypeOffset, type);
    }
    // Only the type byte tells an empty step.
    bool isEmpty() const { return type() == kEmptyType; }

    // The two value bytes as one unsigned 16-bit number.
    std::uint16_t value() const { return this->template loadBe<std::uint16_t>(kValueOffset); }
    // Stores the low 16 bits (two's complement for negative values).
    void setValue(int value) const
        requires(Base::kWritable)
    {
        this->storeBe(kValueOffset, static_cast<std::uint16_t>(value));
    }

    // Device type codes whose value is one byte, held in the low value byte after a 0:
    // DPT 1, DPT 5 and DPT 6 (code 3, signed).
    static constexpr bool isByteType(std::uint8_t type) { return type == 0 || type == 1 || type == 3; }

    // The value as the step's type reads it: DPT 6 (type 3) a signed byte, DPT 8
    // (type 4) signed 16 bits, every other type unsigned.
    int typedValue() const
    {
        switch (type()) {
        case 3:
            return static_cast<std::int8_t>(this->byteAt(kValueOffset + 1));
        case 4:
            return this->template loadBe<std::int16_t>(kValueOffset);
        default:
            return isByteType(type()) ? this->byteAt(kValueOffset + 1) : value();
        }
    }
    // Stores the value as the step's type (set first) lays it out: a one-byte type
    // gets 0 then the low byte, so DPT 6 -5 is 0x00 0xFB, not 0xFF 0xFB; the others
    // get the low 16 bits.
    void setTypedValue(int value) const
        requires(Base::kWritable)
    {
        if (isByteType(type()))
            setValue(value & 0xFF);
        else
            setValue(value);
    }
};

using MacroStep = BasicMacroStep<std::uint8_t>;
using ConstMacroStep = BasicMacroStep<const std::uint8_t>;
