#pragma once

#include <mutex>

// A shared library opened when one of its functions is first called rather than
// when the program starts. Picture decoding and the FTP/HTTP client each bring
// dozens of libraries of their own (image codecs, TLS, Kerberos, LDAP, ...):
// linked the usual way, the loader maps and binds all of them before main(),
// the longest single step of the start-up, although nothing there needs the
// network and the first picture is decoded on a worker thread. Thread-safe: the
// first caller opens the library, any other waits for it.
class LateLibrary {
public:
    // `soname`: the library's run-time name, e.g. "libcurl.so.4". Opens nothing yet.
    explicit LateLibrary(const char* soname);
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    // The function `name` of the library, opening the library on the first
    // call; null when the library or the function is missing (said once on
    // stderr).
    template <typename Function>
    Function* function(const char* name)
    {
        return reinterpret_cast<Function*>(address(name));
    }

    // Whether the library is open by now (opens nothing).
    bool isOpen() const;

private:
    void* address(const char* name);

    const char* soname_;
    std::once_flag opening_;
    void* handle_ = nullptr;
};

// Defines the library function `name`, as its own header declares it, to pass
// each call on to the same function of `library()` (a LateLibrary&), looked
// up on the first call; `fallback` is what the call gives back when the
// library or the function is missing.
#define QIVO_LATE_CALL(library, Return, name, fallback, parameters, arguments)                         \
    Return name parameters                                                                              \
    {                                                                                                   \
        static const auto real = library().function<decltype(name)>(#name);                             \
        return real ? real arguments : fallback;                                                        \
    }

// The same for a function without a value: nothing happens when the library
// or the function is missing.
#define QIVO_LATE_CALL_VOID(library, name, parameters, arguments)                                      \
    void name parameters                                                                                \
    {                                                                                                   \
        static const auto real = library().function<decltype(name)>(#name);                             \
        if (real)                                                                                       \
            real arguments;                                                                             \
    }
