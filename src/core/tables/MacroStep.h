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
};

using MacroStep = BasicMacroStep<std::uint8_t>;
using ConstMacroStep = BasicMacroStep<const std::uint8_t>;
