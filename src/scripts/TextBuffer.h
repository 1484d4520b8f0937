#pragma once

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

// A text built from many small pieces, such as the fields of the text
// assembly: each append is a bounds test and a copy, inlined, where a
// std::string append costs a call per piece.
class TextBuffer {
public:
    void reserve(std::size_t bytes)
    {
        if (bytes > capacity_)
            grow(bytes - size_);
    }

    TextBuffer& operator+=(std::string_view piece)
    {
        if (!piece.empty()) {
            ensure(piece.size());
            std::memcpy(data_.get() + size_, piece.data(), piece.size());
            size_ += piece.size();
        }
        return *this;
    }

    TextBuffer& operator+=(char c)
    {
        ensure(1);
        data_.get()[size_++] = c;
        return *this;
    }

    // The decimal digits of `value`, as std::to_string writes them.
    void appendInt(int value)
    {
        constexpr std::size_t kDigits = 12;  // "-2147483648"
        ensure(kDigits);
        const auto result = std::to_chars(data_.get() + size_, data_.get() + size_ + kDigits, value);
        size_ = static_cast<std::size_t>(result.ptr - data_.get());
    }

    std::size_t size() const { return size_; }
    std::string_view view() const { return {data_.get(), size_}; }
    char* data() { return data_.get(); }

    // Makes the text `bytes` long; bytes added are not set (the caller writes them).
    void resizeForOverwrite(std::size_t bytes)
    {
        reserve(bytes);
        size_ = bytes;
    }

private:
    void ensure(std::size_t more)
    {
        if (capacity_ - size_ < more)
            grow(more);
    }

    void grow(std::size_t more)
    {
        const std::size_t capacity = std::max({capacity_ * 2, size_ + more, std::size_t{256}});
        // realloc: a large buffer grows by remapping its pages where the C
        // library can (glibc does), instead of copying every byte written so
        // far into freshly faulted pages at each doubling.
        void* data = std::realloc(data_.get(), capacity);
        if (!data)
            throw std::bad_alloc();
        data_.release();
        data_.reset(static_cast<char*>(data));
        capacity_ = capacity;
    }

    struct Free {
        void operator()(char* data) const { std::free(data); }
    };
    std::unique_ptr<char, Free> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};
