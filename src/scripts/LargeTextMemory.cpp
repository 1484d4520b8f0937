#include "scripts/LargeTextMemory.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

// The size of a large page on x86-64, and of a small one.
constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
constexpr std::uintptr_t kPage = 4096;

}  // namespace

void adviseLargePages(std::string& text)
{
    if (text.capacity() < 2 * kLargePage)
        return;
    // Only the whole large pages inside the storage: the advice is given on
    // page boundaries, and the allocator's bookkeeping before the storage
    // stays as it is.
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    const std::uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = (begin + text.capacity()) & ~(kLargePage - 1);
#ifdef MADV_HUGEPAGE
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);  // advice: a refusal changes nothing
#endif
}

void prefaultForWriting(char* storage, std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    if (!storage || bytes == 0)
        return;
    // From the page holding the first byte: that page is ours at least in
    // part, and mapping it again changes none of its bytes.
    const auto begin = reinterpret_cast<std::uintptr_t>(storage) & ~(kPage - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(storage) + bytes;
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);  // a refusal: faults as usual
#else
    (void)storage;
    (void)bytes;
#endif
}
