#include "scripts/CompiledScriptFile.h"

#include <algorithm>

CompiledScriptFile::Bytes CompiledScriptFile::bytes(int address, const InstructionImage::Bytes& image)
{
    Bytes file;
    file[0] = static_cast<std::uint8_t>((address >> 8) & 0xFF);
    file[1] = static_cast<std::uint8_t>(address & 0xFF);
    std::copy(image.begin(), image.end(), file.begin() + 2);
    return file;
}
