#pragma once

#include "core/tables/FixedText.h"
#include "core/tables/RecordView.h"

#include <QString>
#include <cstdint>

// Data-type codes of the logic-gate operands and output; this numbering belongs to
// the gate table alone (3 is DPT 9 here).
namespace GateDataType {
constexpr std::uint8_t Dpt1 = 0;
constexpr std::uint8_t Dpt5 = 1;
constexpr std::uint8_t Dpt7 = 2;
constexpr std::uint8_t Dpt9 = 3;
constexpr std::uint8_t Constant = 4;  // "cte", inputs only
}  // namespace GateDataType

// One operand of a logic gate, 36 bytes:
//   0 `Size` data-type code, 1 reserved (0), 2 `Address` uint16 little-endian,
//   4 `Value`, 32 bytes of zero-terminated UTF-8 text (at most 31 bytes).
template <class Byte>
class BasicGateOperand : public RecordView<Byte, 36> {
    using Base = RecordView<Byte, 36>;

public:
    static constexpr std::size_t kSizeOffset = 0;
    static constexpr std::size_t kReservedOffset = 1;
    static constexpr std::size_t kAddressOffset = 2;
    static constexpr std::size_t kValueOffset = 4;
    static constexpr std::size_t kValueSize = 32;

    using Base::Base;

    std::uint8_t size() const { return this->byteAt(kSizeOffset); }
    void setSize(std::uint8_t size) const
        requires(Base::kWritable)
    {
        this->setByteAt(kSizeOffset, size);
    }

    std::uint16_t address() const { return this->template loadLe<std::uint16_t>(kAddressOffset); }
    // Stores the low 16 bits, so the parse errors -1 and -2 become 0xFFFF and 0xFFFE.
    void setAddress(int address) const
        requires(Base::kWritable)
    {
        this->storeLe(kAddressOffset, static_cast<std::uint16_t>(address));
    }

    QString value() const { return readFixedUtf8(this->bytes() + kValueOffset, kValueSize); }
    // Writes the text cut to 31 bytes at a character boundary; returns it as stored.
    QString setValue(const QString& text) const
        requires(Base::kWritable)
    {
        return writeFixedUtf8(this->bytes() + kValueOffset, kValueSize, text);
    }
};

using GateOperand = BasicGateOperand<std::uint8_t>;
using ConstGateOperand = BasicGateOperand<const std::uint8_t>;

static_assert(GateOperand::kValueOffset + GateOperand::kValueSize == GateOperand::kSize);
