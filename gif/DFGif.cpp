/*
 * Registers TGIFImage with the picture system under "gif", and removes it again.
 */
#include "gif/DFGif.h"

#include "platform/TPicture.h"

void RegisterGIFImage() {
    TPicture::RegisterFileFormat("gif", "GIF Image File", TGraphicClass::Of<TGIFImage>());
}

void UnregisterGIFImage() {
    TPicture::UnregisterGraphicClass(TGraphicClass::Of<TGIFImage>());
}
