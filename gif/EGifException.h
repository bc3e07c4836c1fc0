#pragma once

#include "platform/Exception.h"

// Damaged or unsupported GIF data; the message is one of the decoder's ten texts.
class EGifException : public Exception {
public:
    using Exception::Exception;
};
