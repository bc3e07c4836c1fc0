#pragma once

// The Windows API for the backend's own files. It includes <windows.h> once, so that
// std::min and std::max stay usable and the rarely used parts stay out.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
