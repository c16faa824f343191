// Loading a shared library, on either platform.
#pragma once

#include <string>

using Symbol = void (*)();

#ifdef _WIN32
#include <windows.h>

inline HMODULE openLibrary(const std::string& path) {
    return LoadLibraryA(path.c_str());
}
inline Symbol findSymbol(HMODULE library, const char* name) {
    return reinterpret_cast<Symbol>(GetProcAddress(library, name));
}
inline void closeLibrary(HMODULE library) {
    FreeLibrary(library);
}
// GetModuleHandleA looks the module up by its file name, without loading it or adding a reference.
inline bool isLoaded(const std::string& path) {
    return GetModuleHandleA(path.substr(path.rfind('/') + 1).c_str()) != nullptr;
}

#else
#include <dlfcn.h>

// RTLD_NOW resolves the module's functions at once, so one that the host lacks makes loading fail
// instead of a later call.
inline void* openLibrary(const std::string& path) {
    return dlopen(path.c_str(), RTLD_NOW);
}
inline Symbol findSymbol(void* library, const char* name) {
    return reinterpret_cast<Symbol>(dlsym(library, name));
}
inline void closeLibrary(void* library) {
    dlclose(library);
}
// RTLD_NOLOAD keeps dlopen from loading the file, so null means that it is not in memory.
inline bool isLoaded(const std::string& path) {
    return dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

#endif
