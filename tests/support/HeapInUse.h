#pragma once

#include "support/SanitizerBuild.h"

#include <QtGlobal>

#include <cstddef>

#ifdef QIVO_ADDRESS_SANITIZER
// The sanitizer's allocator counts its own blocks. Its run-time library, which
// GCC and clang both link, exports this function; GCC ships no header for it,
// so it is declared here with the signature the run-time library has.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

// Bytes the allocator has handed out and not had back, for tests that bound
// what a piece of work on the calling thread holds in memory: the main
// arena's blocks in use and every block mapped on its own (where a large
// buffer, such as a whole download in a QByteArray, goes).
inline qint64 heapInUse()
{
#ifdef QIVO_ADDRESS_SANITIZER
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}
