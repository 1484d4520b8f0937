#pragma once

// Whether this build runs under the address sanitizer, for the tests whose
// measure means nothing there (its shadow memory and the freed blocks it keeps
// aside) or that must ask its allocator instead of the C library's.
// GCC says so with __SANITIZE_ADDRESS__, clang with __has_feature.

#if defined(__SANITIZE_ADDRESS__)
#define QIVO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QIVO_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef QIVO_ADDRESS_SANITIZER
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
