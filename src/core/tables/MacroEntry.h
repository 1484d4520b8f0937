#pragma once

#include "core/tables/FixedText.h"
#include "core/tables/MacroStep.h"
#include "core/tables/RecordView.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// One record of the macro table, 353 bytes:
//   0 state (0xFF: free; otherwise the hidden flag, 0 shown, 1 hidden),
//   1 the name, 32 bytes of zero-terminated UTF-8 (at most 31 bytes of text),
//   33 the 64 steps of 5 bytes.
// A record whose name contains "[Deleted]" is a deleted macro kept as a placeholder.
template <class Byte>
class BasicMacroEntry : public RecordView<Byte, 353> {
    using Base = RecordView<Byte, 353>;

public:
    static constexpr std::size_t kStateOffset = 0;
    static constexpr std::size_t kNameOffset = 1;
    static constexpr std::size_t kNameSize = 32;
    static constexpr std::size_t kStepsOffset = 33;
    static constexpr int kSteps = 64;
    static constexpr std::uint8_t kFreeState = 0xFF;
    static constexpr const char* kDeletedMarker = "[Deleted]";

    using Base::Base;

    std::uint8_t state() const { return this->byteAt(kStateOffset); }
    void setState(std::uint8_t state) const
        requires(Base::kWritable)
    {
        this->setByteAt(kStateOffset, state);
    }
    bool isFree() const { return state() == kFreeState; }
    // The editor ticks "Oculta" for any state but 0.
    bool isHidden() const { return state() != 0; }

    // The raw name bytes up to the terminating zero (never beyond the field).
    QByteArray nameBytes() const { return readFixedBytes(this->bytes() + kNameOffset, kNameSize); }
    QString name() const { return QString::fromUtf8(nameBytes()); }
    // Writes the name cut to 31 bytes at a character boundary; returns the name as stored.
    QString setName(const QString& name) const
        requires(Base::kWritable)
    {
        return writeFixedUtf8(this->bytes() + kNameOffset, kNameSize, name);
    }
    bool isDeleted() const { return nameBytes().contains(kDeletedMarker); }

    // Step k, 0 to 63.
    BasicMacroStep<Byte> step(int k) const
    {
        return BasicMacroStep<Byte>(this->bytes() + kStepsOffset + static_cast<std::size_t>(k) * 5);
    }
    // The used steps at the front, up to the first empty one.
    int stepCount() const
    {
        int k = 0;
        while (k < kSteps && !step(k).isEmpty())
            ++k;
        return k;
    }
};

using MacroEntry = BasicMacroEntry<std::uint8_t>;
using ConstMacroEntry = BasicMacroEntry<const std::uint8_t>;

static_assert(MacroEntry::kStepsOffset + MacroEntry::kSteps * MacroStep::kSize == MacroEntry::kSize);
static_assert(MacroEntry::kNameOffset + MacroEntry::kNameSize == MacroEntry::kStepsOffset);
