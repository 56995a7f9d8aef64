// Preloaded into the test processes (and the programs and servers they
// start): the Firebird engine looks for ICU under some 150 versions' names
// before the installed one, and each name the loader cannot find costs a
// search of its paths and a mapping of its cache, most of a test process's
// start on a virtual machine. A name of another ICU version fails here at
// once, through the loader, so that dlerror() says why as before.

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

bool otherIcuVersion(const char* name)
{
    const char* base = std::strrchr(name, '/');
    base = base ? base + 1 : name;
    for (const char* prefix : {"libicuuc.so.", "libicui18n.so."}) {
        const std::size_t length = std::strlen(prefix);
        if (std::strncmp(base, prefix, length) == 0)
            return std::strcmp(base + length, CLINIC_ICU_MAJOR) != 0;
    }
    return false;
}

} // namespace

extern "C" void* dlopen(const char* name, int flags)
{
    using Open = void* (*)(const char*, int);
    static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    if (name && otherIcuVersion(name)) {
        // A path under a file: the loader fails it with no search.
        char path[512];
        std::snprintf(path, sizeof path, "/dev/null/%s", name);
        return next(path, flags);
    }
    return next(name, flags);
}
