#pragma once

#include "platform/win32/WinApi.h"

// A function of one of Windows' own libraries, loaded the first time it is asked for, so that
// a library that only some actions need (the shell, COM, the common controls) costs start-up
// nothing. The library is taken from the system folder by its full path, never from the
// program's folder or the search path. `Function` is the function's type, such as
// `decltype(::ShellExecuteA)` (which needs the declaration, not the library); nullptr when the
// library or the function is missing. The library stays loaded until the program ends.
HMODULE SystemLibrary(const char* name);

template <class Function> Function* SystemFunction(const char* library, const char* name) {
    HMODULE module = SystemLibrary(library);
    if (module == nullptr) {
        return nullptr;
    }
    // Through void (*)(), which every function pointer type converts to and from.
    return reinterpret_cast<Function*>(
        reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}
