#pragma once

#include "platform/win32/WinApi.h"

// Fills rect with one colour, without making a brush.
void FillSolid(HDC dc, const RECT& rect, COLORREF color);
