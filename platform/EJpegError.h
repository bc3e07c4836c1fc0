#pragma once

#include "platform/Exception.h"

// JPEG data that cannot be decoded (raised by ReadJpeg and TJPEGImage); the message says why.
class EJpegError : public Exception {
public:
    using Exception::Exception;
};
