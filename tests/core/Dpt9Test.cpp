#include "core/Dpt9.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Dpt9, EncodeKnownValues)
{
    const struct {
        float value;
        int raw;
    } cases[] = {
        {0.0f, 0}, {0.01f, 1}, {0.005f, 1}, {0.004f, 0}, {1.0f, 0x0064}, {-1.0f, 0x879C},
        {20.47f, 0x07FF}, {20.48f, 0x0C00}, {21.5f, 0x0C33}, {-21.5f, 0x8BCD}, {100.0f, 0x1CE2},
        {-0.005f, 0x87FF}, {-0.001f, 0}, {-0.0f, 0}, {-20.48f, 0x8C00}, {20.474f, 0x0C00},
        {670760.0f, 0x7FFF}, {-670760.0f, 0xF801}, {670760.96f, 0x7FFF}, {-670760.96f, 0xF801},
        // beyond the 4-bit exponent: clamped to the largest and smallest encodable values
        {670761.0f, 0x7FFF}, {-670761.0f, 0xF801}, {1e9f, 0x7FFF}, {-1e9f, 0xF801},
        {INFINITY, 0x7FFF}, {-INFINITY, 0xF801}, {NAN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(encodeDpt9(c.value), c.raw) << c.value;
}

TEST(Dpt9, DecodeKnownValues)
{
    const struct {
        int raw;
        float value;
    } cases[] = {
        {0x0C33, 21.5f}, {0x879C, -1.0f}, {0x8000, -20.48f}, {0x8800, -40.96f},
        {0x7FFF, 670760.94f}, {0x0001, 0.01f}, {0xF801, -670760.94f}, {0x0000, 0.0f},
        {0x10C33, 21.5f},  // bits above 15 are ignored
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(decodeDpt9(c.raw), c.value) << std::hex << c.raw;
}

TEST(Dpt9, RoundTripStaysWithinHalfAStep)
{
    // Decoding an encoding gives the input rounded to 0.01 x 2^E.
    auto check = [](float value) {
        const int raw = encodeDpt9(value);
        ASSERT_GE(raw, 0);
        ASSERT_LE(raw, 0xFFFF);
        const float step = 0.01f * static_cast<float>(1 << ((raw >> 11) & 15));
        EXPECT_LE(std::fabs(decodeDpt9(raw) - value), step / 2 + std::fabs(value) * 1e-6f) << value;
        EXPECT_EQ(encodeDpt9(decodeDpt9(raw)), raw) << value;  // stable once rounded
    };
    for (int hundredths = -5000; hundredths <= 5000; ++hundredths)
        check(static_cast<float>(hundredths) / 100.0f);
    for (float magnitude = 0.001f; magnitude < 670760.0f; magnitude *= 1.01f) {
        check(magnitude);
        check(-magnitude);
    }
}
