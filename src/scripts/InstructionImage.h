#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The panel's instruction image of one script: 1024 slots of four bytes (byte 0,
// the operation code, byte 2, byte 3). Unused slots are FF FF FF FF.
//
// Encoding reads the text assembly of the code generator line by line: "endif"
// takes no slot, every other line one, a comparison two (its conditional jump
// follows it). A program that needs more than 1024 slots is refused before any
// write past the image.
class InstructionImage {
public:
    static constexpr int kSlots = 1024;
    static constexpr int kBytes = kSlots * 4;
    using Bytes = std::array<std::uint8_t, kBytes>;

    InstructionImage() { image_.fill(0xFF); }

    // Encodes `assemblyText` from a blank image; false when it does not fit
    // (the slots written up to then stay, the caller discards the image).
    bool encode(std::string_view assemblyText);

    const Bytes& bytes() const { return image_; }

private:
    Bytes image_;
};
