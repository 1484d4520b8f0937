#pragma once

#include "core/tables/ByteField.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Base of the typed views over the fixed tables: the address of one record's first
// byte and accessors at fixed offsets. `Byte` is std::uint8_t for a view that may
// write and const std::uint8_t for a read-only one; a writable view converts to a
// read-only view of the same record. A view owns nothing and is cheap to copy.
template <class Byte, std::size_t Size>
class RecordView {
    static_assert(std::is_same_v<std::remove_const_t<Byte>, std::uint8_t>);

public:
    static constexpr std::size_t kSize = Size;
    static constexpr bool kWritable = !std::is_const_v<Byte>;

    explicit RecordView(Byte* bytes) : bytes_(bytes) {}

    // A writable view of the same size reads as a read-only one.
    template <class Other>
        requires(std::is_const_v<Byte> && std::is_same_v<Other, std::uint8_t>)
    RecordView(const RecordView<Other, Size>& other) : bytes_(other.bytes())
    {
    }

    Byte* bytes() const { return bytes_; }

    // Sets every byte of the record.
    void fill(std::uint8_t value) const
        requires(!std::is_const_v<Byte>)
    {
        std::memset(bytes_, value, Size);
    }

protected:
    template <std::integral T>
    T loadLe(std::size_t offset) const
    {
        return bytefield::loadLe<T>(bytes_ + offset);
    }

    template <std::integral T>
    void storeLe(std::size_t offset, T value) const
        requires(!std::is_const_v<Byte>)
    {
        bytefield::storeLe<T>(bytes_ + offset, value);
    }

    template <std::integral T>
    T loadBe(std::size_t offset) const
    {
        return bytefield::loadBe<T>(bytes_ + offset);
    }

    template <std::integral T>
    void storeBe(std::size_t offset, T value) const
        requires(!std::is_const_v<Byte>)
    {
        bytefield::storeBe<T>(bytes_ + offset, value);
    }

    double loadLeDouble(std::size_t offset) const { return bytefield::loadLeDouble(bytes_ + offset); }

    void storeLeDouble(std::size_t offset, double value) const
        requires(!std::is_const_v<Byte>)
    {
        bytefield::storeLeDouble(bytes_ + offset, value);
    }

    std::uint8_t byteAt(std::size_t offset) const { return bytes_[offset]; }

    void setByteAt(std::size_t offset, std::uint8_t value) const
        requires(!std::is_const_v<Byte>)
    {
        bytes_[offset] = value;
    }

private:
    Byte* bytes_;
};
