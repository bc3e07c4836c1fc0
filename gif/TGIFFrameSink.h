#pragma once

#include "gif/TDelay.h"

class TMemoryStream;

// What the decoder hands to the picture it decodes for: each frame's BMP image once it is
// complete, and each delay record as it is read, both in file order.
class TGIFFrameSink {
public:
    // BitmapImage holds the frame's BMP image from its position to its end. The sink makes
    // the frame's bitmap of it and may take over its memory; the decoder writes the next
    // image anew.
    virtual void FrameDecoded(TMemoryStream& BitmapImage) = 0;
    virtual void DelayRead(TDelay Delay) = 0;

protected:
    ~TGIFFrameSink() = default;
};
