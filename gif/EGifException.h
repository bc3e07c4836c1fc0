#pragma once

#include "platform/Exception.h"

#include <string_view>

// Damaged or unsupported GIF data; the message is one of the decoder's ten texts.
class EGifException : public Exception {
public:
    using Exception::Exception;
};

// The decoder's errors; each stands for one text (TGIFErrorText) and is raised by name.
enum class TGIFError {
    FileNotFound,      // the holder has no stream
    NotGIF,            // the data does not begin with "GIF"
    MissingColorTable, // no global colour table
    BadData,           // not raised
    NoData,            // a zero length byte where a code still needs bits
    UnexpectedEOF,     // the data ends in the middle of a block
    BadCodeSize,       // minimum code size below 2 or above 9
    BadCode,           // end code right after a clear code, or a code above NextCode
    BadBitSize,        // the table is full and the next code is not the clear code
    BadBitmap,         // an image of width or height 0, too large, past the picture's budget,
                       // or one whose memory cannot be had
};

std::string_view TGIFErrorText(TGIFError Error);
[[noreturn]] void RaiseGIFError(TGIFError Error);
