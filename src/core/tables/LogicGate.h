#pragma once

#include "core/tables/GateOperand.h"
#include "core/tables/RecordView.h"

#include <cstdint>

// One record of the logic-gate table, 186 bytes, which the panel reads raw:
//   0 `Type` gate function 0-16, 1 `NInputs` inputs minus one,
//   2, 38, 74, 110 the inputs `I1`-`I4`, 146 `Enable` (all `GateOperand`s),
//   182 the output `O`: `Filter` byte, 183 `Size`, 184 `Address` uint16 little-endian.
template <class Byte>
class BasicLogicGate : public RecordView<Byte, 186> {
    using Base = RecordView<Byte, 186>;

public:
    static constexpr std::size_t kTypeOffset = 0;
    static constexpr std::size_t kInputsOffset = 1;
    static constexpr std::size_t kFirstInputOffset = 2;
    static constexpr int kInputs = 4;
    static constexpr std::size_t kEnableOffset = 146;
    static constexpr std::size_t kFilterOffset = 182;
    static constexpr std::size_t kOutputSizeOffset = 183;
    static constexpr std::size_t kOutputAddressOffset = 184;

    using Base::Base;

    std::uint8_t type() const { return this->byteAt(kTypeOffset); }
    void setType(std::uint8_t type) const
        requires(Base::kWritable)
    {
        this->setByteAt(kTypeOffset, type);
    }

    // Number of inputs minus one: 0 = one input ... 3 = four inputs.
    std::uint8_t nInputs() const { return this->byteAt(kInputsOffset); }
    void setNInputs(std::uint8_t nInputs) const
        requires(Base::kWritable)
    {
        this->setByteAt(kInputsOffset, nInputs);
    }

    // Input k, 0 to 3 (`I1` to `I4`).
    BasicGateOperand<Byte> input(int k) const
    {
        return BasicGateOperand<Byte>(this->bytes() + kFirstInputOffset +
                                      static_cast<std::size_t>(k) * GateOperand::kSize);
    }
    BasicGateOperand<Byte> enable() const { return BasicGateOperand<Byte>(this->bytes() + kEnableOffset); }

    std::uint8_t filter() const { return this->byteAt(kFilterOffset); }
    void setFilter(std::uint8_t filter) const
        requires(Base::kWritable)
    {
        this->setByteAt(kFilterOffset, filter);
    }

    std::uint8_t outputSize() const { return this->byteAt(kOutputSizeOffset); }
    void setOutputSize(std::uint8_t size) const
        requires(Base::kWritable)
    {
        this->setByteAt(kOutputSizeOffset, size);
    }

    std::uint16_t outputAddress() const { return this->template loadLe<std::uint16_t>(kOutputAddressOffset); }
    // Stores the low 16 bits of the address.
    void setOutputAddress(int address) const
        requires(Base::kWritable)
    {
        this->storeLe(kOutputAddressOffset, static_cast<std::uint16_t>(address));
    }

    // The state of a fresh gate: "AND" with two inputs, every other byte 0.
    void reset() const
        requires(Base::kWritable)
    {
        this->fill(0);
        setNInputs(1);
    }
};

using LogicGate = BasicLogicGate<std::uint8_t>;
using ConstLogicGate = BasicLogicGate<const std::uint8_t>;

static_assert(LogicGate::kFirstInputOffset + LogicGate::kInputs * GateOperand::kSize == LogicGate::kEnableOffset);
static_assert(LogicGate::kEnableOffset + GateOperand::kSize == LogicGate::kFilterOffset);
static_assert(LogicGate::kOutputAddressOffset + 2 == LogicGate::kSize);
