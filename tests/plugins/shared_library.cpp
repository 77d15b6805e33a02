/*
 * Opens a plug-in library with the platform loader and returns one exported symbol, throwing when
 * either the load or the lookup fails; the module handle is dropped, so the library stays loaded.
 */
#include <stdexcept>

#include "plugin_under_test.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

void* LibraryFunction(const std::string& library, const char* name) {
#ifdef _WIN32
    HMODULE module = LoadLibraryA(library.c_str());
    void* function = module ? reinterpret_cast<void*>(GetProcAddress(module, name)) : nullptr;
#else
    // RTLD_NOW resolves every undefined symbol at load, so a library with a missing dependency
    // fails here rather than on its first call.
    void* module = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* function = module ? dlsym(module, name) : nullptr;
#endif
    if (function == nullptr) throw std::runtime_error(library + " does not load or does not export " + name);
    return function;
}
