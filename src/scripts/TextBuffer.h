#pragma once

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

// A text built from many small pieces, such as the fields of the text
// assembly: each append is a bounds test and a copy, inlined, where a
// std::string append costs a call per piece. The text lives in a std::string
// that take() hands over without a copy; the string is sized a step ahead of
// the text, so that its pages are touched only as the text reaches them, and
// a large reserve() costs address space alone. The pages ahead of the text
// are made ready a run at a time, one request to the kernel for many pages
// instead of a fault on each.
class TextBuffer {
public:
    void reserve(std::size_t bytes);

    TextBuffer& operator+=(std::string_view piece)
    {
        if (!piece.empty()) {
            ensure(piece.size());
            std::memcpy(text_.data() + size_, piece.data(), piece.size());
            size_ += piece.size();
        }
        return *this;
    }

    TextBuffer& operator+=(char c)
    {
        ensure(1);
        text_[size_++] = c;
        return *this;
    }

    // The decimal digits of `value`, as std::to_string writes them.
    void appendInt(int value)
    {
        constexpr std::size_t kDigits = 12;  // "-2147483648"
        ensure(kDigits);
        char* at = text_.data() + size_;
        const auto result = std::to_chars(at, at + kDigits, value);
        size_ += static_cast<std::size_t>(result.ptr - at);
    }

    std::size_t size() const { return size_; }
    std::string_view view() const { return {text_.data(), size_}; }
    char* data() { return text_.data(); }

    // Makes the text `bytes` long; bytes added are not set (the caller writes them).
    void resizeForOverwrite(std::size_t bytes)
    {
        if (bytes > size_)
            ensure(bytes - size_);
        size_ = bytes;
    }

    // The text, moved out; the buffer is empty afterwards.
    std::string take()
    {
        text_.resize(size_);
        size_ = 0;
        ready_ = 0;
        return std::move(text_);
    }

private:
    void ensure(std::size_t more)
    {
        if (text_.size() - size_ < more)
            grow(more);
    }

    // Sizes the string a step ahead of the text, out of line: it runs once
    // per step.
    void grow(std::size_t more);

    std::string text_;
    std::size_t size_ = 0;   // the text is text_'s first size_ bytes
    std::size_t ready_ = 0;  // bytes of text_'s storage already made ready
};
