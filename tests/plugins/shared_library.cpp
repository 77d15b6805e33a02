#include <stdexcept>

#include "plugin_under_test.h"

#ifdef _WIN32
#include <windows.h>

void* LibraryFunction(const std::string& library, const char* name) {
    HMODULE module = LoadLibraryA(library.c_str());
    if (module == nullptr) throw std::runtime_error("cannot load " + library);
    FARPROC function = GetProcAddress(module, name);
    if (function == nullptr) throw std::runtime_error(library + " does not export " + name);
    return reinterpret_cast<void*>(function);
}
#else
#include <dlfcn.h>

void* LibraryFunction(const std::string& library, const char* name) {
    void* module = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) throw std::runtime_error(dlerror());
    void* function = dlsym(module, name);
    if (function == nullptr) throw std::runtime_error(library + " does not export " + name);
    return function;
}
#endif
