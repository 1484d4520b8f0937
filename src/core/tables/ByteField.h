#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// Byte-order-explicit accessors for the fixed tables. They assemble values byte by
// byte, so a record is never read through a misaligned or type-punned pointer and
// the layout stays the same whatever the host's byte order.
namespace bytefield {

template <std::integral T>
T loadLe(const std::uint8_t* bytes)
{
    using U = std::make_unsigned_t<T>;
    U value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value = static_cast<U>(value | (static_cast<U>(bytes[i]) << (8 * i)));
    return static_cast<T>(value);
}

template <std::integral T>
void storeLe(std::uint8_t* bytes, T value)
{
    using U = std::make_unsigned_t<T>;
    const U bits = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

template <std::integral T>
T loadBe(const std::uint8_t* bytes)
{
    using U = std::make_unsigned_t<T>;
    U value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value = static_cast<U>((static_cast<std::uint64_t>(value) << 8) | bytes[i]);
    return static_cast<T>(value);
}

template <std::integral T>
void storeBe(std::uint8_t* bytes, T value)
{
    using U = std::make_unsigned_t<T>;
    const U bits = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[sizeof(T) - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// IEEE 754 binary64, little-endian, as the date-time fields hold it.
inline double loadLeDouble(const std::uint8_t* bytes)
{
    return std::bit_cast<double>(loadLe<std::uint64_t>(bytes));
}

inline void storeLeDouble(std::uint8_t* bytes, double value)
{
    storeLe<std::uint64_t>(bytes, std::bit_cast<std::uint64_t>(value));
}

}  // namespace bytefield
