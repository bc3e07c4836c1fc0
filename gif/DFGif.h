#pragma once

// Unit DFGif: the GIF picture class and its registration with the picture system.

#include "gif/EGifException.h"
#include "gif/TDelay.h"
#include "gif/TGIFData.h"
#include "gif/TGIFImage.h"

// Registers TGIFImage under the extension "gif" with the description "GIF Image File".
// The program calls it once at start-up.
void RegisterGIFImage();
// Removes TGIFImage from the picture system; the program calls it at shut-down.
void UnregisterGIFImage();
