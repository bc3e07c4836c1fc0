// Compiled with the flags of code that may see no window toolkit: it stops the build where
// that code could include Qt, or the Windows API outside a Windows compiler (which always has
// its own), emscripten's outside emscripten (which always has its own), or where the Win32
// backend's definitions reach it.

#if __has_include(<QtCore/qglobal.h>) || __has_include(<qglobal.h>) || __has_include(<QWidget>)
#error "Qt's headers are on the include path of code that may see no toolkit"
#endif

#if !defined(_WIN32) && (__has_include(<windows.h>) || __has_include(<Windows.h>))
#error "the Windows API's headers are on the include path of code that may see no toolkit"
#endif

#if !defined(__EMSCRIPTEN__) && __has_include(<emscripten.h>)
#error "emscripten's headers are on the include path of code that may see no toolkit"
#endif

#if defined(WIN32_LEAN_AND_MEAN) || defined(NOMINMAX) || defined(_WIN32_WINNT)
#error "the Win32 backend's definitions reach code that may see no toolkit"
#endif
