#include "core/LateLibrary.h"

#include <cstdio>
#include <dlfcn.h>

LateLibrary::LateLibrary(const char* soname) : soname_(soname) {}

bool LateLibrary::isOpen() const
{
    // RTLD_NOLOAD only looks: it opens nothing and answers whether it is open.
    void* open = dlopen(soname_, RTLD_LAZY | RTLD_NOLOAD);
    if (open)
        dlclose(open);
    return open != nullptr;
}

void* LateLibrary::address(const char* name)
{
    std::call_once(opening_, [this] {
        // Kept open until the program ends; its functions are not global
        // names, so it cannot take the place of another library's.
        handle_ = dlopen(soname_, RTLD_LAZY | RTLD_LOCAL);
        if (!handle_)
            std::fprintf(stderr, "%s\n", dlerror());
    });
    if (!handle_)
        return nullptr;
    void* found = dlsym(handle_, name);
    if (!found)
        std::fprintf(stderr, "%s: %s missing\n", soname_, name);
    return found;
}
