#pragma once

#include <string>
#include <string_view>

// The platform layer's messages, kept in one table. %1 and %2 stand for the arguments.
enum class TPlatformText {
    ReadError,                  // "Stream read error"
    WriteError,                 // "Stream write error"
    FOpenError,                 // "Cannot open file \"%1\""
    FCreateError,               // "Cannot create file \"%1\""
    AbstractError,              // "Abstract method called: %1.%2"
    AssignError,                // "Cannot assign a %1 to a %2"
    UnknownExtension,           // "Unknown picture file extension (.%1)"
    UnknownClass,               // "Unknown picture class %1"
    UnsupportedClipboardFormat, // "Unsupported clipboard format"
    InvalidBitmap,              // "Bitmap image is not valid"
    ShownError,                 // "zahlorin: %1", an error reported on the standard error
    NoDisplay,                  // "zahlorin: no display found; ..."
    DisplayNotOpened,           // "zahlorin: cannot open the display %1; ..."
    OutOfMemory,                // "Out of memory"
};

std::string PlatformText(TPlatformText Text, std::string_view Arg1 = {},
                         std::string_view Arg2 = {});
