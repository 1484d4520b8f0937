#include "scripts/TextBuffer.h"

#include "scripts/LargeTextMemory.h"

namespace {

// Bytes sized ahead of the text at a time: a step of pages, in cache as the
// text fills them.
constexpr std::size_t kStep = 16 * 1024;

// Bytes of storage made ready ahead of the text at a time.
constexpr std::size_t kReadyRun = std::size_t{256} << 10;

}  // namespace

void TextBuffer::reserve(std::size_t bytes)
{
    if (bytes > text_.capacity()) {
        text_.reserve(bytes);
        ready_ = std::min(ready_, text_.size());  // the storage may have moved
        adviseLargePages(text_);
    }
}

void TextBuffer::grow(std::size_t more)
{
    // A step ahead, within the capacity where the text still fits it (this
    // only sets the new bytes); beyond the capacity the string grows as
    // strings do, copying the text once per doubling.
    const std::size_t needed = size_ + more;
    std::size_t size = std::max(needed, size_ + kStep);
    if (size > text_.capacity() && needed <= text_.capacity())
        size = text_.capacity();
    if (size > text_.capacity())
        ready_ = 0;  // the string moves to new storage
    if (size > ready_ && size <= text_.capacity()) {
        const std::size_t ready = std::min(text_.capacity(), size + kReadyRun);
        prefaultForWriting(text_.data() + ready_, ready - ready_);
        ready_ = ready;
    }
    text_.resize(size);
}
