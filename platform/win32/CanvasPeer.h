#pragma once

#include "platform/win32/WinApi.h"

// A canvas's surface here: the device context of one paint, which the painter owns.
class TCanvasPeer {
public:
    explicit TCanvasPeer(HDC dc) : Dc(dc) {}
    HDC Dc;
};
