#pragma once

#include <stdexcept>

// Raised by ReadJpeg for JPEG data that cannot be decoded; what() says why.
class EJpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
