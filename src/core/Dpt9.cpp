#include "core/Dpt9.h"

#include <cmath>

int encodeDpt9(float value)
{
    constexpr int kLargest = 0x7FFF;   // 670760.96
    constexpr int kSmallest = 0xF801;  // -670760.96
    if (std::isnan(value))
        return 0;

    // Single precision throughout, so the rounding matches what the panel expects.
    float magnitude = std::fabs(value) * 100.0f;
    int exponent = 0;
    while (magnitude > 2047.0f) {
        magnitude /= 2.0f;
        ++exponent;
        if (exponent > 15)  // beyond the 4-bit exponent: the nearest encodable value
            return value < 0 ? kSmallest : kLargest;
    }
    const int mantissa = static_cast<int>(magnitude + 0.5f);  // half away from zero
    if (value < 0 && mantissa > 0)
        return 0x8000 | exponent << 11 | (2048 - mantissa);
    return exponent << 11 | mantissa;
}

float decodeDpt9(int raw)
{
    const int exponent = (raw & 0x7800) >> 11;
    const int low = raw & 0x7FF;
    const int mantissa = (raw & 0x8000) ? low - 2048 : low;
    return static_cast<float>(mantissa) / 100.0f * static_cast<float>(1 << exponent);
}
