#pragma once

#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__)
#define QIVO_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QIVO_HEAP_FROM_SANITIZER 1
#endif
#endif

#ifdef QIVO_HEAP_FROM_SANITIZER
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

// Bytes the allocator has handed out and not had back, for tests that bound
// what a piece of work on the calling thread holds in memory: the main
// arena's blocks in use and every block mapped on its own (where a large
// buffer, such as a whole download in a QByteArray, goes).
inline qint64 heapInUse()
{
#ifdef QIVO_HEAP_FROM_SANITIZER
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}
