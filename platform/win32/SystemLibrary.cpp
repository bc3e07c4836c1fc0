/*
 * Gives an already loaded module or loads the library by its full path in the system folder.
 */
#include "platform/win32/SystemLibrary.h"

#include <string>

HMODULE SystemLibrary(const char* name) {
    if (HMODULE loaded = ::GetModuleHandleA(name)) {
        return loaded;
    }
    char folder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryA(folder, MAX_PATH);
    // A length of MAX_PATH or more means the buffer was too small.
    if (length == 0 || length >= MAX_PATH) {
        return nullptr;
    }
    const std::string path = std::string(folder, length) + "\\" + name;
    return ::LoadLibraryA(path.c_str());
}
