#pragma once

#include "scripts/InstructionImage.h"

#include <array>
#include <cstdint>

// The panel's file of one compiled script: the execution address, high byte
// first, then the 4096-byte instruction image.
class CompiledScriptFile {
public:
    static constexpr int kSize = 2 + InstructionImage::kBytes;  // 4098
    using Bytes = std::array<std::uint8_t, kSize>;

    static Bytes bytes(int address, const InstructionImage::Bytes& image);
};
